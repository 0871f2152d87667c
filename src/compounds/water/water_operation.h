#pragma once

// What the source files of the water compound share.

#include "compounds/switches.h"
#include "compounds/water/water_compound.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "steam/steam.h"

/// Opens the frame of an operation of TCompoundH2O, and leaves the answer to the kernel compound when the steam tables
/// are not in use.
#define KALVOR_WATER_OPERATION(name, ...) \
  KALVOR_ROUTINE("TCompoundH2O." #name);  \
  if (!UsesSteamTables()) return TKernelCompound::name(__VA_ARGS__)

namespace kalvor {

inline bool UsesSteamTables() { return WaterModelCode == WaterModel::SteamTables; }

/// The steam-table enthalpy at which the compounds' enthalpy is zero, kJ/kg.
inline double WaterEnthalpyZero() {
  constexpr double kIdealGasAt25C = 2547.2;
  return FormationEnthalpyBasis ? 0.0 : kIdealGasAt25C;
}

/// The property within a result of the steam tables.
inline double& PropertyOf(double& result) { return result; }
double& PropertyOf(auto& result) { return result.value; }

template <class Result>
Result TCompoundH2O::In(Basis basis, Result perKg) const {
  PropertyOf(perKg) *= MassBasisFactor(basis);
  return perKg;
}

template <class Result>
Result TCompoundH2O::EnthalpyIn(Basis basis, Result perKg) const {
  PropertyOf(perKg) -= WaterEnthalpyZero();
  return In(basis, perKg);
}

inline double TCompoundH2O::PerKg(Basis basis, double value) const { return DivDbl(value, MassBasisFactor(basis)); }

inline double TCompoundH2O::TableEnthalpy(Basis basis, double h) const { return PerKg(basis, h) + WaterEnthalpyZero(); }

}  // namespace kalvor
