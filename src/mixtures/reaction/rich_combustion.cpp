/*
 * Turns a fuel and too little oxidant into a simple gas from which the equilibrium can start. The
 * amounts per kg of fuel are broken down into atoms, and carbon and oxygen are paired as CO.
 * Whichever of the two is left over then goes to one of two helpers, which draw on the H2 and CO
 * already set, so those must be filled first. The reactions are attached last.
 */
#include "mixtures/reaction/rich_combustion.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"

namespace kalvor {
namespace {

using AtomSums = std::array<double, kElementCount>;

AtomSums AtomsOf(const PositionVector& amounts) {
  AtomSums atoms{};
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    for (int e = 0; e < kElementCount; ++e) atoms[e] += amounts[i] * CompoundAt(i).ElementCount[e];
  }
  return atoms;
}

/// Carbon without oxygen takes hydrogen from the H2: four atoms each when there are enough, else two.
void BindSpareCarbon(double carbon, TComposition& start) {
  double& H2 = start[id::kH2];
  // CH4 takes two H2 per carbon, C2H4 one. With 1 carbon, 2.5 H2 gives 1 CH4 and leaves 0.5 H2,
  // while 1.5 H2 gives 0.5 C2H4 and also leaves 0.5. No spare carbon passes here even without
  // hydrogen.
  if (2.0 * carbon <= H2) {
    start[id::kCH4] = carbon;
    H2 -= 2.0 * carbon;
  } else if (carbon < H2) {
    start[id::kC2H4] = carbon / 2.0;
    H2 -= carbon;
  } else {
    throw ETooLittleHydrogen();
  }
}

/// Oxygen beyond that in the CO burns the CO first, then the H2; what is left over stays O2.
void BindSpareOxygen(double oxygen, TComposition& start) {
  // Counted in atoms, one for each CO or H2. With 2.5 oxygen, 1 CO and 2 H2, the CO takes 1 and
  // the H2 1.5, which leaves 0.5 H2 and no O2.
  for (const auto& [fuel, product] : {std::pair{id::kCO, id::kCO2}, std::pair{id::kH2, id::kH2O}}) {
    start[product] = std::min(oxygen, start[fuel]);
    start[fuel] -= start[product];
    oxygen -= start[product];
  }
  start[id::kO2] = oxygen / 2.0;
}

}  // namespace

void RegroupAtoms(const PositionVector& amounts, TComposition& start) {
  using namespace element;
  const AtomSums atoms = AtomsOf(amounts);
  start.Zero();
  start[id::kH2] = atoms[kH] / 2.0;
  start[id::kCO] = std::min(atoms[kC], atoms[kO]);
  if (atoms[kO] <= atoms[kC]) {
    BindSpareCarbon(atoms[kC] - atoms[kO], start);
  } else {
    BindSpareOxygen(atoms[kO] - atoms[kC], start);
  }
  start[id::kN2] = atoms[kN] / 2.0;
  start[id::kS2] = atoms[kS] / 2.0;
  start[id::kAr] = atoms[kAr];
  start[id::kHe] = atoms[kHe];
  // Up to here the entries are kmol, not fractions.
  start.SelfNormalise();
}

void StartRichCombustion(const TComposition& fuel, const TComposition& oxidant, double Lambda, TComposition& start) {
  // The oxidant is proportional to Lambda, so any lean ratio gives it.
  constexpr double kLean = 2.0;
  // FlueGasComposition rejects ratios below about 1, so a rich Lambda cannot be passed to it
  // directly.
  const double mOx = fuel.FlueGasComposition(oxidant, kLean, Basis::PerKg).mOx / kLean * Lambda;
  const double nFuel = DivDbl(1.0, fuel.MW());
  const double nOx = DivDbl(mOx, oxidant.MW());

  PositionVector amounts;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) amounts[i] = nFuel * fuel[i] + nOx * oxidant[i];
  RegroupAtoms(amounts, start);
  // Zero deviations: the equilibrium constants are taken at the gas temperature itself.
  start.SetReactionsList(kRichCombustionReactions, std::array<double, kRichCombustionReactions.size()>{});
}

void CheckStreamsDiffer(const TComposition& fuel, const TComposition& oxidant) {
  // An ID of 0 never counts as a match, so two streams that both have it pass.
  if (fuel.PureCompoundID != 0 && fuel.PureCompoundID == oxidant.PureCompoundID) {
    throw std::runtime_error("Pure compound fuel stream and pure oxidant stream must differ in composition");
  }
}

}  // namespace kalvor
