// Unless said otherwise the methods are those of Reid, Prausnitz and Poling, The Properties of Gases and Liquids,
// 4th ed., chapters 9, 10 and 12.
#include "compounds/transport/liquid_transport.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/transport/gas_transport.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

constexpr double kPascalSecondsPerCentipoise = 0.001;

/// From this reduced temperature up the viscosity follows Letsou and Stiel.
constexpr double kHighReducedTemperature = 0.76;

/// The polynomial with these coefficients of x^0, x^1 and so on.
template <size_t size>
constexpr double Polynomial(const double (&coefs)[size], double x) {
  double sum = 0.0;
  for (size_t i = size; i-- > 0;) sum = sum * x + coefs[i];
  return sum;
}

double ReducedTemperature(const TCompound& compound, double T) { return DivDbl(T, compound.GetTCrit()); }

/// Lewis and Squires: the viscosity at T from a known one at TKnown, both in cP.
double LewisSquires(double known, double TKnown, double T) {
  constexpr double kExponent = -0.2661;
  return Power(Power(known, kExponent) + (T - TKnown) / 233.0, 1.0 / kExponent);
}

/// Letsou and Stiel: a saturated liquid near its critical point, cP.
double LetsouStiel(const TCompound& compound, double Tr) {
  const double reduced =
      Polynomial({2.648, -3.725, 1.309}, Tr) + compound.Omega * Polynomial({7.425, -13.39, 5.933}, Tr);
  return DivDbl(0.001 * reduced, LucasInverseViscosity(compound.GetTCrit(), compound.GetpCrit(), compound.GetMW()));
}

/// The compound's fit to measurements, cP.
double Fit(const LiquidViscosityData& fit, double T) {
  if (fit.Method == LiquidViscosityMethod::PowerLaw) return fit.A * Power(T, fit.B);
  const double andrade = fit.A + DivDbl(fit.B, T);
  return Expon(fit.Method == LiquidViscosityMethod::Andrade ? andrade : andrade + fit.C * T + fit.D * T * T);
}

/// The fit within its range and an estimate outside, cP. Above it the curve of Lewis and Squires runs on from the fit's
/// end, and from 0.76 Tc up that of Letsou and Stiel, which may lie a tenth away: it takes the value reached there, and
/// its own ratio to it fades out linearly towards Tc.
double FittedViscosity(const TCompound& compound, double t) {
  const LiquidViscosityData& fit = compound.LiquidViscosity;
  const double T = Kelvin(t);
  if (t >= fit.tMin && t <= fit.tMax) return Fit(fit, T);
  const double TEnd = Kelvin(t < fit.tMin ? fit.tMin : fit.tMax);
  const double Tr = ReducedTemperature(compound, T);
  if (!(t > fit.tMax && Tr >= kHighReducedTemperature)) return LewisSquires(Fit(fit, TEnd), TEnd, T);
  const double TrJoin = std::max(kHighReducedTemperature, ReducedTemperature(compound, TEnd));
  const double TJoin = TrJoin * compound.GetTCrit();
  const double reached = TJoin > TEnd ? LewisSquires(Fit(fit, TEnd), TEnd, TJoin) : Fit(fit, TEnd);
  const double ratio = DivDbl(reached, LetsouStiel(compound, TrJoin));
  const double fade = TrJoin < 1.0 ? std::min(1.0, (Tr - TrJoin) / (1.0 - TrJoin)) : 1.0;
  return LetsouStiel(compound, Tr) * (ratio + fade * (1.0 - ratio));
}

/// Gunn and Yamada: the volume of the saturated liquid, up to a factor.
double GunnYamadaVolume(const TCompound& compound, double T) {
  const double Tr = ReducedTemperature(compound, T);
  return Polynomial({0.33593, -0.33953, 1.51941, -2.02512, 1.11422}, Tr) *
         (1.0 - compound.Omega * Polynomial({0.29607, -0.09045, -0.04842}, Tr));
}

/// Przezdziecki and Sridhar: the viscosity, cP, from the free volume of the liquid. Volumes are in cm3/mol.
double PrzezdzieckiSridhar(const TCompound& compound, double T) {
  const LiquidViscosityData& data = compound.LiquidViscosity;
  const double Tf = data.A, density = data.B, TDensity = data.C;
  const double Tc = compound.GetTCrit(), pc = compound.GetpCrit(), M = compound.GetMW();
  const double scale = DivDbl(M, density * GunnYamadaVolume(compound, TDensity));
  const double Vc = 1000.0 * CriticalVolume(Tc, pc, compound.Zc);
  const double V0 =
      0.0085 * compound.Omega * Tc - 2.02 + scale * GunnYamadaVolume(compound, Tf) / (0.342 * Tf / Tc + 0.894);
  const double E = -1.12 + DivDbl(Vc, 12.94 + 0.10 * M - 0.23 * pc + 0.0424 * Tf - 11.58 * Tf / Tc);
  return DivDbl(V0, E * (scale * GunnYamadaVolume(compound, T) - V0));
}

/// The viscosity of a compound without measurements, cP.
double EstimatedViscosity(const TCompound& compound, double T) {
  constexpr double kLowReducedTemperature = 0.55;
  const double Tr = ReducedTemperature(compound, T);
  if (Tr > kHighReducedTemperature) return LetsouStiel(compound, Tr);
  if (Tr >= kLowReducedTemperature) return PrzezdzieckiSridhar(compound, T);
  const double TLow = kLowReducedTemperature * compound.GetTCrit();
  return LewisSquires(PrzezdzieckiSridhar(compound, TLow), TLow, T);
}

/// From a fit of the kinematic viscosity of the saturated liquid in units of 1e-7 m2/s, Pa s. Its density is that of
/// the saturated liquid at t, whatever the pressure, so that the pressure enters by the factor of Lucas alone. Where
/// the vapour pressure lies below the model's range, the liquid is taken at the lowest pressure instead, which changes
/// its density by less than a millionth. Up to and at Tc, then; above it there is no liquid.
double ViscosityFromKinematic(const TCompound& compound, double t) {
  const LiquidViscosityData& fit = compound.LiquidViscosity;
  const double v = compound.Vptl(Basis::PerKg, std::max(kJustLiquid * compound.pSat(t), compound.pLow), t);
  return DivDbl(1e-7 * Power(10.0, CubicPolynomial(Kelvin(t) / 1000.0, fit.A, fit.B, fit.C, fit.D)), v);
}

/// The rough hard spheres of Assael, Dymond et al., Int. J. Thermophys. 13 (1992) 269, Pa s. Volumes are in m3/mol.
double HardSphereViscosity(const TCompound& compound, double p, double t) {
  constexpr double kAvogadro = 6.02283e23;
  constexpr double kCubicAngstrom = 1e-30;
  const HardSphereData& sphere = compound.HardSphere;
  const double T = Kelvin(t);
  const double TStar = DivDbl(T, sphere.EpsK);
  const double diameter =
      DivDbl(1.0217 * sphere.Sigma * (1.0 - 0.0178 * Power(TStar, -1.256)), Power(TStar, 1.0 / 12.0));
  const double closePacked = diameter * diameter * diameter * kCubicAngstrom / std::sqrt(2.0) * kAvogadro;
  const double V = 0.001 * compound.Vptl(Basis::PerKmol, p, t);
  const double smooth =
      Power(10.0, Polynomial({1.0945, -9.26324, 71.0385, -301.9012, 797.69, -1221.977, 987.5574, -319.4636},
                             DivDbl(closePacked, V)));
  const double roughness = sphere.Roughness[0] + TStar * (sphere.Roughness[1] + TStar * sphere.Roughness[2]);
  return DivDbl(smooth * roughness * SqrRoot(compound.GetMW() / 1000.0 * kGasConstantKJ * T),
                6.035e8 * Power(V, 2.0 / 3.0));
}

/// The viscosity of the compressed liquid over that of the saturated one: Lucas, Chem. Ing. Tech. 53 (1981) 959.
double PressureFactor(const TCompound& compound, double p, double t) {
  const double dpr = std::max(DivDbl(p - compound.pSat(t), compound.GetpCrit()), 0.0);
  const double Tr = ReducedTemperature(compound, Kelvin(t));
  const double A = 0.9991 - DivDbl(4.674e-4, 1.0523 * Power(Tr, -0.03877) - 1.0513);
  const double D = DivDbl(0.3257, Power(1.0039 - Power(Tr, 2.573), 0.2906)) - 0.2086;
  const double C = Polynomial({-0.07921, 2.1616, -13.404, 44.1706, -84.8291, 96.1209, -59.8127, 15.6719}, Tr);
  return DivDbl(1.0 + D * Power(dpr / 2.118, A), 1.0 + C * compound.Omega * dpr);
}

struct LatiniConstants {
  double A, alpha, beta, gamma;
};

/// By LatiniFamily, from 1.
constexpr auto kLatiniFamilies = std::to_array<LatiniConstants>({
    {0.0035, 1.2, 0.5, 0.167},   // saturated hydrocarbons
    {0.0361, 1.2, 1.0, 0.167},   // olefins
    {0.031, 1.2, 1.0, 0.167},    // cycloparaffins
    {0.0346, 1.2, 1.0, 0.167},   // aromatics
    {0.00339, 1.2, 0.5, 0.167},  // alcohols and phenols
    {0.00319, 1.2, 0.5, 0.167},  // organic acids
    {0.00383, 1.2, 0.5, 0.167},  // ketones
    {0.0415, 1.2, 1.0, 0.167},   // esters
    {0.0385, 1.2, 1.0, 0.167},   // ethers
    {0.562, 0.0, 0.5, -0.167},   // R20 to R23
    {0.494, 0.0, 0.5, -0.167},   // other refrigerants
});

double LatiniConductivity(const TCompound& compound, double T) {
  if (compound.LiquidConductivity.Family == LatiniFamily::NoData) return 0.0;
  const double Tr = ReducedTemperature(compound, T);
  const double temperatureFactor = DivDbl(Power(1.0 - Tr, 0.38), Power(Tr, 1.0 / 6.0));
  const int family = static_cast<int>(compound.LiquidConductivity.Family);
  if (family < 1 || family > std::ssize(kLatiniFamilies)) return 0.0;
  const auto& [A, alpha, beta, gamma] = kLatiniFamilies[static_cast<size_t>(family - 1)];
  return DivDbl(A * Power(compound.Tb, alpha), Power(compound.GetMW(), beta) * Power(compound.GetTCrit(), gamma)) *
         temperatureFactor;
}

}  // namespace

double LiquidViscosityOf(const TCompound& compound, double p, double t) {
  double saturated = 0.0;
  switch (compound.LiquidViscosity.Method) {
    case LiquidViscosityMethod::PowerLaw:
    case LiquidViscosityMethod::Andrade:
    case LiquidViscosityMethod::ExtendedAndrade:
      saturated = kPascalSecondsPerCentipoise * FittedViscosity(compound, t);
      break;
    case LiquidViscosityMethod::PrzezdzieckiSridhar:
      saturated = kPascalSecondsPerCentipoise * EstimatedViscosity(compound, Kelvin(t));
      break;
    case LiquidViscosityMethod::Kinematic:
      if (t > Celsius(compound.GetTCrit())) return 0.0;
      saturated = ViscosityFromKinematic(compound, t);
      break;
    case LiquidViscosityMethod::HardSphere: return HardSphereViscosity(compound, p, t);
    default: return 0.0;
  }
  return saturated * PressureFactor(compound, p, t);
}

double LiquidConductivityOf(const TCompound& compound, double t) {
  const LiquidConductivityData& fit = compound.LiquidConductivity;
  const double T = Kelvin(t);
  switch (fit.Method) {
    case LiquidConductivityMethod::Latini: return LatiniConductivity(compound, T);
    case LiquidConductivityMethod::Quadratic: return Polynomial({fit.A, fit.B, fit.C}, T);
    case LiquidConductivityMethod::Cubic: return 0.001 * Polynomial({fit.A, fit.B, fit.C, fit.D}, T / 1000.0);
  }
  return 0.0;
}

double SurfaceTensionOf(const TCompound& compound, double t) {
  const double Tc = compound.GetTCrit(), pc = compound.GetpCrit();
  const double Tbr = ReducedTemperature(compound, compound.Tb);
  const double riedel = 0.9076 * (1.0 + DivDbl(Tbr * ELog(pc / kAtmosphere), 1.0 - Tbr));
  return 0.001 * Power(pc, 2.0 / 3.0) * Power(Tc, 1.0 / 3.0) * (0.132 * riedel - 0.279) *
         Power(1.0 - Kelvin(t) / Tc, 11.0 / 9.0);
}

}  // namespace kalvor
