#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "kalvor/variant.h"
#include "platform/variant.h"

namespace kalvor {

/// Frees the text of a variant as the host would.
void ClearVariant(KalvorVariant& variant);

/// A variant of any type code around the bytes of a value.
template <class T>
KalvorVariant RawVariant(uint16_t type, T value) {
  KalvorVariant variant{type, {}, {.number = 0.0}};
  std::memcpy(&variant.value, &value, sizeof value);
  return variant;
}

/// A text or a number to pass to an export: `HGas_(Arg("Air"), 1, 20)`.
class Arg {
 public:
  explicit Arg(std::string_view text) : variant_(MakeVariant(text)) {}
  explicit Arg(double number) : variant_(MakeVariant(number)) {}
  Arg(const Arg&) = delete;
  Arg& operator=(const Arg&) = delete;
  ~Arg() { ClearVariant(variant_); }

  operator KalvorVariant() const { return variant_; }

 private:
  KalvorVariant variant_;
};

/// A cell range that holds a value, as Excel passes it. The value must outlive it.
class CellRange {
 public:
  explicit CellRange(KalvorVariant value);
  CellRange(const CellRange&) = delete;
  CellRange& operator=(const CellRange&) = delete;

  operator KalvorVariant() const;

 private:
  /// On Windows this object is the range's dispatch interface, which begins with its table of methods.
  [[maybe_unused]] const void* methods_ = nullptr;
  KalvorVariant value_;
};

/// Calls an export that has a variant result, and returns that as text.
template <class Export, class... Arguments>
std::string TextResult(Export function, const Arguments&... arguments) {
  KalvorVariant result{};
  function(&result, arguments...);
  const std::string text = TextOf(result);
  ClearVariant(result);
  return text;
}

}  // namespace kalvor
