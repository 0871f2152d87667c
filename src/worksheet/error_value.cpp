/*
 * Keeps the last error code in one shared variable and turns it into a worksheet function's
 * numeric result.
 */
#include "worksheet/error_value.h"

#include "foundation/error.h"
#include "kalvor/kalvor.h"
#include "platform/text.h"
#include "worksheet/export_guard.h"

namespace kalvor {

double ErrorValue() { return LastErrorCode == ErrorCode::None ? kErrorResult : static_cast<int32_t>(LastErrorCode); }

void FailWith(ErrorCode code, std::string_view message) {
  // Set before the throw, since `Guarded` drops the exception and `ErrorValue` then has only this
  // code to report.
  LastErrorCode = code;
  throw ESimError(message);
}

std::string KeywordText(const KalvorVariant& keyword) {
  LastErrorCode = ErrorCode::None;
  if (!HoldsText(keyword)) FailWith(ErrorCode::NotText, "InvalidDataType");
  return NormalName(TextOf(keyword));
}

}  // namespace kalvor

using namespace kalvor;

void KALVOR_CALL EnableErrorMessage(KalvorFlag8 Enable) {
  Guarded({}, [=] { ErrorMessageSwitch = static_cast<uint8_t>(Enable) != 0; });
}
