// The sanitizers hold freed memory back, and find leaks their own way.
#ifndef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "library/life_cycle.h"
#include "tests/support/call_maker.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

double ResidentMegabytes() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

TEST(Memory, StaysFlatOverAThousandWorkbooksOfAThousandCallsEach) {
  constexpr int kWorkbooks = 1000;
  constexpr int kCallsInEach = 1000;
  constexpr int kWarmUp = 50;
  constexpr std::chrono::microseconds kQuick(40);
  MessageLog messages;
  StopLibrary();

  // A million of the slow calls would take minutes, so each workbook gets just one of those.
  std::vector<Call> quick;
  std::vector<Call> slow;
  for (const Call& call : TranscriptCalls()) {
    const auto start = std::chrono::steady_clock::now();
    CallLinked(call);
    (std::chrono::steady_clock::now() - start < kQuick ? quick : slow).push_back(call);
  }

  CallMaker maker(3);
  double warm = 0.0;
  for (int workbook = 0; workbook < kWorkbooks; ++workbook) {
    CallLinked({"KalvorWorkBookClose_", {"Book"}});
    for (const Call& call : PopulatingCalls()) CallLinked(call);
    for (int i = 0; i < kCallsInEach; ++i) CallLinked(maker.OneOf(i == 0 ? slow : quick));
    messages.texts.clear();
    if (workbook == kWarmUp) warm = ResidentMegabytes();
  }
  RecordProperty("resident_megabytes", std::to_string(ResidentMegabytes()));
  EXPECT_LT(ResidentMegabytes(), warm + 0.5);
  EXPECT_LT(ResidentMegabytes(), 20.0);
}

}  // namespace
}  // namespace kalvor

#endif
