// The one iteration of the burner, the shift reactor and the humidifier.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "compounds/secant.h"

namespace kalvor {

inline constexpr int kMostSecantSteps = 50;

/// A step from x ends between `shrink` x - `reach` and `grow` x + `reach`.
struct StepLimit {
  double shrink = 1.0;
  double grow = 1.0;
  double reach = 0.0;
};
inline constexpr StepLimit kAnyStep{.reach = std::numeric_limits<double>::infinity()};

struct SecantSearch {
  /// The two points it starts from, whatever an earlier call has found.
  double first, second;
  StepLimit limit;
  /// A step no longer than this keeps the old slope, because a new one would be noise.
  double shortestChord;
  /// Of the residual.
  double tolerance;

  /// The zero, which is also the last point evaluated; none when the steps have run out. Raises for a flat residual.
  template <class Residual>
  std::optional<double> FindZero(Residual residual) const {
    Secant secant(residual, first, second);
    for (;;) {
      const double x = secant.X();
      const double proposal = x - DivDbl(secant.F(), secant.Slope());
      secant.StepTo(LimitToRange(limit.shrink * x - limit.reach, limit.grow * x + limit.reach, proposal),
                    shortestChord);
      if (secant.Steps() > kMostSecantSteps) return std::nullopt;
      if (std::abs(secant.F()) < tolerance) return secant.X();
    }
  }
};

}  // namespace kalvor
