#include "foundation/output_writer.h"

#include "foundation/error.h"

namespace kalvor {
KALVOR_UNIT("OUTWIN");

void WriteLine(std::string_view /*format*/, std::initializer_list<FormatArgument> /*arguments*/, int /*linesBefore*/,
               int /*linesAfter*/, int /*fontSize*/, std::string_view /*style*/) {
  KALVOR_ROUTINE("WriteLine");
  throw ESimError("ERROR IN WRITELINE PROCEDURE", {"WinOut window not assigned."});
}

}  // namespace kalvor
