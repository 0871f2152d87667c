/*
 * Reads text and numbers out of variants and makes variants for results. TextOf and NumberOf go
 * through Convert, which follows references with Resolve, opens a cell range if there is one, and
 * passes the plain value to ToText or ToNumber. The two share StoredNumber for numeric types, and
 * ToNumber falls back on parsing the text.
 */
#include "platform/variant.h"

#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include "platform/back_end.h"
#include "platform/format.h"
#include "platform/text.h"

namespace kalvor {
namespace {

static_assert(sizeof(KalvorVariant) == 16);

// Currency is an integer count of ten-thousandths: 12345 stands for 1.2345.
constexpr double kCurrencyScale = 10000.0;

/// A value with the references to it followed.
struct Value {
  VariantType type;
  const void* address;
};

[[noreturn]] void RefuseConversion() { throw std::invalid_argument("Invalid variant type conversion"); }

template <class T>
T Read(const void* address) {
  // Copying the bytes asks nothing of the address's alignment.
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

/// A reference to nowhere counts as null.
Value FollowReference(const KalvorVariant& variant) {
  if ((variant.type & kByReference) == 0) return {TypeOf(variant), &variant.value};
  if (variant.value.object == nullptr) return {VariantType::Null, &variant.value};
  return {static_cast<VariantType>(variant.type & ~kByReference), variant.value.object};
}

/// OLE Automation lets a variant refer to another variant, but that one not to a third.
Value Resolve(const KalvorVariant& variant) {
  const Value value = FollowReference(variant);
  // Only a reference to a variant is followed a second time; a value still marked Variant after
  // that has no conversion and is refused.
  const bool nested = value.type == VariantType::Variant && (variant.type & kByReference) != 0;
  return nested ? FollowReference(*static_cast<const KalvorVariant*>(value.address)) : value;
}

std::optional<double> StoredNumber(const Value& value) {
  switch (value.type) {
    case VariantType::Int8: return Read<int8_t>(value.address);
    case VariantType::Byte: return Read<uint8_t>(value.address);
    case VariantType::Int16: return Read<int16_t>(value.address);
    case VariantType::UInt16: return Read<uint16_t>(value.address);
    case VariantType::Int32: return Read<int32_t>(value.address);
    case VariantType::UInt32: return Read<uint32_t>(value.address);
    case VariantType::Int64: return static_cast<double>(Read<int64_t>(value.address));
    case VariantType::Currency: return static_cast<double>(Read<int64_t>(value.address)) / kCurrencyScale;
    case VariantType::Single: return Read<float>(value.address);
    case VariantType::Double:
    case VariantType::Date: return Read<double>(value.address);
    // OLE Automation stores true as a 16-bit -1; any other nonzero value counts as true as well.
    case VariantType::Boolean: return Read<int16_t>(value.address) != 0 ? -1.0 : 0.0;
    default: return std::nullopt;
  }
}

std::string OleText(const char16_t* text) {
  if (text == nullptr) return {};
  // The length in bytes lies in the four bytes before the text, so zeros inside the text are kept.
  const auto bytes = Read<uint32_t>(reinterpret_cast<const char*>(text) - sizeof(uint32_t));
  return ToUtf8({text, bytes / sizeof(char16_t)});
}

std::string ToText(const Value& value) {
  switch (value.type) {
    case VariantType::Empty: return {};
    case VariantType::OleString: return OleText(Read<const char16_t*>(value.address));
    case VariantType::Boolean: return Read<int16_t>(value.address) != 0 ? "True" : "False";
    case VariantType::String: {
      const auto* text = Read<const char*>(value.address);
      return text != nullptr ? text : "";
    }
    default: break;
  }
  // Null, errors and objects have no number either, so they are refused here.
  const auto number = StoredNumber(value);
  if (!number) RefuseConversion();
  return FloatToStr(*number);
}

double ToNumber(const Value& value) {
  if (value.type == VariantType::Empty) return 0.0;
  auto number = StoredNumber(value);
  // ToText raises for a type that is neither number nor text. An empty text does not parse and is
  // refused, while an empty variant gave 0 above.
  if (!number) number = ParseFloat(ToText(value));
  if (!number) RefuseConversion();
  return *number;
}

/// Converts the variant's own value or, for a cell range, that of its cell.
template <class Result>
Result Convert(const KalvorVariant& variant, Result (&convert)(const Value&)) {
  const Value value = Resolve(variant);
  if (value.type != VariantType::Dispatch) return convert(value);
  void* range = Read<void*>(value.address);
  if (range == nullptr) RefuseConversion();
  // Holds the cell's value until the conversion is done; the result owns its data, so it may
  // outlive the cell. A range found inside the cell is not opened but refused.
  const back_end::CellValue cell(range);
  return convert(Resolve(cell.Get()));
}

}  // namespace

// Does not open a range, which counts as text even if its cell holds a number.
bool HoldsText(const KalvorVariant& variant) {
  const VariantType type = Resolve(variant).type;
  return type == VariantType::OleString || type == VariantType::String || type == VariantType::Dispatch;
}

std::string TextOf(const KalvorVariant& variant) { return Convert(variant, ToText); }

double NumberOf(const KalvorVariant& variant) { return Convert(variant, ToNumber); }

KalvorVariant MakeVariant(std::string_view text) {
  char16_t* copy = back_end::AllocateText(ToUtf16(text));
  if (copy == nullptr) throw std::bad_alloc();
  return {KALVOR_TEXT, {}, {.text = copy}};
}

KalvorVariant MakeVariant(double number) { return {KALVOR_NUMBER, {}, {.number = number}}; }

}  // namespace kalvor
