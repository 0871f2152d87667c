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
#include "mixtures/equilibrium/split_secant.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {
namespace {

/// Within this of 1 the K values of a split next to the pseudo-critical point are those of phases that are all but
/// one. The secant meets such splits of a liquid at any vapour fraction: CH4 with 20 % C3H8 at 50 bar, -67.5 C, has one
/// with K within 1.4 % of 1 and 42 % vapour, whose G / RT lies 7e-6 above the liquid's and below the gas root's.
constexpr double kOnePhaseK = 0.02;

double WithFuel(double xVapour, const TComposition& Vap, const TComposition& Liq) {
  return TComposition::xVapCleanToDirty(xVapour, Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
}

/// Whether the split at x that the secant ended on can stand: one that leaves a mere trace of a phase is judged by the
/// feed's stability instead (`StandingSplit`), any other must be an equilibrium.
bool CanStand(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq) {
  return LeavesTrace(x) || HoldsEquilibrium(feed, p, t, Vap, Liq);
}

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

/// Whether a split at x has no less G / RT than the feed's stabler single phase (within `kAnotherSplit`, as the
/// secant's tolerance leaves a split at the band's edges a few 1e-8 above it): though each compound has one fugacity
/// in both phases, it is no equilibrium.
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

/// Whether a split at x that the secant ended on, away from the critical point, is no equilibrium though each compound
/// has one fugacity in both phases: its volatilities are the wrong way about and it lies no deeper than the feed's
/// stabler single phase. n-Heptane with 50 % of benzene at 5 bar has such a solution from Soave's bubble point up,
/// next to the gas: at 149.5 C a vapour of 49.9 % benzene over a liquid of 53.4 %, G / RT 0.0156 over the liquid, on
/// which the vapour fraction fell from 1 at 149.47 C to 0.008 at 150.27 C as the fluid warmed, and h by 289 kJ/kg
/// (at 1 bar from 85.66 to 85.70 C, up to 300 kJ/kg over its neighbours). Of two compounds that keep their order of
/// volatility, the vapour fraction rises with t at a given p; passed over, the split is Soave's, as at the states
/// beside it.
bool SpuriousSplit(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq) {
  if (NearCritical(feed, p, t) || !VolatilitiesReversed(feed, p, t, Vap, Liq)) return false;
  return NoDeeperThanSinglePhase(feed, p, t, x, Vap, Liq);
}

}  // namespace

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
      if (closed && (!atStep || LiesInStepOfTheLiquid(feed, p, t, *closed, chordVap, chordLiq))) {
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
    const bool inStep = x && !LeavesTrace(*x) && !holds && LiesInStepOfTheLiquid(feed, p, t, *x, trialVap, trialLiq);
    // Such a split is taken with its liquid on the step, where the substitution swings across it.
    if (inStep) x = PinnedToStep(feed, p, t, *x, trialVap, trialLiq, trialK).value_or(*x);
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

namespace {

std::optional<double> SplitOfUnstableFeed(const SplitSearch& search, const TComposition& feed, double p, double t,
                                          double single, TComposition& Vap, TComposition& Liq, PositionVector& K) {
  return SplitFromTrials(search, feed, p, t, TrialsOfSinglePhase(feed, single, p, t), Vap, Liq, K);
}

/// The split of the feed's instability as the phase that all but fills it at x, a vapour fraction that leaves a mere
/// trace of the other; x itself where the feed is stable so. Away from the critical point x stood before the test was
/// asked, and a test that fails leaves it.
double TraceOrSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                    TComposition& Vap, TComposition& Liq, PositionVector& K) {
  const double tested = x > 0.5 ? 1.0 : 0.0;
  const auto unstable = [&] { return SplitOfUnstableFeed(search, feed, p, t, tested, Vap, Liq, K); };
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

/// Whether, next to the critical point and below the pseudo-critical pressure of a mixture of light gases alone, whose
/// flash has Soave's fugacities, his cubic has the feed's two roots as one while the gas of the properties' own model
/// has the less Gibbs energy. Soave's substitution from Wilson's start then ends on the liquid or the gas as it
/// happens, and the fluid takes its properties as that phase: nitrogen with 1 % of helium at 30.5 bar, a gas from the
/// dew end of its split at -149.8 C up, read its liquid at states scattered over -149.70 to -149.52 C (at 31.5 bar
/// -149.17 to -148.91 C), h 35 to 50 kJ/kg under the gas beside them.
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

/// What stands of the split at x that the secant ended on. Near the critical point, where the tangent-plane test leads
/// to a split of less Gibbs energy, that one. Where x leaves a mere trace of one phase, the split of the feed's
/// instability as the other: a secant pressed against the end of its range has not shown that no phase forms, and next
/// to a dew point where the liquid is a trace of the heaviest compound it ends there at one state and on the split at
/// the next. Otherwise x.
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
  constexpr double kSettledGap = 3e-4;  // of ln f, within which the split counts as settled
  constexpr double kShift = 1e-4;       // of the vapour fraction, within which the first split stands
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
  const auto split = [&] { return SecantSplit(search, feed, p, t, Vap, Liq, K); };
  const auto stands = [&](std::optional<double> x) { return x && !IsSuperheated(Liq, p, t); };
  const auto x =
      Attempt([&] { return SearchPastSuperheat(K, split, stands, Repeat::WhereStoodIn); }).value_or(std::nullopt);
  if (x && CanStand(feed, p, t, *x, Vap, Liq) && !SpuriousSplit(feed, p, t, *x, Vap, Liq)) {
    const double settled = SettledSplit(search, feed, p, t, *x, Vap, Liq, K);
    const double standing = StandingSplit(search, feed, p, t, settled, Vap, Liq, K);
    const double deepest = DeeperSplitOverHeavierLiquid(search, feed, p, t, standing, Vap, Liq, K);
    return WithFuel(HeldOnStepNearCritical(feed, p, t, deepest, Vap, Liq, K), Vap, Liq);
  }
  // From Wilson's K values, where Soave's led to no split, the secant can end on the split over the liquid rich in
  // the light compound as well: methane with 40 % of CO2 at 20 bar at -94.05 C, propane with 50 % of ethanol at 10 bar
  // at 44.75 C.
  const double wilson = SplitWithoutEstimate(search, feed, p, t, Vap, Liq, K);
  return DeeperSplitOverHeavierLiquid(search, feed, p, t, wilson, Vap, Liq, K);
}

double SplitWithoutEstimate(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                            TComposition& Liq, PositionVector& K) {
  CopyToBothPhases(feed, Vap, Liq);
  K = WilsonKValues(feed, p, t);
  const double ideal = feed.xVapFuncRaoult(K);
  const double soave = SubstitutionSplit(feed, p, t, Vap, Liq, K);

  if (const bool trivial = IsTrivial(feed, K); trivial || soave == 0.0 || soave == 1.0) {
    const PseudoCritical critical = feed.PseudoCriticals();
    const bool evaporates = trivial ? p < critical.pcMix && ideal > 0.5 : soave == 1.0;
    double single = evaporates || Kelvin(t) > critical.TcMix ? 1.0 : 0.0;
    // Nor does a substitution that met the trivial solution or ended on one phase say what the phase is away from the
    // critical point. Of two compounds of nearly one volatility, whose K values lie within a few per cent of 1 across
    // the band, it ended on the liquid alone: propylene 50, propane 50 at 15 bar was a liquid up to 39.23 C and a gas
    // from 39.24 C, h rising by 306.5 kJ/kg over 0.01 K. The phase so chosen is tested, and where it is unstable it
    // splits, or is the other phase (`OtherRootWhereStable`).
    // The test can lead to a split that lies no deeper than the feed's single phase, and is none: R134a 50, R152a 50
    // at 1 bar so split from -26.625 to -26.585 C, G / RT 0.0029 above the liquid at -26.6 C, and was its liquid
    // again above it up to -26.52 C, h falling by 234 kJ/kg as the split ended.
    if (!NearCritical(feed, p, t) && OfNearlyOneVolatility(feed, p, t)) {
      const auto x = Attempt([&] { return SplitOfUnstableFeed(search, feed, p, t, single, Vap, Liq, K); });
      if (x && *x && !NoDeeperThanSinglePhase(feed, p, t, **x, Vap, Liq)) return WithFuel(**x, Vap, Liq);
      CopyToBothPhases(feed, Vap, Liq);
      return OtherRootWhereStable(feed, p, t, single);
    }
    if (NearCritical(feed, p, t)) {
      // In a mixture of light gases alone, whose fugacities and Gibbs energy are both Soave's, a split stands only
      // below the single phase: nitrogen with 10 % of hydrogen at 36.5 bar, a gas from -150.9 C up, where the split
      // that the secant ends on has the more G / RT, split at -150.6 C alone, by the test of its gas, into one of 0.92
      // vapour 7.4e-5 above it, h 0.34 kJ/kg under the gas beside it.
      const std::optional<double> ceiling =
          feed.CondensablePresent ? std::nullopt : StablerSinglePhase(feed, p, t, single).g;
      const TrialStarts trials = TrialsOfSinglePhase(feed, single, p, t);
      if (const auto x = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, ceiling))
        return WithFuel(*x, Vap, Liq);
      // Of two compounds of nearly one volatility both roots pass the test beside the band, and Soave's substitution
      // ends on either: the butanes 10/90 at 32.5 bar read their gas at 140.61 C, 118 kJ/kg over the liquid that they
      // are on both sides of it. The root of less Gibbs energy is the fluid.
      if (NearCritical(feed, p, t) && BandOfNearlyOneVolatility(feed, p, t))
        single = StablerSinglePhaseOf(feed, p, t, single);
      // Soave's substitution, which ends on one root or the other, does not say which has the less Gibbs energy: air
      // at 32 bar, which Soave's fugacities condense whole from -143.0 C up, was the liquid root from there to its
      // pseudo-critical temperature, -141.6 C, and h fell by 61 kJ/kg as the air warmed into that band above its dew
      // point and rose by 43 kJ/kg out of it.
      if (single == 0.0 && (GasRootStablerNearCritical(feed, p, t) || PropertiesGasStablerOverOneRoot(feed, p, t))) {
        if (const auto x = SplitOfUnstableFeed(search, feed, p, t, 1.0, Vap, Liq, K)) return WithFuel(*x, Vap, Liq);
        single = 1.0;
      }
    }
    CopyToBothPhases(feed, Vap, Liq);
    // Over a heavier liquid such a gas makes Soave's substitution from Wilson's K values end on the liquid alone, the
    // gas dissolved whole, at pressures between others at which the gas stands: benzene with 16 % of helium at 25 C
    // from 25 to 40 bar, n-butane with 16 % of hydrogen at 0.01 C from 19 to 27.5 bar. The liquid is tested for the gas
    // that forms from it. They can end on the gas alone as well, the liquid vaporised whole: R134a with 5 % of helium
    // at 3.37 bar read a gas from -18 C up to its dew point, 20 K above, where R134a's partial pressure lies twice its
    // vapour pressure; and a mixture of light gases alone ends on the trivial solution under its dew point: nitrogen
    // with a tenth of helium at 20.5 bar read all gas from -162.1 to -161.2 C, between splits of 0.55 and 0.76 vapour,
    // h 28 kJ/kg over them. The gas is tested for the liquid that forms from it; that of light gases alone next to the
    // critical point has been tested above.
    const bool testsGas = feed.CondensablePresent || !NearCritical(feed, p, t);
    // So does it end on the gas alone a little short of the model's dew point in a refrigerant with a lighter gas,
    // where the model's split runs on: R134a 95 with N2 5 at 10 bar split up to 36.55 C, at 0.87 of vapour, and was a
    // gas 22 kJ/kg above it from 36.6 C, where Soave's substitution vaporised the whole.
    const bool refrigerantGas = single == 1.0 && soave == 1.0 && RefrigerantWithLighterGas(feed);
    // And so does it end on the liquid alone amid the band of a pair of refrigerants, whose gas root there has the
    // less Gibbs energy: R22 90 with R152a 10 at 1 bar was a liquid up to -39.676 C, its liquid root's G / RT 0.02 over
    // its gas root's, and split into 0.913 of vapour a millikelvin warmer, h 219 kJ/kg higher.
    // Where the test finds no split, the fluid is the single phase of less Gibbs energy: above the band of R22 10 with
    // R152a 90 at 1 bar, from -27.29 C, the substitution ends on the liquid up to -26.29 C, h 315 kJ/kg under the gas.
    const bool refrigerants = !NearCritical(feed, p, t) && OfRefrigerantsAlone(feed);
    if (refrigerants) {
      const double x = TraceOrSplit(search, feed, p, t, single, Vap, Liq, K);
      if (x > 0.0 && x < 1.0) return WithFuel(x, Vap, Liq);
      CopyToBothPhases(feed, Vap, Liq);
      return StablerSinglePhase(feed, p, t, x).xVapour;
    }
    if (((single == 0.0 || testsGas) && HoldsGasFarAboveItsCriticalPoint(feed, t)) || refrigerantGas) {
      const double x = TraceOrSplit(search, feed, p, t, single, Vap, Liq, K);
      // A liquid so tested that splits into no equilibrium is no state either, where the gas of the feed's own
      // composition lies below it and is stable: carbon dioxide with 5 % of helium at 15 bar splits up to -28.892 C,
      // where its vapour fraction reaches 1, and read its liquid from -28.89 C up to Soave's dew point at -28.66 C, h
      // 260 kJ/kg under the split and the gas either side, its G / RT 0.47 over the gas root's.
      if (x == 0.0 && single == 0.0 && !NearCritical(feed, p, t) && StableOtherRoot(feed, p, t, 0.0) == 1.0) {
        CopyToBothPhases(feed, Vap, Liq);
        return 1.0;
      }
      return WithFuel(x, Vap, Liq);
    }
    return single;
  }

  // From so close a start the secant seldom fails, and its result joins on to those of the neighbouring states.
  const PositionVector soaveK = K;
  SplitBracket bracket;
  const auto x = Attempt([&] { return SecantSplit(search, feed, p, t, Vap, Liq, K, &bracket); }).value_or(std::nullopt);
  if (x && CanStand(feed, p, t, *x, Vap, Liq) && !SpuriousSplit(feed, p, t, *x, Vap, Liq)) {
    const double standing = StandingSplit(search, feed, p, t, *x, Vap, Liq, K);
    return WithFuel(HeldOnStepNearCritical(feed, p, t, standing, Vap, Liq, K), Vap, Liq);
  }
  std::optional<SplitTrial> inStep;
  if (x && LiesInStepOfTheLiquid(feed, p, t, *x, Vap, Liq)) inStep.emplace(SplitTrial{*x, 0.0, K, Vap, Liq});
  // A secant whose trials have all fallen on one side of the root, each residual swinging from one substitution of K to
  // the next as the liquid is thrown across a step of its coefficients, ends on no split. Its last trial, whose phases
  // it leaves, lies in the step, and the split held on the step from there is the one in the step: CO2 85 N2 15 at 20
  // bar, -62.429 C, circled with residuals of 4e-4 and 1.4e-3 by turns at 0.16970 of vapour, short of the root at
  // 0.16979 that the states a millikelvin to either side close on, and Soave's split stood in, h 0.92 kJ/kg above them
  // (at 32.5 bar, -28.084 C, 4.85). The trial itself is no split. Where it is not held on the step, the far side of
  // the window by which `LiesInStepOfTheLiquid` judged it, where the substitution settles across the root, closes the
  // bracket for the chords, which close on the split in the step as at the neighbouring states: CO2 90 N2 10 at 22
  // bar, -55.908 C, whose last trial lay 1.4e-4 of vapour short of its neighbours' split, where the sets of K took it
  // for the band's edge, read Soave's split, 0.84 kJ/kg above them, and the trial would have stood 0.04 under them.
  bool heldOnStep = false;
  if (const auto last = bracket.OneSided(); !x && last && LiesInStepOfTheLiquid(feed, p, t, *last, Vap, Liq)) {
    SplitTrial trial{*last, 0.0, K, Vap, Liq};
    if (const auto pinned = PinnedToStep(feed, p, t, *last, trial.Vap, trial.Liq, trial.K)) {
      trial.x = *pinned;
      inStep.emplace(trial);
      heldOnStep = true;
    } else {
      const double window = StepWindow(*last);
      const double far = *last + (bracket.OneSidedBelow() ? window : -window);
      const auto f = Attempt([&] { return feed.DeterminekVec(trial.Liq, trial.Vap, p, t, far, trial.K); });
      if (f) bracket.Take(far, *f);
    }
  }
  // Next to the critical point Soave's split can lie where these fugacities have none: their phases have run into one,
  // and the tangent-plane test finds the feed stable. It is then the single phase of less Gibbs energy. A feed with
  // neither root keeps Soave's split. So does a search that may keep it where the model's secant has circled. Where
  // the model's fugacities have no equilibrium, as where its liquid loses a root between passes, Soave's split
  // stands, as it does at the neighbouring states where the secant circles.
  if (NearCritical(feed, p, t) && (IsTrivial(feed, K) || !search.keepsSoavesSplit)) {
    const SinglePhase single = StablerSinglePhase(feed, p, t, soave);
    if (single.g && TrialsOfSinglePhase(feed, single.xVapour, p, t).empty()) {
      CopyToBothPhases(feed, Vap, Liq);
      return single.xVapour;
    }
  }
  // Where the secant has passed the root without closing on it, the root is sought between its trials. Their phases
  // can have left the liquid of the mixture for that of the trace alone, on whose side the residual has a root of its
  // own, so the search sets out from Soave's phases.
  feed.LVCompositions(soaveK, Liq, soave, Vap);
  bool atStep = false;
  const auto closed =
      Attempt([&] { return BracketedSplit(search, feed, p, t, bracket, Vap, Liq, K, atStep); }).value_or(std::nullopt);
  // A split pinned at a step of the residual is no root of it, and stands only as one in a step of the liquid.
  if (closed && !atStep && CanStand(feed, p, t, *closed, Vap, Liq) && !SpuriousSplit(feed, p, t, *closed, Vap, Liq)) {
    const double standing = StandingSplit(search, feed, p, t, *closed, Vap, Liq, K);
    return WithFuel(HeldOnStepNearCritical(feed, p, t, standing, Vap, Liq, K), Vap, Liq);
  }
  // Where the model has no equilibrium because its liquid's coefficients step, the split in the step stands in place of
  // Soave's, as the equilibria beyond the step do at the neighbouring states.
  // Where the substitution swings across the step, its liquid is held on the step.
  if (closed && LiesInStepOfTheLiquid(feed, p, t, *closed, Vap, Liq)) {
    const double pinned = PinnedToStep(feed, p, t, *closed, Vap, Liq, K).value_or(*closed);
    return WithFuel(StandingSplit(search, feed, p, t, pinned, Vap, Liq, K), Vap, Liq);
  }
  if (inStep) {
    K = inStep->K;
    inStep->Vap.AssignTo(Vap);
    inStep->Liq.AssignTo(Liq);
    const double pinned = heldOnStep ? inStep->x : PinnedToStep(feed, p, t, inStep->x, Vap, Liq, K).value_or(inStep->x);
    return WithFuel(StandingSplit(search, feed, p, t, pinned, Vap, Liq, K), Vap, Liq);
  }
  // Soave's liquid takes a quantum gas under 50 bar by Raoult's law with its pseudo vapour pressure, and over a heavier
  // liquid dissolves it by tens of per cent, where the model's fugacities keep it out: hydrogen 90 benzene 10 at 41
  // bar, 30 C, had 40 % of it in Soave's liquid, whose ln f lay 3.7 apart in the model's, and h stood 269 kJ/kg above
  // the model's split beside it (over methanol at 45 bar up to 44,000). Such a split places no state: the feed is
  // tested as a gas for the liquid that forms from it, which leads to the model's own split, the gas kept out of the
  // liquid as at the neighbouring states.
  if (HoldsGasFarAboveItsCriticalPoint(feed, t)) {
    const auto formed =
        Attempt([&] { return SplitOfUnstableFeed(search, feed, p, t, 1.0, Vap, Liq, K); }).value_or(std::nullopt);
    if (formed) return WithFuel(*formed, Vap, Liq);
    // Where the model finds the gas stable, between its own dew point and Soave's, the gas is the fluid: hydrogen 95
    // n-heptane 5 at 44.5 bar is all gas from 117.1 C, where Soave's split, 42 % of hydrogen in his liquid, stood.
    if (Attempt([&] { return TrialsOfSinglePhase(feed, 1.0, p, t).empty(); }).value_or(false)) {
      CopyToBothPhases(feed, Vap, Liq);
      return 1.0;
    }
  }
  K = soaveK;
  const double held = VapourHeld(soave, feed.LVCompositions(K, Liq, soave, Vap));
  // Nor does Soave's split show that no phase forms where it leaves a mere trace of one.
  const double split = LeavesTrace(soave) ? TraceOrSplit(search, feed, p, t, soave, Vap, Liq, K) : held;
  // Under 50 bar Soave's liquid takes a quantum gas by Raoult's law with its pseudo vapour pressure, some 8 pc, and
  // so dissolves it by tens of per cent. Such a liquid can lie far above its own pseudo-critical temperature, where the
  // properties' model has no liquid and reads one at its saturation pressure continued past the critical point, which
  // rises without bound: helium with 5 % of n-butane at 10 bar split into a gas and a liquid of 55 % helium at 1.68
  // times that liquid's critical temperature, whose h was 6e8 kJ/kmol at -60 C and rose tenfold every 5 K. There is
  // no sound split to be had from it, and the state is refused.
  if (split > 0.0 && split < 1.0 && HoldsGasFarAboveItsCriticalPoint(feed, t) &&
      Liq.LiquidModelInUse().LiquidAboveCritical(Liq, Kelvin(t))) {
    CompositionError(CompositionFault::Stated, {}, "The mixture's split has no liquid that its model can describe.");
  }
  return WithFuel(split, Vap, Liq);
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
