/*
 * Builds the text of an error while it is being constructed, when the routines that led to it are
 * still on the pile. The lines hold the title with the current routine, then the details, then the
 * error path. The range checks raise such errors with the value and its bounds as details.
 */
#include "foundation/error.h"

#include "platform/text.h"

namespace kalvor {
KALVOR_UNIT("SIMUTILS");

namespace {

template <class Details>
std::vector<std::string> Report(std::string_view title, const Details& details) {
  std::vector<std::string> lines;
  lines.push_back(Format("\r\nESimException raised in routine: %s\r\n\r\n%s", CurrentRoutineName(), title));
  for (const std::string_view detail : details) {
    // Only the placeholder is dropped; an empty detail stays as a blank line.
    if (!SameText(detail, kNoLine)) lines.emplace_back(detail);
  }
  lines.push_back(std::string("\r\n\r\nError path:\r\n").append(35, '-'));
  // Runs from the innermost routine down to level 0, the outermost.
  for (int level = IPile; level >= 0; --level) {
    const auto& [routine, unit] = RoutineAt(level);
    lines.push_back(std::string(routine).append("    (").append(unit).append(" )"));
  }
  return lines;
}

}  // namespace

ESimGeneric::ESimGeneric(std::string_view title, std::initializer_list<std::string_view> details)
    : std::runtime_error(std::string(title)), lines_(Report(title, details)) {}

ESimGeneric::ESimGeneric(std::string_view title, std::span<const std::string> details)
    : std::runtime_error(std::string(title)), lines_(Report(title, details)) {}

void ListToLines(std::span<std::string> lines, std::span<const std::string> list) {
  // With five lines and a list of two, the last three read "EMPTY". Entries beyond the last line
  // are dropped.
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = i < list.size() ? std::string_view(list[i]) : kNoLine;
}

void RaiseIntRange(std::string_view name, int value, int lower, int upper) {
  // Enters the name of the inline check, so that the report shows the routine the caller used.
  KALVOR_ROUTINE("GeneralIntRangeCheck");
  throw ESimError("INTEGER RANGE CHECK", {name, Format("Value = %12d ", value),
                                          Format("Lower Bound = %12d. Upper Bound = %12d .", lower, upper), "", ""});
}

void GeneralRangeCheck(std::string_view name, double value, double lower, double upper) {
  // Asked this way round, a NaN fails the test and raises; asking whether the value lies outside
  // would let it pass. The routine is entered only after this, so a value in range costs nothing
  // more.
  if (lower <= value && value <= upper) return;
  KALVOR_ROUTINE("GeneralRangeCheck");
  throw ESimError("REAL VARIABLE RANGE CHECK",
                  {name, Format("Value = %20.6f ", value),
                   Format("Lower Bound = %20.6f. Upper Bound = %20.6f .", lower, upper), "", ""});
}

}  // namespace kalvor
