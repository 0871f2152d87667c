#pragma once

namespace kalvor {

/// The gas constant of the equations of state, J/(kmol K).
inline constexpr double kGasConstant = 8314.58;
/// The same in the units of the energy sums, kJ/(kmol K).
inline constexpr double kGasConstantKJ = 8.31458;

/// Turns a product p V in bar m3 into kJ.
inline constexpr double kKJPerBarM3 = 100.0;

}  // namespace kalvor
