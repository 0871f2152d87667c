// Where the feed and the phases of its splits stand: next to or far above a critical point, a vapour that would itself
// condense, and the other root of a feed of nearly one volatility.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "compounds/compound.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

bool FarAboveItsCriticalPoint(int position, double t) {
  constexpr double kFarAbove = kPseudoSaturationTrLimit + kPseudoSaturationFadeBand;  // times the critical temperature
  return IsQuantumGas(position) || Kelvin(t) > kFarAbove * TComposition::GetCompound(position).GetTCrit();
}

bool HoldsGasFarAboveItsCriticalPoint(const TComposition& feed, double t) {
  return std::ranges::any_of(feed.Present(),
                             [&](int i) { return feed[i] > kTraceFraction && FarAboveItsCriticalPoint(i, t); });
}

bool RefrigerantWithLighterGas(const TComposition& feed) {
  const auto beyondTrace = [&](int i) { return feed[i] > kTraceFraction; };
  const auto ownReference = [](int i) { return TComposition::GetCompound(i).HasReferenceOfItsOwn(); };
  double refrigerantTc = 0.0;
  for (const int i : feed.Present()) {
    if (beyondTrace(i) && ownReference(i))
      refrigerantTc = std::max(refrigerantTc, TComposition::GetCompound(i).GetTCrit());
  }
  return std::ranges::any_of(feed.Present(), [&](int i) {
    return beyondTrace(i) && !ownReference(i) && TComposition::GetCompound(i).GetTCrit() < refrigerantTc;
  });
}

bool OfRefrigerantsAlone(const TComposition& feed) {
  return std::ranges::all_of(feed.Present(), [](int i) { return TComposition::GetCompound(i).HasReferenceOfItsOwn(); });
}

bool GasesDissolvedInOneLiquid(const TComposition& feed, double t) {
  constexpr double kLeastOfTheLiquid = 0.9;  // mole fraction of the compound that forms the liquid
  if (feed.Count < 2 || CompoundButForATrace(feed) != nullptr) return false;
  const auto present = feed.Present();
  const int liquid = *std::ranges::max_element(present, {}, [&](int i) { return feed[i]; });
  const TCompound& solvent = TComposition::GetCompound(liquid);
  if (!(feed[liquid] >= kLeastOfTheLiquid && Kelvin(t) < solvent.GetTCrit()) || solvent.IdealGasOfItsOwn())
    return false;
  return std::ranges::all_of(present,
                             [&](int i) { return i == liquid || Kelvin(t) > TComposition::GetCompound(i).GetTCrit(); });
}

bool BelowItsBubblePressure(TComposition& feed, double p, double t) {
  constexpr double kBeside = 0.05;  // K
  const auto bubblePressure = [&](double at) -> std::optional<double> {
    TComposition vapour = feed;
    PositionVector K;
    const auto bubble = Attempt([&] { return feed.pBubbleSoave(at, vapour, K); });
    return IsFound(bubble) ? std::optional(bubble->p) : std::nullopt;
  };
  for (const double at : {t, t - kBeside, t + kBeside}) {
    if (const auto bubble = bubblePressure(at)) return p < *bubble;
  }
  constexpr double kColderStep = 0.5;  // K
  constexpr int kColderSteps = 10;
  const auto farthest = bubblePressure(t - kColderSteps * kColderStep);
  if (!farthest) return false;
  for (int step = 1; step < kColderSteps; ++step) {
    if (const auto bubble = bubblePressure(t - step * kColderStep)) return p < *bubble;
  }
  return p < *farthest;
}

bool NearCritical(const TComposition& feed, double p, double t) {
  constexpr double kNearCritical = 0.7;  // of the pseudo-critical pressure and temperature
  if (Thermodynamics != Thermo::EquationOfState) return false;
  const PseudoCritical critical = feed.PseudoCriticals();
  return p > kNearCritical * critical.pcMix && Kelvin(t) > kNearCritical * critical.TcMix;
}

bool VapourCondenses(const TComposition& feed, double p, double t, TComposition& Vap) {
  // Next to the feed's critical point, the least mole fraction of the vapour's largest compound so judged
  constexpr double kMostlyOneCompound = 0.9;
  if (HoldsGasFarAboveItsCriticalPoint(Vap, t)) return false;
  const bool nearCritical = NearCritical(feed, p, t);
  int position = 0;
  if (!Vap.NearlyOneCompound(position) && !(nearCritical && Vap[position] > kMostlyOneCompound)) return false;
  const TCompound& compound = TComposition::GetCompound(position);
  if (!(Kelvin(t) < compound.GetTCrit() && p < compound.GetpCrit())) return false;
  // Next to the feed's critical point the model's saturation of the compound can lie a few kelvins off the compound's
  // own (CO2 at 60 bar: 24.11 C against 21.76 C), so there the compound's partial pressure in the vapour must also lie
  // above the compound's own vapour pressure, which no vapour over a stable liquid exceeds.
  if (nearCritical) {
    const auto pSaturated = Attempt([&] { return compound.pSat(t); });
    if (!pSaturated || !(Vap[position] * p > *pSaturated)) return false;
  }
  const std::int64_t standInsBefore = SaturatedLiquidStandIns;
  const SinglePhase vapour = StablerSinglePhase(Vap, p, t, 1.0);
  // A liquid root that the equation does not have, for which the saturated liquid's stood in, tells nothing.
  if (SaturatedLiquidStandIns != standInsBefore) return false;
  return vapour.xVapour == 0.0 && vapour.other.has_value();
}

bool OfNearlyOneVolatility(const TComposition& feed, double p, double t) {
  constexpr double kVolatilitySpread = 2.0;  // of Wilson's K values, the largest over the least
  const PositionVector K = WilsonKValues(feed, p, t);
  double least = std::numeric_limits<double>::infinity(), largest = 0.0;
  int compounds = 0;
  for (const int i : feed.Present()) {
    if (!(feed[i] > kTraceFraction)) continue;
    ++compounds;
    least = std::min(least, K[i]);
    largest = std::max(largest, K[i]);
  }
  return compounds >= 2 && largest < kVolatilitySpread * least;
}

bool BandOfNearlyOneVolatility(const TComposition& feed, double p, double t) {
  if (!OfNearlyOneVolatility(feed, p, t)) return false;
  const PseudoCritical critical = feed.PseudoCriticals();
  return !NearCritical(feed, p, t) || (p < critical.pcMix && Kelvin(t) < critical.TcMix);
}

double TestedBandAboveDew(const TComposition& feed, double p, const SaturationPoint& dew) {
  const double edge = dew.t + kTestedBand;
  const bool further = !IsFound(dew) && NearCritical(feed, p, edge) && LiquidRootStabler(feed, p, edge);
  return further ? edge + kTestedBand : edge;
}

double StableOtherRoot(const TComposition& feed, double p, double t, double single) {
  const bool otherStabler = single == 0.0 ? GasRootStabler(feed, p, t) : LiquidRootStabler(feed, p, t);
  if (!otherStabler) return single;
  // The test can end on the trivial solution for both roots, where K lies within a few per cent of 1, and neither
  // then tells: propylene 90, propane 10 at 28 bar reads both stable from 65.38 to 65.43 C, within a band whose split
  // the searches miss. There the phase stays.
  const double other = 1.0 - single;
  const bool stable = UnstableTrialK(feed, other == 1.0 ? MixPhase::Gas : MixPhase::Liquid, p, t).empty();
  return stable && !UnstableTrialK(feed, single == 1.0 ? MixPhase::Gas : MixPhase::Liquid, p, t).empty() ? other
                                                                                                         : single;
}

double OtherRootWhereStable(const TComposition& feed, double p, double t, double single) {
  return OfNearlyOneVolatility(feed, p, t) ? StableOtherRoot(feed, p, t, single) : single;
}

}  // namespace kalvor
