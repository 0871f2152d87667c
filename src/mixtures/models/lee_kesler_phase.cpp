#include "mixtures/models/lee_kesler_phase.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

using lee_kesler::Isotherm;
using lee_kesler::ReducedState;
using lee_kesler::Root;

Root SolveGas(const Isotherm& fluid, const ReducedState& state) {
  KALVOR_ROUTINE("TVapourModel.LKVptg.IterationLoop");
  if (NeedsVapourScan(state)) {
    if (const auto root = ScanForVapour(fluid, state)) return *root;
  }
  return SolveGasDensity(fluid, state, state.IdealVr(), 1.01);
}

Root SolveLiquid(const Isotherm& fluid, const ReducedState& state, const PseudoCritical& critical) {
  KALVOR_ROUTINE("TVapourModel.LKVptl.IterationLoop");
  constexpr double kHottestLiquid = 0.99999;
  const bool atCriticalPoint = state.Tr > 0.99 && state.pr > 0.99 && state.pr < 1.01;
  if (state.Tr >= kHottestLiquid || atCriticalPoint) return CriticalRoot(state, critical.ZcMix);
  return SolveLiquidDensity(fluid, state, critical.ZcMix, state.pr);
}

bool WithinTables(MixPhase phase, double pr, double Tr) {
  const bool aboveLowerBounds = phase == MixPhase::Gas ? pr > 0.7 && Tr > 0.3 : pr >= 0.7 && Tr >= 0.3;
  return aboveLowerBounds && pr < 10.0 && Tr < 4.0;
}

}  // namespace

LeeKeslerPhase::LeeKeslerPhase(const PseudoCritical& critical, MixPhase phase, double p, double T)
    : Tc_(critical.TcMix),
      omega_(critical.OmegaMix),
      Tr_(DivDbl(T, Tc_)),
      simple_(lee_kesler::kSimpleFluid, Tr_),
      reference_(lee_kesler::kReferenceFluid, Tr_),
      simple_fluid_only_(phase == MixPhase::Liquid && !(Compound(id::kCH4).GetTCrit() < Tc_)) {
  const ReducedState state(p, T, critical.pcMix, Tc_);
  from_tables_ = WithinTables(phase, state.pr, Tr_);
  if (from_tables_) {
    roots_ = LKPTableInterpolation(phase, state.pr, Tr_);
  } else if (phase == MixPhase::Gas) {
    roots_ = {SolveGas(simple_, state), SolveGas(reference_, state)};
  } else {
    ReducedState liquid = state;
    liquid.pr = std::max(state.pr, lee_kesler::pSatLeeKeslerRed(Tr_, omega_));
    pressure_ratio_ = DivDbl(liquid.pr, state.pr);
    roots_.simple = SolveLiquid(simple_, liquid, critical);
    if (!simple_fluid_only_) roots_.reference = SolveLiquid(reference_, liquid, critical);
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
