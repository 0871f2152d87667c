// The split of a feed sought from no estimate: Soave's substitution from Wilson's K values, then the secant and the
// tests of the phase it ends on.
#include "mixtures/equilibrium/two_phase.h"

#include <algorithm>
#include <optional>

#include "foundation/units.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/split_near_critical.h"
#include "mixtures/equilibrium/split_secant.h"
#include "mixtures/equilibrium/split_standing.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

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
      // Where Soave's substitution ends on the gas, the split that the gas's test leads to stands where it has settled
      // on an equilibrium of the model. That equilibrium can end with a depth of its own, and beyond it the test leads
      // to splits whose ln f stand 1e-3 to 1e-2 apart, some 1e-3 of G / RT under the gas and some all but equal to it,
      // by turns with the gas itself: CO2 70 N2 30 at 113 bar, whose equilibrium of 0.62 vapour (ln f within 1e-5)
      // ends at 6.75 C, read its gas from 6.77 C and such splits at 6.86, 6.89, 6.99 and from 7.03 to 7.09 C, h falling
      // by 7.2 kJ/kg at each; at 110 bar, past its end at 8.72 C, so up to 10.4 C by 5.9 kJ/kg. So too where the
      // substitution ran into the trivial solution on the gas: at 108 bar from 10.92 to 10.96 C, splits of 0.90 vapour,
      // ln f 4e-3 apart and 3.6e-5 under the gas, h 2.4 kJ/kg under it. The gas stands in place of a split that has not
      // settled, as where the test finds none. Not so the liquid: ethanol 22, R134a 78 at 33.8 bar splits on from the
      // model's equilibrium at 106.0 C into splits whose ln f part by 1e-2 at 106.3 C, h rising.
      const TrialStarts trials = TrialsOfSinglePhase(feed, single, p, t);
      if (const auto x = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, ceiling)) {
        const bool ofTheGas = soave == 1.0 && single == 1.0;
        if (!ofTheGas || LeavesTrace(*x) ||
            Attempt([&] { return FugacityGap(feed, p, t, Vap, Liq); }).value_or(1.0) < kSettledGap)
          return WithFuel(*x, Vap, Liq);
        CopyToBothPhases(feed, Vap, Liq);
      }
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
      bool formsPhase = false;
      const double x = TraceOrSplit(search, feed, p, t, single, Vap, Liq, K, &formsPhase);
      // A liquid so tested that splits into no equilibrium is no state either, where the gas of the feed's own
      // composition lies below it and is stable: carbon dioxide with 5 % of helium at 15 bar splits up to -28.892 C,
      // where its vapour fraction reaches 1, and read its liquid from -28.89 C up to Soave's dew point at -28.66 C, h
      // 260 kJ/kg under the split and the gas either side, its G / RT 0.47 over the gas root's.
      if (x == 0.0 && single == 0.0 && !NearCritical(feed, p, t) && StableOtherRoot(feed, p, t, 0.0) == 1.0) {
        CopyToBothPhases(feed, Vap, Liq);
        return 1.0;
      }
      // Nor is the gas of a refrigerant with a lighter gas that its test finds unstable and leads to the liquid alone,
      // where that liquid has the less Gibbs energy and is stable: R134a 99.5 with CO2 0.5 at 20 bar, whose Soave's
      // points lie under the model's bubble point, read its liquid up to 66.53 C and its gas, G / RT 0.0068 over the
      // liquid's and h 129 kJ/kg above it, from 66.535 C up to the model's split of 0.13 % vapour at 66.828 C (R22 at
      // 50.495 to 50.63 C, R123 at 146.035 to 146.10 C). A gas that the test finds stable is tested no further.
      if (x == 1.0 && refrigerantGas && formsPhase && !NearCritical(feed, p, t) &&
          StableOtherRoot(feed, p, t, 1.0) == 0.0) {
        CopyToBothPhases(feed, Vap, Liq);
        return 0.0;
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
    const double held = HeldOnStepNearCritical(feed, p, t, standing, Vap, Liq, K);
    // A split held with its liquid on the step of its coefficients is no equilibrium of the model by its making, and
    // the spread search finds none deeper there: across CO2 90 N2 10's band at 50 bar it only made the flash half as
    // dear again.
    if (held != standing) return WithFuel(held, Vap, Liq);
    return WithFuel(StandingNearCritical(search, feed, p, t, held, soave, soaveK, Vap, Liq, K), Vap, Liq);
  }
  std::optional<SplitTrial> inStep;
  if (x && LiesInStepOfTheLiquid(feed, p, t, *x, Vap, Liq, search.largestStep))
    inStep.emplace(SplitTrial{*x, 0.0, K, Vap, Liq});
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
  if (const auto last = bracket.OneSided();
      !x && last && LiesInStepOfTheLiquid(feed, p, t, *last, Vap, Liq, search.largestStep)) {
    SplitTrial trial{*last, 0.0, K, Vap, Liq};
    if (const auto pinned = PinnedToStep(feed, p, t, *last, trial.Vap, trial.Liq, trial.K, search.largestStep)) {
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
    const TrialStarts trials = single.g ? TrialsOfSinglePhase(feed, single.xVapour, p, t) : TrialStarts{};
    if (single.g && trials.empty()) {
      CopyToBothPhases(feed, Vap, Liq);
      return single.xVapour;
    }
    // Where the secant has run into the trivial solution and the test finds that phase unstable, the split that its
    // trials lead to stands in place of Soave's, which these fugacities do not hold, where it lies deeper than both
    // that phase and Soave's split: the natural gas at 86.5 bar, -21.04 C, whose secant ran into it from both starts,
    // read Soave's split of 0.864 vapour, ln f of a compound 0.58 apart and G / RT 2.9e-3 over its gas, between the
    // model's splits of 0.971 at the states beside it, h 10.7 kJ/kg under them; the test of its gas leads to that
    // split, 1.9e-4 under the gas. At 86.5 to 88.5 bar it read Soave's split so over bands up to 3.2 K wide below its
    // dew point. Where the trials lead to no split that stands, as to a mere trace of liquid at the dew point, Soave's
    // split is no state either where it lies no deeper than the phase, and the phase is the fluid (88.5 bar, -16.88 C:
    // Soave's split 2.7e-3 over the gas, h 9.6 kJ/kg under the gas beside it). Deeper than both, Soave's split stands:
    // CO2 90 N2 10 at 80.5 bar, 17.8 C, 4.5e-3 under its liquid, ln f 7e-3 apart, where the trials lead to a split of
    // 0.9 % vapour only 3.5e-5 under the liquid. Not so where they lead to the model's own split well under the phase
    // (`CeilingOfModelsSplit`), as the search from Soave's dew and bubble points does at the states beside it: at 79.5
    // bar, from 17.33 to 17.47 C, Soave's split of 0.37 vapour, ln f 0.04 apart, stood so by turns with the model's of
    // 0.24, ln f within 1e-6 and 4.1e-3 under the liquid, h 2.2 to 2.4 kJ/kg under it.
    if (single.g && IsTrivial(feed, K)) {
      TComposition soaveVap = Vap, soaveLiq = Liq;
      const double held = VapourHeld(soave, feed.LVCompositions(soaveK, soaveLiq, soave, soaveVap));
      const auto soaveG = SplitGibbsEnergy(feed, p, t, held, soaveVap, soaveLiq);
      const double ceiling = soaveG ? std::min(*single.g, *soaveG) : *single.g;
      if (const auto split = SplitFromTrials(search, feed, p, t, trials, Vap, Liq, K, ceiling))
        return WithFuel(*split, Vap, Liq);
      if (soaveG && !LeavesTrace(held) && *soaveG < *single.g) {
        const double under = CeilingOfModelsSplit(*single.g, *soaveG);
        if (const auto model = ModelsSplitUnder(search, feed, p, t, under, trials, Vap, Liq, K))
          return WithFuel(*model, Vap, Liq);
      }
      if (soaveG && !LeavesTrace(held) && !(*soaveG < *single.g + kAnotherSplit)) {
        CopyToBothPhases(feed, Vap, Liq);
        return single.xVapour;
      }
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
    const double held = HeldOnStepNearCritical(feed, p, t, standing, Vap, Liq, K);
    if (held != standing) return WithFuel(held, Vap, Liq);
    return WithFuel(StandingNearCritical(search, feed, p, t, held, soave, soaveK, Vap, Liq, K), Vap, Liq);
  }
  // Where the model has no equilibrium because its liquid's coefficients step, the split in the step stands in place of
  // Soave's, as the equilibria beyond the step do at the neighbouring states.
  // Where the substitution swings across the step, its liquid is held on the step.
  if (closed && LiesInStepOfTheLiquid(feed, p, t, *closed, Vap, Liq, search.largestStep)) {
    const double pinned = PinnedToStep(feed, p, t, *closed, Vap, Liq, K, search.largestStep).value_or(*closed);
    return WithFuel(StandingSplit(search, feed, p, t, pinned, Vap, Liq, K), Vap, Liq);
  }
  if (inStep) {
    K = inStep->K;
    inStep->Vap.AssignTo(Vap);
    inStep->Liq.AssignTo(Liq);
    const double pinned =
        heldOnStep ? inStep->x
                   : PinnedToStep(feed, p, t, inStep->x, Vap, Liq, K, search.largestStep).value_or(inStep->x);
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
  const double deeper = DeeperEquilibriumNearCritical(search, feed, p, t, split, soaveK, Vap, Liq, K);
  // Nor does Soave's split stand here in place of the model's own split that the tests of the single phase lead to,
  // as where the secant runs into the trivial solution: CO2 90 N2 10 at 83 bar read Soave's split of 0.60 to 0.64
  // vapour by turns with the model's of 0.34 to 0.36 from 21.36 to 21.64 C, h 2.4 to 2.8 kJ/kg above it, and at 79.5
  // bar, 17.42 C, 0.37 amid the model's 0.24.
  if (deeper == held && split == held) {
    if (const auto model = ModelsSplitInPlaceOfSoaves(search, feed, p, t, held, Vap, Liq, K))
      return WithFuel(*model, Vap, Liq);
  }
  return WithFuel(deeper, Vap, Liq);
}

}  // namespace kalvor
