#pragma once

// IAPWS Revised Release on the Pressure along the Melting and Sublimation Curves of Ordinary Water Substance (2011);
// Wagner, Riethmann, Feistel and Harvey, J. Phys. Chem. Ref. Data 40 (2011) 043103. From 50 K to the triple point.

#include <array>

namespace kalvor::steam {

/// One term a theta^b of ln(p / pt) = (1 / theta) sum of a theta^b, theta = T / Tt, at the triple point Tt, pt.
struct SublimationTerm {
  double a, b;
};

// clang-format off
inline constexpr auto kSublimation = std::to_array<SublimationTerm>({
    {-0.212144006e2, 0.333333333e-2},
    {0.273203819e2, 0.120666667e1},
    {-0.610598130e1, 0.170333333e1},
});
// clang-format on

}  // namespace kalvor::steam
