#pragma once

#include <initializer_list>

#include "steam/property_code.h"

namespace kalvor::steam {

/// One input of a checked routine.
struct SteamInput {
  SteamPropertyCode code;
  double value;
  /// False for an argument that the state does not depend on, such as the temperature of wet steam.
  bool inUse = true;
};

/// Raises the error of an engine's failure code, in the name of the running routine; returns for a value that is no
/// failure code. The inputs are in the order of the routine's arguments.
void ReportSteamError(double code, std::initializer_list<SteamInput> inputs);

}  // namespace kalvor::steam
