// The split of a light compound's vapour over the heavier liquid, where the phase model also splits the feed over a
// liquid rich in that compound.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// The largest compound of a phase.
int LargestCompound(const TComposition& phase) {
  int largest = phase.Present().front();
  for (const int i : phase.Present()) {
    if (phase[i] > phase[largest]) largest = i;
  }
  return largest;
}

/// A liquid that holds more than this part of the feed's share of a compound is rich in it. Over a heavier liquid of
/// the feeds that showed it (`DeeperSplitOverHeavierLiquid`) the light compound holds up to 0.28 of its share in the
/// feed; in their splits over a liquid rich in it, from 0.49 up.
constexpr double kRichLiquid = 1.0 / 3.0;
/// A liquid that holds less than this part of another's share of a compound is of the compounds beside it.
constexpr double kLeanerLiquid = 0.5;

/// Whether the compound at a position lies at (p, t) above its own boiling point and below its critical point.
bool AboveItsOwnBoilingPoint(int position, double p, double t) {
  const TCompound& compound = TComposition::GetCompound(position);
  if (!(Kelvin(t) < compound.GetTCrit() && p < compound.GetpCrit())) return false;
  const auto boils = Attempt([&] { return compound.TSat(p); });
  return boils && t > *boils;
}

/// Which liquid a light compound's vapour stands over: one rich in that compound (`kRichLiquid`), or one of the heavier
/// compounds, which holds less of it.
enum class LiquidBelow { RichInIt, OfHeavierCompounds };

/// The compound of a split's vapour that is all but alone in it, above its own boiling point at p and below its
/// critical point, over the liquid `below`, of a feed of which it is the largest compound; nothing for any other
/// split.
/// Over a heavier liquid the phase model has two splits into such a vapour: one over a liquid of the heavier
/// compound, and one over a liquid rich in the light compound, whose heavier compound holds it there above its own
/// boiling point. The secant from Soave's K values between his points ends on either from one state to the next: N2
/// with 10 % of propane at 10 bar split over the propane from -169.25 C, N2 alone boiling at -169.46 C, and over a
/// liquid of 90 % N2 at states from -168.05 to -165.0 C, h up to 109 kJ/kg under its neighbours.
std::optional<int> LightVapourOver(LiquidBelow below, const TComposition& feed, double p, double t, double x,
                                   const TComposition& Vap, const TComposition& Liq) {
  constexpr double kLightVapour = 0.9;  // the light compound's mole fraction in the vapour
  if (LeavesTrace(x) || NearCritical(feed, p, t) || Vap.Count == 0) return std::nullopt;
  // A fluid of nearly one compound has its band placed by that compound's own line.
  if (int position = 0; feed.NearlyOneCompound(position)) return std::nullopt;
  const int light = LargestCompound(Vap);
  const bool rich = Liq[light] > kRichLiquid * feed[light];
  if (!(Vap[light] > kLightVapour) || rich != (below == LiquidBelow::RichInIt)) return std::nullopt;
  // Of a feed that holds more of another compound, the heavier liquid holds the light one by more than that part of
  // its small share: ethane with 10 % of N2 at 9 bar.
  if (feed[LargestCompound(feed)] > feed[light] || !AboveItsOwnBoilingPoint(light, p, t)) return std::nullopt;
  return light;
}

/// By which a trial's sum of W must exceed 1 for its liquid to form beside a split's vapour.
constexpr double kTrialForms = 1e-3;

/// Michelsen's substitution of a liquid-like trial, from W, against the vapour of a split, up to a few tens of passes:
/// the trial's sum of W at the end, with the trial itself; nothing where `settled` says of a pass's trial that it has
/// come back onto the liquid it was started away from.
template <class Settled>
std::optional<double> LiquidTrialBesideVapour(const TComposition& feed, double p, double t, const TComposition& Vap,
                                              PositionVector W, TComposition& trial, const Settled& settled) {
  constexpr int kMaxPasses = 30;
  constexpr double kTolerance = 1e-6;  // on the change of ln W
  TComposition vapour = Vap;
  const PositionVector phiVapour = vapour.FugCoefs(MixPhase::Gas, p, t);
  PositionVector d{};
  for (const int i : feed.Present()) d[i] = ELog(Vap[i] * phiVapour[i]);
  double sum = 0.0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    sum = 0.0;
    for (const int i : feed.Present()) sum += W[i];
    for (const int i : feed.Present()) trial[i] = W[i] / sum;
    const PositionVector phi = trial.FugCoefs(MixPhase::Liquid, p, t);
    double change = 0.0;
    for (const int i : feed.Present()) {
      const double lnW = d[i] - ELog(phi[i]);
      change = std::max(change, std::abs(lnW - ELog(W[i])));
      W[i] = Expon(lnW);
    }
    if (!(change > kTolerance)) break;
    if (settled(trial)) return std::nullopt;
  }
  sum = 0.0;
  for (const int i : feed.Present()) sum += W[i];
  return sum;
}

/// Whether a liquid of the heavier compounds, with less Gibbs energy than the tangent plane of the split at the
/// vapour's composition, can form beside the split of a light compound's vapour over its liquid: Michelsen's test of
/// that vapour with one liquid-like trial, started from the split's liquid with its share of the light compound cut
/// to a tenth. A few substitutions tell, at a fraction of the cost of the search for the other split: over a liquid
/// that the light compound does not leave, as in the natural gas, the trial returns to the split's own liquid.
bool HeavierLiquidCanForm(const TComposition& feed, double p, double t, int light, const TComposition& Vap,
                          const TComposition& Liq) {
  constexpr double kCut = 0.1;    // of the light compound's share in the split's liquid
  constexpr double kBack = 0.01;  // of the light compound's share, within which the trial is back on the liquid
  PositionVector W{};
  for (const int i : feed.Present()) W[i] = i == light ? kCut * Liq[i] : Liq[i];
  TComposition trial = Liq;
  // A trial that has come back to within a hundredth of the light compound's share in the split's liquid settles on
  // that liquid.
  const auto sum = LiquidTrialBesideVapour(feed, p, t, Vap, W, trial, [&](const TComposition& passed) {
    return std::abs(passed[light] - Liq[light]) < kBack * Liq[light];
  });
  return sum && *sum > 1.0 + kTrialForms && trial[light] < kLeanerLiquid * Liq[light];
}

/// The other way about: whether a liquid rich in the light compound can form beside the split of its vapour over a
/// liquid of the heavier compounds, by the same test with the trial started from the feed. Where it can, the split over
/// the liquid rich in the light compound is the deeper: methane with 20 % of H2S at 17.5 bar, -108.85 C, whose trial
/// swings between 76 and 80 % of methane across a step of its coefficients, its sum 1.009 at either, between states
/// that split so 0.002 under the split over the H2S in G / RT; at 20 bar, -103.53 C, where the split over the H2S lies
/// the deeper, its sum is 0.9915.
bool RichLiquidCanForm(const TComposition& feed, double p, double t, int light, const TComposition& Vap) {
  PositionVector W{};
  for (const int i : feed.Present()) W[i] = feed[i];
  TComposition trial = feed;
  const auto sum = LiquidTrialBesideVapour(feed, p, t, Vap, W, trial, [](const TComposition&) { return false; });
  return !sum || (*sum > 1.0 + kTrialForms && trial[light] > kRichLiquid * feed[light]);
}

}  // namespace

double DeeperSplitOverHeavierLiquid(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                    TComposition& Vap, TComposition& Liq, PositionVector& K) {
  const auto light = LightVapourOver(LiquidBelow::RichInIt, feed, p, t, x, Vap, Liq);
  if (!light || Vap.GetxFuelkmol() != 0.0 || Liq.GetxFuelkmol() != 0.0) return x;
  // A split of no equilibrium, as where Soave's split stands in for the model's, is sought again as well.
  const bool other =
      Attempt([&] {
        TComposition vapour = Vap, liquid = Liq;
        return !HoldsEquilibrium(feed, p, t, vapour, liquid) || HeavierLiquidCanForm(feed, p, t, *light, Vap, Liq);
      }).value_or(true);
  if (!other) return x;
  const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
  if (!g) return x;
  TComposition deeperVap = Vap, deeperLiq = Liq;
  PositionVector deeperK = K;
  // A search that fails leaves the split as it was.
  const auto deeper =
      Attempt([&] {
        const TrialStarts trials = TrialsOfSinglePhase(feed, 1.0, p, t);
        return SplitFromTrials(search, feed, p, t, trials, deeperVap, deeperLiq, deeperK, *g - kAnotherSplit);
      }).value_or(std::nullopt);
  if (!deeper || !(deeperLiq[*light] < kLeanerLiquid * Liq[*light])) return x;
  deeperVap.AssignTo(Vap);
  deeperLiq.AssignTo(Liq);
  K = deeperK;
  return *deeper;
}

std::optional<double> SplitOverHeavierLiquid(const SplitSearch& search, const TComposition& feed, double p, double t,
                                             TComposition& Vap, TComposition& Liq, PositionVector& K) {
  if (feed.GetxFuelkmol() != 0.0 || NearCritical(feed, p, t)) return std::nullopt;
  if (int position = 0; feed.NearlyOneCompound(position)) return std::nullopt;
  if (!AboveItsOwnBoilingPoint(LargestCompound(feed), p, t)) return std::nullopt;
  TComposition splitVap = Vap, splitLiq = Liq;
  PositionVector splitK = K;
  const auto x = Attempt([&] {
                   const TrialStarts trials = TrialsOfSinglePhase(feed, 1.0, p, t);
                   return SplitFromTrials(search, feed, p, t, trials, splitVap, splitLiq, splitK);
                 }).value_or(std::nullopt);
  if (!x) return std::nullopt;
  const auto light = LightVapourOver(LiquidBelow::OfHeavierCompounds, feed, p, t, *x, splitVap, splitLiq);
  const bool holds = Attempt([&] {
                       TComposition vapour = splitVap, liquid = splitLiq;
                       return HoldsEquilibrium(feed, p, t, vapour, liquid);
                     }).value_or(false);
  if (!light || !holds || Attempt([&] { return RichLiquidCanForm(feed, p, t, *light, splitVap); }).value_or(true))
    return std::nullopt;
  splitVap.AssignTo(Vap);
  splitLiq.AssignTo(Liq);
  K = splitK;
  return *x;
}

}  // namespace kalvor
