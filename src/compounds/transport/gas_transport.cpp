#include "compounds/transport/gas_transport.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/compound_ids.h"
#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

double PolarityFactor(const TCompound& compound, double Tr) {
  const double reducedDipole =
      DivDbl(52.46 * Square(compound.Dipole) * compound.GetpCrit(), Square(compound.GetTCrit()));
  if (reducedDipole < 0.022) return 1.0;
  const double polar = 30.55 * Power(0.292 - compound.Zc, 1.72);
  return 1.0 + (reducedDipole < 0.075 ? polar : polar * (0.96 + 0.1 * (Tr - 0.7)));
}

double QuantumFactor(const TCompound& compound, double Tr) {
  if (compound.ID != id::kHe && compound.ID != id::kH2) return 1.0;
  const double Q = compound.ID == id::kHe ? 1.38 : 0.76;
  const double excess = Power(Square(Tr - 12.0), DivDbl(1.0, compound.GetMW())) * Sign(Tr - 12.0);
  return 1.22 * Power(Q, 0.15) * (1.0 + 0.00385 * excess);
}

/// The reduced viscosity of a vapour below its critical temperature.
double SubcriticalViscosity(double Tr, double pr) {
  const double alpha = 3.262 + 14.98 * Power(pr, 5.508);
  const double beta = 1.390 + 5.746 * pr;
  return 0.600 + 0.760 * Power(pr, alpha) + (6.990 * Power(pr, beta) - 0.6) * (1.0 - Tr);
}

/// The viscosity of a gas above its critical temperature, over that of the dilute gas.
double SupercriticalRatio(double Tr, double pr) {
  const double a = 0.001245 / Tr * Expon(5.1726 * Power(Tr, -0.3286));
  const double b = a * (1.6553 * Tr - 1.2723);
  const double c = 0.4489 / Tr * Expon(3.0578 * Power(Tr, -37.7332));
  const double d = 1.7368 / Tr * Expon(2.231 * Power(Tr, -7.6351));
  const double e = 1.3088;
  const double f = 0.9425 * Expon(-0.1853 * Power(Tr, 0.4489));
  return 1.0 + DivDbl(a * Power(pr, e), b * Power(pr, f) + 1.0 / (1.0 + c * Power(pr, d)));
}

/// The reduced viscosity of a gas above its critical temperature. The two forms differ at Tc, by a tenth near pc; below
/// pc the one below Tc runs on and hands over to this over the twentieth of Tc above it, a band that narrows to
/// nothing over the twentieth of pc below pc, above which the form below Tc no longer holds.
double SupercriticalViscosity(double Tr, double pr, double dilute) {
  constexpr double kBand = 0.05;       // of Tc
  constexpr double kNarrowing = 0.05;  // of pc
  const double supercritical = dilute * SupercriticalRatio(Tr, pr);
  const double band = kBand * std::clamp((1.0 - pr) / kNarrowing, 0.0, 1.0);
  if (!(Tr - 1.0 < band)) return supercritical;
  const double share = (Tr - 1.0) / band;
  return SubcriticalViscosity(Tr, pr) + share * (supercritical - SubcriticalViscosity(Tr, pr));
}

}  // namespace

double CriticalVolume(double Tc, double pc, double Zc) { return DivDbl(Zc * kGasConstant * Tc, pc * kPascalPerBar); }

double CriticalVolume(const TCompound& compound) {
  return CriticalVolume(compound.GetTCrit(), compound.GetpCrit(), compound.Zc);
}

double LucasInverseViscosity(double Tc, double pc, double M) {
  return 0.176 * Power(DivDbl(Tc, M * M * M * Square(pc * pc)), 1.0 / 6.0);
}

LucasFactors LucasFactorsOf(const TCompound& compound, double T) {
  const double Tr = DivDbl(T, compound.GetTCrit());
  return {PolarityFactor(compound, Tr), QuantumFactor(compound, Tr)};
}

double LucasViscosity(double Tr, double pr, double xi, const LucasFactors& factors) {
  constexpr double kPascalSecondsPerMicropoise = 1e-7;
  const auto [FP0, FQ0] = factors;
  const double Z1 =
      (0.807 * Power(Tr, 0.618) - 0.357 * Expon(-0.449 * Tr) + 0.340 * Expon(-4.058 * Tr) + 0.018) * FP0 * FQ0;
  const double Z2 = Tr <= 1.0 ? SubcriticalViscosity(Tr, pr) : SupercriticalViscosity(Tr, pr, Z1);
  // Polarity and quantum effects fade as the gas grows dense.
  const double Y = DivDbl(Z2, Z1);
  const double FP = DivDbl(1.0 + (FP0 - 1.0) * DivDbl(1.0, Y * Y * Y), FP0);
  const double FQ = DivDbl(1.0 + (FQ0 - 1.0) * (1.0 / Y - 0.007 * Square(Square(ELog(Y)))), FQ0);
  return DivDbl(Z2 * FP * FQ, xi) * kPascalSecondsPerMicropoise;
}

double PolynomialConductivity(const GasConductivityData& data, double T) {
  return CubicPolynomial(LimitToRange(0.0, data.TMax, T), data.C[0], data.C[1], data.C[2], data.C[3]);
}

double StielThodosExcess(const CriticalScale& scale, double reducedDensity, const StielThodosFactors& factors) {
  const auto [Tc, pc, Zc, M] = scale;
  const double gamma = 210.0 * Power(DivDbl(Tc * M * M * M, Square(pc * pc)), 1.0 / 6.0);
  const double reduced = reducedDensity > 2.0   ? factors.high * (Expon(1.155 * reducedDensity) + 2.016)
                         : reducedDensity > 0.5 ? factors.middle * (Expon(0.67 * reducedDensity) - 1.069)
                                                : factors.low * (Expon(0.535 * reducedDensity) - 1.0);
  return DivDbl(reduced, gamma * Square(Zc * Zc) * Zc);
}

double DenseGasExcess(const TCompound& compound, double V, const StielThodosFactors& factors) {
  const CriticalScale scale{compound.GetTCrit(), compound.GetpCrit(), compound.Zc, compound.GetMW()};
  return StielThodosExcess(scale, DivDbl(CriticalVolume(scale.Tc, scale.pc, scale.Zc), V), factors);
}

}  // namespace kalvor
