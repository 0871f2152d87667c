// The fill of a closed vessel of a dry mixture on the flash at its temperature, from a pressure nearby.

#include <algorithm>
#include <cmath>
#include <cstdint>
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
/// volume in ln v, which next to a mixture's critical point steps across it at once, then along the secant of its last
/// two steps and half as far again, which crosses it in a liquid; and closes by chords on ln v. It need not be the
/// lowest pressure above the dew point that fills the vessel, which the fill from the dew point gives. Where the chords
/// draw together onto a jump of the flash's volume, or onto its root as closely as a search over the temperature
/// needs, the vessel holds the states at the ends side by side.
///
/// Next to a mixture's critical point such a jump stays put in pressure as the temperature moves by hundredths of a
/// kelvin, as that of CO2 with 1.5 % N2 at 72.262 bar, where the flash passes from its split into its single phase; the
/// first step from the state above it lands far below, and the chords take a dozen dear flashes to draw together onto
/// it again. The pair of pressures that the vessel before was held at, a trace apart, is then tried first: where the
/// flash still changes sign across it, that is a bracket as narrow as the chords would draw.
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
  const WorkLimit work("Too many iterations in pVtmix", WorkLimit::kFlashes / 8.0);
  ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  MixState last;
  // Its flashes nearest the volume on either side, and the one that meets it, are left for the fill of the same
  // vessel from its dew point, also where this fill gives up.
  NearbyRoot* const root = NearbyRoots;
  if (root != nullptr) root->Start(vessel.mixture, vessel.v, vessel.t);
  const double tolerance =
      root != nullptr && root->volumeTolerance > kNearbyFillTolerance ? root->volumeTolerance : kNearbyFillTolerance;
  NearbyRoot::Flash flashed;
  // Chords that have come within a ten-thousandth of the volume meet it in a flash or two more: such a fill takes one
  // flash past its allowance rather than give up, where the fill from the dew point that would follow takes some ten.
  constexpr double kNearlyMet = 1e-4;  // in ln v
  double closest = HUGE_VAL;
  bool pastAllowance = false;
  const auto residual = [&](double lnp) {
    if (work.Exhausted() && closest < kNearlyMet && !pastAllowance) {
      pastAllowance = true;
    } else {
      work.Check();
    }
    const double volume = VolumeAtLnP(vessel, lnp, last);
    closest = std::min(closest, std::abs(std::log1p(vessel.RelativeExcess(volume))));
    flashed = {lnp, last, volume};
    if (root != nullptr && volume > vessel.v && !(root->below && root->below->lnp > lnp)) root->below = flashed;
    if (root != nullptr && volume < vessel.v && !(root->above && root->above->lnp < lnp)) root->above = flashed;
    return std::log1p(vessel.RelativeExcess(volume));
  };
  // The vessel holds the phases of the flash made last, which meets its volume.
  const auto metVolume = [&] {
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
    // A vessel that the flash overfills is filled at a higher pressure: ln v falls with ln p.
    double fall = 1.0;
    for (int step = 1;; ++step) {
      CheckStepCount("Too many iterations in pVtmix", step, kMaxSteps);
      const double reach = step == 1 ? std::abs(bracket.fFirst) : kBeyondSecant * std::abs(bracket.fFirst) / fall;
      const double length = bracket.fFirst > kLongestStep / kStride && stridesAsGas(last.xVapour)
                                ? kStride * bracket.fFirst
                                : std::clamp(reach, kShortestStep, kLongestStep);
      bracket.xSecond = bracket.xFirst + std::copysign(length, bracket.fFirst);
      bracket.fSecond = residual(bracket.xSecond);
      if (!(std::abs(bracket.fSecond) >= tolerance)) return metVolume();
      if (bracket.fSecond * bracket.fFirst < 0.0) break;
      const double slope = (bracket.fFirst - bracket.fSecond) / (bracket.xSecond - bracket.xFirst);
      if (slope > 0.0) fall = slope;
      bracket.xFirst = bracket.xSecond;
      bracket.fFirst = bracket.fSecond;
    }
    closed = CloseByChords(residual, bracket, tolerance, kNarrowest, StayingEnd::ScaledByFall);
    if (!closed) return metVolume();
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
