#pragma once

#include <cstdint>

namespace kalvor {

/// What an amount or an extensive property refers to: kmol (kJ/kmol, m3/kmol, mole fractions) or kg.
enum class Basis : std::uint8_t { PerKmol = 0, PerKg = 1 };

}  // namespace kalvor
