#include "compounds/lee_kesler_roots.h"

namespace kalvor::lee_kesler {
namespace {

constexpr double kVolumeTolerance = 1.0e-12;  // relative

/// How the gas and the liquid differ in their secant search for the density.
struct DensitySearch {
  double second_point;      ///< as a multiple of the first
  double largest_step;      ///< relative
  double keep_slope_below;  ///< a step, kmol/m3
  int max_steps;
  bool must_converge;
};

/// Solves p V / (R T) = Z(V / shift) from `Vr_start`. Just below the critical point the equation's own two-phase loop
/// is narrower than the real fluid's, and a shift other than 1 moves the root outwards.
Root SolveDensity(const Isotherm& isotherm, const ReducedState& state, double Vr_start, double shift,
                  const DensitySearch& rules) {
  const double ideal_density = DivDbl(1.0, state.IdealVr());
  double Z = 0.0;
  const auto residual = [&](double density) {
    Z = isotherm.ZAtDensity(density * shift);
    return ideal_density / density - Z;
  };

  const double start = DivDbl(1.0, Vr_start);
  Secant search(residual, start, rules.second_point * start);
  for (int step = 1; step <= rules.max_steps || rules.must_converge; ++step) {
    CheckStepCount(kVolumeNotFound, step, rules.max_steps);
    search.MoveWithinFactors(1.0 - rules.largest_step, 1.0 + rules.largest_step);
    if (search.Step() < kVolumeTolerance * search.X()) break;
    if (search.Step() > rules.keep_slope_below * state.Vref) search.RenewSlope();
  }
  return {1.0 / search.X(), Z};
}

}  // namespace

std::optional<Root> ScanForVapour(const Isotherm& isotherm, const ReducedState& state) {
  constexpr double kScanStep = 0.05;
  constexpr int kScanSteps = 19;  // one more would reach zero volume
  const double shift = state.Tr > kShiftedGasTr ? 0.98 : 1.0;
  const double ideal = state.IdealVr();
  double Z = 0.0;
  const auto residual = [&](double Vr) {
    Z = isotherm.ZFunc(Vr / shift);
    return Vr / ideal - Z;
  };

  double high = ideal;
  double low = 0.0;
  const int first_sign = Sign(residual(high));
  for (int step = 1;; ++step) {
    if (step > kScanSteps) return std::nullopt;
    low = (1.0 - kScanStep * step) * ideal;
    if (Sign(residual(low)) != first_sign) break;
    high = low;
  }
  for (int step = 1; !(high - low < kVolumeTolerance * high); ++step) {
    CheckStepCount(kVolumeNotFound, step, kMaxSteps);
    const double middle = (high + low) / 2.0;
    (residual(middle) > 0.0 ? high : low) = middle;
  }
  return Root{high, Z};
}

Root SolveGasDensity(const Isotherm& isotherm, const ReducedState& state, double Vr_start, double second_density) {
  const double shift = state.pr < 1.05 && state.Tr > kShiftedGasTr && state.Tr < 1.0 ? 0.985 : 1.0;
  return SolveDensity(isotherm, state, Vr_start, shift,
                      {.second_point = second_density,
                       .largest_step = 0.1,
                       .keep_slope_below = 1.0e-6,
                       .max_steps = 21,
                       .must_converge = false});
}

Root SolveLiquidDensity(const Isotherm& isotherm, const ReducedState& state, double ZRA, double pr_liquid) {
  const double rackett_Vr = Power(ZRA, 1.0 + Power(1.0 - state.Tr, 2.0 / 7.0));
  const double shift = pr_liquid < 1.05 && state.Tr > 0.98 ? 1.015 : 1.0;
  return SolveDensity(isotherm, state, rackett_Vr, shift,
                      {.second_point = 1.001,
                       .largest_step = 0.05,
                       .keep_slope_below = 1.0e-8,
                       .max_steps = kMaxSteps,
                       .must_converge = true});
}

}  // namespace kalvor::lee_kesler
