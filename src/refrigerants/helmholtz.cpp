/*
 * Evaluates a Helmholtz equation of state from its table of terms. A HelmholtzIsotherm multiplies
 * each coefficient by its power of tau once; ZFunc and At then run over the same terms through
 * ForEachTerm for each density. ZFunc sums only the compressibility factor, while At also sums the
 * ideal part and fills a HelmholtzState, from which the reduced properties follow. Powers come
 * from products and one square root, with exponentials only for the damping and the ideal part.
 */
#include "refrigerants/helmholtz.h"

#include <cmath>

#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

/// The powers x^-1 to x^(highest + 1/2) of a positive number, in steps of a half.
template <int highest>
class TermPowers {
 public:
  // The square root serves the exponents with a half: tau^-0.5 is held as whole -1 with a half,
  // and comes out as tau^-1 sqrt(tau).
  explicit TermPowers(double x) : roots_{1.0, SqrRoot(x)} {
    whole_[0] = DivDbl(1.0, x);
    whole_[1] = 1.0;
    whole_[2] = x;
    // Each from its two halves, so that the products need not wait for one another.
#pragma GCC unroll 64
    for (int n = 2; n <= highest; ++n) whole_[n + 1] = (*this)[n / 2] * (*this)[n - n / 2];
  }

  double operator[](int n) const { return whole_[n + 1]; }
  double operator[](const HalfInteger& n) const { return (*this)[n.whole] * roots_[n.hasHalf]; }

 private:
  std::array<double, highest + 2> whole_;
  std::array<double, 2> roots_;
};

/// phi0 - ln delta, with its first derivative times tau and its second times tau^2.
struct IdealSums {
  double value, first, second;
};

IdealSums SumIdealPart(const IdealPart& ideal, double tau) {
  const double lnTau = ELog(tau);
  IdealSums sums{ideal.constant + ideal.linear * tau + ideal.logarithmic * lnTau,
                 ideal.linear * tau + ideal.logarithmic, -ideal.logarithmic};
  for (const auto& [n, t] : ideal.powers) {
    const double term = n * std::exp(t * lnTau);
    sums.value += term;
    sums.first += t * term;
    sums.second += t * (t - 1.0) * term;
  }
  for (const auto& [a, b] : ideal.planck) {
    const double x = b * tau;
    const double excited = std::exp(-x);
    sums.value += a * ELog(1.0 - excited);
    sums.first += a * x * excited / (1.0 - excited);
    // With x = b tau, the second derivative of ln(1 - exp(-x)) times tau^2 is -x^2 exp(-x) / (1 -
    // exp(-x))^2, hence the minus; it adds to cv.
    sums.second -= a * excited * Square(x / (1.0 - excited));
  }
  return sums;
}

}  // namespace

double PowerSum(std::span<const PowerTerm> terms, double x) {
  // ln 0 is not finite; zero is the limit for positive exponents.
  if (x == 0.0) return 0.0;
  const double lnX = ELog(x);
  double sum = 0.0;
  for (const auto& [n, exponent] : terms) sum += n * std::exp(exponent * lnX);
  return sum;
}

ReducedIdealGas IdealGasAtCriticalDensity(const IdealPart& ideal, double tau) {
  const IdealSums sums = SumIdealPart(ideal, tau);
  // At delta = 1 the ln delta missing from the sums is zero, so nothing need be added.
  return {1.0 + sums.first, sums.first - sums.value, 1.0 - sums.second};
}

// Without a residual part both factors are 1, which gives the ideal gas's cv + 1.
double HelmholtzState::CpFunc() const { return CvFunc() + DivDbl(Square(ThermalPressure()), Stiffness()); }

double HelmholtzState::W2Func() const { return Stiffness() + DivDbl(Square(ThermalPressure()), CvFunc()); }

double HelmholtzState::JTCoefFunc() const {
  return -DivDbl(delta * (dFir_dDelta + delta * dFir_dDelta2 + tau * dFir_dDelta_dTau), Stiffness() * CpFunc());
}

// The equation is kept by reference and must outlive the isotherm.
HelmholtzIsotherm::HelmholtzIsotherm(const HelmholtzEquation& equation, double tau) : equation_(equation), tau_(tau) {
  const TermPowers<ResidualTerm::kHighestT> powers(tau);
  std::size_t i = 0;
  for (const ResidualTerm& term : equation.residual) tau_factors_[i++] = term.n * powers[term.t];
}

template <class Visit>
void HelmholtzIsotherm::ForEachTerm(double delta, Visit visit) const {
  const TermPowers<ResidualTerm::kHighestD> powers(delta);
  // damping[0] stays 1, so terms with k = 0 need no branch.
  std::array<double, ResidualTerm::kHighestK + 1> damping{1.0};
  for (int k = 1; k <= ResidualTerm::kHighestK; ++k) damping[k] = std::exp(-powers[k]);
  std::size_t i = 0;
  for (const ResidualTerm& term : equation_.residual) {
    // The factors pair with the terms by position, in the order in which the constructor filled
    // them.
    visit(term, tau_factors_[i++] * powers[term.d] * damping[term.k], powers[term.k]);
  }
}

double HelmholtzIsotherm::ZFunc(double delta) const {
  double departure = 0.0;
  ForEachTerm(delta, [&](const ResidualTerm& term, double value, double deltaK) {
    departure += value * (term.d.value - term.k * deltaK);
  });
  return 1.0 + departure;
}

HelmholtzState HelmholtzIsotherm::At(double delta) const {
  // Each derivative is summed times its variables, as in delta tau (d2 phir / d delta d tau), and divided at the end.
  double sum = 0.0, byT = 0.0, byTT = 0.0, byD = 0.0, byDD = 0.0, byDT = 0.0;
  ForEachTerm(delta, [&](const ResidualTerm& term, double value, double deltaK) {
    const double t = term.t.value, d = term.d.value, k = term.k;
    const double slope = d - k * deltaK;  // of ln(value) over ln(delta)
    sum += value;
    byT += value * t;
    byTT += value * t * (t - 1.0);
    byD += value * slope;
    // From slope^2 - slope - k^2 delta^k, where the last part is the change of the slope itself
    // with ln(delta).
    byDD += value * (slope * slope - d - k * (k - 1.0) * deltaK);
    byDT += value * slope * t;
  });

  const IdealSums ideal = SumIdealPart(equation_.ideal, tau_);
  return {.tau = tau_,
          .delta = delta,
          .Fi_0 = ideal.value + ELog(delta),
          .dFi0_dTau = ideal.first / tau_,
          .dFi0_dTau2 = ideal.second / Square(tau_),
          .Fi_r = sum,
          .dFir_dTau = byT / tau_,
          .dFir_dTau2 = byTT / Square(tau_),
          .dFir_dDelta = byD / delta,
          .dFir_dDelta2 = byDD / Square(delta),
          .dFir_dDelta_dTau = byDT / (delta * tau_)};
}

}  // namespace kalvor
