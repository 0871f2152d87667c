/*
 * Serves where no window can be shown: messages go to standard error, and a modal form raises.
 * Texts are allocated with their length in front, and a cell range is simply the address of a
 * variant.
 */
#include "platform/back_end.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kalvor::back_end {

void ShowMessageBox(std::string_view /*caption*/, std::string_view text, MessageKind /*kind*/) {
  std::string line = "Kalvor: ";
  for (const char c : text) line += c == '\r' || c == '\n' ? ' ' : c;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void ShowModalForm(Form& /*form*/) { throw std::runtime_error("No window can be shown"); }

char16_t* AllocateText(std::u16string_view text) {
  const auto bytes = static_cast<uint32_t>(text.size() * sizeof(char16_t));
  // The block holds the length in bytes, the text and a zero: "AB" takes 4 + 4 + 2 bytes. The
  // caller gets the address after the length, so freeing must start 4 bytes earlier.
  auto* block = static_cast<char*>(std::malloc(sizeof bytes + bytes + sizeof(char16_t)));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  auto* copy = reinterpret_cast<char16_t*>(block + sizeof bytes);
  copy[text.copy(copy, text.size())] = u'\0';
  return copy;
}

CellValue::CellValue(void* range) : value_(*static_cast<const KalvorVariant*>(range)) {}

// The text, if there is one, stays the cell's.
CellValue::~CellValue() { value_.type = KALVOR_EMPTY; }

}  // namespace kalvor::back_end
