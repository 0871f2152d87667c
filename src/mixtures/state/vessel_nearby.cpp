// The fill of a closed vessel of a dry mixture on the flash at its temperature, from a pressure nearby.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/vapour_model.h"
#include "mixtures/state/bracket_chords.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

/// A state of the vessel of a dry mixture sought on its flash from a pressure near the one that fills it, such as that
/// of a vessel just filled at a temperature close by. It walks to a change of sign, first by the excess of the flash's
/// volume in ln v, which next to a mixture's critical point steps across it at once (where the vessel before met its
/// volume on a split nearly all gas, by that excess over the fall of ln v with ln p there), then along the secant of
/// its last two steps and half as far again, which crosses it in a liquid; and closes by chords on ln v. It need not be
/// the lowest pressure above the dew point that fills the vessel, which the fill from the dew point gives. Where the
/// chords draw together onto a jump of the flash's volume, or onto its root as closely as a search over the temperature
/// needs, the vessel holds the states at the ends side by side.
///
/// Next to a mixture's critical point such a jump stays put in pressure as the temperature moves by hundredths of a
/// kelvin, as that of CO2 with 1.5 % N2 at 72.262 bar, where the flash passes from its split into its single phase; the
/// first step from the state above it lands far below, and the chords take a dozen dear flashes to draw together onto
/// it again. The pair of pressures that the vessel before was held at, a trace apart, is then tried first: where the
/// flash still changes sign across it, that is a bracket as narrow as the chords would draw.
///
/// Just below that pressure the flash of such a fluid steps from its split onto its liquid (CO2 with 1.5 % N2 at 28.47
/// C: from a vapour fraction of 0.72 to none at 72.2500 bar, the step moving down by 0.0025 bar a hundredth of a
/// kelvin), flat on either side, and each flash of the liquid within some 0.03 bar above the step costs as much as
/// twenty of the split's. Chords across it land next to an end and move its residual by a trace; once they have done so
/// three times the bracket is halved instead, at most some ten flashes more, and a walk whose ends straddle such a step
/// is allowed them: the fill from the dew point walks onto the same step three or four times over, at ten to forty
/// such flashes. Where a fill that closes only so, by halving or on that allowance, closes on the step at 98 % of the
/// compound's critical pressure, the vessel's state may lie at a lower pressure, below the sliver under that step
/// (72.268 bar where such a fill held 72.2848, 0.3 kJ/kg off), and the fill gives up, as it did before, for the one
/// from the dew point, which looks there.
StateAtVolume FromPressureNearby(const Vessel& vessel, double pNear, HeldAcrossJump* jump) {
  constexpr double kLongestStep = 0.405465108108164;  // ln 1.5, in ln p
  constexpr double kShortestStep = 1e-4;              // in ln p
  constexpr double kBeyondSecant = 1.5;
  // A gas with no more than a trace condensed, as air beside the drops of its CO2, fills as many times the vessel as
  // the vessel's pressure lies above its own, and still some square root of as many half way there: where that half
  // is more than a longest step, the walk strides it, as the fill from the dew point does. A vessel of air's liquid at
  // 4 bar, whose trial 25 K warmer starts from the pressure of a trial at its bubble point, 1.7 bar, where the gas
  // filled 140 times the vessel, walked up by half again its pressure a step until it gave up, each step as dear as
  // some hundred flashes of the gas.
  constexpr double kStride = 0.5;  // of ln(1 + f)
  constexpr double kTraceCondensed = 1e-3;
  const auto stridesAsGas = [](double x) { return x > 1.0 - kTraceCondensed && x < 1.0; };
  constexpr double kNarrowest = 1e-5;  // in ln p: the states at the ends differ by traces
  constexpr int kMaxSteps = 20;
  // Where the flashes near the pressure are dear, as across a jump of the flash's volume between two splits, the fill
  // from the dew point may cost less.
  WorkLimit work("Too many iterations in pVtmix", WorkLimit::kFlashes / 8.0);
  const WorkLimit workAcrossStep("Too many iterations in pVtmix", WorkLimit::kFlashes / 2.0);
  int largest = 0;
  const bool nearlyOneCompound = vessel.mixture.NearlyOneCompound(largest);
  double fractionOfLast = NAN;  // the vapour fraction of the flash made last
  FractionsAtEnds fractions{&fractionOfLast};
  ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  MixState last;
  // Its flashes nearest the volume on either side, and the one that meets it, are left for the fill of the same
  // vessel from its dew point, also where this fill gives up.
  NearbyRoot* const root = NearbyRoots;
  // A fill of the vessel again from the flash at which its fill just made stopped, as a trial of a search filled
  // roughly and then to the full, takes that flash up with its phases: the flash at a pressure is the same each time
  // it is made afresh, and next to air's dew point it is as dear as some hundred flashes of the gas. The state so taken
  // up counts the stand-ins of the saturated liquid that it stood on again; its work was spent once.
  std::optional<NearbyRoot::Flash> takenUp;
  std::optional<TComposition> takenVapour, takenLiquid;
  if (root != nullptr && !vessel.wet && root->met && root->vapour && root->liquid && root->mixture == &vessel.mixture &&
      root->v == vessel.v && root->t == vessel.t && root->met->state.p == pNear) {
    takenUp = root->met;
    takenUp->lnp = ELog(pNear);
    takenVapour.emplace(*root->vapour);
    takenLiquid.emplace(*root->liquid);
  }
  if (root != nullptr) root->Start(vessel.mixture, vessel.v, vessel.t);
  const double tolerance =
      root != nullptr && root->volumeTolerance > kNearbyFillTolerance ? root->volumeTolerance : kNearbyFillTolerance;
  NearbyRoot::Flash flashed;
  // Chords that have come within a ten-thousandth of the volume meet it in a flash or two more: such a fill takes one
  // flash past its allowance rather than give up, where the fill from the dew point that would follow takes some ten.
  constexpr double kNearlyMet = 1e-4;  // in ln v
  double closest = HUGE_VAL;
  bool pastAllowance = false;
  // Chords whose bracket has closed to a few times the narrowest straddle a jump of the flash's volume, as cold air's
  // between two splits at 5 bar and -175.8 C (4.8170 bar, its vapour fraction stepping from 0.97465 to 0.97446), and
  // close on it in a few flashes more: such a fill takes them past its allowance rather than give up, where the fill
  // from the dew point that would follow walks onto the same jump and looks below it, at 5 bar some seventy flashes.
  constexpr double kClosingOnJump = 1e-4;  // in ln p
  constexpr int kMostPastAcrossJump = 8;
  double lnpOverfilled = -HUGE_VAL, lnpUnderfilled = HUGE_VAL;  // the closest flashes on either side of the volume
  int pastAcrossJump = 0;
  // The last two flashes, in ln p and in the excess of ln v. Where the split that meets the volume is nearly all gas,
  // the fill of the vessel next to it starts by their fall. One with more liquid lies next to the step of the flash
  // onto its liquid, whose flashes are dear: a short first step would land among them, where one as long as a perfect
  // gas's passes over them (CO2 with 1.5 % N2 at 0.00196 m3/kg and 27.95 C, next to a split of 4 % vapour, gave up
  // on them).
  constexpr double kNearlyAllGas = 0.95;  // vapour fraction
  double lnpLast = NAN, fLast = NAN, lnpBefore = NAN, fBefore = NAN;
  const auto residual = [&](double lnp) {
    const WorkLimit& allowance = fractions.straddledStep ? workAcrossStep : work;
    const double width = lnpUnderfilled - lnpOverfilled;  // the volume falls with the pressure across a jump too
    const bool closingOnJump = width > 0.0 && width < kClosingOnJump && pastAcrossJump < kMostPastAcrossJump;
    if (allowance.Exhausted() && closest < kNearlyMet && !pastAllowance) {
      pastAllowance = true;
    } else if (allowance.Exhausted() && closingOnJump) {
      ++pastAcrossJump;
    } else {
      allowance.Check();
    }
    const std::int64_t standInsBefore = SaturatedLiquidStandIns;
    double volume = NAN;
    if (takenUp && lnp == takenUp->lnp) {
      last = takenUp->state;
      takenVapour->AssignTo(*vessel.split.Vap);
      takenLiquid->AssignTo(*vessel.split.Liq);
      volume = takenUp->v;
      SaturatedLiquidStandIns += takenUp->standIns;
      takenUp.reset();
    } else {
      volume = VolumeAtLnP(vessel, lnp, last);
    }
    closest = std::min(closest, std::abs(std::log1p(vessel.RelativeExcess(volume))));
    if (volume > vessel.v) lnpOverfilled = std::max(lnpOverfilled, lnp);
    if (volume < vessel.v) lnpUnderfilled = std::min(lnpUnderfilled, lnp);
    fractionOfLast = last.xVapour;
    flashed = {lnp, last, volume, SaturatedLiquidStandIns - standInsBefore};
    lnpBefore = std::exchange(lnpLast, lnp);
    fBefore = std::exchange(fLast, std::log1p(vessel.RelativeExcess(volume)));
    if (root != nullptr && volume > vessel.v && !(root->below && root->below->lnp > lnp)) root->below = flashed;
    if (root != nullptr && volume < vessel.v && !(root->above && root->above->lnp < lnp)) root->above = flashed;
    return std::log1p(vessel.RelativeExcess(volume));
  };
  // The vessel holds the phases of the flash made last, which meets its volume.
  const auto metVolume = [&] {
    const double fall = (fBefore - fLast) / (lnpLast - lnpBefore);
    if (jump != nullptr && last.xVapour > kNearlyAllGas && last.xVapour < 1.0 && fall > 1.0 && std::isfinite(fall)) {
      jump->fall = fall;
    }
    if (root != nullptr) {
      root->met = flashed;
      root->vapour.emplace(*vessel.split.Vap);
      root->liquid.emplace(*vessel.split.Liq);
    }
    return StateAtVolume{last};
  };
  const HeldAcrossJump before = jump != nullptr ? std::exchange(*jump, HeldAcrossJump{}) : HeldAcrossJump{};
  const double lnpNear = ELog(pNear);
  // The other end is flashed first, so that the vessel holds the phases of the flash at `pNear`.
  double lnpOther = NAN, fOther = NAN;
  std::optional<FlashAtLnP> flashedBelow;
  if (pNear == before.pAbove || pNear == before.pBelow) {
    lnpOther = ELog(pNear == before.pAbove ? before.pBelow : before.pAbove);
    if (std::abs(lnpOther - lnpNear) <= kNarrowest) {
      const std::int64_t workBefore = FugacityWork, standInsBefore = SaturatedLiquidStandIns;
      fOther = residual(lnpOther);
      if (!(std::abs(fOther) >= tolerance)) return metVolume();
      // Next to the critical point of a fluid of nearly one compound the step moves by more than the pair's width
      // from one vessel to the next, and the flash at the pair's other end, on the liquid beside the step, is one of
      // the dearest: the walk that follows is allowed its work all the same.
      if (nearlyOneCompound) work = work.Sparing(workBefore);
      // Where the pair still straddles the jump, the lower end's flash is the state below it.
      if (lnpOther < lnpNear) {
        flashedBelow.emplace(lnpOther, last, vessel.mixture);
        vessel.split.Vap->AssignTo(*flashedBelow->Vap);
        vessel.split.Liq->AssignTo(*flashedBelow->Liq);
        flashedBelow->work = FugacityWork - workBefore;
        flashedBelow->standIns = SaturatedLiquidStandIns - standInsBefore;
      }
    }
  }
  Bracket bracket{lnpNear, residual(lnpNear), 0.0, 0.0};
  if (!(std::abs(bracket.fFirst) >= tolerance)) return metVolume();
  std::optional<Bracket> closed;
  if (fOther * bracket.fFirst < 0.0) closed = Bracket{lnpNear, bracket.fFirst, lnpOther, fOther};
  if (!closed) {
    fractions.first = fractions.second = fractionOfLast;
    // A vessel that the flash overfills is filled at a higher pressure: ln v falls with ln p, as a perfect gas's does,
    // or as steeply as it did where the vessel before met its volume. Next to a mixture's critical point, where its
    // split is nearly all gas, ln v falls nearly thirty times as fast: CO2 with 1.5 % N2 at 0.00262 m3/kg and 28.45 C
    // meets its volume 0.019 bar below the pressure of the vessel 0.01 K warmer, and a first step as long as a perfect
    // gas's, 0.5 bar, took six flashes more to come back to it.
    double fallBefore = before.fall > 1.0 ? before.fall : 1.0;
    double fall = 1.0;
    for (int step = 1;; ++step) {
      CheckStepCount("Too many iterations in pVtmix", step, kMaxSteps);
      const double reach =
          step == 1 ? std::abs(bracket.fFirst) / fallBefore : kBeyondSecant * std::abs(bracket.fFirst) / fall;
      const double length = bracket.fFirst > kLongestStep / kStride && stridesAsGas(last.xVapour)
                                ? kStride * bracket.fFirst
                                : std::clamp(reach, kShortestStep, kLongestStep);
      bracket.xSecond = bracket.xFirst + std::copysign(length, bracket.fFirst);
      bracket.fSecond = residual(bracket.xSecond);
      fractions.second = fractionOfLast;
      if (!(std::abs(bracket.fSecond) >= tolerance)) return metVolume();
      if (bracket.fSecond * bracket.fFirst < 0.0) break;
      // Where that short step lands farther from the volume, it has met a jump of the flash (CO2 with 1.5 % N2 at
      // 0.00269 m3/kg and 29.56 C, from its split at 72.282 bar onto its liquid at 72.275): the step is taken again
      // from where it started, as long as a perfect gas's.
      if (step == 1 && fallBefore > 1.0 && std::abs(bracket.fSecond) > std::abs(bracket.fFirst)) {
        fallBefore = 1.0;
        step = 0;
        continue;
      }
      const double slope = (bracket.fFirst - bracket.fSecond) / (bracket.xSecond - bracket.xFirst);
      if (slope > 0.0) fall = slope;
      bracket.xFirst = bracket.xSecond;
      bracket.fFirst = bracket.fSecond;
      fractions.first = fractions.second;
    }
    closed =
        CloseByChords(residual, bracket, tolerance, kNarrowest, StayingEnd::ScaledByFall,
                      std::numeric_limits<int>::max(), AtJump::CloseOnIt, nearlyOneCompound ? &fractions : nullptr);
    if (!closed) return metVolume();
    if (fractions.straddledStep && (fractions.halving || work.Exhausted()) &&
        SplitsNoMoreNearCriticalPoint(vessel.mixture, std::exp(std::max(closed->xFirst, closed->xSecond))) &&
        !SplitsNoMoreNearCriticalPoint(vessel.mixture, std::exp(std::min(closed->xFirst, closed->xSecond)))) {
      CompositionError(CompositionFault::Stated, {}, "The flash near the vessel's pressure steps onto its one phase.");
    }
  }
  if (!(closed->Width() <= kNarrowest)) {
    CompositionError(CompositionFault::Stated, {}, "The flash near the vessel's pressure does not fill it.");
  }
  const bool firstBelow = closed->xFirst < closed->xSecond;
  const double lnpBelow = firstBelow ? closed->xFirst : closed->xSecond;
  const double fBelow = std::expm1(firstBelow ? closed->fFirst : closed->fSecond);
  const double fAbove = std::expm1(firstBelow ? closed->fSecond : closed->fFirst);
  // The vessel holds the phases of the state above, with the state below beside them.
  const double lnpAbove = firstBelow ? closed->xSecond : closed->xFirst;
  if (last.p != std::exp(lnpAbove)) VolumeAtLnP(vessel, lnpAbove, last);
  const StateAtVolume held =
      AcrossJump(vessel, lnpBelow, fBelow, fAbove, last, flashedBelow ? &*flashedBelow : nullptr);
  if (jump != nullptr) *jump = {std::exp(lnpBelow), held.p};
  return held;
}

}  // namespace kalvor
