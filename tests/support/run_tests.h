#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

#include "foundation/start_up.h"
#include "tests/support/message_log.h"

namespace kalvor {

/// The body of a test program's `main`: starts what the tests need, runs them and stops it again.
inline int RunTests(int argc, char** argv, std::initializer_list<LifeCycleStep> steps) {
  testing::InitGoogleTest(&argc, argv);
  MessageLog noBoxes;
  for (const LifeCycleStep& step : steps) step.start();
  const int outcome = RUN_ALL_TESTS();
  for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
    if (step->stop != nullptr) step->stop();
  }
  return outcome;
}

}  // namespace kalvor
