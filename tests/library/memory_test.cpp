// The sanitizers hold freed memory back, and find leaks their own way.
#ifndef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "library/life_cycle.h"
#include "tests/support/call_maker.h"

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
  constexpr size_t kCallsInEach = 1000;
  constexpr int kWarmUp = 50;
  const std::vector<Call> populating = PopulatingCalls();
  const std::vector<Call> mixed = TranscriptCalls();
  StopLibrary();

  CallMaker maker(3);
  double warm = 0.0;
  for (int workbook = 0; workbook < kWorkbooks; ++workbook) {
    for (const Call& call : populating) CallLinked(call);
    for (size_t i = 0; i < kCallsInEach; ++i)
      CallLinked(mixed[populating.size() + maker.Below(mixed.size() - populating.size())]);
    CallLinked({"KalvorWorkBookClose_", {"Book"}});
    if (workbook == kWarmUp) warm = ResidentMegabytes();
  }
  EXPECT_LT(ResidentMegabytes(), warm + 0.5);
  EXPECT_LT(ResidentMegabytes(), 20.0);
}

}  // namespace
}  // namespace kalvor

#endif
