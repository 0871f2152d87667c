#include "worksheet/flue_gas.h"

#include <algorithm>

#include "mixtures/reaction/rich_combustion.h"

namespace kalvor {

std::unique_ptr<TComposition> LeanFlueGas(const Reactants& streams, double Lambda, Pollutants pollutants) {
  constexpr double kMillion = 1e6;
  CheckStreamsDiffer(streams.fuel, streams.oxidant);
  auto gas = streams.fuel.FlueGasComposition(streams.oxidant, Lambda, Basis::PerKmol).gas;
  TComposition& x = *gas;
  x[id::kCO] = pollutants.COppm / kMillion;
  x[id::kNO] = pollutants.NOppm / kMillion;
  x[id::kCO2] -= x[id::kCO];
  x[id::kN2] -= x[id::kNO] / 2.0;
  x[id::kO2] += pollutants.OxygenGain();
  x.SelfNormalise();
  x.MW();  // renews the one that it remembers
  return gas;
}

std::unique_ptr<TComposition> CombustFuel(RichFlame mode, const Reactants& streams, double Lambda, double p, double t,
                                          Pollutants pollutants) {
  // Just enough oxidant burns the fuel completely, as the flame temperature of the combustion functions has it. The
  // stoichiometric oxidant is known to a part in a million.
  constexpr double kStoichiometric = 1.0 - 1e-6;
  if (Lambda >= kStoichiometric) return LeanFlueGas(streams, std::max(Lambda, 1.0), pollutants);

  CheckStreamsDiffer(streams.fuel, streams.oxidant);
  TComposition start;
  StartRichCombustion(streams.fuel, streams.oxidant, Lambda, start);
  return std::make_unique<TComposition>(mode == RichFlame::Equilibrium ? start.EquilibrateIsothermal(p, t) : start);
}

}  // namespace kalvor
