#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

/// The separator that the routines below write and read. It is the library's own: the host's locale has no part in it.
inline char DecimalSeparator = '.';

/// One value for `Format`.
struct FormatArgument {
  enum class Kind : uint8_t { Integer, Real, Text };

  FormatArgument(std::integral auto value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  FormatArgument(double value) : kind(Kind::Real), real(value) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& value) : kind(Kind::Text), text(value) {}

  Kind kind;
  int64_t integer = 0;
  double real = 0.0;
  std::string_view text;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the fields %[-][width][.decimals]letter of a format: d is an integer, f a fixed-point number with two decimals
/// unless stated, s a text, and %% a per-cent sign. Raises when a field has no argument of its kind, so a user's text
/// goes into an argument, never into the format.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

/// The shortest text of a number rounded to 15 digits: "0.007", "1000", "1E38".
std::string FloatToStr(double value);

/// The finite number that the whole text spells, blanks around it apart.
std::optional<double> ParseFloat(std::string_view text);

}  // namespace kalvor
