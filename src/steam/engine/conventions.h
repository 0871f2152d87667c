#pragma once

// What all of the water/steam engine shares. The engine works in bar, C, m3/kg and kJ/kg. It does not raise: a routine
// that fails returns one of the negative codes below in place of its value. The checked routines of steam/steam.h are
// its only callers, and turn the codes into errors.

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/units.h"
#include "steam/property_code.h"
#include "steam/results.h"

namespace kalvor::steam {

inline constexpr double kGasConstant = 0.461526;   ///< kJ/(kg K)
inline constexpr double kGasConstantSI = 461.526;  ///< J/(kg K)
inline constexpr double kBarPerMegapascal = 10.0;

inline constexpr double kCriticalKelvin = 647.096;
inline constexpr double kCriticalTemperature = 373.946;  ///< C
inline constexpr double kCriticalPressure = 220.64;      ///< bar
inline constexpr double kCriticalDensity = 322.0;        ///< kg/m3
inline constexpr double kTripleTemperature = 0.01;       ///< C
inline constexpr double kTriplePressure = 0.00611657;    ///< bar
/// C, 50 K: the coldest ice whose vapour pressure the published equation gives (1.9e-45 bar).
inline constexpr double kIceLineEnd = -223.15;

inline constexpr double kRegion3Temperature = 350.0;   ///< C, where region 3 begins
inline constexpr double kRegion3Pressure = 165.29164;  ///< bar, the saturation pressure there
inline constexpr double kRegion5Temperature = 800.0;   ///< C, where region 5 begins
inline constexpr double kRegion5MaxPressure = 100.0;   ///< bar
inline constexpr double kMaxTemperature = 2000.0;      ///< C
inline constexpr double kMaxPressure = 1000.0;         ///< bar

/// K. Saturated liquid is evaluated this far below the saturation line, and saturated vapour this far above it.
inline constexpr double kSaturationOffset = 1e-5;

// The failure codes.
inline constexpr int kPressureOutOfRange = -1;  ///< also: no state has the given pair of properties
inline constexpr int kTemperatureOutOfRange = -2;
inline constexpr int kSupercriticalPressure = -3;
inline constexpr int kSupercriticalTemperature = -4;
inline constexpr int kLiquidExpected = -5;
inline constexpr int kVapourExpected = -6;
inline constexpr int kNoSaturationTemperature = -9999;

/// Whether a result is a failure code. Cold water's temperature, enthalpy and entropy can be slightly negative.
constexpr bool IsFailureCode(double result) { return result < -0.9; }

/// Marks a failure for the properties that may be far below zero in their own right. Every region selection and
/// saturation class clears or sets it, so it is read right after the call that it guards.
inline constinit bool SteamErrorFlag = false;

/// While it is on, the liquid routines refuse a state on the vapour side, and the vapour routines one on the liquid
/// side. While it is off they extrapolate their equation.
inline constinit bool SteamPhaseTest = true;

/// The side of the last single-phase evaluation, as a quality just outside [0, 1].
inline constinit double SteamPhaseIndicator = 0.0;

/// A side of the saturation line. Everything above the critical temperature counts as vapour.
enum class Side { Liquid, Vapour };

constexpr double QualityOf(Side side) { return side == Side::Vapour ? 1.0 : 0.0; }

/// base^exponent; -1 for a base that is not positive.
inline double SteamPower(double base, double exponent) {
  return base > 0.0 ? std::exp(exponent * std::log(base)) : -1.0;
}

/// Decimal logarithm; -1000 for an argument that is not positive.
inline double SteamLog10(double x) { return x > 0.0 ? std::log(x) * 0.434294482 : -1000.0; }

/// The greatest and the least of one or more values.
constexpr double MaxOfArray(std::span<const double> values) { return std::ranges::max(values); }
constexpr double MinOfArray(std::span<const double> values) { return std::ranges::min(values); }

/// x limited to the interval between two bounds given in either order.
constexpr double ClampBetween(double bound1, double bound2, double x) {
  return std::clamp(x, std::min(bound1, bound2), std::max(bound1, bound2));
}

}  // namespace kalvor::steam
