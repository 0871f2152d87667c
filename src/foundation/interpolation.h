#pragma once

#include <cmath>
#include <span>

namespace kalvor {

/// Abscissae closer than this count as one point.
inline constexpr double kMinAbscissaDistance = 1e-12;

namespace refusal {
[[noreturn]] void OfLinInterpol();
}

/// The value at x of the straight line through (x0, y0) and (x1, y1). Raises when x0 and x1 coincide.
inline double LinInterpol(double x, double x0, double x1, double y0, double y1) {
  if (std::abs(x1 - x0) < kMinAbscissaDistance) refusal::OfLinInterpol();
  return y0 + (x - x0) * ((y1 - y0) / (x1 - x0));
}

/// The value at x of the parabola through (x0, y0), (x1, y1) and (x2, y2). Raises when two abscissae coincide.
double QuadInterpol(double x, double x0, double x1, double x2, double y0, double y1, double y2);

/// The value at the argument u of a table of 3 to 99 points (arguments[i], values[i]), by a parabola through three
/// neighbours. The arguments rise or fall throughout; a u outside them raises.
double InverseInterpolate(std::span<const double> values, std::span<const double> arguments, double u);

}  // namespace kalvor
