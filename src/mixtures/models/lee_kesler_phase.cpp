#include "mixtures/models/lee_kesler_phase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

using lee_kesler::Isotherm;

/// Relative, on volume or density.
constexpr double kRootTolerance = 1e-12;

struct ReducedState {
  double pr, Tr;
  double volume_unit;  ///< R Tc / pc, m3/kmol
};

struct DensitySearch {
  double first_step;      ///< relative
  double largest_step;    ///< relative
  double slope_interval;  ///< kmol/m3; after a shorter step the slope is kept
  int passes;             ///< the search gives up after one more
};

constexpr DensitySearch kGasSearch = {.first_step = 0.01, .largest_step = 0.1, .slope_interval = 1e-6, .passes = 20};
constexpr DensitySearch kLiquidSearch = {
    .first_step = 0.001, .largest_step = 0.05, .slope_interval = 1e-8, .passes = 50};

struct SearchedRoot {
  FluidRoot root;
  int passes;
};

/// A secant on the reduced density, from the reduced volume `start`. The equation is evaluated at Vr / `stretch`:
/// close to the critical point that keeps a root of the phase in being where the equation itself has just lost it.
SearchedRoot SolveDensity(const Isotherm& fluid, const ReducedState& state, double start, double stretch,
                          const DensitySearch& search) {
  double Z = 0.0;
  const auto residual = [&](double rho) {
    Z = fluid.ZAtDensity(rho * stretch);
    return state.pr / (rho * state.Tr) - Z;
  };
  double rho0 = DivDbl(1.0, start);
  double f0 = residual(rho0);
  double rho = (1.0 + search.first_step) * rho0;
  double f = residual(rho);
  double slope = DivDbl(f - f0, rho - rho0);
  int passes = 0;
  do {
    rho0 = rho;
    f0 = f;
    rho = LimitToRange((1.0 - search.largest_step) * rho0, (1.0 + search.largest_step) * rho0, rho - DivDbl(f, slope));
    f = residual(rho);
    if (std::abs(rho - rho0) > search.slope_interval * state.volume_unit) slope = (f - f0) / (rho - rho0);
  } while (++passes <= search.passes && !(std::abs(rho - rho0) < kRootTolerance * rho));
  return {{Z, 1.0 / rho}, passes};
}

/// Steps down from the ideal-gas volume to the first sign change and bisects there, so that the largest root is found
/// also where three lie close together.
std::optional<FluidRoot> ScanForGasRoot(const Isotherm& fluid, const ReducedState& state) {
  constexpr double kScanStep = 0.05;
  constexpr int kScanSteps = 19;
  constexpr int kHalvings = 301;
  const double stretch = state.Tr > 0.96 ? 0.98 : 1.0;
  const double ideal = state.Tr / state.pr;
  double Z = 0.0;
  const auto residual = [&](double Vr) {
    Z = fluid.ZFunc(Vr / stretch);
    return Vr / ideal - Z;
  };

  const int first_sign = Sign(residual(ideal));
  int k = 1;
  while (k <= kScanSteps && Sign(residual((1.0 - kScanStep * k) * ideal)) == first_sign) ++k;
  if (k > kScanSteps) return std::nullopt;

  double low = (1.0 - kScanStep * k) * ideal;
  double high = (1.0 - kScanStep * (k - 1)) * ideal;
  for (int n = 0; n < kHalvings && !(high - low < kRootTolerance * high); ++n) {
    const double middle = 0.5 * (low + high);
    (residual(middle) > 0.0 ? high : low) = middle;
  }
  return FluidRoot{Z, high};
}

/// Where there is no gas root, the last density of the search stands in for it.
FluidRoot SolveGas(const Isotherm& fluid, const ReducedState& state) {
  KALVOR_ROUTINE("TVapourModel.LKVptg.IterationLoop");
  const auto [pr, Tr, volume_unit] = state;
  if (Tr >= 0.95 && Tr < 1.0 && pr >= 0.5) {
    if (const auto root = ScanForGasRoot(fluid, state)) return *root;
  }
  const double stretch = pr < 1.05 && Tr > 0.96 && Tr < 1.0 ? 0.985 : 1.0;
  return SolveDensity(fluid, state, DivDbl(Tr, pr), stretch, kGasSearch).root;
}

FluidRoot SolveLiquid(const Isotherm& fluid, ReducedState state, const PseudoCritical& critical) {
  KALVOR_ROUTINE("TVapourModel.LKVptl.IterationLoop");
  constexpr double kHottestLiquid = 0.99999;
  state.pr = std::max(state.pr, lee_kesler::ReducedVapourPressure(state.Tr, critical.OmegaMix));
  const auto [pr, Tr, volume_unit] = state;
  const bool at_critical_point = Tr > 0.99 && pr > 0.99 && pr < 1.01;
  if (Tr >= kHottestLiquid || at_critical_point) {
    const double Z = 1.01 * critical.ZcMix;
    return {Z, Z * Tr / pr};
  }
  const double rackett_volume = Power(critical.ZcMix, 1.0 + Power(1.0 - Tr, 2.0 / 7.0));
  const double stretch = pr < 1.05 && Tr > 0.98 ? 1.015 : 1.0;
  const auto [root, passes] = SolveDensity(fluid, state, rackett_volume, stretch, kLiquidSearch);
  GeneralIntRangeCheck("Too many iterations. No of iterations:", passes, 1, kLiquidSearch.passes);
  return root;
}

bool WithinTables(MixPhase phase, double pr, double Tr) {
  const bool above_lower_bounds = phase == MixPhase::Gas ? pr > 0.7 && Tr > 0.3 : pr >= 0.7 && Tr >= 0.3;
  return above_lower_bounds && pr < 10.0 && Tr < 4.0;
}

}  // namespace

LeeKeslerPhase::LeeKeslerPhase(const PseudoCritical& critical, MixPhase phase, double p, double T)
    : Tc_(critical.TcMix),
      omega_(critical.OmegaMix),
      Tr_(DivDbl(T, Tc_)),
      simple_(lee_kesler::kSimpleFluid, Tr_),
      reference_(lee_kesler::kReferenceFluid, Tr_),
      simple_fluid_only_(phase == MixPhase::Liquid && !(Compound(id::kCH4).GetTCrit() < Tc_)) {
  const ReducedState state = {DivDbl(p, critical.pcMix), Tr_, kGasConstant * Tc_ / (critical.pcMix * kPascalPerBar)};
  from_tables_ = WithinTables(phase, state.pr, Tr_);
  if (from_tables_) {
    roots_ = LKPTableInterpolation(phase, state.pr, Tr_);
  } else if (phase == MixPhase::Gas) {
    roots_ = {SolveGas(simple_, state), SolveGas(reference_, state)};
  } else {
    roots_.simple = SolveLiquid(simple_, state, critical);
    if (!simple_fluid_only_) roots_.reference = SolveLiquid(reference_, state, critical);
  }
  if (simple_fluid_only_) roots_.reference = roots_.simple;
}

double LeeKeslerPhase::Z() const { return lee_kesler::Interpolate(roots_.simple.Z, roots_.reference.Z, omega_); }

double LeeKeslerPhase::EnthalpyDeparture() const {
  const double simple = simple_.HFunc(roots_.simple.Vr, roots_.simple.Z);
  const double reference = simple_fluid_only_ ? simple : reference_.HFunc(roots_.reference.Vr, roots_.reference.Z);
  return -kGasConstantKJ * Tc_ * lee_kesler::Interpolate(simple, reference, omega_);
}

double LeeKeslerPhase::LnFug() const { return lee_kesler::Interpolate(SimpleLnFug(), ReferenceLnFug(), omega_); }

double LeeKeslerPhase::LnFugByOmega() const { return (ReferenceLnFug() - SimpleLnFug()) / lee_kesler::kReferenceOmega; }

}  // namespace kalvor
