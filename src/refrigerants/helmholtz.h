// Fundamental equations of state in the reduced Helmholtz energy,
//
//   a / (R T) = phi0(tau, delta) + phir(tau, delta),   tau = Tc / T,   delta = rho / rho_c,
//
// and the reduced properties that follow from it.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace kalvor {

/// n x^exponent.
struct PowerTerm {
  double n, exponent;
};

/// The sum of such terms. Raises for a negative x.
double PowerSum(std::span<const PowerTerm> terms, double x);

/// a ln(1 - exp(-b tau)): the share of one vibration of the molecule.
struct PlanckTerm {
  double a, b;
};

/// phi0 = ln delta + constant + linear tau + logarithmic ln tau + the power terms in tau + the Planck terms.
struct IdealPart {
  double constant, linear, logarithmic;
  std::span<const PowerTerm> powers = {};
  std::span<const PlanckTerm> planck = {};
};

/// x^(halves / 2), an exponent that products and one square root can serve.
class HalfInteger {
 public:
  consteval HalfInteger(double exponent) : value(exponent), whole(static_cast<int>(exponent + 1.0) - 1) {
    if (exponent < -1.0 || (exponent != whole && exponent != whole + 0.5)) throw "not a half-integer from -1 up";
  }

  double value;
  int whole;  ///< rounded down
  bool hasHalf = value != whole;
};

/// n tau^t delta^d exp(-delta^k), without the exponential for k = 0.
struct ResidualTerm {
  static constexpr int kHighestT = 50, kHighestD = 15, kHighestK = 4;

  consteval ResidualTerm(double n_, HalfInteger t_, HalfInteger d_, int k_) : n(n_), t(t_), d(d_), k(k_) {
    if (t.whole > kHighestT || d.whole < 0 || d.whole > kHighestD || k < 0 || k > kHighestK) throw "exponent too high";
  }

  double n;
  HalfInteger t, d;
  int k;
};

struct HelmholtzEquation {
  static constexpr std::size_t kMaxTerms = 40;

  template <std::size_t count>
  requires(count <= kMaxTerms) constexpr HelmholtzEquation(const IdealPart& idealPart,
                                                           const ResidualTerm (&terms)[count])
      : ideal(idealPart), residual(terms) {}

  IdealPart ideal;
  std::span<const ResidualTerm> residual;
};

/// The reduced Helmholtz energy and its partial derivatives at one state.
struct HelmholtzState {
  double tau = 0.0, delta = 0.0;
  double Fi_0 = 0.0, dFi0_dTau = 0.0, dFi0_dTau2 = 0.0;
  double Fi_r = 0.0, dFir_dTau = 0.0, dFir_dTau2 = 0.0;
  double dFir_dDelta = 0.0, dFir_dDelta2 = 0.0, dFir_dDelta_dTau = 0.0;

  double ZFunc() const { return 1.0 + delta * dFir_dDelta; }                ///< p / (rho R T)
  double UFunc() const { return tau * (dFi0_dTau + dFir_dTau); }            ///< u / (R T)
  double HFunc() const { return UFunc() + ZFunc(); }                        ///< h / (R T)
  double SFunc() const { return UFunc() - Fi_0 - Fi_r; }                    ///< s / R
  double GFunc() const { return Fi_0 + Fi_r + ZFunc(); }                    ///< g / (R T)
  double CvFunc() const { return -tau * tau * (dFi0_dTau2 + dFir_dTau2); }  ///< cv / R
  double CpFunc() const;                                                    ///< cp / R
  double W2Func() const;                                                    ///< w^2 / (R T)
  double JTCoefFunc() const;  ///< the Joule-Thomson coefficient times R rho

 private:
  /// (dp/drho) at constant T, over R T.
  double Stiffness() const { return 1.0 + delta * (2.0 * dFir_dDelta + delta * dFir_dDelta2); }
  /// (dp/dT) at constant rho, over R rho.
  double ThermalPressure() const { return 1.0 + delta * (dFir_dDelta - tau * dFir_dDelta_dTau); }
};

/// The ideal gas at delta = 1: h / (R T), s / R and cp / R. At any other density s / R is less by ln delta.
struct ReducedIdealGas {
  double h, s, cp;
};
ReducedIdealGas IdealGasAtCriticalDensity(const IdealPart& ideal, double tau);

/// An equation at one temperature. The powers of tau are formed once, for all the densities that a solver tries.
class HelmholtzIsotherm {
 public:
  HelmholtzIsotherm(const HelmholtzEquation& equation, double tau);

  /// The compressibility factor alone, which is all that a density solver needs.
  double ZFunc(double delta) const;
  /// Raises unless delta is positive.
  HelmholtzState At(double delta) const;

 private:
  /// Calls visit(term, its value, delta^k) for each residual term.
  template <class Visit>
  void ForEachTerm(double delta, Visit visit) const;

  const HelmholtzEquation& equation_;
  double tau_;
  std::array<double, HelmholtzEquation::kMaxTerms> tau_factors_;  ///< n tau^t of each term
};

}  // namespace kalvor
