#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kalvor/variant.h"

namespace kalvor {

/// The type codes of OLE Automation, and `String` for a zero-terminated 8-bit text.
enum class VariantType : uint16_t {
  Empty = 0,
  Null = 1,
  Int16 = 2,
  Int32 = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  OleString = 8,
  Dispatch = 9,
  Error = 10,
  Boolean = 11,
  Variant = 12,
  Int8 = 16,
  Byte = 17,
  UInt16 = 18,
  UInt32 = 19,
  Int64 = 20,
  String = 256,
};

/// Added to a type code when the variant holds the address of its value.
inline constexpr uint16_t kByReference = 0x4000;

/// The type code as it stands, flags included.
inline VariantType TypeOf(const KalvorVariant& variant) { return VariantType{variant.type}; }

/// Whether the variant is a text or a cell range, directly or by reference.
bool HoldsText(const KalvorVariant& variant);

/// The text of a text, a number or a cell; an empty variant gives the empty text. Raises for any other value.
std::string TextOf(const KalvorVariant& variant);

/// The number that a number, a text or a cell stands for; an empty variant gives 0. Raises for any other value.
double NumberOf(const KalvorVariant& variant);

/// A result of an export. The text is allocated for the caller, who frees it.
KalvorVariant MakeVariant(std::string_view text);
KalvorVariant MakeVariant(double number);

}  // namespace kalvor
