// The fill of a closed vessel on the flash at its temperature, upwards from the dew pressure between the saturation
// points: the residual on the flashes made and kept, the close onto a solution's liquid line, the look below the end
// of the splits next to a critical point, and the walks again in shorter steps, below a ceiling or below a jump.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/vapour_model.h"
#include "mixtures/state/bracket_chords.h"
#include "mixtures/state/dew_point_fill.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/stepping_search.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

double DewPointFill::Residual(double lnp) {
  xBefore = last.xVapour;
  for (int back = 0; back < std::min(madeCount, kKeptFlashes); ++back) {
    const Flashed flash = made[(madeCount - 1 - back) % kKeptFlashes];
    if (std::abs(std::exp(lnp) / flash.state.p - 1.0) < kSamePressure) {
      if (back > 0) Keep(flash);
      last = flash.state;
      phasesHeld = flash.state.p == pHeld;
      return vessel.RelativeExcess(flash.v);
    }
  }
  phasesHeld = true;
  flashRefused = true;
  const double volume = VolumeAtLnP(vessel, lnp, last);
  flashRefused = false;
  pHeld = last.p;
  lnpMade = lnp;
  if (!vessel.wet) Keep({last, volume});
  if (solution && last.xVapour == 0.0) {
    liquidBefore = std::exchange(liquidLast, SplitPoint{lnp, vessel.RelativeExcess(volume)});
  }
  if (RunsOnToBubblePoint(last.xVapour)) {
    splitBefore = std::exchange(splitLast, SplitPoint{lnp, vessel.RelativeExcess(volume)});
  }
  return vessel.RelativeExcess(volume);
}

// A solution's liquid that meets its volume to the tolerance can still lie a tenth of a bar off the vessel's
// pressure: hot, its volume moves by only some 1e-4 per bar, and its energy by up to 0.3 kJ/kg per bar at its
// temperature, so that sour water's liquid found at 155 bar and 280 C missed the energy there by 0.014 kJ/kg. The
// liquids run nearly straight in p, and the secant through the last two meets the volume all but exactly. Where the
// energy would move between the pressure found and the secant's by more than a share of the 0.01 kJ/kg that the
// energy is held to, one more flash at the secant's pressure closes on the liquid's line; elsewhere the liquid found
// is kept. The move is taken on the species the flash left, which the energy of the vessel's state settles afresh at
// its pressure: on those it comes to a half to nine tenths of the energy's own move.
StateAtVolume DewPointFill::ClosedOnLiquid() {
  constexpr double kEnergySlack = 0.004;  // kJ/kg
  if (!solution || last.xVapour != 0.0 || !liquidBefore || !liquidLast || liquidLast->lnp != lnpMade ||
      liquidBefore->f == liquidLast->f) {
    return Held();
  }
  const SplitPoint found = *liquidLast;
  const double pFound = std::exp(found.lnp), pBefore = std::exp(liquidBefore->lnp);
  const double p = pFound - found.f * (pFound - pBefore) / (found.f - liquidBefore->f);
  if (!(p > 0.0)) return Held();
  TComposition& liquid = *vessel.split.Liq;
  const auto moved = Attempt([&] {
    return liquid.ULiq(Basis::PerKg, Speciation::Held, p, vessel.t) -
           liquid.ULiq(Basis::PerKg, Speciation::Held, pFound, vessel.t);
  });
  if (!moved || !(std::abs(*moved) > kEnergySlack)) return Held();
  // A flash there that gives no state, or no closer liquid, leaves the liquid found.
  const auto closer = Attempt([&] { return Residual(std::log(p)); });
  if (!closer || last.xVapour != 0.0 || !(std::abs(*closer) < std::abs(found.f))) Residual(found.lnp);
  return Held();
}

// From 98 % of its compound's critical pressure up, a fluid of nearly one compound is no longer split, and its
// flash there steps onto its one phase. Just below that pressure the phase model leaves a sliver of gas or of a split
// above a liquid that lies above its splits (CO2 with 1.5 % N2 at 28.62 C: the gas up to 72.2623 bar, the liquid to
// 72.2805, the gas again to 72.2848, the unsplit liquid above), and a walk whose step lands in that sliver closes on
// the step at 98 % and passes over the lower pressure at which the flash fills the vessel: from one millikelvin to
// the next the vessel's pressure went from 72.262 to 72.285 bar and its energy by 0.6 kJ/kg. Where the walk closes on
// that step, it looks below it, in steps shorter than the liquid under the sliver, for a flash that fills less than
// the vessel; the first such is the ceiling of a walk again from the dew point.
std::optional<double> DewPointFill::FilledBelowEndOfSplits(double lnpBelow, double lnpAbove) {
  constexpr double kLook = 2e-5;  // in ln p: 0.0015 bar at 72 bar, a third of the sliver
  constexpr int kMaxLooks = 10;   // down to 0.015 bar under the step, past the sliver and into the liquid under it
  if (vessel.wet || lnpCeiling || !SplitsNoMoreNearCriticalPoint(vessel.mixture, std::exp(lnpAbove)) ||
      SplitsNoMoreNearCriticalPoint(vessel.mixture, std::exp(lnpBelow))) {
    return std::nullopt;
  }
  for (int look = 1; look <= kMaxLooks; ++look) {
    const double lnp = lnpBelow - look * kLook;
    if (Residual(lnp) < 0.0) return lnp;
  }
  Residual(lnpAbove);  // the state above the step again, whose phases the vessel is to keep
  return std::nullopt;
}

StateAtVolume DewPointFill::Fill() {
  constexpr double kFirstRatio = 1.5;
  constexpr int kStepsBelowJump = 10;
  // Above some pressure the speciation of a solution's flash may not settle, and the flash gives no state: sour
  // water's from some 115 bar at 290 C, where its dew point lies at 78 bar and the walk's first step reaches 117 bar,
  // past the vessel filled at 90 bar. The walk then goes on from the highest pressure at which it overfilled the
  // vessel, in steps a third as long, which reach the vessel's pressure without passing into such pressures above it;
  // a vessel whose pressure lies closer to them than the shortest step has no state.
  constexpr double kShorterAfterRefusal = 3.0;
  constexpr int kMostRefusedWalks = 6;  // the shortest step then some 0.06 % of the pressure
  double firstStep = std::log(kFirstRatio);
  for (int refused = 0;; ++refused) {
    try {
      if (const auto state = Seek(lnpOverfilled, firstStep, strides)) return *state;
      break;
    } catch (const ESimError&) {
      if (!solution || !flashRefused || refused == kMostRefusedWalks) throw;
    }
    firstStep /= kShorterAfterRefusal;
    splitBefore.reset();
    splitLast.reset();
  }
  // A walk again from the dew point, up to a flash under the sliver that fills less than the vessel, meets no sliver.
  if (lnpCeiling) {
    if (const auto state = Seek(ELog(pDew), *lnpCeiling - ELog(pDew), false)) return *state;
  }
  // Where the flash's volume jumps, the first step can have passed over a lower pressure that fills the vessel, on the
  // states that run on from the dew point; shorter steps below the jump look for it.
  const double stepBelowJump = (lnpJump - ELog(pDew)) / kStepsBelowJump;
  if (stepBelowJump > 0.0) {
    // A look below a jump between splits that fails leaves the vessel the states at that jump.
    const auto below = [&] { return Seek(ELog(pDew), stepBelowJump, false); };
    if (const auto state = firstJump ? Attempt(below).value_or(std::nullopt) : below()) return *state;
  }
  if (firstJump) {
    VolumeAtLnP(vessel, ELog(firstJump->held.p), last);  // the vessel keeps the phases of the state above
    return AcrossJump(vessel, firstJump->lnpBelow, firstJump->fBelow, firstJump->fAbove, firstJump->held);
  }
  CompositionError(CompositionFault::Stated, {}, "The flash at the vessel's temperature jumps past its volume.");
}

/// The state whose flash at the vessel's temperature fills it: a search upwards from the dew pressure. Where the
/// caller has just flashed the mixture there and above, the search starts from those flashes and takes the step
/// between them first.
StateAtVolume FillVessel(const Vessel& vessel, double pDew, FlashedEnds flashed) {
  return DewPointFill(vessel, pDew, flashed).Fill();
}

}  // namespace kalvor
