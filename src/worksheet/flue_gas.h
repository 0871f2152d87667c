// The flue gas of a fuel and an oxidant, for the combustion functions and the burner. Every routine raises on failure.
#pragma once

#include <memory>

#include "worksheet/named_gas.h"

namespace kalvor {

/// A fuel and its oxidant, both normalised: `const Reactants streams{NamedGas(Fuel), NamedGas(Oxidant)};`.
struct Reactants {
  TComposition fuel;
  TComposition oxidant;

  /// The oxidant per unit of fuel at the excess-air ratio Lambda: kg/kg or kmol/kmol.
  double SpecificOxidant(Basis unit, double Lambda) const { return fuel.mSpecOx(oxidant, unit, Lambda); }
  /// The flue gas, likewise. Below Lambda 1.0001 it falls in proportion to Lambda, as the oxidant does.
  double SpecificFlue(Basis unit, double Lambda) const { return fuel.mSpecFlue(oxidant, unit, Lambda); }
};

/// Carbon monoxide and nitric oxide in a flue gas, mole parts per million.
struct Pollutants {
  double COppm = 0.0;
  double NOppm = 0.0;

  /// The O2 that the CO leaves unused less that which the NO takes, kmol per kmol of flue gas.
  double OxygenGain() const { return (COppm - NOppm) / 2e6; }
};

/// The flue gas of complete combustion at a Lambda of 1 or more, in which the CO has been taken from the CO2 and the NO
/// from the N2 and the O2. Raises when these do not suffice.
std::unique_ptr<TComposition> LeanFlueGas(const Reactants& streams, double Lambda, Pollutants pollutants);

/// What becomes of the products when there is too little oxygen to burn the fuel completely.
enum class RichFlame {
  Equilibrium,  ///< they reach chemical equilibrium
  AtomBalance,  ///< the oxygen goes to CO, then to CO2, then to water
};

/// The normalised flue gas, never null. From Lambda 1 up, within a part in a million, combustion is complete but for
/// the pollutants. Below that they do not count, and `mode` decides; p in bar and t in degrees Celsius serve the
/// equilibrium alone.
std::unique_ptr<TComposition> CombustFuel(RichFlame mode, const Reactants& streams, double Lambda, double p, double t,
                                          Pollutants pollutants);

}  // namespace kalvor
