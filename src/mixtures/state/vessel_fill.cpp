// The fill of a closed vessel on the flash at its temperature, upwards from the dew pressure between the saturation
// points.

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
#include "mixtures/state/property_family.h"
#include "mixtures/state/stepping_search.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

// On the relative volume. The flash of a dry mixture meets its volume closely, and the searches over the vessel's
// temperature need that; a wet gas's condensing water allows less. Over its condensate the vessel's energy moves with
// its volume by up to the water's heat of vaporisation where steam is most of the vapour (1,900 kJ/kg in steam with
// 1 % N2 at 5 bar), so a gas that condenses only its water meets it to 1e-6, which holds the energy within 0.002
// kJ/kg; a solution, each of whose flashes solves its speciation, to 1e-5.
constexpr double kWetTolerance = 1e-6, kSolutionTolerance = 1e-5, kDryTolerance = 1e-8;
// A dense gas over its condensate lies as many steps of the walk above its dew point as a dry mixture. A wet gas
// walks every step, and its water's dew pressure can lie as low as the lowest pressure of the mixtures (humid air
// from about -148 C): from there to the highest are 84 steps, and narrowing the last to the wet resolution some 40.
constexpr int kMaxWalkSteps = 100, kMaxWetWalkSteps = 130;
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

bool IsSplit(double x) { return x > 0.0 && x < 1.0; }

/// The search upwards from the dew pressure for the state whose flash fills the vessel, and what its walks share: the
/// flashes made already, the last of them, and the jumps and ceilings that one walk leaves for the next.
struct DewPointFill {
  DewPointFill(const Vessel& vessel, double pDew, FlashedEnds flashed) : vessel(vessel), pDew(pDew), flashed(flashed) {
    ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
    if (!vessel.wet && flashed.above) Keep(*flashed.above);
    if (!vessel.wet && flashed.atStart) {
      Keep(*flashed.atStart);
      pHeld = flashed.atStart->state.p;
    }
    lnpOverfilled = ELog(pDew);
  }

  /// Walks from the dew point, again in shorter steps where a flash gave no state, or below a ceiling or a jump.
  StateAtVolume Fill();

  struct Walked {
    double lnp = NAN, f = NAN;
    bool liquid = false, split = false;
  };
  struct Jump {
    double lnpBelow, fBelow, fAbove;
    MixState held;  // the state whose phases the vessel keeps
  };

  void Keep(const Flashed& flash) { made[madeCount++ % kKeptFlashes] = flash; }
  /// The vessel's relative excess of volume on the flash at ln p, made afresh or taken again.
  double Residual(double lnp);
  /// The state of the flash made last, whose phases the vessel is left to hold.
  StateAtVolume Held() {
    if (!phasesHeld) VolumeAtLnP(vessel, ELog(last.p), last);
    phasesHeld = true;
    pHeld = last.p;
    return StateAtVolume{last};
  }
  StateAtVolume ClosedOnLiquid();
  std::optional<double> FilledBelowEndOfSplits(double lnpBelow, double lnpAbove);
  /// A walk up to the volume, its bracket drawn together; none where it met a jump or a ceiling, left for the next.
  std::optional<StateAtVolume> Seek(double lnpStart, double step, bool striding);
  /// A step of the walk: the residual, with the near end and the last two flashes of the walk.
  double Walk(double lnp) {
    if (landsOnNearby && lnp == root->above->lnp) Keep({root->above->state, root->above->v});
    const double f = Residual(lnp);
    if (!(f <= 0.0)) {
      xNear = last.xVapour;
      lnpOverfilled = std::max(lnpOverfilled, lnp);
    }
    walkedBefore = std::exchange(walkedLast, Walked{lnp, f, last.xVapour == 0.0, IsSplit(last.xVapour)});
    return f;
  }
  double TowardsRoot(double lnpNear, double step) const;
  template <class Search>
  std::optional<StateAtVolume> CloseOnFlashes(const Search& search);
  template <class Search>
  std::optional<StateAtVolume> NarrowTheWalk(Search& search);

  const Vessel& vessel;
  const double pDew;
  FlashedEnds flashed;
  const bool solution = DissolvesStrongly(vessel.mixture);
  const double tolerance = !vessel.wet ? kDryTolerance : solution ? kSolutionTolerance : kWetTolerance;
  const int maxSteps = vessel.wet ? kMaxWetWalkSteps : kMaxWalkSteps;
  // A dry fluid that is its compound but for a trace boils where the compound does, not at its phase model's dew
  // point, which can lie above the compound's vapour pressure (by 0.12 bar for CO2 with 1 ppm of nitrogen at 71 bar):
  // a flash there that fills less than the vessel is the compound's liquid, and tells only that the vessel's state
  // lies below it, which the fill from the compound's own dew point finds.
  const bool asItsCompound = !vessel.wet && CompoundButForATrace(vessel.mixture) != nullptr;
  const bool closeBracket = flashed.above.has_value();
  MixState last;
  double xBefore = 1.0;
  // On the equation of state the flash at (p, t) is the same each time it is made afresh, so one made already is taken
  // again: the caller's, and those of the search itself, whose walk in shorter steps comes back to the end across the
  // root, after at most four other flashes, whenever the root lies in the last third of the bracket. That end can stay
  // put over many shorter walks, so a flash taken again is kept as if just made. Such a step, as one up to the
  // caller's flash above, comes back to its pressure only to within a few units of the last place.
  static constexpr double kSamePressure = 1e-14;  // relative
  static constexpr int kKeptFlashes = 6;
  std::array<Flashed, kKeptFlashes> made{};
  int madeCount = 0;
  // The vessel holds the phases of the flash made last, which for the caller's flashes is the one at the start.
  double pHeld = NAN;
  bool phasesHeld = true;
  // The last two flashes of a solution whose vapour runs on to its bubble point.
  std::optional<SplitPoint> splitBefore, splitLast;
  bool flashRefused = false;  // whether the flash made last gave no state
  // The last two flashes that left a solution all liquid, and the pressure, in ln p, of the flash made last.
  std::optional<SplitPoint> liquidBefore, liquidLast;
  double lnpMade = NAN;
  double lnpJump = 0.0;
  // Where the flash of a dry mixture of several compounds passes from one split to another, the two states at the jump
  // are no state of the flash that fills the vessel, and the states that run on from the dew point can fill it at a
  // lower pressure, which is sought first (CO2 with 10 % N2 at -50 C and 0.0058 m3/kg fills it at 12.8 bar, its flash
  // jumping across that volume at 14.5 bar). Only where none does, the vessel holds the two side by side, as it does
  // at once where a split meets a single phase.
  const bool splitsOfSeveralCompounds = !vessel.wet && !vessel.ownGasVolume;
  std::optional<Jump> firstJump;
  // An ideal gas fills as many times the vessel as the vessel's pressure lies above its own, so the walk from a dew
  // point far below that pressure, as of a trace that condenses first, strides over as many of its steps as fit in half
  // what the flash fills too much in ln v: a gas there still fills some square root of as many times the vessel, and
  // each step the walk takes is one it would take anyway. Solutions, gases that condense their water and fluids of
  // nearly one compound, whose volumes can jump, walk every step.
  static constexpr double kStride = 0.5;
  const bool strides = !vessel.wet && !vessel.ownGasVolume;
  std::optional<double> lnpCeiling;
  // The highest pressure, in ln p, at which a step of the walk overfilled the vessel.
  double lnpOverfilled = NAN;
  // A fill of the same vessel from a pressure nearby, just made: its flashes are this fill's at their pressures.
  const NearbyRoot* const root = NearbyRoots != nullptr && !vessel.wet && !closeBracket &&
                                         NearbyRoots->mixture == &vessel.mixture && NearbyRoots->v == vessel.v &&
                                         NearbyRoots->t == vessel.t
                                     ? NearbyRoots
                                     : nullptr;
  // The walk's near end, where the flash fills more than the vessel, is the last of its own flashes that did.
  double xNear = NAN;
  // The last two flashes of the walk, and whether each left the solution all liquid.
  Walked walkedLast, walkedBefore;
  // Whether the walk's step that would pass the nearby fill's flash above the volume lands on it.
  bool landsOnNearby = false;
  // Where the fill from nearby met the volume only to its own tolerance, in its one flash, which overfills the vessel:
  // the pressure just past that flash on which the walk's step lands instead.
  double lnpPastMet = NAN;
};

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

}  // namespace

/// The state whose flash at the vessel's temperature fills it: a search upwards from the dew pressure. Where the
/// caller has just flashed the mixture there and above, the search starts from those flashes and takes the step
/// between them first.
StateAtVolume FillVessel(const Vessel& vessel, double pDew, FlashedEnds flashed) {
  return DewPointFill(vessel, pDew, flashed).Fill();
}

}  // namespace kalvor
