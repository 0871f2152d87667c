/*
 * Evaluates the Lee-Kesler equation of state for one reference fluid along an isotherm, and the
 * vapour-pressure correlation that goes with it. The constructor folds the temperature into the
 * coefficients, so that evaluations at several volumes share them. The departure functions take Vr
 * and Z as given and do not solve for them, so both must belong to the same state at this Tr.
 */
#include "compounds/eos/lee_kesler.h"

#include <algorithm>

#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor::lee_kesler {
namespace {

/// The vapour-pressure correlation is ln pr = f0 + omega f1.
struct VapourPressureTerms {
  double f0, f1;
};

// At Tr = 1 both terms nearly vanish (5.92714 - 6.09648 + 0.169347 = 0.000007), so that pr comes
// out as 1 at the critical point.
VapourPressureTerms TermsAt(double Tr) {
  const double lnTr = ELog(Tr);
  const double Tr6 = Square(Tr * Tr * Tr);
  return {5.92714 - 6.09648 / Tr - 1.28862 * lnTr + 0.169347 * Tr6,
          15.2518 - 15.6875 / Tr - 13.4721 * lnTr + 0.43577 * Tr6};
}

}  // namespace

Isotherm::Isotherm(const Fluid& fluid, double Tr) : fluid_(fluid), Tr_(Tr), inverse_Tr_(DivDbl(1.0, Tr)) {
  const double u = inverse_Tr_;
  const double u3 = u * u * u;
  B_ = fluid.b1 - u * (fluid.b2 + u * (fluid.b3 + u * fluid.b4));
  C_ = fluid.c1 - fluid.c2 * u + fluid.c3 * u3;
  D_ = fluid.d1 + fluid.d2 * u;
  c4_by_Tr3_ = fluid.c4 * u3;
}

// The contribution of the exponential term. At zero density the bracket is beta1 - beta1 = 0, as
// the ideal gas requires. The fluid's gamma must not be zero.
double Isotherm::E(double rho) const {
  const double gammaRho2 = fluid_.gamma * rho * rho;
  const double beta1 = fluid_.beta + 1.0;
  return c4_by_Tr3_ / (2.0 * fluid_.gamma) * (beta1 - (beta1 + gammaRho2) * std::exp(-gammaRho2));
}

double Isotherm::HAt(double rho, double Z, double e) const {
  const Fluid& f = fluid_;
  const double u = inverse_Tr_;
  const double rho2 = rho * rho;
  // The leading minus makes this the ideal-gas enthalpy less the real one, divided by R Tc. SFunc
  // is reversed in the same way, but FiAt is not.
  return -Tr_ * (Z - 1.0 - (f.b2 + 2.0 * f.b3 * u + 3.0 * f.b4 * u * u) * u * rho -
                 (f.c2 - 3.0 * f.c3 * u * u) * u * rho2 / 2.0 + f.d2 * u * rho2 * rho2 * rho / 5.0 + 3.0 * e);
}

double Isotherm::HFunc(double Vr, double Z) const {
  const double rho = DivDbl(1.0, Vr);
  return HAt(rho, Z, E(rho));
}

double Isotherm::SFunc(double Vr, double Z) const {
  const Fluid& f = fluid_;
  const double u2 = inverse_Tr_ * inverse_Tr_;
  const double u3 = u2 * inverse_Tr_;
  const double rho = DivDbl(1.0, Vr);
  const double rho2 = rho * rho;
  // The ln(p / p0) term of the entropy departure is not included here.
  return -ELog(Z) + (f.b1 + f.b3 * u2 + 2.0 * f.b4 * u3) * rho + (f.c1 - 2.0 * f.c3 * u3) * rho2 / 2.0 +
         f.d1 * rho2 * rho2 * rho / 5.0 - 2.0 * E(rho);
}

double Isotherm::FiAt(double rho, double Z, double e) const {
  const double rho2 = rho * rho;
  // This is the logarithm of the fugacity coefficient, 0 at Z = 1 and zero density.
  return Z - 1.0 - ELog(Z) + B_ * rho + C_ * rho2 / 2.0 + D_ * rho2 * rho2 * rho / 5.0 + e;
}

double Isotherm::FiFunc(double Vr, double Z) const {
  const double rho = DivDbl(1.0, Vr);
  return FiAt(rho, Z, E(rho));
}

Isotherm::Departures Isotherm::HAndFiFunc(double Vr, double Z) const {
  const double rho = DivDbl(1.0, Vr);
  // Computed once for both results, which saves a second exponential.
  const double e = E(rho);
  return {HAt(rho, Z, e), FiAt(rho, Z, e)};
}

double pSatLeeKeslerRed(double Tr, double omega) {
  const auto [f0, f1] = TermsAt(Tr);
  return Expon(f0 + omega * f1);
}

double AcentricFactor(double Tbr, double pc) {
  const auto [f0, f1] = TermsAt(Tbr);
  // Solves ln pr = f0 + omega f1 for omega at the normal boiling point, where pr is one atmosphere
  // over pc. pc must therefore be in the unit of kAtmosphere.
  return DivDbl(-ELog(pc / kAtmosphere) - f0, f1);
}

double LightLiquidReferenceShare(double pr, double Tr) {
  constexpr double kBand = 0.1;        // of Tc
  constexpr double kNarrowing = 0.01;  // of pc
  // Keeps the band below positive for the division; a NaN pressure also ends here.
  if (!(pr > 1.0)) return 0.0;
  const double band = kBand * std::min(1.0, (pr - 1.0) / kNarrowing);
  // Rises linearly from 0 at Tr = 1 - band to 1 at Tr = 1. At pr = 1.005 the band is 0.1 * 0.5 =
  // 0.05, so Tr = 0.975 gives 0.025 / 0.05 = 0.5.
  return std::clamp((Tr - (1.0 - band)) / band, 0.0, 1.0);
}

}  // namespace kalvor::lee_kesler
