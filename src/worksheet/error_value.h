#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kalvor/variant.h"

// How a worksheet function tells its caller what was wrong with the arguments.
namespace kalvor {

enum class ErrorCode : int32_t {
  None = 0,
  UnitNotText = -9991,
  UnknownUnit = -9992,
  NotText = -9993,
  UnknownKeyword = -9994,
  FuelNotFound = -9995,
  OxidantNotFound = -9996,
  CompositionNotFound = -9997,
  IdenticalNames = -9998,
  NegativeAmount = -9999,
  // Below the others, so that a cell's test for a failure, below -9990, takes these too.
  CompoundNotHeld = -10001,
  AmountNotFinite = -10002,
  SignInName = -10003,
  NameTaken = -10004,
  FactorOutOfRange = -10005,
  AirDataOutOfRange = -10006,
};

/// Stays until the next function sets it; a name resolution and a keyword match reset it. The models set none.
inline ErrorCode LastErrorCode = ErrorCode::None;

/// The keyword of the last failed name resolution, and the step text of the equipment function in progress.
inline std::string ErrorName;

/// Whether the pure-compound feed shows its failures in a message box.
inline bool ErrorMessageSwitch = true;

/// The error result of the functions that work on named compositions: the last error code, or -9999 without one.
double ErrorValue();

/// Sets the code and raises.
[[noreturn]] void FailWith(ErrorCode code, std::string_view message);

/// A keyword, in upper case, with what it stands for.
template <class Meaning>
struct Keyword {
  std::string_view text;
  Meaning meaning;
};

/// Resets the error code and gives the argument trimmed and in upper case. Fails with `NotText` for a number.
std::string KeywordText(const KalvorVariant& keyword);

/// The entry of a table of `Keyword`s that the argument names. Fails with `NotText` or `UnknownKeyword`.
template <class Table>
const auto& MatchKeyword(const KalvorVariant& keyword, const Table& table) {
  const std::string text = KeywordText(keyword);
  for (const auto& entry : table) {
    if (entry.text == text) return entry;
  }
  FailWith(ErrorCode::UnknownKeyword, "Name not found in list.");
}

}  // namespace kalvor
