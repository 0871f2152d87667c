#pragma once

#include <cmath>
#include <span>

// Elementary functions that raise where the bare operation would give NaN or infinity.
namespace kalvor {

namespace refusal {
[[noreturn]] void OfDivDbl(double numerator, double denominator);
[[noreturn]] void OfELog(double x);
[[noreturn]] void OfExpon(double x);
[[noreturn]] void OfPower(double base, double exponent);
[[noreturn]] void OfSqrRoot(double x);
[[noreturn]] void OfLog10(double x);
}  // namespace refusal

inline double DivDbl(double numerator, double denominator) {
  if (denominator == 0.0) refusal::OfDivDbl(numerator, denominator);
  return numerator / denominator;
}

/// The natural logarithm.
inline double ELog(double x) {
  if (!(x > 0.0)) refusal::OfELog(x);
  return std::log(x);
}

inline double Log10(double x) {
  if (!(x > 0.0)) refusal::OfLog10(x);
  return std::log10(x);
}

/// e to the power x.
inline double Expon(double x) {
  constexpr double kLargestExponent = 709.0;
  if (x > kLargestExponent) refusal::OfExpon(x);
  return std::exp(x);
}

/// A base of 0 gives 0, whatever the exponent.
inline double Power(double base, double exponent) {
  if (base > 0.0) return std::exp(exponent * std::log(base));
  if (base != 0.0) refusal::OfPower(base, exponent);
  return 0.0;
}

/// x to the power n, by repeated multiplication.
double PowInt(double x, int n);

inline double SqrRoot(double x) {
  if (!(x >= 0.0)) refusal::OfSqrRoot(x);
  return std::sqrt(x);
}

/// The arc cosine for 0 < x <= 1, which is all that the solvers of cubic equations ask for.
double ACos(double x);

inline double Cos(double x) { return std::cos(x); }

/// 1 or -1; zero counts as positive.
constexpr int Sign(double x) { return x >= 0.0 ? 1 : -1; }

constexpr double Identity(double x) { return x; }
constexpr double Square(double x) { return x * x; }

constexpr double CubicPolynomial(double x, double a0, double a1, double a2, double a3) {
  return a0 + x * (a1 + x * (a2 + x * a3));
}

/// Clamps x between two bounds given in either order. Unlike `std::clamp` it turns NaN into the lower bound.
constexpr double LimitToRange(double bound1, double bound2, double x) {
  const double lower = bound1 < bound2 ? bound1 : bound2;
  const double upper = bound1 < bound2 ? bound2 : bound1;
  if (!(x > lower)) return lower;
  return x < upper ? x : upper;
}

constexpr int LimitIntToRange(int bound1, int bound2, int n) {
  return static_cast<int>(LimitToRange(bound1, bound2, n));
}

// The extremes of an array, which must not be empty.
int MaxOfIntArray(std::span<const int> values);
int MinOfIntArray(std::span<const int> values);
double MaxOfDoubleArray(std::span<const double> values);
double MinOfDoubleArray(std::span<const double> values);

/// A function of one variable with its inverse.
struct TScalarFunctionContainer {
  double (*forward)(double);
  double (*inverse)(double);
};

inline constexpr TScalarFunctionContainer kLinearScale{Identity, Identity};
inline constexpr TScalarFunctionContainer kExponentialScale{Expon, ELog};
inline constexpr TScalarFunctionContainer kQuadraticScale{Square, SqrRoot};

}  // namespace kalvor
