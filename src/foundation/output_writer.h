#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/format.h"

namespace kalvor {

/// Writes a line to the output window; the style holds the letters B, I, U, S, C and R. A library inside Excel has no
/// such window, so every call raises.
void WriteLine(std::string_view format, std::initializer_list<FormatArgument> arguments, int linesBefore,
               int linesAfter, int fontSize, std::string_view style);

}  // namespace kalvor
