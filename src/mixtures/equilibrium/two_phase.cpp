#include "mixtures/equilibrium/two_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/split_near_critical.h"
#include "mixtures/equilibrium/split_secant.h"
#include "mixtures/equilibrium/split_standing.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {
namespace {

/// Within this of 1 the K values of a split next to the pseudo-critical point are those of phases that are all but
/// one. The secant meets such splits of a liquid at any vapour fraction: CH4 with 20 % C3H8 at 50 bar, -67.5 C, has one
/// with K within 1.4 % of 1 and 42 % vapour, whose G / RT lies 7e-6 above the liquid's and below the gas root's.
constexpr double kOnePhaseK = 0.02;

/// Whether the split's vapour holds the feed's most volatile compound, by Wilson's K values, less richly against its
/// liquid than the least volatile: the compounds' volatilities the wrong way about.
bool VolatilitiesReversed(const TComposition& feed, double p, double t, const TComposition& Vap,
                          const TComposition& Liq) {
  const PositionVector wilson = WilsonKValues(feed, p, t);
  int lightest = -1, heaviest = -1;
  for (const int i : feed.Present()) {
    if (!(feed[i] > kTraceFraction)) continue;
    if (lightest < 0 || wilson[i] > wilson[lightest]) lightest = i;
    if (heaviest < 0 || wilson[i] < wilson[heaviest]) heaviest = i;
  }
  if (lightest < 0 || lightest == heaviest) return false;
  return Vap[lightest] * Liq[heaviest] < Vap[heaviest] * Liq[lightest];
}

}  // namespace

double WithFuel(double xVapour, const TComposition& Vap, const TComposition& Liq) {
  return TComposition::xVapCleanToDirty(xVapour, Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
}

bool CanStand(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq) {
  return LeavesTrace(x) || HoldsEquilibrium(feed, p, t, Vap, Liq);
}

bool NoDeeperThanSinglePhase(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                             TComposition& Liq) {
  const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
  const SinglePhase single = StablerSinglePhase(feed, p, t, x);
  // A split that leaves a mere trace of the phase that the stabler single phase lacks is that single phase already:
  // NO2 with SO3 and 0.04 % of CO at 3 bar and -97.7 C, far above its bubble pressure of 0.05 bar, is its liquid, and
  // passed over, its trace of vapour gave way to Soave's split of 0.02 % vapour, v 6 % over the liquid's.
  if (LeavesTrace(x) && WithoutTracePhase(x) == single.xVapour) return false;
  return g && single.g && !(*g < *single.g + kAnotherSplit);
}

bool SpuriousSplit(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq) {
  if (NearCritical(feed, p, t) || !VolatilitiesReversed(feed, p, t, Vap, Liq)) return false;
  return NoDeeperThanSinglePhase(feed, p, t, x, Vap, Liq);
}

std::optional<double> SplitFromTrials(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      const TrialStarts& starts, TComposition& Vap, TComposition& Liq,
                                      PositionVector& K, std::optional<double> ceiling) {
  std::optional<double> found;
  for (const PositionVector& start : starts) {
    // Each trial starts from the feed, so that nothing of an earlier state is left in its phases.
    TComposition trialVap = Vap;
    TComposition trialLiq = Liq;
    CopyToBothPhases(feed, trialVap, trialLiq);
    PositionVector trialK = start;
    // The trial phase can lie far from the split, so the fugacities are substituted before the secant closes in; where
    // the substitution leaves the range of vapour fractions, the secant starts from the trial itself.
    const auto substituted = Attempt([&] { return SubstitutionSplit(feed, p, t, trialVap, trialLiq, trialK, false); });
    const bool substitutes = substituted && !LeavesTrace(*substituted) && !IsTrivial(feed, trialK);
    if (!substitutes) trialK = start;
    // A substitution that has come to no deeper split than the ceiling needs no secant to tell.
    if (substitutes && ceiling && !(SplitGibbsEnergy(feed, p, t, *substituted, trialVap, trialLiq) < *ceiling))
      continue;
    const PositionVector substitutedK = trialK;
    SplitBracket bracket;
    auto x = Attempt([&] {
               return SecantSplit(search, feed, p, t, trialVap, trialLiq, trialK, &bracket);
             }).value_or(std::nullopt);
    // A secant that circles a jump of the residual just beyond the root, its trials creeping towards the root from
    // one side and thrown back across the jump from the other, ends without the root: the natural gas at 19.46 bar,
    // -107.27 C, where its trial's residual had come to 1.2e-4 at 3.501 % of vapour with -7e-4 at 3.512 %, was its
    // liquid, 9.6 kJ/kg under the splits 0.01 K to either side. The root is then sought by chords between its
    // trials, from the substitution's phases.
    if (!x && substitutes && bracket.Encloses()) {
      TComposition chordVap = trialVap, chordLiq = trialLiq;
      PositionVector chordK = substitutedK;
      feed.LVCompositions(chordK, chordLiq, *substituted, chordVap);
      bool atStep = false;
      const auto closed = Attempt([&] {
                            return BracketedSplit(search, feed, p, t, bracket, chordVap, chordLiq, chordK, atStep);
                          }).value_or(std::nullopt);
      // A split pinned at a step of the residual stands where its liquid lies in a step of its coefficients, as it
      // does from Soave's start: methane 50, ethane 40, N2 10 at 6.5 bar, whose liquid there gains or loses a root of
      // Soave's cubic, was its liquid at every few hundredths of a kelvin from -149.92 to -148.93 C, though the test
      // found it unstable, h falling by 5 to 9 kJ/kg at each.
      if (closed && (!atStep || LiesInStepOfTheLiquid(feed, p, t, *closed, chordVap, chordLiq, search.largestStep))) {
        x = closed;
        trialK = chordK;
        chordVap.AssignTo(trialVap);
        chordLiq.AssignTo(trialLiq);
      }
    }
    // Neither a secant nor a substitution that has come to no equilibrium gives a split. Below Soave's bubble point
    // the natural gas at 20 bar took one of each within 0.07 K, one with 0.1 % and the other with 2.7 % of vapour, h 8
    // kJ/kg apart, where its liquid swung between roots from pass to pass.
    // A split whose liquid lies on a step of its coefficients is one, as where the flash splits from Soave's start.
    const bool holds = x && !LeavesTrace(*x) && HoldsEquilibrium(feed, p, t, trialVap, trialLiq);
    const bool inStep = x && !LeavesTrace(*x) && !holds &&
                        LiesInStepOfTheLiquid(feed, p, t, *x, trialVap, trialLiq, search.largestStep);
    // Such a split is taken with its liquid on the step, where the substitution swings across it.
    if (inStep) x = PinnedToStep(feed, p, t, *x, trialVap, trialLiq, trialK, search.largestStep).value_or(*x);
    if (!(holds || inStep)) {
      if (!substitutes) continue;
      trialK = substitutedK;
      x = VapourHeld(*substituted, feed.LVCompositions(trialK, trialLiq, *substituted, trialVap));
      if (!HoldsEquilibrium(feed, p, t, trialVap, trialLiq)) continue;
    }
    // Nor does a split of a feed that holds such a gas as hydrogen whose phases are the wrong way about, its dense
    // phase taken for the vapour and its light one for the liquid. Above the liquid's pseudo-critical temperature both
    // are the equation's one root, so the split holds, but each phase takes the other's rules for its fugacities and
    // properties, and its G / RT, by those rules, can lie below the true split's: CO2 with 50 % of H2 at 100 bar,
    // -46.8 C, split into a "vapour" of 99.4 % CO2 over a "liquid" of 89 % H2, 0.0041 below the split beside it, and
    // its vapour fraction alternated between 0.21 and 0.84 from one tenth of a kelvin to the next up to -41 C, h 15
    // kJ/kg apart; methane 70, H2 25, ethane 5 so at 100 bar from -82.7 to -74.3 C, h falling by 11 kJ/kg. Next to the
    // critical point of other mixtures the test leads to splits into two all but equal phases, whose order means
    // little and which are judged as before (air at 100.5 bar, -122.74 C: 0.2 % of a liquid whose pseudo-critical
    // temperature lies 0.06 % under the vapour's).
    if (IsTrivial(feed, trialK) || (HoldsGasFarAboveItsCriticalPoint(feed, t) && PhasesSwapped(trialLiq, trialVap, t)))
      continue;
    const auto g = SplitGibbsEnergy(feed, p, t, *x, trialVap, trialLiq);
    if (ceiling && !(g && *g < *ceiling)) continue;
    trialVap.AssignTo(Vap);
    trialLiq.AssignTo(Liq);
    K = trialK;
    found = x;
    // The vapour-like and the liquid-like trial can lead to different splits, and the other must go deeper to stand.
    if (!g) break;
    ceiling = *g - kAnotherSplit;
  }
  return found;
}

TrialStarts TrialsOfSinglePhase(const TComposition& feed, double single, double p, double t) {
  return UnstableTrialK(feed, single == 1.0 ? MixPhase::Gas : MixPhase::Liquid, p, t);
}

std::optional<double> SplitOfUnstableFeed(const SplitSearch& search, const TComposition& feed, double p, double t,
                                          double single, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  return SplitFromTrials(search, feed, p, t, TrialsOfSinglePhase(feed, single, p, t), Vap, Liq, K);
}

double TraceOrSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                    TComposition& Vap, TComposition& Liq, PositionVector& K, bool* formsPhase) {
  const double tested = x > 0.5 ? 1.0 : 0.0;
  const auto unstable = [&] {
    const TrialStarts trials = TrialsOfSinglePhase(feed, tested, p, t);
    if (formsPhase) *formsPhase = !trials.empty();
    return SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K);
  };
  if (!NearCritical(feed, p, t)) {
    if (const auto split = Attempt(unstable).value_or(std::nullopt)) return *split;
    // Next to the band of two compounds of nearly one volatility the secant ends on a trace of vapour: i-butane 50,
    // n-butane 50 at 10 bar was a liquid up to 72.62 C, 0.7 K above Soave's bubble point, and a gas from 72.63 C, h
    // rising by 287 kJ/kg over 0.01 K.
    const double single = OtherRootWhereStable(feed, p, t, tested);
    if (single == tested) return x;
    CopyToBothPhases(feed, Vap, Liq);
    return single;
  }
  const auto split = unstable();
  if (!split || !IsTrivial(feed, K, kOnePhaseK)) return split.value_or(x);
  // A split into phases that are all but one stands only below the feed's stabler single phase, as where the secant
  // ends on one, and a split from that phase's own trials of less Gibbs energy stands in its place. Next to the bubble
  // point of CH4 with 20 % C3H8 at 48 bar the test of the gas leads to one of some 3 % vapour above the liquid's G /
  // RT, and the fluid passed between it and the split of a little vapour that the test of the liquid leads to, h
  // falling by up to 1.3 kJ/kg over hundredths of a kelvin.
  const auto g = SplitGibbsEnergy(feed, p, t, *split, Vap, Liq);
  const SinglePhase single = StablerSinglePhase(feed, p, t, *split);
  if (!single.g) return *split;
  if (single.xVapour != tested) {
    const double ceiling = g ? std::min(*g, *single.g) : *single.g;
    const TrialStarts trials = TrialsOfSinglePhase(feed, single.xVapour, p, t);
    if (const auto deeper = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, ceiling)) return *deeper;
  }
  if (!g || *g < *single.g) return *split;
  CopyToBothPhases(feed, Vap, Liq);
  return single.xVapour;
}

bool PropertiesGasStablerOverOneRoot(const TComposition& feed, double p, double t) {
  if (feed.CondensablePresent || !(p < feed.PseudoCriticals().pcMix)) return false;
  const auto gas = SinglePhaseGibbsEnergy(feed, MixPhase::Gas, p, t);
  if (!gas || gas != SinglePhaseGibbsEnergy(feed, MixPhase::Liquid, p, t)) return false;
  const ScopedValue physical(FormationEnthalpyBasis, false);
  TComposition single = feed;
  const auto g = [&](MixPhase kind) {
    return Attempt([&] { return single.FluidProp(kind, MixProperty::G, p, t, Basis::PerKmol); });
  };
  const auto gasG = g(MixPhase::Gas), liquidG = g(MixPhase::Liquid);
  return gasG && liquidG && *gasG < *liquidG;
}

double StandingSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                     TComposition& Vap, TComposition& Liq, PositionVector& K) {
  if (!LeavesTrace(x)) {
    // Next to the critical point the secant can also end on a split of less depth than the stable one, or on one into
    // two nearly equal phases.
    if (!NearCritical(feed, p, t)) return x;
    const auto g = SplitGibbsEnergy(feed, p, t, x, Vap, Liq);
    if (!g) return x;
    // The Lee-Kesler fugacities of the compounds are not quite those of the mixture's Gibbs energy, so a split that
    // lies between the energies of the feed's two roots still stands.
    const SinglePhase single = StablerSinglePhase(feed, p, t, x);
    // Not so a split into phases that are all but one, which the secant meets at any vapour fraction: it stands only
    // below the stabler root.
    const bool onePhase = single.g && !(*g < *single.g) && IsTrivial(feed, K, kOnePhaseK);
    const bool lowers = !onePhase && (!single.g || *g < *single.g || (single.other && *g < *single.other));
    const double ceiling = std::min(*g, single.g.value_or(*g)) - kAnotherSplit;
    const TrialStarts trials = TrialsOfSinglePhase(feed, single.xVapour, p, t);
    if (const auto deeper = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, ceiling)) return *deeper;
    // Where such a split gives way, any other below the single phase's energy stands in its place: next to the bubble
    // point a split of a little vapour lies less than the margin below the liquid.
    if (onePhase) {
      if (const auto below = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, *single.g)) return *below;
    }
    if (lowers) return x;
    // A split with no less Gibbs energy than the feed's own is no equilibrium.
    CopyToBothPhases(feed, Vap, Liq);
    return single.xVapour;
  }
  return TraceOrSplit(search, feed, p, t, x, Vap, Liq, K);
}

namespace {

/// The split at x that the secant ended on, settled. The secant stops on a residual within its tolerance, and the K
/// values that its last trial leaves can lie so far from those of its phases that ln f of a compound stands up to 5e-3
/// apart between them, within what a split may stand by, and the split a hundredth of vapour off the equilibrium beside
/// it: CO2 80 N2 20 at 42.5 bar, -5.186 C, ended at 0.8325 with ln f 4.8e-3 apart, where the equilibrium lies at
/// 0.8432, as it does a millikelvin colder, and h fell by 2.5 kJ/kg. Such a split is sought again from its own phases,
/// and the settled split stands where it lies further from the first than the secant's tolerance reaches; the natural
/// gas at 10 to 17.5 bar ends its secant with ln f of its heaviest compounds up to 1.1e-3 apart, and its settled split
/// lies within 1e-5 of vapour of it.
double SettledSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                    TComposition& Vap, TComposition& Liq, PositionVector& K) {
  constexpr double kShift = 1e-4;  // of the vapour fraction, within which the first split stands
  constexpr int kSearches = 3;
  if (LeavesTrace(x) || NearCritical(feed, p, t)) return x;
  double gap = Attempt([&] { return FugacityGap(feed, p, t, Vap, Liq); }).value_or(0.0);
  if (!(gap > kSettledGap)) return x;
  TComposition settledVap = Vap, settledLiq = Liq;
  PositionVector settledK = K;
  double settled = x;
  for (int n = 0; n < kSearches && gap > kSettledGap; ++n) {
    TComposition againVap = settledVap, againLiq = settledLiq;
    PositionVector againK = settledK;
    const auto again =
        Attempt([&] { return SecantSplit(search, feed, p, t, againVap, againLiq, againK); }).value_or(std::nullopt);
    if (!again || LeavesTrace(*again) || IsSuperheated(againLiq, p, t)) break;
    const auto againGap = Attempt([&] { return FugacityGap(feed, p, t, againVap, againLiq); });
    if (!againGap || !(*againGap < gap)) break;
    settled = *again;
    gap = *againGap;
    againVap.AssignTo(settledVap);
    againLiq.AssignTo(settledLiq);
    settledK = againK;
  }
  if (!(std::abs(settled - x) > kShift)) return x;
  settledVap.AssignTo(Vap);
  settledLiq.AssignTo(Liq);
  K = settledK;
  return settled;
}

}  // namespace

std::optional<double> SplitIfUnstable(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      double single, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  bool unstable = false;
  return SplitIfUnstable(search, feed, p, t, single, Vap, Liq, K, unstable);
}

std::optional<double> SplitIfUnstable(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      double single, TComposition& Vap, TComposition& Liq, PositionVector& K,
                                      bool& unstable) {
  unstable = false;
  if (Thermodynamics != Thermo::EquationOfState) return std::nullopt;
  const TrialStarts trials = TrialsOfSinglePhase(feed, single, p, t);
  unstable = !trials.empty();
  const auto x = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K);
  return x ? std::optional(WithFuel(*x, Vap, Liq)) : std::nullopt;
}

std::optional<double> DeeperSplitOfOtherRoot(const SplitSearch& search, const TComposition& feed, double p, double t,
                                             double single, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  if (Thermodynamics != Thermo::EquationOfState) return std::nullopt;
  const TComposition vapour = Vap, liquid = Liq;
  const PositionVector start = K;
  const auto tested = SplitOfUnstableFeed(search, feed, p, t, single, Vap, Liq, K);
  const SinglePhase stabler = StablerSinglePhase(feed, p, t, single);
  // G / RT, where a phase or a root is missing none that anything lies below.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double g = tested ? SplitGibbsEnergy(feed, p, t, *tested, Vap, Liq).value_or(kNone) : kNone;
  const double stablerG = stabler.g.value_or(kNone);
  const auto withFuel = [&](std::optional<double> x) { return x ? std::optional(WithFuel(*x, Vap, Liq)) : x; };
  // A split below the feed's stabler root stands, and so does the stabler root where its test finds none.
  if (tested ? g < stablerG : stabler.xVapour == single) return withFuel(tested);
  // Otherwise the other root's split stands where it lies deeper than the one found, or below the stabler root. At the
  // foot of the band the test of the gas can end on a split above the liquid, of more vapour than the band holds there
  // (isobutane 90, n-butane 10 at 2 bar, 8.123 C: 0.9 % of vapour, where 0.4 % formed at 8.124 C).
  TComposition otherVap = vapour, otherLiq = liquid;
  PositionVector otherK = start;
  const auto other = SplitOfUnstableFeed(search, feed, p, t, 1.0 - single, otherVap, otherLiq, otherK);
  const double otherG = other ? SplitGibbsEnergy(feed, p, t, *other, otherVap, otherLiq).value_or(kNone) : kNone;
  if (!(otherG < (tested ? g - kAnotherSplit : stablerG))) return withFuel(tested);
  otherVap.AssignTo(Vap);
  otherLiq.AssignTo(Liq);
  K = otherK;
  return withFuel(other);
}

bool LiquidSplits(const SplitSearch& search, const TComposition& feed, double p, double t, PositionVector K) {
  const TemporaryPhases phases(feed);
  ShareFuel(feed, phases.Vap, phases.Liq);
  return SplitIfUnstable(search, feed, p, t, 0.0, phases.Vap, phases.Liq, K).has_value();
}

double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K) {
  const PositionVector soaveK = K;
  const auto split = [&] { return SecantSplit(search, feed, p, t, Vap, Liq, K); };
  const auto stands = [&](std::optional<double> x) { return x && !IsSuperheated(Liq, p, t); };
  const auto x =
      Attempt([&] { return SearchPastSuperheat(K, split, stands, Repeat::WhereStoodIn); }).value_or(std::nullopt);
  if (x && CanStand(feed, p, t, *x, Vap, Liq) && !SpuriousSplit(feed, p, t, *x, Vap, Liq)) {
    const bool onOneRoot = OnOneRootNearCritical(feed, p, t, *x, Vap, Liq);
    const double settled = SettledSplit(search, feed, p, t, *x, Vap, Liq, K);
    const double standing = StandingSplit(search, feed, p, t, settled, Vap, Liq, K);
    const double deepest = DeeperSplitOverHeavierLiquid(search, feed, p, t, standing, Vap, Liq, K);
    // Where the secant ended on a trace, the test of the feed's stability can lead to the shallower of two equilibria.
    const double deeper =
        LeavesTrace(*x) ? DeeperEquilibriumFromSoavesStart(search, feed, p, t, deepest, Vap, Liq, K) : deepest;
    // Where the feed's two roots are one, the secant and the test of that root can both end beside the model's split.
    const double beside =
        onOneRoot ? DeeperSplitBesideOneRoot(search, feed, p, t, deeper, soaveK, Vap, Liq, K) : deeper;
    return WithFuel(HeldOnStepNearCritical(feed, p, t, beside, Vap, Liq, K), Vap, Liq);
  }
  // From Wilson's K values, where Soave's led to no split, the secant can end on the split over the liquid rich in
  // the light compound as well: methane with 40 % of CO2 at 20 bar at -94.05 C, propane with 50 % of ethanol at 10 bar
  // at 44.75 C.
  const double wilson = SplitWithoutEstimate(search, feed, p, t, Vap, Liq, K);
  const double beside = DeeperSplitBesideOneRoot(search, feed, p, t, wilson, soaveK, Vap, Liq, K);
  return DeeperSplitOverHeavierLiquid(search, feed, p, t, beside, Vap, Liq, K);
}

double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap,
                        TComposition& Liq) {
  const double gas = xVapour > 0.0 ? Vap.FluidProp(MixPhase::Gas, property, p, t, Basis::PerKmol) : 0.0;
  const double liquid = xVapour < 1.0 ? Liq.FluidProp(MixPhase::Liquid, property, p, t, Basis::PerKmol) : 0.0;
  return xVapour * gas + (1.0 - xVapour) * liquid;
}

void CheckFlashPressure(double p, double t) {
  if (!(p >= kMinMixturePressure && p <= kMaxMixturePressure))
    CompositionError(CompositionFault::PressureOutOfRange, {p, t});
}

}  // namespace kalvor
