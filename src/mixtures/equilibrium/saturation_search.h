// The one search behind all bubble and dew points that rest on fugacities, and what they share around it.
//
// At a trial pressure or temperature `IterateFugs` finds the phase that would be in equilibrium with the known one. Its
// mole fractions sum to 1 only at the saturation point, and a secant drives them there.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "mixtures/equilibrium/fugacity_iteration.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/results.h"

namespace kalvor {

/// The coordinate of a saturation point that is sought. The variable of the search is then p or 1/T.
enum class Sought : std::uint8_t { Pressure, Temperature };

struct SaturationSearch {
  Sought sought;
  Incipient direction;
  double fugacityTolerance;
  /// With S the sum of the incipient phase, the residual is ln S or else S - 1.
  bool logarithmic = false;
  /// Evaluates the start twice, which lets a rough guess of the incipient phase settle.
  bool settlesStart = false;
  /// The second point as a multiple of the first.
  double secondPoint;

  /// A step multiplies the variable by a factor between these two or, if `kelvinStep` is set, moves by at most that.
  double stepDown = 0.0;
  double stepUp = 0.0;
  double kelvinStep = 0.0;
  double highestTrialPressure = kUnlimited;
  /// Takes ever smaller parts of each step when the search drags on.
  bool damped = false;
  /// A step no longer than this keeps the old slope.
  double noise;

  double tolerance;
  /// The residual rises with the variable: a dew point sought by 1/T, where the colder gas is the more saturated. A
  /// point within the tolerance then counts only if no other point contradicts that order, and otherwise the root is
  /// sought between the points that bracket it. Next to a critical point the incipient phase can come close to the
  /// known one, and the residual can dip towards 0 far from any root.
  bool risesWithVariable = false;
  /// With `risesWithVariable`: a point within the tolerance whose incipient phase has come to a tenth of the distance
  /// from the known one that it had at another point is the known phase itself, and ends the search as `collapsed`.
  bool refusesCollapse = false;
  int minSteps = 3;
  int maxSteps;
  /// The error after more than `maxSteps`. Without one the last point counts.
  std::string_view failure = {};
  /// The least number of steps that the error shows as allowed.
  int failureFloor = 1;

  // Ways to end without a saturation point.
  bool endsWhenFlat = true;                ///< `SinglePhase` when the slope vanishes
  bool endsWhenStalled = false;            ///< the same after a step within the noise
  bool endsWithoutLiquid = false;          ///< `Supercritical` as soon as the liquid has no volume root
  double lowestTemperature = -kUnlimited;  ///< `OutOfRange` below it
  double highestPressure = kUnlimited;     ///< `OutOfRange` above it
};

/// How far the incipient phase lay from the known one (the largest |ln K|) over a search whose residual
/// `risesWithVariable`.
struct PhasesApart {
  double unsettled = 0.0;  ///< at the start, evaluated once
  double start = 0.0;      ///< at the start, settled
  double end = 0.0;
  double farthest = 0.0;  ///< over every point
};

/// How far an incipient phase lies from the known one: the largest |ln K| over the compounds of both.
double MostApart(const TComposition& known, const TComposition& incipient);

/// The part of the largest distance between the phases below which the incipient phase has run onto the known one.
inline constexpr double kCollapsed = 0.1;

/// Whether an incipient phase `apart` from the known one, where it had been `farthest` apart, has run onto it.
inline bool RanOntoKnown(double apart, double farthest) { return !(apart >= kCollapsed * farthest); }

struct SearchOutcome {
  SaturationPoint point;
  /// The next step would have passed the ceiling; the point is the one before, and `Supercritical`.
  bool tooHot = false;
  /// The incipient phase ran onto the known one.
  bool collapsed = false;
  PhasesApart apart = {};
  double startResidual = 0.0;
};

/// Searches from `start`, with the incipient phase as the first guess; a gas starts anew from `KStart` at each point if
/// that is given. The temperature stays below `ceiling`, in degrees Celsius.
SearchOutcome SearchSaturation(const SaturationSearch& search, SaturationPoint start, TComposition& Liq,
                               TComposition& Vap, const PositionVector* KStart = nullptr, double ceiling = kUnlimited);

/// The answer for a mixture that is a single compound: its own saturation line, with K = 1 and a copy as the incipient
/// phase. `given` is the temperature or the pressure.
std::optional<SaturationPoint> PureSaturationPoint(const TComposition& mix, Sought sought, double given,
                                                   TComposition& incipient, PositionVector& K);

/// The point whose sought coordinate is 0, for when no search is made.
SaturationPoint NoSaturationPoint(Sought sought, double given, PhaseState state);

/// Gives the incipient phase of `known` the fractions that the K values imply, normalised.
void EstimateIncipient(Incipient phase, const TComposition& known, const PositionVector& K, TComposition& incipient);

/// Whether the result of `FormKValues` shows a trivial solution: two phases that are one.
inline bool PhasesAlike(const TComposition& mix, double kDeviation, double threshold) {
  return DivDbl(kDeviation, mix.Count) < threshold;
}

/// The last step of the aqueous searches: forms the K values, and turns a trivial solution into `SinglePhase`.
SaturationPoint ConcludeAqueous(const TComposition& mix, SaturationPoint point, const TComposition& Vap,
                                const TComposition& Liq, PositionVector& K);

/// The aqueous search for a pressure gives up above this one, bar.
inline constexpr double kHighestAqueousPressure = 999.9;

}  // namespace kalvor
