#pragma once

// Throughout the library p is in bar, t in degrees Celsius and T in kelvin.
namespace kalvor {

/// 0 degrees Celsius, K.
inline constexpr double kZeroCelsius = 273.15;
/// The standard atmosphere, bar.
inline constexpr double kAtmosphere = 1.01325;
inline constexpr double kPascalPerBar = 1e5;

constexpr double Kelvin(double t) { return t + kZeroCelsius; }
constexpr double Celsius(double T) { return T - kZeroCelsius; }

}  // namespace kalvor
