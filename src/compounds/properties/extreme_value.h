// The least or greatest value of a function over an interval, for the checks that look along an isotherm or an
// isochore for a state held twice.
#pragma once

#include <algorithm>

namespace kalvor {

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
