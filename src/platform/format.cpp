/*
 * Turns numbers into text and back without the host's locale. FormatList walks the format, lets
 * TakeField cut a field off the front, has Render make text of the next argument, and pads it to
 * the width. Digits writes the real numbers and puts in DecimalSeparator; ParseFloat swaps it back
 * before reading.
 */
#include "platform/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/text.h"

namespace kalvor {
namespace {

constexpr int kGeneralDigits = 15;
constexpr int kDefaultDecimals = 2;
// Bounds the text for the buffer in Digits: a sign, 18 digits before the point, the point and 18
// decimals make 38 characters.
constexpr int kMostDecimals = 18;
/// From here on fixed-point notation would only show digits that a double does not have.
constexpr double kLargestFixed = 1e18;

struct Field {
  bool leftAligned = false;
  int width = 0;
  int decimals = kDefaultDecimals;
  char letter = '\0';
};

bool TakeChar(std::string_view& text, char c) {
  const bool found = text.starts_with(c);
  if (found) text.remove_prefix(1);
  return found;
}

// Without digits the count is 0. One above 255 does not fit the byte: its digits are taken off,
// but the count stays 0.
int TakeCount(std::string_view& text) {
  uint8_t count = 0;
  text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), count).ptr - text.data());
  return count;
}

/// Takes what follows a per-cent sign off the format.
Field TakeField(std::string_view& format) {
  // For "-8.3f" this gives left-aligned, width 8, 3 decimals and the letter f.
  Field field;
  field.leftAligned = TakeChar(format, '-');
  field.width = TakeCount(format);
  if (TakeChar(format, '.')) field.decimals = std::min(TakeCount(format), kMostDecimals);
  if (!format.empty()) field.letter = format.front();
  TakeChar(format, field.letter);
  return field;
}

std::string Digits(double value, std::chars_format style, int precision) {
  std::array<char, 48> buffer{};
  std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, style, precision).ptr);
  // A value that rounds to zero loses its sign: -0.001 with two decimals gives "0.00", not
  // "-0.00".
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  std::replace(text.begin(), text.end(), '.', DecimalSeparator);
  return text;
}

std::string Fixed(double value, int decimals) {
  return std::abs(value) < kLargestFixed ? Digits(value, std::chars_format::fixed, decimals) : FloatToStr(value);
}

std::optional<std::string> Render(const Field& field, const FormatArgument& argument) {
  using Kind = FormatArgument::Kind;
  if (field.letter == 'd' && argument.kind == Kind::Integer) return std::to_string(argument.integer);
  if (field.letter == 'f' && argument.kind == Kind::Integer) return Fixed(double(argument.integer), field.decimals);
  if (field.letter == 'f' && argument.kind == Kind::Real) return Fixed(argument.real, field.decimals);
  if (field.letter == 's' && argument.kind == Kind::Text) return std::string(argument.text);
  return std::nullopt;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  const FormatArgument* next = arguments.begin();
  for (std::string_view rest = format; !rest.empty();) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c != '%' || TakeChar(rest, '%')) {
      result += c;
      continue;
    }
    const Field field = TakeField(rest);
    // Arguments are used up in order, one for a field; those left over at the end are ignored.
    const auto text = next != arguments.end() ? Render(field, *next++) : std::nullopt;
    if (!text) throw std::invalid_argument("Format '" + std::string(format) + "' does not fit its arguments");
    // Taking the larger size first keeps the unsigned subtraction from wrapping when the text is
    // wider than the field.
    const std::string padding(std::max<size_t>(field.width, text->size()) - text->size(), ' ');
    result += field.leftAligned ? *text + padding : padding + *text;
  }
  return result;
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0.0 ? "INF" : "-INF";
  std::string text = Digits(value, std::chars_format::general, kGeneralDigits);
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // The exponent comes with a sign and at least two digits: "1e-07" becomes "1E-7" and "1e+15"
  // becomes "1E15".
  const std::string exponent = text.substr(text.find_first_not_of('0', e + 2));
  return text.substr(0, e).append(text[e + 1] == '-' ? "E-" : "E").append(exponent);
}

std::optional<double> ParseFloat(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so the plus goes first; "+-5" would then pass as -5 and
  // is refused here.
  if (TakeChar(text, '+') && text.starts_with('-')) return std::nullopt;
  std::string digits(text);
  std::replace(digits.begin(), digits.end(), DecimalSeparator, '.');
  double value = 0.0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Refuses empty text, trailing characters, overflow, and the words for infinity and NaN that
  // from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace kalvor
