#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 inside the library and UTF-16 at its boundary. Only the letters A to Z have a case, so that no
// comparison depends on the host's locale.
namespace kalvor {

/// The text without the blanks and control characters at its ends.
std::string_view Trim(std::string_view text);

std::string UpperCase(std::string_view text);

/// Trimmed and in upper case: the form in which names and keywords are stored.
inline std::string NormalName(std::string_view text) { return UpperCase(Trim(text)); }

/// Equality without regard to case.
bool SameText(std::string_view a, std::string_view b);

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

}  // namespace kalvor
