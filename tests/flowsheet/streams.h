// Fluids to feed, and what can be read from a stream.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "mixtures/composition/composition.h"
#include "worksheet/name_resolution.h"

namespace kalvor {

// Fluid indices of the pure-fluid functions.
inline constexpr int kWater = 0;
inline constexpr int kR134a = 3;
inline constexpr int kR290 = 8;

/// Makes a cell-built mixture from compound IDs and amounts in kmol.
inline void BuildMixture(std::string_view name, std::initializer_list<std::pair<int, double>> amounts) {
  TComposition& mixture = *GetMixComposition(name, /*create=*/true);
  for (const auto& [compound, amount] : amounts) mixture.SetComp(compound, amount);
}

inline double MoleFraction(std::string_view stream, int compound) {
  return ListedComposition(stream).GetComp(compound);
}

}  // namespace kalvor
