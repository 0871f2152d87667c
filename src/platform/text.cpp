/*
 * Converts between UTF-8 and UTF-16 and compares text with case folded for A to Z alone. ToUtf8
 * joins surrogate pairs into codes for AppendUtf8; ToUtf16 takes codes off with TakeUtf8 and
 * splits the large ones again. A UTF-8 sequence cut short yields a replacement character rather
 * than an error.
 */
#include "platform/text.h"

#include <algorithm>

namespace kalvor {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Without the cast, bytes of 0x80 and up would be negative where char is signed, and Trim would
// cut into UTF-8 letters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & 0xFC00) == kind; }

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPairedCode ? 2 : 3;
  // U+20AC has two trailing bytes: the lead is 0xE0 | 0x2, and the others carry six bits each,
  // giving E2 82 AC.
  text += static_cast<char>(kLeadMarks[trailing] | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// Takes the first character off a text that is not empty.
char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0xC0) return lead < 0x80 ? lead : kReplacement;
  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The shift binds first: one, two or three trailing bytes leave 5, 4 or 3 bits of the lead.
  char32_t code = lead & 0x3F >> trailing;
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks the sequence stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= kLastCode ? code : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string ToUtf8(std::u16string_view text) {
  std::string narrow;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsSurrogate(code, kHighSurrogate) && i + 1 < text.size() && IsSurrogate(text[i + 1], kLowSurrogate)) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment skips the low half.
      code = kFirstPairedCode + ((code - kHighSurrogate) << 10) + (text[++i] - kLowSurrogate);
    }
    AppendUtf8(narrow, code);
  }
  return narrow;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string wide;
  // Enough for any input, as the result never has more units than the text has bytes: a surrogate
  // pair comes from four.
  wide.reserve(text.size());
  while (!text.empty()) {
    const char32_t code = TakeUtf8(text);
    if (code < kFirstPairedCode) {
      wide += static_cast<char16_t>(code);
    } else {
      wide += static_cast<char16_t>(kHighSurrogate + ((code - kFirstPairedCode) >> 10));
      wide += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
    }
  }
  return wide;
}

}  // namespace kalvor
