#pragma once

namespace kalvor {

/// Puts the value that `Toggle` negates back to 1.
void ResetToggle();

/// Negates the recalculation toggle and returns it.
double FlipToggle();

/// What an equipment appends to the name of its stream.
constexpr char SignChar(double x) { return x > 0.0 ? '+' : '-'; }

}  // namespace kalvor
