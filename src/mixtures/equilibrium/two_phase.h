// What the two flashes of the equation of state share: when a mixture is surely a gas, and how a two-phase one divides.
#pragma once

#include <exception>
#include <string_view>

#include "mixtures/composition/composition.h"

namespace kalvor {

/// A compound below this mole fraction cannot keep a mixture without a dew point from being a gas.
inline constexpr double kTraceFraction = 0.001;

/// The outcome of `TDewSoave`, which may have been an error. Far above the two-phase region the search has nothing to
/// find, so its failure must not decide a flash by itself.
struct DewAttempt {
  SaturationPoint point;
  std::exception_ptr error;

  bool Failed() const { return error || point.state != PhaseState::Found; }
  /// The dew temperature, or where the search ended; raises what the search raised.
  double Temperature() const {
    if (error) std::rethrow_exception(error);
    return point.t;
  }
};

DewAttempt AttemptDewPoint(TComposition& feed, double p, TComposition& Liq, PositionVector& K);

/// A secant on the vapour fraction, with the K values iterated at each trial.
struct SplitSearch {
  double step_down;  ///< a step multiplies the vapour fraction by a factor between these two
  double step_up;
  double noise;  ///< a step no longer than this keeps the old slope
  double stall;  ///< a step shorter than this is a stall, as at either end of the range
  int max_stalls;
  double tolerance;  ///< on the sum of y - x
  int min_steps;
  std::string_view failure = {};  ///< the error at the step limit; without one the last value counts
};

/// The vapour mole fraction of the whole, fuel included, at (p, t). K comes in as an estimate.
double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K);

/// A property per kmol of the two phases together.
double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap, TComposition& Liq);

/// Raises composition error 100 above the highest pressure of the equation of state, whoever has checked before.
void CheckFlashPressure(double p, double t = kNotGiven);

}  // namespace kalvor
