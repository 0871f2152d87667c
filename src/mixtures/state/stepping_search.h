#pragma once

#include <cmath>
#include <string_view>
#include <utility>

#include "compounds/secant.h"

namespace kalvor {

/// Finds a change of sign by walking across it, and narrows it by walking again in shorter steps. It is slow, but a
/// residual with a kink or a jump, as at a phase boundary, does not trouble it.
template <class Residual>
class SteppingSearch {
 public:
  struct Point {
    double x;
    double f;
  };

  /// Evaluates the start. More than `maxSteps` steps raise the range error named `limitMessage`.
  SteppingSearch(Residual residual, double start, int maxSteps, std::string_view limitMessage)
      : residual_(residual), limit_message_(limitMessage), max_steps_(maxSteps), near_(At(start)), far_(near_) {}

  /// The ends of the last step: the one on the side of the start, and the one across the root, which was evaluated
  /// last.
  const Point& Near() const { return near_; }
  const Point& Far() const { return far_; }
  double Width() const { return std::abs(far_.x - near_.x); }
  double Middle() const { return (near_.x + far_.x) / 2.0; }

  void Bracket(double step) {
    step_ = step;
    WalkFrom(near_.x);
  }

  /// Walks as `Bracket` does, but strides over as many of its steps at once as fit whole in what `reach` makes of the
  /// residual at the near end: a walk that can tell from its residual how far off the root it lies gets there sooner,
  /// on the same steps. A stride that crosses the root is walked again step by step.
  template <class Reach>
  void Bracket(double step, const Reach& reach) {
    step_ = step;
    for (;;) {
      const double steps = std::floor(reach(near_.f) / std::abs(step));
      if (!(steps > 1.0)) break;
      CheckStepCount(limit_message_, ++steps_, max_steps_);
      far_ = At(Landing(near_.x + steps * step));
      if (far_.f * near_.f <= 0.0) break;
      near_ = far_;
    }
    WalkFrom(near_.x);
  }

  /// Walks as `Bracket` does, but where `towards` can tell from the near end where the root lies, it goes there at once
  /// instead of a step, and ends where such a point meets the residual within `tolerance`: it returns whether one did.
  /// Where `towards` cannot tell (NaN), the walk takes its step as `Bracket` does.
  template <class Towards>
  bool Bracket(double step, const Towards& towards, double tolerance) {
    step_ = step;
    for (;;) {
      CheckStepCount(limit_message_, ++steps_, max_steps_);
      const double aimed = towards(near_);
      far_ = At(std::isnan(aimed) ? near_.x + step_ : aimed);
      if (!std::isnan(aimed) && std::abs(far_.f) < tolerance) return true;
      if (far_.f * near_.f <= 0.0) return false;
      near_ = far_;
    }
  }

  /// A point evaluated already that lies across the root from the start: a step from a near end short of `from` that
  /// would pass it lands on it instead, and the walk closes its bracket there without a point beyond it.
  void LandOn(double across, double from) {
    across_ = across;
    from_ = from;
  }

  /// Walks the bracket again from its near end. The first stride takes two of the shorter steps.
  void Narrow(double divisor) {
    step_ /= divisor;
    WalkFrom(near_.x + step_);
  }

  /// Makes a search that has walked downwards narrow its bracket from below.
  void TurnUpwards() {
    if (step_ > 0.0) return;
    std::swap(near_, far_);
    step_ = -step_;
  }

  /// Gives the next stage a count of its own.
  void RestartCount(int maxSteps) {
    steps_ = 0;
    max_steps_ = maxSteps;
  }

 private:
  Point At(double x) { return {x, residual_(x)}; }

  double Landing(double x) const {
    const bool passes = (from_ - near_.x) * (x - near_.x) > 0.0 && (across_ - near_.x) * (x - near_.x) > 0.0 &&
                        std::abs(across_ - near_.x) < std::abs(x - near_.x);
    return passes ? across_ : x;
  }

  void WalkFrom(double x) {
    for (;;) {
      CheckStepCount(limit_message_, ++steps_, max_steps_);
      x += step_;
      far_ = At(Landing(x));
      if (far_.f * near_.f <= 0.0) return;
      near_ = far_;
    }
  }

  Residual residual_;
  std::string_view limit_message_;
  int max_steps_;
  int steps_ = 0;
  double step_ = 0.0;
  double across_ = NAN, from_ = NAN;
  Point near_;
  Point far_;
};

}  // namespace kalvor
