// The three-parameter corresponding-states equation of Lee and Kesler, AIChE Journal 21 (1975) 510.
//
// A property is evaluated for a simple fluid and for a reference fluid (n-octane) at the same reduced temperature
// Tr = T / Tc and pressure, and interpolated in the acentric factor. Vr = V pc / (R Tc) is the reduced volume.
#pragma once

#include <cmath>

namespace kalvor::lee_kesler {

/// The constants of the modified Benedict-Webb-Rubin equation for one of the two fluids.
struct Fluid {
  double b1, b2, b3, b4, c1, c2, c3, c4, d1, d2, beta, gamma;
};

inline constexpr Fluid kSimpleFluid = {
    .b1 = 0.1181193,
    .b2 = 0.265728,
    .b3 = 0.15479,
    .b4 = 0.030323,
    .c1 = 0.0236744,
    .c2 = 0.0186984,
    .c3 = 0.0,
    .c4 = 0.042724,
    .d1 = 1.55488e-05,
    .d2 = 6.23689e-05,
    .beta = 0.65392,
    .gamma = 0.060167,
};

inline constexpr Fluid kReferenceFluid = {
    .b1 = 0.2026579,
    .b2 = 0.331511,
    .b3 = 0.027655,
    .b4 = 0.203488,
    .c1 = 0.0313385,
    .c2 = 0.0503618,
    .c3 = 0.016901,
    .c4 = 0.041577,
    .d1 = 4.8736e-05,
    .d2 = 7.40336e-06,
    .beta = 1.226,
    .gamma = 0.03754,
};

inline constexpr double kReferenceOmega = 0.3978;

/// The critical compressibility factor of the reference fluid, by Zc = 0.2905 - 0.085 omega.
inline constexpr double kReferenceZc = 0.2905 - 0.085 * kReferenceOmega;

/// A property of the fluid with acentric factor `omega` from its values for the simple and the reference fluid.
constexpr double Interpolate(double simple, double reference, double omega) {
  return simple + (reference - simple) * omega / kReferenceOmega;
}

/// The equation of one fluid at one temperature. Volume solvers build it once and call ZFunc in their loop.
class Isotherm {
 public:
  /// Raises for Tr = 0.
  Isotherm(const Fluid& fluid, double Tr);

  /// The compressibility factor at Vr > 0.
  double ZFunc(double Vr) const { return ZAtDensity(1.0 / Vr); }

  /// The compressibility factor at the reduced density 1 / Vr.
  double ZAtDensity(double rho) const {
    const double rho2 = rho * rho;
    const double gammaRho2 = fluid_.gamma * rho2;
    return 1.0 + B_ * rho + C_ * rho2 + D_ * rho2 * rho2 * rho +
           c4_by_Tr3_ * rho2 * (fluid_.beta + gammaRho2) * std::exp(-gammaRho2);
  }

  // The departures from the ideal gas at the same T and p, for a root with reduced volume Vr and compressibility
  // factor Z. They raise for Vr = 0 and, where a logarithm is needed, for Z <= 0.

  /// (H ideal - H) / (R Tc).
  double HFunc(double Vr, double Z) const;
  /// (S ideal - S) / R.
  double SFunc(double Vr, double Z) const;
  /// The logarithm of the fugacity coefficient.
  double FiFunc(double Vr, double Z) const;

  /// HFunc and FiFunc of one root, which share their exponential term.
  struct Departures {
    double H, Fi;
  };
  Departures HAndFiFunc(double Vr, double Z) const;

 private:
  /// What the exponential term contributes to the departures.
  double E(double rho) const;
  // HFunc and FiFunc at the reduced density rho, with e = E(rho).
  double HAt(double rho, double Z, double e) const;
  double FiAt(double rho, double Z, double e) const;

  const Fluid& fluid_;
  double Tr_, inverse_Tr_;
  double B_, C_, D_, c4_by_Tr3_;
};

/// The reduced vapour pressure by the Lee-Kesler correlation.
double pSatLeeKeslerRed(double Tr, double omega);

/// The acentric factor with which that correlation boils at 1.01325 bar at the reduced temperature `Tbr`; pc in bar.
double AcentricFactor(double Tbr, double pc);

/// The share of the reference fluid in the liquid of a fluid no heavier than methane, at reduced pressure `pr` and
/// temperature `Tr`. Such a liquid is a simple fluid while its gas has the reference fluid. Above the critical
/// pressure, where the two are one fluid whose enthalpy would otherwise step by several kJ/kg at Tc, the reference
/// fluid comes in linearly over the tenth of Tc below it, so that the liquid runs on continuously into the gas; within
/// the hundredth of pc above pc the band narrows to nothing, so that the liquid also runs on into that below pc.
double LightLiquidReferenceShare(double pr, double Tr);

}  // namespace kalvor::lee_kesler
