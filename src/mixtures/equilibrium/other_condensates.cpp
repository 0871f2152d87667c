// Whether a gas on the aqueous routes would condense anything but water. There the liquid is water with what dissolves
// in it, and every other volatile compound stays in the gas, whatever its vapour pressure: a wet LPG would be all gas.
#include <algorithm>

#include "compounds/compound.h"
#include "mixtures/composition/route.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// The compound that the gas without its water is, but for a trace of others; nothing where it is no such gas.
const TCompound* DryPartButForATrace(const TComposition& gas) {
  double dry = 0.0, largest = 0.0;
  int position = 0;
  for (const int i : gas.Present()) {
    if (i == id::kH2O) continue;
    dry += gas[i];
    if (gas[i] > largest) largest = gas[position = i];
  }
  return dry > 0.0 && largest > (1.0 - kTraceOfOthers) * dry ? &CompoundAt(position) : nullptr;
}

/// Whether a compound alone is a liquid at (p, t), or may be: where its vapour pressure fails.
bool CondensesAlone(const TCompound& compound, double p, double t) {
  if (Kelvin(t) > compound.GetTCrit()) return false;
  const auto pSaturated = Attempt([&] { return compound.pSat(t); });
  return !pSaturated || p > *pSaturated;
}

/// Whether the volatile compounds other than water meet Wilson's dew condition in the gas without its water: a sum of
/// y/K of 1 or more. Those that dissolve in water count too, since the water takes up little of them and they
/// condense by themselves where their own vapour pressure is reached, as the CO2 of a biogas does under pressure.
/// Ammonia and hydrogen chloride do not: the water takes them up, and over a solution of them that is all liquid the
/// vapour left is a trace whose dry part means nothing. The ideal K values take no account of the dense gas that keeps
/// heavy compounds dissolved, so from some tens of bar the condition holds too early: it only says where to look. Next
/// to a compound's critical point it can hold too late, and a gas that is one compound but for its water and a trace of
/// others may condense wherever that compound alone is a liquid: by Wilson's K values CO2 at 72 bar boils at 29.89 C,
/// by its own vapour pressure at 29.95 C, and CO2 with 1 ppm of water read gas between, 78 kJ/kg over its liquid.
bool MayCondense(const TComposition& gas, double p, double t) {
  // Above the critical temperatures of all its compounds the dry gas has no liquid, and its flash says so at once.
  double highest = 0.0;
  for (const int i : gas.Present()) {
    if (i != id::kH2O) highest = std::max(highest, CompoundAt(i).GetTCrit());
  }
  if (Kelvin(t) > highest) return false;
  if (const TCompound* compound = DryPartButForATrace(gas)) return CondensesAlone(*compound, p, t);

  double sum = 0.0;
  for (const int i : gas.Present()) {
    const TCompound& compound = CompoundAt(i);
    const bool takenUp = i == id::kH2O || i == id::kNH3 || i == id::kHCl;
    if (!takenUp && compound.Volatile) sum += DivDbl(gas[i], WilsonK(compound, p, t));
  }
  return sum != 0.0 && !(sum < 1.0 - gas[id::kH2O]);
}

/// Whether the gas without its water has a liquid, by the flash that a dry gas takes. Where that fails, it may have.
bool DryGasCondenses(const TComposition& gas, double p, double t) {
  TComposition dry(gas.PhaseModels);
  for (const int i : gas.Present()) {
    if (i != id::kH2O) dry[i] = gas[i];
  }
  dry.SelfNormalise();
  const ScopedValue route(Thermodynamics, Thermo::DefaultThermo);
  const ScopedValue chosen(ThermodynamicsChosen, false);
  const auto split = Attempt([&] { return dry.XptMix(Basis::PerKmol, p, t); });
  return !split || WithoutTracePhase(split->xVapour) < 1.0;
}

}  // namespace

void RefuseOtherCondensates(const TComposition& gas, double p, double t) {
  // The ideal-gas route only gives estimates on the way to a result, which is checked in its turn.
  if (!CheckOtherCondensates) return;
  if (Thermodynamics != Thermo::DefaultThermo && Thermodynamics != Thermo::FastThermodynamics) return;
  if (MayCondense(gas, p, t) && DryGasCondenses(gas, p, t)) {
    CompositionError(CompositionFault::Stated, {},
                     "Compounds other than water condense from this wet gas, and its model condenses only water.");
  }
}

void RefuseOtherCondensatesFrom(const TComposition& Vap, double xVapour, double p, double t) {
  if (WithoutTracePhase(xVapour) > 0.0) RefuseOtherCondensates(Vap, p, t);
}

void RefuseOtherCondensatesOn(TComposition& mixture, double p, double t) {
  const RouteChoice route(mixture);
  RefuseOtherCondensates(mixture, p, t);
}

void RefuseOtherCondensatesOn(TComposition& mixture, const MixState& state) {
  if (WithoutTracePhase(state.xVapour) > 0.0) RefuseOtherCondensatesOn(mixture, state.p, state.t);
}

}  // namespace kalvor
