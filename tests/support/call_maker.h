#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/exports.h"

namespace kalvor {

/// Opens the workbook "Book" and fills it with the mixtures, lists and feeds that `CallMaker` names.
std::vector<Call> PopulatingCalls();

/// Makes up calls that a sheet might hold, the same on every platform for the same seed.
class CallMaker {
 public:
  explicit CallMaker(uint32_t seed) : random_(seed) {}

  /// Each argument is a usual one for a parameter of its name; together they may still describe no state.
  Call Plausible(const Export& function);

  /// From 0 to count - 1.
  size_t Below(size_t count) { return random_() % count; }

  template <class T>
  const T& OneOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

 private:
  std::mt19937 random_;
};

/// What no sheet should pass for a parameter of this kind.
const std::vector<Argument>& HostileArguments(Parameter::Kind kind);

/// Plausible calls of every export that calculates something, after `PopulatingCalls`.
std::vector<Call> TranscriptCalls();

}  // namespace kalvor
