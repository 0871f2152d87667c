// Chemical formulas in the data tables, which the compiler turns into element indices and counts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvor {

class Formula {
 public:
  /// From a text like "Na2SiO3". An unknown symbol or a fifth element does not compile.
  consteval Formula(const char* text) {
    while (*text != '\0') {
      const size_t length = text[1] >= 'a' && text[1] <= 'z' ? 2 : 1;
      const auto symbol = std::ranges::find(kSymbols, std::string_view(text, length));
      if (symbol == kSymbols.end()) throw "unknown element";
      int count = 0;
      for (text += length; *text >= '0' && *text <= '9'; ++text) count = 10 * count + (*text - '0');
      elements_.at(size_) = static_cast<std::uint8_t>(symbol - kSymbols.begin());
      counts_.at(size_++) = std::max(count, 1);
    }
  }

  /// Indices into the element table.
  constexpr std::span<const std::uint8_t> Elements() const { return {elements_.data(), size_}; }
  constexpr std::span<const int> Counts() const { return {counts_.data(), size_}; }

 private:
  /// In the order of the element table.
  static constexpr std::array<std::string_view, 18> kSymbols = {"C",  "H",  "O",  "N",  "S",  "Cl", "Br", "F",  "Ar",
                                                                "Ne", "He", "Na", "Si", "Mg", "Ca", "Al", "Fe", "Cu"};

  std::array<std::uint8_t, 4> elements_{};
  std::array<int, 4> counts_{};
  size_t size_ = 0;
};

struct NamedFormula {
  int id;
  std::string_view name;
  Formula formula;
};

}  // namespace kalvor
