// What stands of a split next to the critical point, where the model's fugacities can have no equilibrium near
// Soave's split, or one that the searches from Soave's K values do not reach: the model's equilibria from Soave's K
// values spread and from the tests of the single phase, weighed against Soave's split.
#include "mixtures/equilibrium/split_near_critical.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "foundation/scoped_value.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/split_secant.h"
#include "mixtures/equilibrium/split_standing.h"
#include "mixtures/equilibrium/work_limit.h"

namespace kalvor {
namespace {

/// Of ln f of a compound between the phases, within which a split is an equilibrium of the model.
constexpr double kHeldGap = 1e-4;

/// Of ln f of a compound between the phases of a split settled next to the critical point, within which it is the
/// model's own split: beyond the end of CO2 90 N2 10's split of 0.24 vapour at 80 bar, 17.44 C, the secant still ends
/// on splits of 0.24 whose ln f stand 3e-3 to 4e-3 apart however long it is drawn out.
constexpr double kModelsSplitGap = 1e-3;

/// The search drawn out until the K values of a split next to the critical point settle, as for a moved band.
SplitSearch Settling(const SplitSearch& search) {
  SplitSearch settling = search;
  settling.polish = 1e-7;
  settling.polishSteps = 40;
  return settling;
}

/// Soave's K values raised to `power`, further from 1.
PositionVector Spread(const TComposition& feed, const PositionVector& soaveK, double power) {
  PositionVector start = soaveK;
  for (const int i : feed.Present()) start[i] = std::pow(soaveK[i], power);
  return start;
}

/// The split that the secant closes on from the feed in both phases and `start`, with its phases and K in trialVap,
/// trialLiq and trialK; nothing where it fails, runs into the trivial solution or leaves a mere trace of a phase.
std::optional<double> SplitFromStart(const SplitSearch& search, const TComposition& feed, double p, double t,
                                     const PositionVector& start, TComposition& trialVap, TComposition& trialLiq,
                                     PositionVector& trialK) {
  CopyToBothPhases(feed, trialVap, trialLiq);
  trialK = start;
  const auto x =
      Attempt([&] { return SecantSplit(search, feed, p, t, trialVap, trialLiq, trialK); }).value_or(std::nullopt);
  if (!x || LeavesTrace(*x) || IsTrivial(feed, trialK)) return std::nullopt;
  return x;
}

/// Next to the critical point the model's equilibrium can lie where the secant from Soave's K values does not reach
/// it: CO2 90 N2 10 at 77 bar has one, 5e-3 of G / RT under its single root, from the band's foot up to 19.04 C, but
/// from 18.87 C on the secant ran into the trivial solution or onto a split of all but equal phases, and the fluid
/// read Soave's split (ln f 0.045 apart, 7e-4 above the equilibrium), its single root, or that split by turns, h
/// jumping by up to 22 kJ/kg over 0.01 K. The K values of Soave's split, raised a little further from 1, lead the
/// secant to that equilibrium. The split so found stands where each compound has one fugacity in both phases and it
/// lies below `ceiling`; otherwise nothing, and the phases and K are as they came.
/// The residual is so flat there that within the secant's own tolerance the split lay up to 1e-3 of vapour off and ln f
/// up to 2e-4 apart, by turns from one state to the next: at 76.5 bar h fell by 0.06 kJ/kg from 19.373 to 19.375 C,
/// and at 19.374 C the split, ln f 1.8e-4 apart, did not hold and Soave's stood, 8.6 kJ/kg above it. Where the secant
/// ends near an equilibrium, it is sought again from the same start until the K values settle, as for a moved band;
/// the split then moves smoothly with t. Elsewhere, as in a step of the liquid's coefficients, where the K values never
/// settle, the search is not drawn out.
std::optional<double> EquilibriumFromSpreadK(const SplitSearch& search, const TComposition& feed, double p, double t,
                                             const PositionVector& soaveK, double ceiling, TComposition& Vap,
                                             TComposition& Liq, PositionVector& K) {
  constexpr std::array kPowers{1.1, 1.5};  // to which Soave's K values are raised
  const SplitSearch settling = Settling(search);
  for (const double power : kPowers) {
    const PositionVector start = Spread(feed, soaveK, power);
    TComposition trialVap = Vap, trialLiq = Liq;
    PositionVector trialK = start;
    auto x = SplitFromStart(search, feed, p, t, start, trialVap, trialLiq, trialK);
    if (!x) continue;
    auto gap = Attempt([&] { return FugacityGap(feed, p, t, trialVap, trialLiq); });
    if (!(gap && *gap < kUnequalFugacity)) continue;
    TComposition settledVap = Vap, settledLiq = Liq;
    PositionVector settledK = start;
    if (const auto settled = SplitFromStart(settling, feed, p, t, start, settledVap, settledLiq, settledK)) {
      x = settled;
      gap = Attempt([&] { return FugacityGap(feed, p, t, settledVap, settledLiq); });
      settledVap.AssignTo(trialVap);
      settledLiq.AssignTo(trialLiq);
      trialK = settledK;
    }
    if (!(gap && *gap < kHeldGap)) continue;
    const auto g = SplitGibbsEnergy(feed, p, t, *x, trialVap, trialLiq);
    if (!(g && *g < ceiling)) continue;
    trialVap.AssignTo(Vap);
    trialLiq.AssignTo(Liq);
    K = trialK;
    return x;
  }
  return std::nullopt;
}

}  // namespace

double DeeperEquilibriumNearCritical(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                     const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                                     PositionVector& K) {
  const bool split = x > 0.0 && x < 1.0;
  if (!NearCritical(feed, p, t) || (split && LeavesTrace(x))) return x;
  if (split && Attempt([&] { return FugacityGap(feed, p, t, Vap, Liq); }).value_or(1.0) < kHeldGap) return x;
  const SinglePhase single = StablerSinglePhase(feed, p, t, x);
  if (!single.g) return x;
  const auto g = split ? SplitGibbsEnergy(feed, p, t, x, Vap, Liq) : single.g;
  const double ceiling = std::min(*single.g, g.value_or(*single.g)) - kAnotherSplit;
  return EquilibriumFromSpreadK(search, feed, p, t, soaveK, ceiling, Vap, Liq, K).value_or(x);
}

bool OnOneRootNearCritical(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                           TComposition& Liq) {
  // Of G / RT, within which a split of two all but equal phases lies of the feed's single phase
  constexpr double kAllButEqual = 1e-6;
  // Of the pseudo-critical pressure, above which the one root is so tested
  constexpr double kFarAbovePseudoCritical = 1.5;
  if (!NearCritical(feed, p, t) || !(x > 0.0 && x < 1.0)) return false;
  if (!(p > kFarAbovePseudoCritical * feed.PseudoCriticals().pcMix)) return false;
  // A test that decides nothing by itself: its work is not counted against the searches' limits.
  const ScopedValue uncounted(FugacityWork);
  const SinglePhase single = StablerSinglePhase(feed, p, t, x);
  if (!(single.g && single.other && *single.g == *single.other)) return false;
  if (LeavesTrace(x)) return true;
  const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
  return g && std::abs(*g - *single.g) < kAllButEqual;
}

namespace {

/// The split of `DeeperSplitBesideOneRoot`; nothing where none stands.
std::optional<double> SplitBesideOneRoot(const SplitSearch& search, const TComposition& feed, double p, double t,
                                         double x, const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                                         PositionVector& K) {
  constexpr std::array kPowers{1.1, 1.2, 1.5};  // to which Soave's K values are raised
  constexpr double kWellUnder = 1e-4;           // of G / RT, by which the split lies under the root
  if (!OnOneRootNearCritical(feed, p, t, x, Vap, Liq)) return std::nullopt;
  const SinglePhase single = StablerSinglePhase(feed, p, t, x);
  const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
  const double ceiling = std::min(*single.g, g.value_or(*single.g)) - kWellUnder;
  for (const double power : kPowers) {
    TComposition trialVap = Vap, trialLiq = Liq;
    PositionVector trialK{};
    const auto deeper = SplitFromStart(search, feed, p, t, Spread(feed, soaveK, power), trialVap, trialLiq, trialK);
    if (!deeper) continue;
    const auto gap = Attempt([&] { return FugacityGap(feed, p, t, trialVap, trialLiq); });
    if (!(gap && *gap < kUnequalFugacity)) continue;
    const auto deeperG = SplitGibbsEnergy(feed, p, t, *deeper, trialVap, trialLiq);
    if (!(deeperG && *deeperG < ceiling)) continue;
    trialVap.AssignTo(Vap);
    trialLiq.AssignTo(Liq);
    K = trialK;
    return *deeper;
  }
  return std::nullopt;
}

}  // namespace

// Where the feed's two roots are one, the residual of the split is flat about the trivial solution, and the secant
// ends, from one state to the next, on the model's split or on a split into two all but equal phases within 1e-7 of
// G / RT of the root, which the test of that root leads to as well: the natural gas at 85.5 bar has a split of 0.73
// vapour, 6e-4 under its root, from -39.85 C up, but read such splits of 0.12 to 0.29 vapour, or a trace of liquid, at
// 15 of the 20 states up to -39.66 C, h 3.8 kJ/kg above the states beside them (at 86 bar, -39.17 and -39.15 C, 3.5).
// Soave's K values raised a little further from 1 lead the secant to the model's split at one power or another. The
// split so found stands only well under the root: beside the gas's end of CO2 90 N2 10's split at 83 bar, 22.63 C,
// such starts lead to splits of 0.96 vapour 1e-5 to 3e-5 under the gas, whose h lies 0.1 kJ/kg under the gas beside
// them. Where the search has judged its split to be the root itself, the root stands: at 88 and 91 bar, where four
// states in ten are so, the starts lead to no deeper split, and trying them made the flash half as dear again.
// The natural gas splits so 1.8 times above its pseudo-critical pressure, where its one root spans the spread of its
// compounds' volatilities; the root is tested only at 1.5 times that pressure or more. At 1.2 times, beside the
// gas's end of CO2 90 N2 10's split at 83 bar, the search ends on a trace of liquid or a split of all but equal phases
// on the one root at 89 of the 151 states from 22 to 23.5 C, the starts lead only to those shallow splits beside the
// gas, and trying them made the flash half as dear again.
//
// Where no such split is found the search leaves nothing behind, not even its work: the limits of the searches over
// flashes that pass such states then end where they would without it. CO2 95 Ar 5's vessel at 50 bar, 15 C, whose
// search for the temperature passes a state on the one root of the gas, read 1.5e-7 K further off while that work was
// counted, though no split was taken.
double DeeperSplitBesideOneRoot(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                const PositionVector& soaveK, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  const std::int64_t workBefore = FugacityWork;
  if (const auto deeper = SplitBesideOneRoot(search, feed, p, t, x, soaveK, Vap, Liq, K)) return *deeper;
  FugacityWork = workBefore;
  return x;
}

namespace {

/// Whether the split whose phases Vap and Liq hold, sought again from them until its K values settle, runs into the
/// trivial solution or ends on none, as one does that the secant left short of no equilibrium of the model. One that
/// settles onto a trace of a phase has settled onto that phase, whose h it has: CO2 90 N2 10 at 83 bar, 22.46 C, a
/// split of 0.91 vapour with ln f 4.3e-3 apart, 5e-5 under the gas, amid such splits at the gas's end of the band.
bool SettlesOnNoSplit(const SplitSearch& search, const TComposition& feed, double p, double t, const TComposition& Vap,
                      const TComposition& Liq, const PositionVector& K) {
  TComposition settledVap = Vap, settledLiq = Liq;
  PositionVector settledK = K;
  const auto x = Attempt([&] {
                   return SecantSplit(Settling(search), feed, p, t, settledVap, settledLiq, settledK);
                 }).value_or(std::nullopt);
  return !x || IsTrivial(feed, settledK);
}

/// Where next to the critical point the search from Soave's K values ends on a split of all but equal phases no deeper
/// than the single phase, or on one whose ln f stand further apart than any split that holds, and no equilibrium of
/// the model lies deeper, the model has none there, and Soave's split stands where it lies deeper than both that
/// phase and x and leaves more than a trace, as where the secant runs into the trivial solution: CO2 90 N2 10 at 77
/// bar from 19.05 to 20.84 C, whose split of 0.6 to 0.8 vapour, some 4e-3 under its single root, gave way at
/// scattered states to that root, h 22 kJ/kg above it, and at 76.5 bar, 19.44 C, to a split of 0.53 vapour with ln f
/// 0.086 apart, 2.6e-3 above Soave's. So is a split of ln f apart by less than that but more than a split that holds,
/// that lies no deeper than the single phase (within `kAnotherSplit`) where that phase is unstable: at 79.5 bar,
/// 18.51 C, amid Soave's split of 0.45 vapour, the secant ended on one of 0.16, ln f 4.8e-3 apart and G / RT 2.5e-7
/// under the single root, 4.4e-3 above Soave's, h 13.5 kJ/kg above the states beside it (at 80.5 bar 8 to 9 kJ/kg).
/// Where the phase is stable such a split is that phase, whose h it has: CO2 90 N2 10 at 80 bar, 20 C, amid its gas.
/// So is a split deeper than the phase whose ln f stand further apart than the model's own split, where that phase
/// is unstable but none of its trials leads to a split, and the split does not settle (`SettlesOnNoSplit`): CO2 90
/// N2 10 at 79 bar, whose model's split of 0.35 vapour ends at 17.58 C, read Soave's split of 0.41 beyond it but at
/// 17.61 C a split of 0.26, ln f 3.1e-3 apart, 4.1e-3 under the liquid and 1.9e-3 above Soave's, h 3.5 kJ/kg above
/// the states beside it. Where the trials lead to a split, as beyond the end of the model's split of 0.24 at 80 bar,
/// 17.44 C, the settling search reaches that split at some states and not at others a millikelvin away, and the
/// split stands.
/// Otherwise x.
double SoavesSplitInPlaceOfNone(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                double soave, const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                                PositionVector& K) {
  const bool split = x > 0.0 && x < 1.0;
  if (!NearCritical(feed, p, t) || (split && LeavesTrace(x))) return x;
  const double gap = split ? Attempt([&] { return FugacityGap(feed, p, t, Vap, Liq); }).value_or(0.0) : 0.0;
  if (split && !(gap > kHeldGap)) return x;
  const SinglePhase single = StablerSinglePhase(feed, p, t, x);
  if (!single.g) return x;
  const auto standing = split ? SplitGibbsEnergy(feed, p, t, x, Vap, Liq) : single.g;
  const bool onSinglePhase = standing && !(*standing < *single.g - kAnotherSplit);
  const auto unstable = [&] {
    return Attempt([&] { return !TrialsOfSinglePhase(feed, single.xVapour, p, t).empty(); }).value_or(false);
  };
  const auto unsettled = [&] {
    if (!(gap > kModelsSplitGap)) return false;
    const auto trials = Attempt([&] { return TrialsOfSinglePhase(feed, single.xVapour, p, t); });
    if (!trials || trials->empty()) return false;
    TComposition trialVap = Vap, trialLiq = Liq;
    PositionVector trialK = K;
    if (Attempt([&] {
          return SplitFromTrials(search, feed, p, t, *trials, trialVap, trialLiq, trialK);
        }).value_or(std::nullopt))
      return false;
    return SettlesOnNoSplit(search, feed, p, t, Vap, Liq, K);
  };
  if (split && !(gap > kUnequalFugacity || (onSinglePhase && unstable()) || unsettled())) return x;
  TComposition soaveVap = Vap, soaveLiq = Liq;
  const double held = VapourHeld(soave, feed.LVCompositions(soaveK, soaveLiq, soave, soaveVap));
  const auto g = SplitGibbsEnergy(feed, p, t, held, soaveVap, soaveLiq);
  const double ceiling = std::min(*single.g, standing.value_or(*single.g)) - kAnotherSplit;
  if (LeavesTrace(held) || !(g && *g < ceiling)) return x;
  soaveVap.AssignTo(Vap);
  soaveLiq.AssignTo(Liq);
  K = soaveK;
  return held;
}

}  // namespace

std::optional<double> ModelsSplitUnder(const SplitSearch& search, const TComposition& feed, double p, double t,
                                       double ceiling, const TrialStarts& trials, TComposition& Vap, TComposition& Liq,
                                       PositionVector& K) {
  const SplitSearch settling = Settling(search);
  TComposition modelVap = Vap, modelLiq = Liq;
  PositionVector modelK = K;
  const auto x = SplitFromTrials(settling, feed, p, t, trials, modelVap, modelLiq, modelK, ceiling);
  if (!x || LeavesTrace(*x)) return std::nullopt;
  if (!(Attempt([&] { return FugacityGap(feed, p, t, modelVap, modelLiq); }).value_or(1.0) < kModelsSplitGap))
    return std::nullopt;
  modelVap.AssignTo(Vap);
  modelLiq.AssignTo(Liq);
  K = modelK;
  return x;
}

double CeilingOfModelsSplit(double single, double soave) { return 0.5 * (single + soave); }

std::optional<double> ModelsSplitInPlaceOfSoaves(const SplitSearch& search, const TComposition& feed, double p,
                                                 double t, double soave, TComposition& Vap, TComposition& Liq,
                                                 PositionVector& K) {
  if (!NearCritical(feed, p, t) || LeavesTrace(soave)) return std::nullopt;
  const SinglePhase single = StablerSinglePhase(feed, p, t, soave);
  const auto g = SplitGibbsEnergy(feed, p, t, soave, Vap, Liq);
  if (!(single.g && g && *g < *single.g)) return std::nullopt;
  const TrialStarts trials = TrialsOfSinglePhase(feed, single.xVapour, p, t);
  return ModelsSplitUnder(search, feed, p, t, CeilingOfModelsSplit(*single.g, *g), trials, Vap, Liq, K);
}

double StandingNearCritical(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                            double soave, const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                            PositionVector& K) {
  const double deeper = DeeperEquilibriumNearCritical(search, feed, p, t, x, soaveK, Vap, Liq, K);
  return SoavesSplitInPlaceOfNone(search, feed, p, t, deeper, soave, soaveK, Vap, Liq, K);
}

double DeeperEquilibriumFromSoavesStart(const SplitSearch& search, const TComposition& feed, double p, double t,
                                        double x, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  if (!NearCritical(feed, p, t) || !(x > 0.0 && x < 1.0) || LeavesTrace(x)) return x;
  const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
  if (!g) return x;
  TComposition soaveVap = Vap, soaveLiq = Liq;
  CopyToBothPhases(feed, soaveVap, soaveLiq);
  PositionVector soaveK = WilsonKValues(feed, p, t);
  const auto soave = Attempt([&] { return SubstitutionSplit(feed, p, t, soaveVap, soaveLiq, soaveK); });
  if (!(soave && *soave > 0.0 && *soave < 1.0) || IsTrivial(feed, soaveK)) return x;
  const auto split =
      Attempt([&] { return SecantSplit(search, feed, p, t, soaveVap, soaveLiq, soaveK); }).value_or(std::nullopt);
  if (!split || LeavesTrace(*split) || IsTrivial(feed, soaveK)) return x;
  if (!(Attempt([&] { return FugacityGap(feed, p, t, soaveVap, soaveLiq); }).value_or(1.0) < kHeldGap)) return x;
  const auto deeper = SplitGibbsEnergy(feed, p, t, *split, soaveVap, soaveLiq);
  if (!(deeper && *deeper < *g - kAnotherSplit)) return x;
  soaveVap.AssignTo(Vap);
  soaveLiq.AssignTo(Liq);
  K = soaveK;
  return *split;
}

}  // namespace kalvor
