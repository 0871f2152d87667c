#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/pile.h"
#include "platform/format.h"

namespace kalvor {

/// A detail line that reads so, in any case, is left out of an error.
inline constexpr std::string_view kNoLine = "EMPTY";

/// An error whose message is its title. Its lines add the details and the routines that were on the `Pile`.
class ESimGeneric : public std::runtime_error {
 public:
  explicit ESimGeneric(std::string_view title, std::initializer_list<std::string_view> details = {});
  ESimGeneric(std::string_view title, std::span<const std::string> details);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

/// The error that all library code raises.
class ESimError : public ESimGeneric {
 public:
  using ESimGeneric::ESimGeneric;
};

/// Fills a fixed set of detail lines from a list of any length; the lines left over read `kNoLine`.
void ListToLines(std::span<std::string> lines, std::span<const std::string> list);

/// Raises the range error of `GeneralIntRangeCheck` for a value outside lower to upper.
[[noreturn]] void RaiseIntRange(std::string_view name, int value, int lower, int upper);

/// Raises unless lower <= value <= upper. An iteration limit passes its message as the name and 1 as the lower bound.
/// Inline: the phase models' tables check every index they read.
inline void GeneralIntRangeCheck(std::string_view name, int value, int lower, int upper) {
  if (lower <= value && value <= upper) return;
  RaiseIntRange(name, value, lower, upper);
}

/// Raises unless lower <= value <= upper, and so for NaN.
void GeneralRangeCheck(std::string_view name, double value, double lower, double upper);

}  // namespace kalvor
