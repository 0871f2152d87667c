// Passes texts to the exports and takes texts from them, as Excel does for a formula.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "kalvor/variant.h"

namespace sheet {

#ifdef _WIN32
extern "C" void __stdcall FreeOleString(char16_t* text) asm("_SysFreeString@4");
#endif

/// An ASCII text to pass to an export: `HGas_(Text("Air"), 1, 20)`.
class Text {
 public:
  explicit Text(std::string_view text) : units_(kCountUnits, u'\0') {
    const auto bytes = static_cast<uint32_t>(text.size() * sizeof(char16_t));
    std::memcpy(units_.data(), &bytes, sizeof bytes);
    for (const char letter : text) units_ += static_cast<char16_t>(letter);
  }

  operator KalvorVariant() const {
    return {KALVOR_TEXT, {}, {.text = const_cast<char16_t*>(units_.c_str() + kCountUnits)}};
  }

 private:
  /// The byte count stands in front of the text.
  static constexpr size_t kCountUnits = sizeof(uint32_t) / sizeof(char16_t);
  std::u16string units_;
};

/// A text travels as a variant, a number as it is.
template <class Value>
auto Passed(const Value& value) {
  if constexpr (std::is_convertible_v<Value, std::string_view>) {
    return Text(value);
  } else {
    return value;
  }
}

/// What a cell shows for the result of an export, which is freed.
inline std::string Shown(KalvorVariant result) {
  if (result.type == KALVOR_INTEGER) return std::to_string(result.value.integer);
  std::string text;
  if (result.type != KALVOR_TEXT || result.value.text == nullptr) return text;
  for (const char16_t unit : std::u16string_view(result.value.text)) text += static_cast<char>(unit);
#ifdef _WIN32
  FreeOleString(result.value.text);
#else
  KalvorVariantClear(&result);
#endif
  return text;
}

/// Calls an export that has a variant result. An argument is a number, a text, or a function that gives one of these.
template <class Export, class... Arguments>
std::string Call(Export function, const Arguments&... arguments) {
  const auto evaluated = []<class Argument>(const Argument& argument) {
    if constexpr (std::is_invocable_v<Argument>) {
      return argument();
    } else {
      return argument;
    }
  };
  KalvorVariant result{};
  function(&result, Passed(evaluated(arguments))...);
  return Shown(result);
}

}  // namespace sheet
