#include "library/life_cycle.h"

#include <array>

#include "compounds/start_up.h"
#include "foundation/start_up.h"
#include "mixtures/start_up.h"
#include "worksheet/export_guard.h"
#include "worksheet/recalculation.h"

namespace kalvor {
namespace {

// clang-format off
constexpr auto kSteps = std::to_array<LifeCycleStep>({
    {StartFoundation, StopFoundation},
    {StartCompounds, StopCompounds},
    {StartMixtures, StopMixtures},
    {ResetToggle},
});
// clang-format on

size_t StepsBegun = 0;

struct StopAtUnload {
  ~StopAtUnload() { StopLibrary(); }
};

}  // namespace

bool LibraryStarted = false;
void (*const StartOnFirstUse)() = StartLibrary;

void StartLibrary() {
  if (LibraryStarted) return;
  // Made after every static object of the library, and so destroyed while they all still exist.
  static const StopAtUnload stopAtUnload;
  try {
    while (StepsBegun < kSteps.size()) kSteps[StepsBegun++].start();
  } catch (...) {
    StopLibrary();
    throw;
  }
  LibraryStarted = true;
}

void StopLibrary() {
  LibraryStarted = false;
  while (StepsBegun > 0) {
    if (const auto stop = kSteps[--StepsBegun].stop) stop();
  }
}

}  // namespace kalvor
