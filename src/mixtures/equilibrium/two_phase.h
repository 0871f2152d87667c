// What the two flashes of the equation of state share: how a mixture between its bubble and its dew point divides.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/error.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// A compound below this mole fraction cannot keep a mixture without a dew point from being a gas.
inline constexpr double kTraceFraction = 0.001;

/// The result of a search, or nothing when it raises. Away from the two-phase region a search for a saturation point
/// has nothing to find, so its failure must not be that of the flash.
template <class Search>
std::optional<std::invoke_result_t<Search>> Attempt(const Search& search) {
  try {
    return search();
  } catch (const ESimError&) {
    return std::nullopt;
  }
}

inline bool IsFound(const std::optional<SaturationPoint>& point) { return point && point->state == PhaseState::Found; }

/// A secant on the vapour fraction, with the K values iterated at each trial.
struct SplitSearch {
  double step_down;  ///< a step multiplies the vapour fraction by a factor between these two
  double step_up;
  double noise;  ///< a step no longer than this keeps the old slope
  double stall;  ///< a step shorter than this is a stall, as at either end of the range
  int max_stalls;
  double tolerance;  ///< on the sum of y - x
  int min_steps;
};

/// The vapour mole fraction of the whole, fuel included, at (p, t). K comes in as an estimate; where the search finds no
/// equilibrium from it, `SplitWithoutEstimate` takes over.
double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K);

/// The same from Wilson's K values. Slower, but it needs no saturation point, and it recognises a single phase: the
/// result is then exactly 0 or 1, and both phases are the feed.
double SplitWithoutEstimate(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                            TComposition& Liq, PositionVector& K);

/// A property per kmol of the two phases together.
double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap, TComposition& Liq);

/// Raises above the highest pressure of the equation of state, whoever has checked before.
void CheckFlashPressure(double p, double t = kNotGiven);

}  // namespace kalvor
