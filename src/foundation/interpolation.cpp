/*
 * Looks up a value in a table by walking along its arguments to the interval that holds u and
 * laying a parabola through three neighbouring points. InverseInterpolate checks the size and the
 * order of the table, then hands the chosen points to QuadInterpol, with the arguments as
 * abscissae. The helpers open no frame, so their errors are traced to the public routine that
 * called them.
 */
#include "foundation/interpolation.h"

#include <algorithm>

#include "foundation/error.h"
#include "foundation/pile.h"

namespace kalvor {

KALVOR_UNIT("MATHLIB");

namespace {

constexpr int kMinPoints = 3;
constexpr int kMaxPoints = 99;
constexpr char kTableErrorTitle[] = "ERROR IN INTERPOLATION ROUTINE";
constexpr char kCannotInterpolate[] = "Interpolation vector can not be correctly interpolated";

std::string TooClose(const char* pair) { return Format("Too small distance between the values %s (<1.0E-12)", pair); }

// Serves both the slopes and the curvature; the pair names the two abscissae whose distance is dx,
// so that the error can tell which ones coincide.
double DividedDifference(double dy, double dx, const char* pair) {
  if (std::abs(dx) < kMinAbscissaDistance) throw ESimError("ERROR IN QUADINTERPOL ROUTINE", {TooClose(pair)});
  return dy / dx;
}

[[noreturn]] void RaiseExtrapolation() {
  throw ESimError(kTableErrorTitle, {kCannotInterpolate, "Extrapolation is not permitted.", ""});
}

// The order of the tests decides the message: 101 points or more report the count, fewer than 3
// report the minimum, and exactly 100 end in the extrapolation error.
void CheckPointCount(int count) {
  if (count > kMaxPoints + 1) {
    throw ESimError(kTableErrorTitle,
                    {Format("Number of points given %3d. Largest number of points %3d.", count, kMaxPoints)});
  }
  if (count < kMinPoints) {
    throw ESimError(
        kTableErrorTitle,
        {kCannotInterpolate, Format("Too few points given for interpolation. Number of points given %3d.", count), "",
         Format("Minimal number of points required: %3d.", kMinPoints), ""});
  }
  if (count > kMaxPoints) RaiseExtrapolation();
}

}  // namespace

// LinInterpol calls nothing, so its level on the call trace can only be seen in its own error.
void refusal::OfLinInterpol() {
  KALVOR_ROUTINE("LinInterpol");
  throw ESimError("ERROR IN LININTERPOL ROUTINE", {TooClose("x0 and x1")});
}

// Newton's form of the interpolating polynomial.
double QuadInterpol(double x, double x0, double x1, double x2, double y0, double y1, double y2) {
  KALVOR_ROUTINE("QuadInterpol");
  const double slope01 = DividedDifference(y1 - y0, x1 - x0, "x0 and x1");
  const double slope12 = DividedDifference(y2 - y1, x2 - x1, "x1 and x2");
  // For the points (0, 0), (1, 1), (2, 4) the slopes are 1 and 3 and the curvature is (3 - 1) / 2
  // = 1, so x = 3 gives 0 + 3 + 6 = 9.
  const double curvature = DividedDifference(slope12 - slope01, x2 - x0, "x0 and x2");
  return y0 + (x - x0) * slope01 + (x - x0) * (x - x1) * curvature;
}

double InverseInterpolate(std::span<const double> values, std::span<const double> arguments, double u) {
  KALVOR_ROUTINE("InverseInterpolate");
  const size_t count = std::min(values.size(), arguments.size());
  CheckPointCount(static_cast<int>(count));

  // Reading index 2 relies on the minimum of 3 points checked above.
  const bool falling = arguments[1] > arguments[2];
  for (size_t k = 1; k < std::min<size_t>(count, kMaxPoints - 1); ++k) {
    // Equal neighbours pass. The test goes only as far as the walk, so entries beyond the interval
    // that holds u are not looked at.
    if (k >= 2 && (falling ? arguments[k] > arguments[k - 1] : arguments[k] < arguments[k - 1])) {
      throw ESimError(kTableErrorTitle,
                      {"y-vector is not monotonously increasing or decreasing",
                       Format("Problem index: %3d. Problem y-value: %10f.", k + 1, arguments[k]), ""});
    }
    const double toEnd = u - arguments[k];
    const double toStart = u - arguments[k - 1];
    // The product is zero or negative when u lies on or between the two arguments. The negated
    // form also skips a NaN, which then ends in the extrapolation error.
    if (!(toEnd * toStart <= 0.0)) continue;
    // A hit on a table point returns its value unchanged and needs no third point.
    if (std::abs(toEnd) < kMinAbscissaDistance) return values[k];
    if (std::abs(toStart) < kMinAbscissaDistance) return values[k - 1];
    // Keeps the three points inside the table. With 4 points and u in the last interval, k = 3 and
    // i = min(2, 1) = 1, so points 1 to 3 are used.
    const size_t i = std::min(k - 1, count - 3);
    return QuadInterpol(u, arguments[i], arguments[i + 1], arguments[i + 2], values[i], values[i + 1], values[i + 2]);
  }
  RaiseExtrapolation();
}

}  // namespace kalvor
