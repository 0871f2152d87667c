#pragma once

#include <string_view>

namespace kalvor {

/// Runs a step of the worksheet layer's start-up whose failure does not stop the load: the user is told which unit is
/// left partly set up, and the functions that need it give their error results.
void StartUnit(std::string_view unit, void (&start)());

}  // namespace kalvor
