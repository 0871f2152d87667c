#pragma once

namespace kalvor {

/// Stands inside the models for a value that is not given.
inline constexpr double MissingValue = 1.0e38;

constexpr bool IsMissingValue(double x) { return x == MissingValue; }

}  // namespace kalvor
