#include "refrigerants/density.h"

#include <cmath>

#include "compounds/secant.h"

namespace kalvor {
namespace {

constexpr int kMaxSteps = 101;
/// A shorter step, kg/m3, leaves the slope as it is.
constexpr double kKeepSlopeBelow = 1.0e-6;

using Search = Secant<const DensitySearch&>;

struct Interval {
  double from, to;
};

/// Walks up from `start` to the first step over which the residual changes its sign, or to the last step allowed.
Interval WalkToSignChange(const DensitySearch& residual, double start, double step) {
  constexpr int kMaxWalk = 31;
  const int sign = Sign(residual(start));
  Interval last{start, start + step};
  for (int k = 2; k <= kMaxWalk && Sign(residual(last.to)) == sign; ++k) last = {last.to, start + k * step};
  return last;
}

Interval BracketDenseGas(const DensitySearch& residual, double idealDensity) {
  const Interval coarse = WalkToSignChange(residual, 0.5 * idealDensity, 0.5 * idealDensity);
  return WalkToSignChange(residual, coarse.from, (coarse.to - coarse.from) / 10.0);
}

/// The density, if the compressibility factor there is the one that the pressure asks for and a root lies next to it.
/// On the flat isotherms next to the critical point a secant can stall where Z is within its tolerance but the root
/// lies tens of kg/m3 away; unless Z is all but exact, the residual must change its sign close by.
std::optional<double> RootAt(const DensitySearch& search, double rho, double residual) {
  constexpr double kLargestErrorInZ = 1.0e-4;
  constexpr double kNoDoubtErrorInZ = 1.0e-9;
  constexpr double kRootWithin = 1.0e-6;  // of the density
  const double error = std::abs(residual);
  if (!(error <= kLargestErrorInZ * search.RT)) return std::nullopt;
  if (error <= kNoDoubtErrorInZ * search.RT) return rho;
  if (Sign(search(rho * (1.0 - kRootWithin))) == Sign(search(rho * (1.0 + kRootWithin)))) return std::nullopt;
  return rho;
}

/// Whether the equation's pressure rises with the density at the root rho, as in a stable or metastable phase. Where an
/// isotherm next to the critical point still has its loop, the root between the two phases' is unstable.
bool IsStableRoot(const DensitySearch& residual, double rho) {
  constexpr double kStep = 1.0e-6;  // relative
  return residual((1.0 + kStep) * rho) > residual((1.0 - kStep) * rho);
}

/// The liquid's root above the unstable root rho: the residual falls below zero just above rho and rises through zero
/// again at the liquid's; walked up to, then bisected.
std::optional<double> LiquidRootAbove(const DensitySearch& residual, double rho) {
  constexpr double kStep = 0.005;  // relative
  constexpr int kMaxWalk = 40;
  constexpr int kHalvings = 40;
  double low = (1.0 + kStep) * rho, high = low;
  for (int k = 1; !(residual(high) > 0.0); ++k) {
    if (k > kMaxWalk) return std::nullopt;
    low = high;
    high *= 1.0 + kStep;
  }
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double middle = (low + high) / 2.0;
    (residual(middle) > 0.0 ? high : low) = middle;
  }
  return RootAt(residual, high, residual(high));
}

}  // namespace

std::optional<double> DensitySearch::Gas(double reducedPressure) const {
  constexpr double kDenseFrom = 5.0;
  constexpr double kTolerance = 1.0e-9;
  const double ideal = pressure / RT;
  const Interval start = reducedPressure < kDenseFrom ? Interval{ideal, 0.99 * ideal} : BracketDenseGas(*this, ideal);
  Search search(*this, start.from, start.to);
  do {
    const double next = search.Proposal();
    if (!(next > 0.0)) return std::nullopt;
    search.StepTo(next, kKeepSlopeBelow);
  } while (!(search.Step() < kTolerance * search.X()) && search.Steps() < kMaxSteps);
  return RootAt(*this, search.X(), search.F());
}

std::optional<double> DensitySearch::Liquid(double saturatedDensity, bool nextToTc) const {
  constexpr double kTolerance = 1.0e-7;
  Search search(*this, saturatedDensity, 1.0001 * saturatedDensity);
  do {
    search.StepWithin(0.05, 1.05, kKeepSlopeBelow);
  } while (!(search.Step() < kTolerance * search.X()) && search.Steps() < kMaxSteps);
  // From the saturated liquid's density at Tc, the middle of such a loop, the secant may end on its unstable root.
  const std::optional<double> rho = RootAt(*this, search.X(), search.F());
  if (!nextToTc || !rho || IsStableRoot(*this, *rho)) return rho;
  return LiquidRootAbove(*this, *rho);
}

std::optional<double> DensitySearch::NearCritical() const {
  constexpr int kHalvings = 40;
  auto [low, high] = BracketDenseGas(*this, pressure / RT);
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double middle = (low + high) / 2.0;
    ((*this)(middle) < 0.0 ? low : high) = middle;
  }
  return RootAt(*this, high, (*this)(high));
}

}  // namespace kalvor
