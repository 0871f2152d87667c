/*
 * Appends values at the end of one byte buffer and reads them from the front through a separate
 * position. Reading removes nothing, and no type or size is stored, so the reader must ask for the
 * same sizes in the same order.
 */
#include "foundation/block_stream.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/error.h"

namespace kalvor {
namespace {

constexpr int kLargestValue = 64000;

struct StoredName {
  uint8_t length = 0;
  std::array<char, kStreamNameLength> characters{};
};

}  // namespace

void TBlockStream::Write(std::span<const std::byte> value) {
  GeneralIntRangeCheck("Bytes to write", static_cast<int>(value.size()), 0, kLargestValue);
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void TBlockStream::Read(std::span<std::byte> value) {
  const auto unread = std::span(bytes_).subspan(read_position_);
  const int limit = std::min(static_cast<int>(unread.size()), kLargestValue);
  // The check precedes the copy, so a refused read leaves both the target and the position
  // unchanged.
  GeneralIntRangeCheck("Bytes to read", static_cast<int>(value.size()), 0, limit);
  std::ranges::copy(unread.first(value.size()), value.begin());
  read_position_ += value.size();
}

void TBlockStream::WriteName(std::string_view name) {
  // A longer name is cut to 65 characters; after a shorter one the rest stays zero.
  StoredName stored;
  stored.length = static_cast<uint8_t>(name.copy(stored.characters.data(), kStreamNameLength));
  WriteValue(stored);
}

std::string TBlockStream::ReadName() {
  const auto stored = ReadValue<StoredName>();
  // The length byte can hold up to 255, so it is capped at the size of the array.
  return {stored.characters.data(), std::min<size_t>(stored.length, kStreamNameLength)};
}

}  // namespace kalvor
