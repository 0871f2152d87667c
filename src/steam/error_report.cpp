/*
 * Turns a failure code from the steam engine into an exception that names the running routine and
 * the inputs at fault. `ReportSteamError` returns at once for a value that is no failure code, so
 * callers may hand it a plain result. Otherwise `Details` picks the text for the rounded code, a
 * ruler goes in front, and `ESimError` is thrown.
 */
#include "steam/error_report.h"

#include "foundation/error.h"
#include "steam/data/property_names.h"
#include "steam/engine/conventions.h"

namespace kalvor::steam {
namespace {

std::string_view NameOf(const SteamInput& input) { return SteamPropertyName[static_cast<std::size_t>(input.code)]; }
std::string_view UnitOf(const SteamInput& input) { return SteamPropertyUnit[static_cast<std::size_t>(input.code)]; }

std::string OutOfBounds(const SteamInput& input) {
  return Format("%s out of bounds. Value found = %10.4f  %s.", NameOf(input), input.value, UnitOf(input));
}

std::string ValueLine(std::string_view label, const SteamInput& input) {
  return Format("%s = %10.4f %s.", label, input.value, UnitOf(input));
}

/// What went wrong. The code stays a double: a result far outside a routine's range may fit no integer.
std::vector<std::string> Details(double code, std::span<const SteamInput> inputs) {
  if (code == kLiquidExpected || code == kVapourExpected) {
    std::vector<std::string> lines{code == kLiquidExpected
                                       ? "Phase error: liquid phase expected but vapour phase found."
                                       : "Phase error: vapour phase expected but liquid phase found."};
    // At most two inputs are listed, so of (p, t, x) the quality is left out; the minimum keeps
    // `first` within a shorter list.
    for (const SteamInput& input : inputs.first(std::min<std::size_t>(inputs.size(), 2))) {
      lines.push_back(ValueLine(NameOf(input), input));
    }
    return lines;
  }
  if (inputs.empty()) return {};
  if (code == kPressureOutOfRange) return {OutOfBounds(inputs[0])};
  if (code == kTemperatureOutOfRange) {
    // The temperature is looked up by its code because it may stand second, as in (p, t). Without
    // one, as in (p, h), the first input is named.
    const auto temperature = std::ranges::find(inputs, SteamPropertyCode::Temperature, &SteamInput::code);
    return {OutOfBounds(temperature != inputs.end() ? *temperature : inputs[0])};
  }
  if (code == kSupercriticalPressure) {
    return {ValueLine("Supercritical pressure not allowed. Pressure found", inputs[0])};
  }
  if (code == kSupercriticalTemperature) {
    return {ValueLine("Supercritical temperature not allowed. Temperature", inputs[0])};
  }
  return {};
}

}  // namespace

void ReportSteamError(double code, std::initializer_list<SteamInput> inputs) {
  if (!IsFailureCode(code)) return;
  // Rounding comes first because `Details` compares the code for exact equality.
  std::vector<std::string> lines = Details(std::round(code), inputs);
  lines.insert(lines.begin(), std::string(78, '-'));
  throw ESimError(Format("ERROR FOUND IN STEAM LIBRARY ROUTINE: %s", CurrentRoutineName()), lines);
}

}  // namespace kalvor::steam
