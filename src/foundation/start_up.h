#pragma once

namespace kalvor {

/// One step of the library's start-up with the step that undoes it, if it needs one.
struct LifeCycleStep {
  void (*start)();
  void (*stop)() = nullptr;
};

void StartFoundation();
void StopFoundation();

}  // namespace kalvor
