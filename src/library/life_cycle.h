#pragma once

namespace kalvor {

/// Sets every folder up, unless that has been done. When a step raises, the library is left stopped.
void StartLibrary();

/// Releases everything, in the reverse order. The library can then be started again.
void StopLibrary();

}  // namespace kalvor
