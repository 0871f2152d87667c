// The fill of a closed vessel upwards from its dew pressure, as a search whose walks share the flashes made and the
// jumps and ceilings that one walk leaves for the next; its steps are spread over the files of the fill.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/state/bracket_chords.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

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

inline bool IsSplit(double x) { return x > 0.0 && x < 1.0; }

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

}  // namespace kalvor
