// The search on the flash at (p, t) of a dry mixture's state at pressure and a given enthalpy, entropy or volume:
// regula falsi on the flash between a cold and a warm end, the joins of the phases where the flash steps, and the
// refinement of a mixture that boils over a narrow range.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/interpolation.h"
#include "mixtures/equilibrium/reversal.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

}  // namespace

namespace reversal {

/// Where the flash at (p, t) has the value sought, between `cold`, whose flash lies below it, and `warm`: regula falsi
/// on the flash itself, in which an end that stays twice in a row has its excess shrunk (Anderson and Bjoerck, BIT 13
/// (1973) 253), down to a thousandth of a kelvin, and on within a band that the flash splits. So the state found is the
/// one that the flash gives at its temperature, and its phases are the result's. A value above that of the warm end
/// gives the warm end.
Reversal::Side Reversal::SolveOnFlashes(Tried cold, Tried warm) {
  constexpr int kMaxFlashes = 100;
  constexpr int kMaxFurtherFlashes = 80;
  // Closer than this the flash's own tolerances decide.
  const double closeEnough = 0.01 * InverseOf(property_).tolerance * feed_.MW();
  if (!(cold.excess <= 0.0)) CompositionError(CompositionFault::TemperatureOutOfRange, {cold.t, p_});

  Tried found = cold.excess == 0.0 ? cold : warm;
  Tried coldFlash = cold, warmFlash = warm;  // the ends as flashed, their excesses unshrunk
  bool inPhases = false;
  int stays = 0;  // which end stayed at the last flash: 1 the warm, -1 the cold
  const auto open = [&] { return cold.excess < 0.0 && warm.excess > 0.0 && !(std::abs(found.excess) < closeEnough); };
  const auto flashAt = [&](double t) {
    found = FlashedAt(t);
    inPhases = true;
    // An end that stays again has its excess shrunk as much as the other end's fell.
    const auto shrink = [&](const Tried& replaced) {
      const double factor = 1.0 - found.excess / replaced.excess;
      return factor > 0.0 ? factor : 0.5;
    };
    if (found.excess < 0.0) {
      if (stays == 1) warm.excess *= shrink(cold);
      cold = coldFlash = found;
      stays = 1;
    } else {
      if (stays == -1) cold.excess *= shrink(warm);
      warm = warmFlash = found;
      stays = -1;
    }
  };
  const auto chord = [&] {
    const double t = cold.t - cold.excess * (warm.t - cold.t) / (warm.excess - cold.excess);
    return t > cold.t && t < warm.t ? t : (cold.t + warm.t) / 2.0;
  };
  // Where the flash steps steeply between splits, the chords close in slowly, and the flashes there are dear: methane
  // 50, ethane 40, N2 10 at 6.25 bar rises 0.02 kJ/kg within a millikelvin above -152.15 C, and the search for the h
  // of that state, after halving down through the band below the bubble point, spent the call's work with its last
  // flash 0.0025 kJ/kg and 0.35 mK off. A state so reached that holds the value within the tolerance is kept, to be
  // the state where no other way of the search finds one (`SolveOrReached`).
  const double tolerance = InverseOf(property_).tolerance * feed_.MW();
  for (int flashes = 1; open() && !(warm.t - cold.t < kResolution) && flashes <= kMaxFlashes; ++flashes) {
    if (inPhases && work_.Exhausted() && std::abs(found.excess) <= tolerance && !reached_)
      reached_.emplace(Reached{result, Vap_, Liq_});
    flashAt(chord());
  }
  // Inside a band that the flash splits its property runs on, and a band can be so narrow that a thousandth of a kelvin
  // spans far more than the tolerance: CO2 with 1 % N2 at 1 bar, whose vapour fraction rises from 0.98 to 1 within 4 mK
  // of -87.75 C, takes up 2.4 kJ/kg and 0.013 kJ/(kg K) per mK there, and the states of values a trace apart lay up
  // to 0.3 kJ/kg apart. There the search goes on until the flash resolves the bracket. So it does where the chords
  // crept: next to the band's vapour end its property is so bent that they moved the warm end by a tenth of a
  // millikelvin a flash (CO2 with 0.5 % N2 at 3 bar), and the search gave up. Then the bracket is halved wherever a
  // chord has not halved it.
  // Where the flash steps between splits at single states, as the natural gas's at 13 to 20 bar does amid Soave's band,
  // such a search can spend the call's work before it resolves the step (284 of 52,866 of its states by (p, h) and
  // (p, s) were refused so): then the state is the one that the search had reached at a thousandth of a kelvin, as it
  // was before it went on, with the work of the further search not held against the call.
  const auto resolution = [&] { return Splits(cold) || Splits(warm) ? kSplitResolution : kResolution; };
  const Tried reached = found, reachedCold = cold, reachedWarm = warm;
  const Tried reachedColdFlash = coldFlash, reachedWarmFlash = warmFlash;
  const std::int64_t workBefore = FugacityWork;
  const bool resolved = Attempt([&] {
                          double before = kUnlimited;  // the bracket's width before the last flash
                          for (int flashes = 1; open() && !(warm.t - cold.t < resolution()); ++flashes) {
                            CheckStepCount("Too many iterations in VLE-Reversal", flashes, kMaxFurtherFlashes);
                            const double width = warm.t - cold.t;
                            flashAt(width > 0.5 * before ? (cold.t + warm.t) / 2.0 : chord());
                            before = width;
                          }
                          return true;
                        }).has_value();
  work_ = work_.Sparing(workBefore);
  if (!resolved) {
    // The state reached need not hold the value: the flash of methane 50, ethane 40, N2 10 at 6.5 bar steps by up to
    // 0.03 kJ/kg between splits at single states from -149.9 to -149.0 C. Where it misses by more than the tolerance
    // and the search had closed in on a step between two splits, both sides hold the value in their shares.
    if (!(std::abs(reached.excess) <= tolerance) && Splits(coldFlash) && Splits(warmFlash) && coldFlash.excess < 0.0 &&
        warmFlash.excess > 0.0) {
      const std::int64_t joinFrom = FugacityWork;
      if (JoinFlashes(coldFlash, warmFlash, true)) return Side::TwoPhases;
      work_ = work_.Sparing(joinFrom);
    }
    found = reached, cold = reachedCold, warm = reachedWarm;
    coldFlash = reachedColdFlash, warmFlash = reachedWarmFlash;
    inPhases = false;  // the phases are those of the state reached, flashed again below
  }
  // A flash without a value ends the search as well, and gives no state.
  if (std::isnan(found.excess)) CompositionError(CompositionFault::TemperatureOutOfRange, {found.t, p_});
  if (open()) {
    // Where the flash passes from the liquid straight to the gas, the value between theirs belongs to neither.
    if (coldFlash.xVapour == 0.0 && warmFlash.xVapour == 1.0) {
      JoinAcrossStep(warm.t);
      return Side::TwoPhases;
    }
    if ((Splits(coldFlash) || Splits(warmFlash)) && warm.t - cold.t < kSplitResolution) {
      JoinFlashes(coldFlash, warmFlash);
      return Side::TwoPhases;
    }
  }
  if (!inPhases) FlashedAt(found.t);
  return Side::TwoPhases;
}

/// Where the flash steps between two states that the search cannot part, as at the vapour end of its band from a split
/// with a trace of liquid to the gas (CO2 with 0.5 % N2 at 1 bar, by 0.006 kJ/kg), or where it starts to test the
/// liquid below the bubble point (the natural gas at 5 bar, by 0.06 kJ/kg), the state of a value between theirs holds
/// the phases of both side by side, in the shares that give the value, as the lever rule joins them. Either flash alone
/// would miss the value by up to the step. Where asked, they are joined only where the flashes at their temperatures
/// lie on either side of the value again. The two flashes end a search, and are not held against its work.
bool Reversal::JoinFlashes(const Tried& cold, const Tried& warm, bool onlyWhereTheyHoldIt) {
  constexpr double kNoPhase = 1e-15;  // kmol per kmol of the mixture
  TComposition warmVap = Vap_, warmLiq = Liq_;
  const FlashProperty atWarm = FlashInto(warm.t, warmVap, warmLiq);
  const Tried atCold = Excess(cold.t, FlashInto(cold.t, Vap_, Liq_));
  const double share = DivDbl(-atCold.excess, atWarm.value - given_ - atCold.excess);  // of the warm flash
  if (onlyWhereTheyHoldIt && !(share >= 0.0 && share <= 1.0)) return false;
  const double xCold = (1.0 - share) * atCold.xVapour, xWarm = share * atWarm.xVapour;
  const double lCold = (1.0 - share) * (1.0 - atCold.xVapour), lWarm = share * (1.0 - atWarm.xVapour);
  for (const int i : feed_.Present()) {
    Vap_[i] = xCold * Vap_[i] + xWarm * warmVap[i];
    Liq_[i] = lCold * Liq_[i] + lWarm * warmLiq[i];
  }
  if (xCold + xWarm > kNoPhase) Vap_.SelfNormalise();
  if (lCold + lWarm > kNoPhase) Liq_.SelfNormalise();
  result.t = cold.t;
  result.xVapour = xCold + xWarm;
  result.byLeverRule = true;
  return true;
}

/// Where the flash steps at t from its liquid to its gas with no split between them, as a fluid of nearly one compound
/// does next to the compound's critical point where it is the phase of less Gibbs energy: the state of a value between
/// theirs holds both side by side at t, in the shares of the lever rule, as a compound that boils. Either flash alone
/// would give another state, h off by up to the whole step (CO2 with 0.5 % N2 at 73.7 bar: 27 kJ/kg at 30.6 C).
void Reversal::JoinAcrossStep(double t) {
  const double liquid = AsPhase(MixPhase::Liquid, t), gas = AsPhase(MixPhase::Gas, t);
  CopyToBothPhases(feed_, Vap_, Liq_);
  result.t = t;
  result.xVapour = LimitToRange(0.0, 1.0, DivDbl(target_ - liquid, gas - liquid));
  result.byLeverRule = true;
}

/// The same where the flash at the cold end is not known, and may not be had: halves the way from `warm` towards
/// `coldest` until a flash lies below the value. A value within the resolution of `coldest` lies between the flash
/// there and the last one tried, as a liquid's just above the edge of the band in which the flash tests it: halving
/// alone found no flash below it, and refused it. Where the flash at that edge splits and lies above the value too, the
/// band reaches on, a band at a time, down to `farthest`.
Reversal::Side Reversal::SolveBelow(double coldest, Tried warm, double farthest) {
  Tried cold = warm;
  while (cold.excess > 0.0) {
    if (!(cold.t - coldest >= kResolution)) {
      const Tried atColdest = FlashedAt(coldest);
      const bool splits = atColdest.xVapour > 0.0 && atColdest.xVapour < 1.0;
      if (atColdest.excess > 0.0 && splits && coldest > farthest) {
        return SolveBelow(std::max(farthest, coldest - kTestedBand), atColdest, farthest);
      }
      return SolveOnFlashes(atColdest, cold);
    }
    warm = cold;
    cold = FlashedAt((coldest + warm.t) / 2.0);
  }
  return SolveOnFlashes(cold, warm);
}

/// A gas dissolved in a light liquid just above its critical temperature can split the liquid from several kelvin below
/// Soave's bubble point, while the liquid alone runs on above the split: a value placed on the liquid by that point, as
/// it lies under the liquid there, was found on the liquid alone at a temperature where the flash splits it, warmer,
/// and every property read at the state took the split (ethane with 10 % N2 at 9 bar: the state of -148.1 C came back
/// at -146.52 C, h 3.7 kJ/kg over). Only a liquid found within the bands below the bubble point in which the flash
/// tests it can lie so, and the flash there is made for those alone; but the flash tests the liquid of a feed that
/// holds a gas far above its critical point wherever it lies, and splits it far below Soave's bubble point, which
/// dissolves such a gas whole (HCN with 1.4 % of H2 at 39 bar: the state of 0.01 C came back at -7.38 C, h 27 kJ/kg
/// under it). Such a liquid is looked at wherever it was found, and as its gas can hold less energy standing than
/// dissolved, its split can lie under the liquid: a value above the flash there is then sought on the flashes up to
/// Soave's dew point. So is the liquid of gases dissolved in one compound, which the flash tests wherever it lies too:
/// the split of CO2 with 5 % of carbon monoxide at 45 bar, -50 C, 27 K under Soave's bubble point, holds less energy
/// than the liquid at its temperature, and its h came back on the liquid alone at -50.48 C.
bool Reversal::SoughtOnFlashesBelow(double tLiquid) {
  const bool testedEverywhere =
      HoldsGasFarAboveItsCriticalPoint(feed_, tLiquid) || GasesDissolvedInOneLiquid(feed_, tLiquid);
  if (!testedEverywhere && (!tTestedFrom_ || !(tLiquid > *tTestedFrom_))) return false;
  const FlashProperty atLiquid = FlashAt(tLiquid);
  // Nor can the flash be the gas there, where the band of two compounds of nearly one volatility lies below Soave's
  // bubble point: the h of propylene 50, propane 50 at 10 bar with 0.5 % of vapour, at 21.95 C, was found on the
  // liquid alone at 22.56 C, amid the gas, 335 kJ/kg under it.
  if (!Splits(atLiquid) && atLiquid.xVapour != 1.0) return false;
  if (given_ < atLiquid.value) {
    SolveBelow(testedEverywhere ? kMinMixtureTemperature : *tTestedFrom_, Excess(tLiquid, atLiquid));
    return true;
  }
  if (!testedEverywhere) return false;
  const ReversalResult placed = result;
  const Tried atDew = FlashedAt(result.tDew);
  if (!(atDew.excess > 0.0)) {
    result = placed;
    return false;
  }
  SolveOnFlashes(Excess(tLiquid, atLiquid), atDew);
  return true;
}

/// The lever rule between the two saturation points is good to the width of the range. It stands when the refinement,
/// with Lee and Kesler's fugacities, finds no equilibrium between them. Whether the refinement found one.
bool Reversal::SolveNarrowRange() {
  const double lever = result.xVapour;
  result.t = result.tBubble + lever * (result.tDew - result.tBubble);
  const auto refine = [&] {
    result.xVapour = lever;
    return RefineNarrowRange(result.t);
  };
  const auto between = [&](double t) { return t >= result.tBubble && t <= result.tDew; };
  const auto t = Attempt([&] { return SearchPastSuperheat(K_, refine, between); });
  if (t && between(*t)) {
    result.t = *t;
    return true;
  }
  result.xVapour = lever;
  feed_.LVCompositions(dew_K_, Liq_, lever, Vap_);
  return false;
}

/// The flash's own band of a narrow range can lie beside Soave's points, below the bubble point or above the dew
/// point, as far as the flash tests a single phase: the value is sought on the flashes from the coldest liquid that
/// it tests to the warmest gas. Raises where those do not enclose the value.
Reversal::Side Reversal::SolveAboutNarrowRange() {
  const Tried cold = FlashedAt(result.tBubble - kTestedBands * kTestedBand);
  const Tried warm = FlashedAt(result.tDew + kTestedBand);
  if (!(cold.excess < 0.0 && warm.excess > 0.0))
    CompositionError(CompositionFault::TemperatureOutOfRange, {cold.t, p_});
  const Side side = Tested(SolveOnFlashes(cold, warm));
  if (side == Side::Liquid) liquidFlashed_ = result.t;
  return side;
}

/// A secant on the temperature at which the phases of the lever rule are in equilibrium.
double Reversal::RefineNarrowRange(double start) {
  constexpr int kMaxSteps = 50;
  constexpr double kTolerance = 1e-6;
  double& x = result.xVapour;
  const auto residual = [&](double t) {
    const double liquid = AsPhase(MixPhase::Liquid, t);
    const double gas = AsPhase(MixPhase::Gas, t);
    // The lever rule depends on t alone, so the second pass at the latest is made with the final vapour fraction.
    const double lever = LinInterpol(target_, liquid, gas, 0.0, 1.0);
    const auto pass = [&] {
      feed_.DeterminekVec(Liq_, Vap_, p_, t, x, K_);
      return feed_.LVCompositions(K_, Liq_, x, Vap_);
    };
    const double sum = pass();
    return std::abs(std::exchange(x, lever) - lever) < kTolerance ? sum : pass();
  };

  const double range = result.tDew - result.tBubble;
  Secant secant(residual, start, start + 0.01);
  do {
    secant.StepTo(LimitToRange(secant.X() - 0.1 * range, secant.X() + 0.1 * range, secant.Proposal()), kTolerance);
  } while (!(std::abs(secant.F()) < kTolerance) && secant.Steps() <= kMaxSteps);
  GeneralRangeCheck("Too may iterations in VLE-Reversal function", secant.Steps(), 1, kMaxSteps);
  return secant.X();
}

}  // namespace reversal
}  // namespace kalvor
