/*
 * Starts and stops the whole library from one table of steps. `StartLibrary` walks it forwards and
 * `StopLibrary` backwards, and both share the count of steps begun, so only those begun are
 * undone. A static object made at the first start stops the library at unload.
 */
#include "library/life_cycle.h"

#include <array>

#include "compounds/start_up.h"
#include "flowsheet/flowsheet.h"
#include "foundation/start_up.h"
#include "fuels/start_up.h"
#include "mixtures/start_up.h"
#include "refrigerants/lithium_bromide.h"
#include "refrigerants/start_up.h"
#include "worksheet/export_guard.h"
#include "worksheet/materials.h"
#include "worksheet/pure_fluids.h"
#include "worksheet/standard_lists.h"
#include "worksheet/start_up.h"
#include "worksheet/workbook.h"

namespace kalvor {
namespace {

// clang-format off
constexpr auto kSteps = std::to_array<LifeCycleStep>({
    {StartFoundation, StopFoundation},
    {StartCompounds, StopCompounds},
    {StartRefrigerants, StopRefrigerants},
    {StartMixtures, StopMixtures},
    {[] { StartUnit("KXLPureCompoundsLibrary", StartPureFluids); }},
    {StartFuels, StopFuels},
    {[] { StartUnit("KXLExcelBasicsLibrary", StartWorkbooks); }, StopWorkbooks},
    {StartMaterials, StopMaterials},
    {StartAbsorptionSolution, StopAbsorptionSolution},
    {[] { StartUnit("KXLCompositionsLibrary", StartStandardLists); }, StopStandardLists},
    {StartFlowsheet},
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
  // The count rises before the step runs, so a step that raises is stopped as well: when the
  // fourth raises, the fourth is stopped first, then the third, second and first. A stop must
  // therefore cope with a start that was cut short.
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
    // The count falls before the call, so no step is stopped twice. A step without a stop is
    // merely counted off.
    if (const auto stop = kSteps[--StepsBegun].stop) stop();
  }
}

}  // namespace kalvor
