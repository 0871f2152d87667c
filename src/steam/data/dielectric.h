#pragma once

// IAPWS Release on the Static Dielectric Constant of Ordinary Water Substance (1997).

#include <array>

#include "steam/engine/polynomial.h"

namespace kalvor::steam {

// clang-format off
/// g = 1 + sum of n delta^i tau^(j/4) + the supercooled term; delta = rho/rhoc, tau = Tc/T.
inline constexpr auto kHarrisAlder = std::to_array<Term>({
    {1, 1, 9.78224486826e-01},
    {1, 4, -9.57771379375e-01},
    {1, 10, 2.37511794148e-01},
    {2, 6, 7.14692244396e-01},
    {3, 6, -2.98217036956e-01},
    {3, 10, -1.08863472196e-01},
    {4, 8, 9.49327488264e-02},
    {5, 8, -9.80469816509e-03},
    {6, 20, 1.65167634970e-05},
    {7, 2, 9.37359795772e-05},
    {10, 40, -1.23179218720e-10},
});

/// Coefficient of the term delta (T/228 K - 1)^-1.2 of g.
inline constexpr double kHarrisAlderSupercooled = 1.96096504426e-03;
// clang-format on

}  // namespace kalvor::steam
