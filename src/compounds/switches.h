// The process-wide switches of the property models. A routine that needs another setting changes it through a
// ScopedValue, so between two calls from the host each holds the value it has here.
#pragma once

#include <cstdint>

namespace kalvor {

/// The route by which the mixture routines compute a property. No compound routine depends on it.
enum class Thermo : std::uint8_t {
  DefaultThermo = 0,       ///< Redlich-Kwong gas over an aqueous liquid.
  IdealGas = 1,            ///< Ideal-gas properties; all fugacity coefficients are 1.
  PureFugacity = 2,        ///< The fugacity of a saturated pure liquid; no mixture volumes or fugacity coefficients.
  EquationOfState = 3,     ///< Soave-Redlich-Kwong fugacities with Lee-Kesler-Ploecker volumes and departures.
  FastThermodynamics = 6,  ///< The short cuts used by the worksheet and equipment functions.
};

inline Thermo Thermodynamics = Thermo::DefaultThermo;

/// On: enthalpies and entropies include the formation values, referred to the products of complete combustion at 0 C,
/// and water has its steam-table values. Off: they are zero for the ideal gas at 25 C and 1.01325 bar.
inline bool FormationEnthalpyBasis = true;

/// On: a compound answers for the phase it was asked for, whichever is stable. Range errors are raised all the same.
inline bool SuppressCompoundErrors = false;

/// On: a compound's saturation pressure is the Lee-Kesler estimate, without the equal-fugacity iteration.
inline bool QuickPSat = false;

/// On: mixtures keep their Soave-Redlich-Kwong fugacity coefficients instead of the Lee-Kesler-Ploecker ones.
inline bool SoaveSwitch = false;

/// Where the water compound takes its properties from.
enum class WaterModel : std::uint8_t { EquationOfState = 0, SteamTables = 5 };

inline WaterModel WaterModelCode = WaterModel::SteamTables;

}  // namespace kalvor
