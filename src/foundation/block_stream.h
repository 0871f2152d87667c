#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

inline constexpr size_t kStreamNameLength = 65;

/// The bytes, in memory, to which named objects are stored and from which they are read back in the same order.
class TBlockStream {
 public:
  /// A value has at most 64000 bytes. Reading beyond what was written raises.
  void Write(std::span<const std::byte> value);
  void Read(std::span<std::byte> value);

  /// A plain value as it lies in memory.
  template <class T>
  void WriteValue(const T& value) {
    Write(std::as_bytes(std::span(&value, 1)));
  }
  template <class T>
  T ReadValue() {
    T value;
    Read(std::as_writable_bytes(std::span(&value, 1)));
    return value;
  }

  /// A stream name takes 66 bytes: its length and 65 characters.
  void WriteName(std::string_view name);
  std::string ReadName();

 private:
  std::vector<std::byte> bytes_;
  size_t read_position_ = 0;
};

}  // namespace kalvor
