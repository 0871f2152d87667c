// The bookkeeping of the secant iterations of compounds and mixtures, and the golden sections that seek a least or
// greatest value. The limits on a step, the rule for renewing the slope and the test for convergence differ from solver
// to solver and stay with each.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "foundation/error.h"
#include "foundation/guarded_math.h"

namespace kalvor {

/// Raises the range error, with `message` as its first line, when a step beyond the limit is about to be made.
inline void CheckStepCount(std::string_view message, int step, int limit) {
  if (step > limit) GeneralIntRangeCheck(message, step, 1, limit);
}

/// Seeks a zero of `residual`. It stands at its last point and remembers the one before.
template <class Residual>
class Secant {
 public:
  /// Evaluates x0 and then x1, and takes the slope between them.
  Secant(Residual residual, double x0, double x1) : residual_(residual), x_(x0), f_(residual_(x0)) {
    MoveTo(x1);
    RenewSlope();
  }

  /// The same when the residual at x0 is known.
  Secant(Residual residual, double x0, double f0, double x1) : residual_(residual), x_(x0), f_(f0) {
    MoveTo(x1);
    RenewSlope();
  }

  double X() const { return x_; }
  double F() const { return f_; }
  double PreviousX() const { return previous_x_; }
  double Slope() const { return slope_; }
  /// How often `StepTo` has run.
  int Steps() const { return steps_; }
  /// The length of the last step.
  double Step() const { return std::abs(x_ - previous_x_); }

  /// Where the present slope puts the zero.
  double Proposal() const { return f_ == 0.0 ? x_ : x_ - DivDbl(f_, slope_); }

  void MoveTo(double x) {
    previous_x_ = x_;
    previous_f_ = f_;
    x_ = x;
    f_ = residual_(x);
  }

  /// Puts the present point at x and keeps the one before: for a point at which the residual means nothing.
  void Retreat(double x) {
    x_ = x;
    f_ = residual_(x);
  }

  /// Moves to the proposal, but to no less than `lowest` and no more than `highest` times the present point.
  void MoveWithinFactors(double lowest, double highest) { MoveTo(LimitToRange(lowest * x_, highest * x_, Proposal())); }

  /// Moves to the proposal, but no farther than `distance`.
  void MoveWithinDistance(double distance) { MoveTo(LimitToRange(x_ - distance, x_ + distance, Proposal())); }

  /// Takes the slope between the last two points, unless it is zero.
  void RenewSlope() {
    if (f_ != previous_f_) slope_ = DivDbl(f_ - previous_f_, x_ - previous_x_);
  }

  /// A whole, counted step: moves to x and, if that was farther than `noise`, takes the new slope, even one of zero.
  void StepTo(double x, double noise = 0.0) {
    MoveTo(x);
    if (Step() > noise) slope_ = (f_ - previous_f_) / (x_ - previous_x_);
    ++steps_;
  }

  /// `StepTo` the proposal, within the factors `lowest` and `highest` of the present point.
  void StepWithin(double lowest, double highest, double noise = 0.0) {
    StepTo(LimitToRange(lowest * x_, highest * x_, Proposal()), noise);
  }

 private:
  Residual residual_;
  double x_, f_;
  double previous_x_ = 0.0, previous_f_ = 0.0;
  double slope_ = 0.0;
  int steps_ = 0;
};

/// The zero of `residual` between `low`, where it is `fLow` < 0, and `high`, where it is `fHigh` > 0, by regula falsi:
/// an end that stays put twice running has its residual halved (the Illinois rule), so that the chord reaches past the
/// zero of a residual bent towards one end. The first point within `tolerance` of zero; nothing after `maxSteps`
/// chords, or where the residual cannot be evaluated.
template <class Residual>
std::optional<double> IllinoisRoot(Residual residual, double low, double fLow, double high, double fHigh,
                                   double tolerance, int maxSteps) {
  int lastMoved = 0;  // -1 the low end, +1 the high one
  for (int step = 0; step < maxSteps; ++step) {
    const double x = high - fHigh * (high - low) / (fHigh - fLow);
    const double f = residual(x);
    if (std::abs(f) <= tolerance) return x;
    if (!(f == f)) return std::nullopt;
    if (f < 0.0) {
      low = x, fLow = f;
      if (lastMoved == -1) fHigh /= 2.0;
      lastMoved = -1;
    } else {
      high = x, fHigh = f;
      if (lastMoved == 1) fLow /= 2.0;
      lastMoved = 1;
    }
  }
  return std::nullopt;
}

/// The temperature, degrees Celsius, at which a property of one phase that `excess` gives less its target is the
/// target, sought from t, where it lies close, to a millionth of a kelvin: a secant whose steps go no farther than
/// `longestStep`, K. The property may step by a few parts in 1e9, so the secant stands where its step is that short.
template <class Excess>
double SecantOnOnePhase(Excess excess, double t, double longestStep, std::string_view limitMessage) {
  constexpr double kFirstChord = 0.01;     // K
  constexpr double kShortestChord = 1e-4;  // K; below it the slope is kept
  constexpr double kLastStep = 1e-6;       // K
  constexpr int kMaxSteps = 30;
  Secant secant(excess, t, t + kFirstChord);
  while (!(std::abs(secant.Proposal() - secant.X()) < kLastStep)) {
    if (secant.Steps() > 0 && secant.Step() < kLastStep) return secant.X();
    CheckStepCount(limitMessage, secant.Steps() + 1, kMaxSteps);
    secant.StepTo(LimitToRange(secant.X() - longestStep, secant.X() + longestStep, secant.Proposal()), kShortestChord);
  }
  return secant.Proposal();
}

/// The least (`sense` 1) or greatest (-1) value of `valueAt` over [low, high], by golden sections, each of which
/// narrows the interval to 0.618 of itself.
template <class Value>
double ExtremeValue(const Value& valueAt, double low, double high, double sense, int sections = 20) {
  constexpr double kGolden = 0.6180339887498949;
  double a = high - kGolden * (high - low), b = low + kGolden * (high - low);
  double atA = sense * valueAt(a), atB = sense * valueAt(b);
  for (int section = 1; section <= sections; ++section) {
    if (atA < atB) {
      high = b, b = a, atB = atA;
      a = high - kGolden * (high - low), atA = sense * valueAt(a);
    } else {
      low = a, a = b, atA = atB;
      b = low + kGolden * (high - low), atB = sense * valueAt(b);
    }
  }
  return sense * std::min(atA, atB);
}

}  // namespace kalvor
