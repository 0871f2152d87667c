#pragma once

// What the one- and the two-dimensional table share in finding a value on an axis.

#include <cstddef>

#include "foundation/interpolation.h"

namespace kalvor::table_axis {

inline constexpr char kDataAlreadySet[] = "Data has already been set. Redefinition of data is not allowed.";
inline constexpr char kXValuesAlreadySet[] = "x-values already set.";
inline constexpr char kXValuesNotSet[] = "x-values have not yet been set.";

/// A value counts as inside a segment when the product of its distances to both ends is below this.
inline constexpr double kSegmentTolerance = 1e-12;

/// Two neighbouring points of an axis, by index.
struct Segment {
  size_t from;
  size_t to;
};

/// The points 0 to count - 1 (at least two) of an axis, and the order in which they are searched.
struct Walk {
  size_t count;
  bool forwards;

  Segment At(size_t k) const { return forwards ? Segment{k, k + 1} : Segment{count - 1 - k, count - 2 - k}; }
  Segment First() const { return At(0); }
  Segment Last() const { return At(count - 2); }
};

/// The segment of the axis point(0), point(1) ... that holds u; the first on the walk if several do. Outside the
/// axis it is the segment at the nearer end, from which the caller extrapolates.
template <class Points>
Segment FindSegment(const Points& point, Walk walk, bool rising, double u, double tolerance = kSegmentTolerance) {
  const double front = point(0);
  const double back = point(walk.count - 1);
  if (rising ? u < front : u > front) return walk.forwards ? walk.First() : walk.Last();
  if (rising ? u > back : u < back) return walk.forwards ? walk.Last() : walk.First();
  for (size_t k = 0; k + 2 < walk.count; ++k) {
    const Segment segment = walk.At(k);
    if ((u - point(segment.from)) * (u - point(segment.to)) < tolerance) return segment;
  }
  return walk.Last();
}

/// The straight line over a segment: the ordinate at the abscissa u.
template <class Abscissae, class Ordinates>
double Interpolate(double u, Segment segment, const Abscissae& abscissa, const Ordinates& ordinate) {
  return LinInterpol(u, abscissa(segment.from), abscissa(segment.to), ordinate(segment.from), ordinate(segment.to));
}

/// A vector seen as the points of an axis.
template <class Vector>
auto PointsOf(const Vector& values) {
  return [&values](size_t i) { return values[i]; };
}

/// Whether the step from `previous` to `next` goes against the direction of the series.
inline bool TurnsBack(bool rising, double previous, double next) { return rising ? next < previous : next > previous; }

/// The error line for an x axis that turns back.
inline const char* XTurnsBackLine(bool rising) {
  return rising ? "(Converted) x-values do not form a monotonously rising series; Check data."
                : "(Converted) x-values do not form a monotonously decending series; Check data.";
}

}  // namespace kalvor::table_axis
