#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "foundation/error.h"

namespace kalvor {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Succeeds when the action raises an error with that text in its title or in one of its lines.
template <class Action>
testing::AssertionResult Raises(const Action& action, std::string_view text) {
  std::string report;
  try {
    action();
    return testing::AssertionFailure() << "nothing was raised";
  } catch (const ESimError& error) {
    for (const std::string& line : error.Lines()) report += line + "\n";
  } catch (const std::exception& error) {
    report = error.what();
  }
  if (report.find(text) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the error was:" << report;
}

}  // namespace kalvor

#define EXPECT_RAISES(statement, text) EXPECT_TRUE(::kalvor::Raises([&] { (void)(statement); }, text))
