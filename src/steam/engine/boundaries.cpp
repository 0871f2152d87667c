/*
 * Decides which equations hold for a state and computes the lines between them. Locate and the two
 * class functions sort their input by fixed limits and by the saturation and region 2/3 curves,
 * and their public results set or clear the shared SteamErrorFlag. pSatSub and tSatSub join the
 * ice line to the boiling line at the triple point, and the ice temperature is found by iterating
 * on pSatSub.
 */
#include "steam/engine/boundaries.h"

#include "foundation/units.h"
#include "steam/data/if97_basic.h"
#include "steam/data/sublimation.h"
#include "steam/engine/root_search.h"

namespace kalvor::steam {
namespace {

Location Locate(double p, double t) {
  // The negated tests make a NaN pressure or temperature fail here instead of passing on to a
  // region.
  if (!(p >= kTriplePressure && p <= kMaxPressure)) return {Region::PressureOutOfRange};
  if (!(t <= kMaxTemperature)) return {Region::TemperatureOutOfRange};
  if (t > kRegion5Temperature) {
    return {p <= kRegion5MaxPressure ? Region::HighTemperature : Region::TemperatureOutOfRange};
  }
  const bool subcritical = t <= kCriticalTemperature;
  const double ps = subcritical ? SatPressure(t) : 0.0;
  // Equality counts as liquid, so a state exactly on the saturation line has one fixed answer.
  if (subcritical && !(p < ps)) {
    return {t > kRegion3Temperature ? Region::NearCritical : Region::Liquid, Side::Liquid, ps};
  }
  // The region 2/3 curve counts only above 350 C. At 400 C and 500 bar the state is NearCritical,
  // yet its side is Vapour and its ps is 0.
  const bool dense = t > kRegion3Temperature && p > B23Pressure(t);
  return {dense ? Region::NearCritical : Region::Vapour, Side::Vapour, ps};
}

SaturationClass Flagged(SaturationClass saturation) {
  SteamErrorFlag = Failed(saturation);
  return saturation;
}

/// Vapour pressure of ice, bar. At the triple point the coefficients sum to zero, but for their rounding, which is
/// taken off so that the pressure there is that of the triple point exactly and no saturated state falls below it.
double SublimationPressure(double t) {
  const auto sumAt = [](double theta) {
    double sum = 0.0;
    for (const auto& [a, b] : kSublimation) sum += a * SteamPower(theta, b);
    return sum;
  };
  static const double kRounding = sumAt(1.0);
  const double theta = Kelvin(t) / Kelvin(kTripleTemperature);
  // At the triple point theta is 1, so the two equal sums cancel and exp(0) leaves kTriplePressure
  // unchanged.
  return kTriplePressure * std::exp(sumAt(theta) / theta - kRounding);
}

/// Searches in 1/T, in which ln p is nearly straight.
double SublimationTemperature(double p) {
  constexpr int kMaxPasses = 50;
  constexpr double kStart = 1.0 / Kelvin(-0.09);
  constexpr double kShortestChord = 0.1;  // K
  constexpr double kTolerance = 1e-4;     // in ln p

  // Going through pSatSub keeps the residual usable if an estimate lands slightly above the triple
  // point, where the boiling line takes over.
  const auto residual = [logP = std::log(p)](double x) { return logP - std::log(pSatSub(Celsius(1.0 / x))); };
  auto secant = Secant<decltype(residual)>::Through(residual, kStart, 1.01 * kStart);
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const double x = secant.Estimate();
    // A gap dT between two temperatures is dT / (T1 T2) in 1/T, so this product expresses 0.1 K in
    // the search variable: near 250 K it is 1.6e-6.
    secant.MoveTo(x, kShortestChord * x * secant.x());
    if (std::abs(secant.residual()) < kTolerance) break;
  }
  return Celsius(1.0 / secant.x());
}

// Uses only the first three coefficients. For the region 2/3 boundary x is in kelvin and the last
// two serve the inverse, B23Temperature; for 2b/2c x is an enthalpy.
double BoundaryPressure(const std::array<double, 5>& n, double x) {
  return (n[0] + n[1] * x + n[2] * x * x) * kBarPerMegapascal;
}

}  // namespace

Location IF97Region(double p, double t) {
  const Location location = Locate(p, t);
  SteamErrorFlag = Failed(location.region);
  return location;
}

SaturationClass PressureClass(double p) {
  using enum SaturationClass;
  if (p < kTriplePressure) return Flagged(BelowTriplePressure);
  if (p <= kRegion3Pressure) return Flagged(Regions1And2);
  return Flagged(p <= kCriticalPressure ? Region3 : AboveCriticalPressure);
}

SaturationClass TemperatureClass(double t) {
  using enum SaturationClass;
  // 0.01 C itself fails here, whereas PressureClass accepts the triple pressure itself.
  if (t <= kTripleTemperature) return Flagged(BelowTripleTemperature);
  if (t <= kRegion3Temperature) return Flagged(Regions1And2);
  return Flagged(t <= kCriticalTemperature ? Region3 : AboveCriticalTemperature);
}

// IAPWS-IF97, equation 30.
double SatPressure(double t) {
  const auto& [n1, n2, n3, n4, n5, n6, n7, n8, n9, n10] = kSaturationLine;
  const double T = Kelvin(t);
  const double theta = T + n9 / (T - n10);
  const double A = theta * theta + n1 * theta + n2;
  const double B = n3 * theta * theta + n4 * theta + n5;
  const double C = n6 * theta * theta + n7 * theta + n8;
  // The quadratic yields the fourth root of the pressure in megapascal, hence the fourth power.
  return IntegerPower<4>(2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C))) * kBarPerMegapascal;
}

// IAPWS-IF97, equation 31.
double SatTemperature(double p) {
  const auto& [n1, n2, n3, n4, n5, n6, n7, n8, n9, n10] = kSaturationLine;
  const double beta = std::sqrt(std::sqrt(p / kBarPerMegapascal));
  const double E = beta * beta + n3 * beta + n6;
  const double F = n1 * beta * beta + n4 * beta + n7;
  const double G = n2 * beta * beta + n5 * beta + n8;
  const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
  // D is the theta of SatPressure. Undoing theta = T + n9 / (T - n10) gives a quadratic in T,
  // whose smaller root is the one below n10.
  return Celsius(0.5 * (n10 + D - std::sqrt((n10 + D) * (n10 + D) - 4.0 * (n9 + n10 * D))));
}

double B23Pressure(double t) { return BoundaryPressure(kBoundary23, Kelvin(t)); }

double B23Temperature(double p) {
  const auto& [n1, n2, n3, n4, n5] = kBoundary23;
  // Inverts the parabola on its warm side, n4 being the temperature of its vertex. A pressure
  // below n5, in megapascal, makes the root NaN.
  return Celsius(n4 + std::sqrt((p / kBarPerMegapascal - n5) / n3));
}

double B2bcPressure(double h) { return BoundaryPressure(kBoundary2bc, h); }

double pSatSub(double t) {
  // Must precede TemperatureClass, which would report these temperatures as failures.
  // SteamErrorFlag keeps its earlier value on this path.
  if (t <= kTripleTemperature) return SublimationPressure(t);
  const SaturationClass saturation = TemperatureClass(t);
  return Failed(saturation) ? CodeOf(saturation) : SatPressure(t);
}

double tSatSub(double p) {
  // The -3 of PressureClass would read as a real temperature, since ice reaches down to -223.15 C,
  // so -9999 replaces it. The triple pressure itself goes to the ice search.
  if (p > kTriplePressure) return Failed(PressureClass(p)) ? kNoSaturationTemperature : SatTemperature(p);
  static const double kLowestPressure = SublimationPressure(kIceLineEnd);
  return p >= kLowestPressure ? SublimationTemperature(p) : kNoSaturationTemperature;
}

// Gives 0 C at 1 bar and -7.5924 C at 1000 bar. About 132.6 bar melts at -1 C, the same number as
// the failure code, so test OnMeltingLine first.
double tMeltSub(double p) { return OnMeltingLine(p) ? -0.0076 * (p - 1.0) : kPressureOutOfRange; }

}  // namespace kalvor::steam
