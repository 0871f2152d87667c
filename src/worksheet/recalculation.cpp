// Excel recalculates a cell when a value that it depends on has changed. The toggle is such a value.
#include "worksheet/recalculation.h"

#include "kalvor/kalvor.h"
#include "worksheet/export_guard.h"

namespace kalvor {
namespace {

double ToggleValue = 1.0;

}  // namespace

void ResetToggle() { ToggleValue = 1.0; }

double FlipToggle() { return ToggleValue = -ToggleValue; }

}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL Toggle() { return Guarded(kErrorResult, {}, FlipToggle); }

void KALVOR_CALL SetToggleVar(double Value) {
  Guarded({Value}, [=] { ToggleValue = Value; });
}
