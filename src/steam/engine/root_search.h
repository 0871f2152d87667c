#pragma once

// The steps of the two root searches. The limits on a step and the tests that end a search differ from one use to the
// next, and stay with the caller.

#include <algorithm>
#include <cmath>

namespace kalvor::steam {

/// Secant iteration on `Residual`, a function of one variable.
template <class Residual>
class Secant {
 public:
  /// Starts at x with a known slope.
  Secant(Residual function, double x, double slope)
      : function_(function), x_(x), residual_(function(x)), slope_(slope) {}

  /// Starts at x1 with the slope of the chord from x0.
  static Secant Through(Residual function, double x0, double x1) {
    Secant secant(function, x0, 0.0);
    secant.MoveTo(x1, 0.0);
    return secant;
  }

  double x() const { return x_; }
  double residual() const { return residual_; }

  /// Where the secant crosses zero.
  double Estimate() const { return residual_ == 0.0 ? x_ : x_ - residual_ / slope_; }

  /// Moves to x and returns the length of the step. A step no longer than `shortestChord` keeps the old slope, since
  /// the noise of the residual would spoil a new one.
  double MoveTo(double x, double shortestChord) {
    const double residual = function_(x);
    const double step = std::abs(x - x_);
    if (step > shortestChord) slope_ = (residual - residual_) / (x - x_);
    x_ = x;
    residual_ = residual;
    return step;
  }

 private:
  Residual function_;
  double x_;
  double residual_;
  double slope_;
};

/// Bisection on `Residual`, a function of one variable.
template <class Residual>
class Bisection {
 public:
  /// Only the sign of `lowerResidual` matters.
  Bisection(Residual function, double lower, double upper, double lowerResidual)
      : function_(function), lower_(lower), upper_(upper), lower_residual_(lowerResidual) {}

  double lower() const { return lower_; }
  double upper() const { return upper_; }
  double width() const { return upper_ - lower_; }
  double lowerResidual() const { return lower_residual_; }
  /// The last midpoint, and the residual there.
  double x() const { return x_; }
  double residual() const { return residual_; }

  /// Keeps the half that holds the root, and returns how far the midpoint moved (from 0, the first time).
  double Halve() {
    const double previous = x_;
    x_ = 0.5 * (lower_ + upper_);
    residual_ = function_(x_);
    if (lower_residual_ * residual_ <= 0.0) {
      upper_ = x_;
    } else {
      lower_ = x_;
      lower_residual_ = residual_;
    }
    return std::abs(x_ - previous);
  }

  /// Halves until the bracket is narrower than `tolerance`.
  void NarrowTo(double tolerance) {
    do {
      Halve();
    } while (width() >= tolerance);
  }

 private:
  Residual function_;
  double lower_;
  double upper_;
  double lower_residual_;
  double x_ = 0.0;
  double residual_ = 0.0;
};

/// Regula falsi on `Residual` between two points at which it has opposite signs. An end that stays put twice running
/// has its residual halved (the Illinois rule), so that the chord reaches past the root of a residual bent towards one
/// end.
template <class Residual>
class RegulaFalsi {
 public:
  RegulaFalsi(Residual function, double a, double fa, double b, double fb)
      : function_(function), a_(a), b_(b), fa_(fa), fb_(fb) {}

  /// The last point, and the residual there.
  double x() const { return x_; }
  double residual() const { return residual_; }

  /// Moves to where the chord crosses zero, and keeps the part that holds the root.
  void Chord() {
    x_ = std::clamp(b_ - fb_ * (b_ - a_) / (fb_ - fa_), std::min(a_, b_), std::max(a_, b_));
    residual_ = function_(x_);
    if (residual_ * fb_ > 0.0) {
      b_ = x_;
      fb_ = residual_;
      if (kept_ == End::A) fa_ *= 0.5;
      kept_ = End::A;
    } else {
      a_ = x_;
      fa_ = residual_;
      if (kept_ == End::B) fb_ *= 0.5;
      kept_ = End::B;
    }
  }

 private:
  enum class End { None, A, B };

  Residual function_;
  double a_, b_;
  double fa_, fb_;
  double x_ = 0.0;
  double residual_ = 0.0;
  End kept_ = End::None;
};

}  // namespace kalvor::steam
