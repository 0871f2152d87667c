#pragma once

#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "platform/floating_point.h"
#include "platform/variant.h"

// An error in this library takes the user's unsaved workbook down with it, so every export goes through `Guarded`.
namespace kalvor {

/// The error result of the exports that have no code to report.
inline constexpr double kErrorResult = -9999.0;

// Filled by library/, which alone knows the order of start-up.
extern bool LibraryStarted;
extern void (*const StartOnFirstUse)();

/// The real arguments of an export.
using Numbers = std::initializer_list<double>;

namespace guard {

inline bool AllFinite(Numbers numbers) {
  for (const double number : numbers) {
    if (!std::isfinite(number)) return false;
  }
  return true;
}

inline KalvorVariant AsVariant(std::string_view text) { return MakeVariant(text); }
inline KalvorVariant AsVariant(const KalvorVariant& variant) { return variant; }

template <class Result, class OnError>
Result ErrorResult(const OnError& onError) noexcept {
  try {
    if constexpr (std::is_invocable_v<const OnError&>) {
      return onError();
    } else {
      return static_cast<Result>(onError);
    }
  } catch (...) {
    return Result();
  }
}

/// Out of line, so that the compiler can move no arithmetic out of the caller's floating-point scope.
template <class Body, class OnError, class Result = std::invoke_result_t<const Body&>>
[[gnu::noinline]] Result Run(Numbers arguments, const Body& body, const OnError& onError) noexcept {
  try {
    if (!LibraryStarted) StartOnFirstUse();
    if (AllFinite(arguments)) {
      if constexpr (std::is_floating_point_v<Result>) {
        const double result = body();
        // 32-bit code returns a double in the x87 unit, where a subnormal one would raise a flag in the host.
        if (std::isfinite(result)) return std::isnormal(result) ? result : 0.0;
      } else {
        return body();
      }
    }
  } catch (...) {
    // Whatever went wrong, the host gets the export's error result.
  }
  return ErrorResult<Result>(onError);
}

}  // namespace guard

/// Runs the body of an export, with the library started and floating-point traps off. When an argument or the result is
/// not finite, or the body raises, the result is `onError`: a value, or a function that is then called for one.
template <class OnError, class Body>
auto Guarded(const OnError& onError, Numbers arguments, const Body& body) noexcept {
  const FloatingPointScope floatingPoint;
  return guard::Run(arguments, body, onError);
}

/// For an export that has no result and reports no failure.
template <class Body>
void Guarded(Numbers arguments, const Body& body) noexcept {
  const auto ignore = [] {};
  Guarded(ignore, arguments, body);
}

/// For an export with a variant result; `body` and `onError` each return a text, or a variant made by `MakeVariant`.
template <class OnError, class Body>
KalvorVariant* GuardedVariant(KalvorVariant* result, const OnError& onError, Numbers arguments,
                              const Body& body) noexcept {
  const auto errorVariant = [&onError] { return guard::AsVariant(onError()); };
  if (result != nullptr) *result = Guarded(errorVariant, arguments, [&body] { return guard::AsVariant(body()); });
  return result;
}

}  // namespace kalvor
