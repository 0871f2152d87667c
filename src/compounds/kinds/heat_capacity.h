// The heat-capacity polynomial cp = A + B T + C T^2 + D T^3 + E / T^2 and its integrals from 25 C. T is in kelvin.
//
// The functions of T cover the terms A to D. Only kernel compounds have a term E, and add it themselves.
#pragma once

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {

/// The temperature of the formation data, at which the integrals start.
inline constexpr double kStandardTemperature = 298.15;
inline constexpr double kStandardTemperatureSquared = 88893.4225;

/// The gas constant in the ideal-gas entropy and in Chung's conductivity, kJ/(kmol K).
inline constexpr double kIdealGasConstant = 8.31445;

/// The third and the fourth power of the standard temperature. The digits carried belong to a model's zero point.
struct StandardPowers {
  double cube, fourth;
};
inline constexpr StandardPowers kExactPowers{26503573.918375, 7902040563.76350625};
inline constexpr StandardPowers kRoundedPowers{26503573.9, 7902040560.0};

/// The coefficients of T, T^2, T^3, T^4 and 1 / T in the integral of cp dT.
constexpr CoefficientSet EnthalpyCoefs(const CoefficientSet& cp) {
  return {cp[0], cp[1] / 2.0, cp[2] / 3.0, cp[3] / 4.0, -cp[4]};
}

/// The coefficients of ln T, T, T^2, T^3 and 1 / T^2 in the integral of cp dT / T.
constexpr CoefficientSet EntropyCoefs(const CoefficientSet& cp) {
  return {cp[0], cp[1], cp[2] / 2.0, cp[3] / 3.0, -cp[4] / 2.0};
}

constexpr double CubicHeatCapacityAt(const CoefficientSet& cp, double T) {
  return CubicPolynomial(T, cp[0], cp[1], cp[2], cp[3]);
}

constexpr double SensibleEnthalpy(const CoefficientSet& h, double T, const StandardPowers& standard) {
  const double T2 = T * T;
  return h[0] * (T - kStandardTemperature) + h[1] * (T2 - kStandardTemperatureSquared) +
         h[2] * (T2 * T - standard.cube) + h[3] * (T2 * T2 - standard.fourth);
}

inline double SensibleEntropy(const CoefficientSet& s, double T) {
  constexpr double kLnStandardTemperature = 5.69759672;
  const double T2 = T * T;
  return s[0] * (ELog(T) - kLnStandardTemperature) + s[1] * (T - kStandardTemperature) +
         s[2] * (T2 - kStandardTemperatureSquared) + s[3] * (T2 * T - kRoundedPowers.cube);
}

/// What the entropy of an ideal gas gains from 1.01325 bar to p, kJ/(kmol K).
inline double PressureEntropy(double p) { return -kIdealGasConstant * ELog(p / kAtmosphere); }

}  // namespace kalvor
