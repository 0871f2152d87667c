/*
 * Sums ideal-gas enthalpies and Gibbs energies over a reaction's terms, weighted by coefficient,
 * and turns the Gibbs sum at 1 bar into an equilibrium constant.
 */
#include "compounds/reaction.h"

#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

constexpr double kStandardPressure = 1.0;  // bar
constexpr double kLargestLnKp = 70.0;

/// Products less reactants.
template <class Property>
double SumOverCompounds(const TReaction& reaction, Property property) {
  // Must outlive the loop, so that every property call runs under the ideal-gas setting.
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  double sum = 0.0;
  // Reactants count negatively through their coefficients: A + B = 2 C sums to 2 C - A - B.
  reaction.ForEachTerm([&](int ID, int coefficient) { sum += coefficient * property(Compound(ID)); });
  return sum;
}

}  // namespace

double TReaction::dHReac(double t) const {
  KALVOR_ROUTINE("dHReac");
  return SumOverCompounds(*this, [t](const TCompound& compound) { return compound.HGasId(Kelvin(t)); });
}

double TReaction::dGReac(double t) const {
  KALVOR_ROUTINE("dGReac");
  return SumOverCompounds(*this,
                          [t](const TCompound& compound) { return compound.GGasId(kStandardPressure, Kelvin(t)); });
}

double TReaction::KpReac(double t) const {
  KALVOR_ROUTINE("KpReac");
  // The exponent is held within ±70, so the result stays between about 4e-31 and 2.5e30; a zero
  // dGReac gives 1.
  return std::exp(LimitToRange(-kLargestLnKp, kLargestLnKp, DivDbl(-dGReac(t), kGasConstantKJ * Kelvin(t))));
}

}  // namespace kalvor
