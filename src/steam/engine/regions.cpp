#include "steam/engine/regions.h"

#include "foundation/units.h"
#include "steam/data/if97_basic.h"
#include "steam/engine/conventions.h"

namespace kalvor::steam {
namespace {

using enum SteamPropertyCode;

// Each equation below offers Derivative<M, N>(): its dimensionless energy differentiated M times by the reduced
// pressure or density and N times by the inverse reduced temperature tau, and multiplied by as many of each. So
// Derivative<1, 1>() of a Gibbs equation is pi tau gamma_pi_tau.

/// A sum of terms in (a, b). `scaleA` is x da/dx for the reduced variable x that a is linear in; `scaleB` likewise.
template <const auto& Terms>
struct Series {
  double a, scaleA, b, scaleB;

  template <int M, int N>
  [[gnu::always_inline]] double Derivative() const {
    return IntegerPower<M>(scaleA) * IntegerPower<N>(scaleB) * SumOfTerms<Terms, M, N>(a, b);
  }
};

/// The same derivatives of ln x, up to the second.
template <int M, int N>
double LogarithmDerivative(double x) {
  if constexpr (N > 0) return 0.0;
  if constexpr (M > 0) return M == 1 ? 1.0 : -1.0;
  return std::log(x);
}

/// The Gibbs energy of regions 2 and 5: an ideal gas and a residual part.
template <const auto& IdealTerms, const auto& ResidualTerms>
struct GasEquation {
  GasEquation(double p, double tau, double tauShift)
      : pi(p / kBarPerMegapascal), ideal{pi, pi, tau, tau}, residual{pi, pi, tau - tauShift, tau} {}

  template <int M, int N>
  [[gnu::always_inline]] double IdealDerivative() const {
    return LogarithmDerivative<M, N>(pi) + ideal.template Derivative<M, N>();
  }

  template <int M, int N>
  [[gnu::always_inline]] double Derivative() const {
    return IdealDerivative<M, N>() + residual.template Derivative<M, N>();
  }

  double pi;
  Series<IdealTerms> ideal;
  Series<ResidualTerms> residual;
};

/// The Helmholtz energy of region 3.
struct Region3Equation {
  double delta, tau;

  template <int M, int N>
  double Derivative() const {
    const Series<kRegion3> series{delta, delta, tau, tau};
    return kRegion3Logarithm * LogarithmDerivative<M, N>(delta) + series.Derivative<M, N>();
  }
};

/// The properties that follow from g/(RT) (IAPWS-IF97, Table 3), at p in bar and T in kelvin.
template <class Equation>
double FromGibbsEnergy(SteamPropertyCode code, const Equation& gamma, double p, double T) {
  const auto g = [&] { return gamma.template Derivative<0, 0>(); };
  const auto gP = [&] { return gamma.template Derivative<1, 0>(); };
  const auto gPP = [&] { return gamma.template Derivative<2, 0>(); };
  const auto gT = [&] { return gamma.template Derivative<0, 1>(); };
  const auto gTT = [&] { return gamma.template Derivative<0, 2>(); };
  // p/R times (dv/dT) at constant p.
  const auto expansion = [&] { return gP() - gamma.template Derivative<1, 1>(); };
  // -p^2/(RT) times (dv/dp) at constant s.
  const auto compliance = [&] { return IntegerPower<2>(expansion()) / gTT() - gPP(); };

  const double RT = kGasConstant * T;
  const double pascal = p * kPascalPerBar;
  switch (code) {
    case Gibbs: return RT * g();
    case Volume: return RT * gP() / (100.0 * p);
    case Compressibility: return gP();
    case InternalEnergy: return RT * (gT() - gP());
    case Entropy: return kGasConstant * (gT() - g());
    case Enthalpy: return RT * gT();
    case Cp: return -kGasConstant * gTT();
    case Cv: return kGasConstant * (IntegerPower<2>(expansion()) / gPP() - gTT());
    case SoundSpeed: return std::sqrt(kGasConstantSI * T * IntegerPower<2>(gP()) / compliance());
    case Kappa: return gP() / compliance();
    case DvDp: return kGasConstantSI * T * gPP() / (pascal * pascal);
    case DpDt: return -pascal * expansion() / (T * gPP());
    default: return 0.0;
  }
}

}  // namespace

double Region1Property(SteamPropertyCode code, double p, double t) {
  const double T = Kelvin(t);
  const double pi = p / 165.3;
  const double tau = 1386.0 / T;
  return FromGibbsEnergy(code, Series<kRegion1>{7.1 - pi, -pi, tau - 1.222, tau}, p, T);
}

double Region2Property(SteamPropertyCode code, double p, double t) {
  const double T = Kelvin(t);
  const GasEquation<kRegion2Ideal, kRegion2Residual> gamma(p, 540.0 / T, 0.5);
  if (code == IdealGasGibbs) return kGasConstant * T * gamma.IdealDerivative<0, 0>();
  if (code == FugacityCoefficient) return std::exp(gamma.residual.Derivative<0, 0>());
  return FromGibbsEnergy(code, gamma, p, T);
}

double Region5Property(SteamPropertyCode code, double p, double t) {
  const double T = Kelvin(t);
  return FromGibbsEnergy(code, GasEquation<kRegion5Ideal, kRegion5Residual>(p, 1000.0 / T, 0.0), p, T);
}

// The properties that follow from f/(RT): IAPWS-IF97, Table 31.
double Region3Property(SteamPropertyCode code, double rho, double t) {
  const double T = Kelvin(t);
  const Region3Equation phi{rho / kCriticalDensity, kCriticalKelvin / T};
  const auto f = [&] { return phi.Derivative<0, 0>(); };
  const auto fD = [&] { return phi.Derivative<1, 0>(); };
  const auto fT = [&] { return phi.Derivative<0, 1>(); };
  const auto fTT = [&] { return phi.Derivative<0, 2>(); };
  // (dp/dT) at constant rho, over rho R.
  const auto tension = [&] { return fD() - phi.Derivative<1, 1>(); };
  // (dp/drho) over RT, at constant T and at constant s.
  const auto isothermal = [&] { return 2.0 * fD() + phi.Derivative<2, 0>(); };
  const auto isentropic = [&] { return isothermal() - IntegerPower<2>(tension()) / fTT(); };

  const double RT = kGasConstant * T;
  switch (code) {
    case Gibbs: return RT * (f() + fD());
    case Helmholtz: return RT * f();
    case Pressure: return rho * RT * fD() / 100.0;
    case Volume: return 1.0 / rho;
    case Compressibility: return fD();
    case InternalEnergy: return RT * fT();
    case Entropy: return kGasConstant * (fT() - f());
    case Enthalpy: return RT * (fT() + fD());
    case Cp: return kGasConstant * (IntegerPower<2>(tension()) / isothermal() - fTT());
    case Cv: return -kGasConstant * fTT();
    case SoundSpeed: return std::sqrt(kGasConstantSI * T * isentropic());
    case Kappa: return isentropic() / fD();
    case DvDp: return -1.0 / (rho * rho * kGasConstantSI * T * isothermal());
    case DpDt: return rho * kGasConstantSI * tension();
    default: return 0.0;
  }
}

Region3PressureFactor::Region3PressureFactor(double T) {
  constexpr int kHighestExponent = std::ranges::max(kRegion3, {}, &Term::j).j;
  const double tau = kCriticalKelvin / T;
  std::array<double, kHighestExponent + 1> tauToThe{1.0};
  for (std::size_t j = 1; j < tauToThe.size(); ++j) tauToThe[j] = tauToThe[j - 1] * tau;

  coefficients_[0] = kRegion3Logarithm;
  for (const auto& [i, j, n] : kRegion3) coefficients_[i] += i * n * tauToThe[j];
}

double Region3PressureFactor::operator()(double rho) const {
  const double delta = rho / kCriticalDensity;
  double factor = 0.0;
  for (std::size_t i = coefficients_.size(); i-- > 0;) factor = factor * delta + coefficients_[i];
  return factor;
}

}  // namespace kalvor::steam
