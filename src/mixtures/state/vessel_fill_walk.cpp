// The walk of a closed vessel's fill from its dew pressure up to the vessel's volume, and the close on the bracket
// that it draws: by the flashes of a fill from a pressure nearby, by chords, or in ever shorter steps.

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

namespace {

constexpr double kNarrowest = 1e-9;  // in ln p: a bracket this narrow has met the volume as far as the flash can
// A wet gas's volume jumps where a solution takes up a gas whole: a bracket narrower than any boiling range of a
// solution, across which the change of volume is kept as it narrows, straddles such a jump. So does that of a fluid
// that is nearly one compound, whose flash goes from its liquid to its gas within a bracket as narrow as the flash
// can tell.
constexpr double kWetResolution = 1e-7;  // in ln p
constexpr double kKept = 0.9;            // of the change of volume across the bracket, as it narrows
// On the relative volume: a bracket that narrow whose ends still miss the volume by more straddles a jump of the
// flash's volume, and no pressure inside it fills the vessel. In a vessel of mostly liquid the few per mille of
// vapour that the flash leaves, and with them the volume, come only to its tolerance.
constexpr double kMissed = 1e-3, kMissedMostlyLiquid = 0.02;
constexpr double kMostlyLiquid = 0.05;  // vapour fraction

double MissedBy(const MixState& state) { return state.xVapour < kMostlyLiquid ? kMissedMostlyLiquid : kMissed; }

}  // namespace

// Above its bubble point a solution is a liquid, whose volume falls with the pressure nearly in a straight line, by
// its compressibility: from two liquids that fill more than the vessel the secant on p all but meets the volume,
// where the walk would take a step for each half of the pressure again. The liquid's volume bends upwards, so the
// secant falls short of the root rather than past it.
// Below it, as the vapour condenses, ln(1 + f) falls ever more slowly with ln p, and the secant on those falls
// short of where it would reach 0 too: it is taken where it reaches further than a step and no further than a few.
// Next to the bubble point, where ln(1 + f) bends over onto the liquid's, it would creep, and the walk takes its
// steps.
double DewPointFill::TowardsRoot(double lnpNear, double step) const {
  constexpr double kLongestSecant = 4.0;  // steps
  if (!(walkedLast.lnp == lnpNear && walkedLast.f > 0.0 && walkedBefore.f > walkedLast.f)) return double{NAN};
  if (walkedLast.liquid && walkedBefore.liquid) {
    const double pLast = std::exp(walkedLast.lnp), pBefore = std::exp(walkedBefore.lnp);
    const double p = pLast + walkedLast.f * (pLast - pBefore) / (walkedBefore.f - walkedLast.f);
    return p > pLast && p < kMaxMixturePressure ? std::log(p) : double{NAN};
  }
  if (walkedLast.split && walkedBefore.split) {
    const double fLast = std::log1p(walkedLast.f), fBefore = std::log1p(walkedBefore.f);
    const double lnp = walkedLast.lnp + fLast * (walkedLast.lnp - walkedBefore.lnp) / (fBefore - fLast);
    if (!(lnp > walkedLast.lnp + step)) return double{NAN};
    return std::min(lnp, walkedLast.lnp + kLongestSecant * step);
  }
  return double{NAN};
}

std::optional<StateAtVolume> DewPointFill::Seek(double lnpStart, double step, bool striding) {
  xNear = NAN;
  walkedLast = {};
  walkedBefore = {};
  // Where the fill from nearby met the volume, the walk's step from below that flash, or from below the one under the
  // volume next to it where it met the volume only to its own tolerance, that would pass its flash above the volume
  // lands on that flash instead: every step below it is walked as before, the bracket holds what the one that the
  // walk would have drawn takes up, and it closes without a flash beyond, which next to air's dew point costs some
  // hundred flashes of the gas. A fill from nearby that gave up may have left a flash across a jump of the flash's
  // volume, beyond which the walk's own chords find another state.
  //
  // A fill from nearby that started close enough to meet the volume in its first flash, to its own tolerance, leaves
  // no flash on the other side of it. Where that flash fills less than the vessel, the walk lands on it as on the
  // flash above; where it fills more, the walk lands just past it, twice as far in ln p as that flash lies from the
  // volume in ln v, across the volume wherever ln v falls at least half as fast as ln p rises, as a gas's does: at air
  // at 1.5 bar and -177 C the step beyond it and the chords across the walk's bracket took five flashes, the landing
  // past it and a secant across that short bracket take two.
  const bool metsClosely = root != nullptr && root->met && std::abs(vessel.RelativeExcess(root->met->v)) < tolerance;
  const std::optional<NearbyRoot::Flash>* const from = root == nullptr || !root->met ? nullptr
                                                       : metsClosely || !root->below ? &root->met
                                                                                     : &root->below;
  landsOnNearby = from != nullptr && *from && root->above && root->above->lnp > lnpStart;
  const auto walked = [this](double lnp) { return Walk(lnp); };
  const auto towardsRoot = [this, step](const auto& near) { return TowardsRoot(near.x, step); };
  const auto reach = [](double f) { return f > 0.0 ? kStride * std::log1p(f) : 0.0; };
  SteppingSearch search(walked, lnpStart, maxSteps, "Too many iterations in pVtmix");
  if (landsOnNearby) search.LandOn(root->above->lnp, (*from)->lnp);
  constexpr double kPastMet = 2.0;  // times the excess of ln v at the flash that met the volume, in ln p
  lnpPastMet = NAN;
  if (root != nullptr && root->met && !metsClosely && !root->above && root->met->v > vessel.v &&
      root->met->lnp > lnpStart) {
    lnpPastMet = root->met->lnp + kPastMet * std::log1p(vessel.RelativeExcess(root->met->v));
    search.LandOn(lnpPastMet, root->met->lnp);
  }
  // The dew-point search and the flash agree only to their tolerances. A flash that fills well less than the vessel
  // at the dew point has split where that search saw none, and this search cannot tell where it fills the vessel. One
  // that fills less than the vessel by less than that, but by more than this search's own tolerance, is marked so.
  if (search.Near().f <= 0.0) {
    if (std::abs(search.Near().f) < (asItsCompound ? tolerance : MissedBy(last))) {
      StateAtVolume held = Held();
      held.missesVolume = !(std::abs(search.Near().f) < tolerance);
      return held;
    }
    CompositionError(CompositionFault::Stated, {}, "The flash at the dew point fills less than the vessel.");
  }
  // The caller's flash above is the first step of the first walk.
  const std::optional<Flashed> above = std::exchange(flashed.above, std::nullopt);
  if (above) {
    search.Bracket(ELog(above->state.p) - ELog(pDew));
  } else if (striding) {
    search.Bracket(step, reach);
  } else if (solution) {
    if (search.Bracket(step, towardsRoot, tolerance)) return ClosedOnLiquid();
  } else {
    search.Bracket(step);
  }
  // A look below a jump between splits whose walk has come up to that jump has found nothing below it.
  if (firstJump && !(search.Far().x < firstJump->lnpBelow)) return std::nullopt;
  // The volume of a dry mixture's flash is smooth within the bracket, unless it jumps: chords meet it in a few
  // flashes, where walks in ever shorter steps take some forty. So is that of a solution, each of whose flashes
  // solves its speciation; a gas that only its water condenses from keeps the walk.
  if (!vessel.wet || solution) {
    if (const auto state = CloseOnFlashes(search)) return state;
  }
  return NarrowTheWalk(search);
}

template <class Search>
std::optional<StateAtVolume> DewPointFill::CloseOnFlashes(const Search& search) {
  constexpr int kStallsBeforeHalving = 2;
  // Where a fill of the same vessel from a pressure nearby has just met its volume, inside the bracket that the
  // walk has come up to, that flash is this fill's; where it came only within its own tolerance, or gave up, the
  // bracket that its flashes drew, inside the walk's, is drawn together by secants on the logarithm of the volume,
  // which runs nearly straight in that of the pressure on either side of the kink where the bulk of a gas begins to
  // condense beside a trace condensed below, as air beside its CO2.
  const double lowest = std::min(search.Near().x, search.Far().x), highest = std::max(search.Near().x, search.Far().x);
  // The walk's upper end may be the nearby fill's flash above the volume itself.
  const auto inside = [&](const std::optional<NearbyRoot::Flash>& flash) {
    return flash && lowest < flash->lnp && flash->lnp <= highest;
  };
  if (root != nullptr) {
    if (inside(root->met) && std::abs(vessel.RelativeExcess(root->met->v)) < tolerance) {
      root->vapour->AssignTo(*vessel.split.Vap);
      root->liquid->AssignTo(*vessel.split.Liq);
      return StateAtVolume{root->met->state};
    }
    if (inside(root->below) && inside(root->above) && root->below->lnp < root->above->lnp) {
      Keep({root->below->state, root->below->v});
      Keep({root->above->state, root->above->v});
      const auto onLogarithm = [&](double lnp) { return std::log1p(Residual(lnp)); };
      const Bracket nearby{root->below->lnp, std::log1p(vessel.RelativeExcess(root->below->v)), root->above->lnp,
                           std::log1p(vessel.RelativeExcess(root->above->v))};
      if (!CloseBySecants(onLogarithm, nearby, tolerance, kNarrowest)) return Held();
    } else if (inside(root->met) && !root->above && search.Far().x == lnpPastMet) {
      // The walk landed just past the flash that met the volume, which overfills it: secants across the two.
      Keep({root->met->state, root->met->v});
      const auto onLogarithm = [&](double lnp) { return std::log1p(Residual(lnp)); };
      const Bracket pastMet{root->met->lnp, std::log1p(vessel.RelativeExcess(root->met->v)), lnpPastMet,
                            std::log1p(search.Far().f)};
      if (!CloseBySecants(onLogarithm, pastMet, tolerance, kNarrowest)) return Held();
    } else if (inside(root->met) && root->above && root->met->lnp == root->above->lnp && search.Near().f > 0.0) {
      // The walk landed on the flash that met the volume, which fills less than it: secants from the walk's near end.
      const auto onLogarithm = [&](double lnp) { return std::log1p(Residual(lnp)); };
      const Bracket walkedUp{search.Near().x, std::log1p(search.Near().f), root->met->lnp,
                             std::log1p(vessel.RelativeExcess(root->met->v))};
      if (!CloseBySecants(onLogarithm, walkedUp, tolerance, kNarrowest)) return Held();
    }
  }
  // A solution's gas fills hundreds of times the vessel where its liquid fills a little less, and chords on the
  // logarithm of the volume reach its bubble point in a few flashes. Between the caller's two flashes, next to a
  // mixture's critical point where each flash is dear, the logarithm of the volume runs nearly straight in that of
  // the pressure, and chords scaled by the fall of their residual close on it in two or three.
  const auto onChords = [this](double f) { return solution || closeBracket ? std::log1p(f) : f; };
  const auto chordResidual = [&](double lnp) { return onChords(Residual(lnp)); };
  const auto allLiquid = [&] { return last.xVapour == 0.0; };
  const Bracket walkedOver{search.Near().x, onChords(search.Near().f), search.Far().x, onChords(search.Far().f)};
  const auto chords =
      solution && walkedOver.fSecond < 0.0 && (RunsOnToBubblePoint(xNear) || xNear == 1.0) &&
              (last.xVapour == 0.0 || RunsOnToBubblePoint(last.xVapour))
          ? CloseOnTheSplitSide(chordResidual, allLiquid, walkedOver, splitBefore, splitLast, tolerance, kWetResolution)
          : CloseByChords(chordResidual, walkedOver, tolerance, vessel.wet ? kWetResolution : kNarrowest,
                          closeBracket ? StayingEnd::ScaledByFall : StayingEnd::Halved,
                          solution ? kStallsBeforeHalving : std::numeric_limits<int>::max(),
                          solution ? AtJump::CloseOnIt : AtJump::GiveUp);
  if (!chords) return ClosedOnLiquid();
  // Chords drawn together onto a jump of a solution's volume, across which the change of volume stays as the
  // bracket halves, have found where it jumps: walking the bracket again would only find it once more. Those on a
  // dry mixture's flash give up on a jump as soon as they meet it: the walk below looks for the lowest pressure
  // that fills the vessel, which may lie below the jump.
  if (solution && chords->Width() < kWetResolution) {
    const double lnpMiddle = (chords->xFirst + chords->xSecond) / 2.0;
    const double fMiddle = Residual(lnpMiddle);
    if (std::abs(fMiddle) < tolerance) return ClosedOnLiquid();
    const double fFirst = std::expm1(chords->fFirst), fSecond = std::expm1(chords->fSecond);
    const bool upper = fMiddle * fFirst > 0.0;  // whether the jump lies in the half above the middle
    const Bracket half = upper ? Bracket{lnpMiddle, fMiddle, chords->xSecond, fSecond}
                               : Bracket{chords->xFirst, fFirst, lnpMiddle, fMiddle};
    if (std::abs(half.fFirst - half.fSecond) > kKept * std::abs(fFirst - fSecond)) {
      if (upper) VolumeAtLnP(vessel, half.xSecond, last);  // the vessel keeps the phases of the state above
      return AcrossJump(vessel, half.xFirst, half.fFirst, half.fSecond, last);
    }
  }
  return std::nullopt;
}

template <class Search>
std::optional<StateAtVolume> DewPointFill::NarrowTheWalk(Search& search) {
  constexpr double kWidestMean = 0.01;  // in ln p
  // Across a bracket that narrow the vapour fraction of a flash whose phases run on changes by far less than half; a
  // change of more is a jump, as from the gas to the liquid of a fluid that is nearly one compound, whose ends the
  // vessel holds side by side: the mean of their fractions is the state of neither.
  constexpr double kJumpOfFraction = 0.5;
  // A boiling liquid is steep, its volume rising fast with its first bubbles, but the change of volume across the
  // bracket falls with its width; across a jump it stays.
  double spread = std::abs(search.Near().f - search.Far().f);
  do {
    search.Narrow(3.0);
    const double wider = std::exchange(spread, std::abs(search.Near().f - search.Far().f));
    if (search.Width() < (vessel.wet ? kWetResolution : kNarrowest) && spread > kKept * wider &&
        !(std::abs(search.Far().f) < tolerance)) {
      if (splitsOfSeveralCompounds && IsSplit(xNear) && IsSplit(last.xVapour)) {
        if (!firstJump) firstJump = Jump{search.Near().x, search.Near().f, search.Far().f, Held()};
        lnpJump = search.Near().x;
        return std::nullopt;
      }
      if (const auto below = FilledBelowEndOfSplits(search.Near().x, search.Far().x)) {
        lnpCeiling = *below;
        return std::nullopt;
      }
      Held();  // the vessel keeps the phases of the state above
      return AcrossJump(vessel, search.Near().x, search.Near().f, search.Far().f, last);
    }
  } while (!(std::abs(search.Far().f) < tolerance) && (vessel.wet || !(search.Width() < kNarrowest)));
  if (!(std::min(std::abs(search.Near().f), std::abs(search.Far().f)) < MissedBy(last))) {
    lnpJump = search.Near().x;
    return std::nullopt;
  }
  // A step that hits the volume while the bracket is still wide is better than the mean of its ends.
  const StateAtVolume far = Held();
  if (search.Width() > kWidestMean) return far;
  if (std::abs(far.xVapour - xNear) > kJumpOfFraction) {
    return AcrossJump(vessel, search.Near().x, search.Near().f, search.Far().f, last);
  }
  // A wet gas's walk ends only on a flash that meets the volume, and the vessel holds that flash's phases: the mean
  // of the ends would set them at a pressure and a vapour fraction that no flash gave, which in two phases, where
  // the energy moves with the share of the vapour that its water condenses from, missed the flash at that pressure
  // by up to 0.05 kJ/kg.
  if (vessel.wet) return far;
  return StateAtVolume{{std::exp(search.Middle()), vessel.t, (far.xVapour + xBefore) / 2.0, far.xIce}};
}

}  // namespace kalvor
