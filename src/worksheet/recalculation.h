#pragma once

namespace kalvor {

/// Puts the value that `Toggle` negates back to 1.
void ResetToggle();

/// Negates the recalculation toggle and returns it.
double FlipToggle();

}  // namespace kalvor
