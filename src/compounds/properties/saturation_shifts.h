// How the compounds keep a state of one phase clear of the saturation line.
#pragma once

namespace kalvor {

// Factors on the pressure for a property of the gas or of the liquid.
inline constexpr double kIntoGas = 0.999;
inline constexpr double kIntoLiquid = 1.001;

// Factors on the saturation pressure for a property of the saturated vapour or liquid.
inline constexpr double kJustGas = 0.9999;
inline constexpr double kJustLiquid = 1.0001;

// Vapour fractions from the one to the other, both included, mean two phases.
inline constexpr double kDriestLiquid = 1.0e-6;
inline constexpr double kWettestGas = 0.999999;

}  // namespace kalvor
