// The vapour model's volumes and its caloric properties. Its fugacity coefficients are in vapour_fugacity.cpp.
#include "mixtures/models/vapour_model.h"

#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/cubic_mixture.h"
#include "mixtures/models/lee_kesler_phase.h"

namespace kalvor {

// Solves the equation of state for one phase of a mixture and turns the root into volumes,
// pressures and caloric properties. The methods store nothing: each call reads the global route in
// `Thermodynamics` and solves the phase afresh, so a change of route shows in the next call.
// Volumes are a compressibility factor times the ideal-gas volume, and pressures come from
// inverting them. G, H and S are the ideal-gas value plus a scaled departure, and U is H less the
// flow work.
KALVOR_UNIT("PROPLB0");

namespace {

/// m3/kmol.
double IdealGasVolume(double p, double T) { return DivDbl(kGasConstant * T, p * kPascalPerBar); }

// Does not look at the route in force, so its callers get Lee-Kesler volumes even where
// `MixVolume` would use the cubic equation or the ideal gas.
double LeeKeslerVolume(const PseudoCritical& critical, MixPhase phase, double p, double T) {
  return LeeKeslerPhase(critical, phase, p, T).Z() * IdealGasVolume(p, T);
}

/// Solves the phase on the route in force and returns what `evaluate` makes of it; 0 where it has no departures.
template <class Evaluate>
double FromEquationOfState(const TComposition& mix, MixPhase phase, double p, double T, const Evaluate& evaluate) {
  // `evaluate` is a generic lambda, instantiated for both phase types, so whatever it calls must
  // exist on `LeeKeslerPhase` and `RedlichKwongGas` alike.
  if (Thermodynamics == Thermo::EquationOfState) return evaluate(LeeKeslerPhase(mix.PseudoCriticals(), phase, p, T));
  if (OnRedlichKwongRoute() && phase == MixPhase::Gas) return evaluate(RedlichKwongGas(mix, p, T));
  return 0.0;
}

}  // namespace

PhaseVolume TVapourModel::MixVolume(const TComposition& mix, MixPhase phase, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.MixVolume");
  const double idealVolume = IdealGasVolume(p, T);
  // Stays 1 on the ideal-gas route, for a liquid too.
  double Z = 1.0;
  if (Thermodynamics == Thermo::EquationOfState) {
    Z = LeeKeslerPhase(mix.PseudoCriticals(), phase, p, T).Z();
  } else if (OnRedlichKwongRoute()) {
    const RedlichKwongGas gas(mix, p, T);
    // The same cubic gives the liquid's root here, although a liquid has no departures on this
    // route.
    Z = phase == MixPhase::Gas ? gas.Z() : gas.LiquidZ();
  }
  return {Z * idealVolume, Z};
}

double TVapourModel::MixPressure(const TComposition& mix, MixPhase phase, double v, double T) const {
  KALVOR_ROUTINE("TVapourModel.MixPressure");
  // The fast route, too, inverts the Lee-Kesler volume, although its own gas volumes are those of the cubic equation.
  if (phase == MixPhase::Gas && (Thermodynamics == Thermo::DefaultThermo || Thermodynamics == Thermo::IdealGas)) {
    return lee_kesler::SolvePressure(v, T, [&](double p) { return MixVolume(mix, phase, p, T).V; });
  }
  // The pseudo-critical data do not depend on pressure, so they are worked out once and serve
  // every trial pressure. A liquid comes here on any route.
  const PseudoCritical critical = mix.PseudoCriticals();
  return lee_kesler::SolvePressure(v, T, [&](double p) { return LeeKeslerVolume(critical, phase, p, T); });
}

bool TVapourModel::LiquidAboveCritical(const TComposition& mix, double T) const {
  constexpr double kHighestLiquidTr = 1.01;
  // The margin of 1 % lets a liquid live slightly past the pseudo-critical temperature: with TcMix
  // at 400 K, 403 K gives 1.0075 and passes as liquid, 405 K gives 1.0125 and does not.
  return DivDbl(T, mix.PseudoCriticals().TcMix) > kHighestLiquidTr;
}

bool TVapourModel::LiquidSuperheated(const TComposition& mix, double p, double T) {
  return LeeKeslerPhase(mix.PseudoCriticals(), MixPhase::Liquid, p, T).PressureRatio() > 1.0;
}

double TVapourModel::LKVptg(const TComposition& mix, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.LKVptg");
  return LeeKeslerVolume(mix.PseudoCriticals(), MixPhase::Gas, p, T);
}

double TVapourModel::LKVptl(const TComposition& mix, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.LKVptl");
  return LeeKeslerVolume(mix.PseudoCriticals(), MixPhase::Liquid, p, T);
}

bool TVapourModel::GasRootFound(const TComposition& mix, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.GasRootFound");
  if (Thermodynamics == Thermo::EquationOfState)
    return LeeKeslerPhase(mix.PseudoCriticals(), MixPhase::Gas, p, T).RootsFound();
  // The ideal-gas route answers true without solving anything, since it has no root to miss.
  return !OnRedlichKwongRoute() || RedlichKwongGas(mix, p, T).HasGasRoot();
}

double TVapourModel::LnFug(const TComposition& mix, MixPhase phase, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.LnFug");
  return FromEquationOfState(mix, phase, p, T, [](const auto& fluid) { return fluid.LnFug(); });
}

double TVapourModel::dGExcess(const TComposition& mix, MixPhase phase, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.dGExcess");
  // With ln phi = -0.1 at 300 K this is 8.314 * 300 * -0.1, about -249 kJ/kmol.
  return kGasConstantKJ * T * LnFug(mix, phase, p, T);
}

double TVapourModel::dHexcess(const TComposition& mix, MixPhase phase, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.dHexcess");
  return FromEquationOfState(mix, phase, p, T, [](const auto& fluid) { return fluid.EnthalpyDeparture(); });
}

double TVapourModel::dSexcess(const TComposition& mix, MixPhase phase, double p, double T) {
  KALVOR_ROUTINE("TVapourModel.dSexcess");
  return FromEquationOfState(mix, phase, p, T, [T](const auto& fluid) {
    // This is (dH - dG) / T with dG = R T ln phi. Both terms come from one solved phase, so they
    // belong to the same root. For dH = -600 kJ/kmol, ln phi = -0.1 and 300 K: -2 + 0.83 = -1.17
    // kJ/(kmol K).
    return fluid.EnthalpyDeparture() / T - kGasConstantKJ * fluid.LnFug();
  });
}

double TVapourModel::dUexcess(const TComposition& mix, MixPhase phase, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.dUexcess");
  const double dH = dHexcess(mix, phase, p, T);
  // The whole p V is taken off, not just its excess over R T, because the result is to be added to
  // the ideal gas's enthalpy, not to its internal energy.
  return phase == MixPhase::Gas ? dH - FlowWork(mix, phase, p, T) : dH;
}

double TVapourModel::FlowWork(const TComposition& mix, MixPhase phase, double p, double T) const {
  // One bar m3 is 100 kJ, so 10 bar and 2 m3/kmol give 2000 kJ/kmol.
  return kKJPerBarM3 * p * MixVolume(mix, phase, p, T).V;
}

double TVapourModel::GasGFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.GasGFunction");
  // Only the departure is scaled; the ideal-gas part counts in full.
  return mix.GGasid(p, T) + ScaleByNonFuelShare(mix, dGExcess(mix, MixPhase::Gas, p, T));
}

double TVapourModel::GasUFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.GasUFunction");
  // Solves the equation of state twice on a route with departures, once for the enthalpy and once
  // for the volume.
  return GasHFunction(mix, p, T) - FlowWork(mix, MixPhase::Gas, p, T);
}

double TVapourModel::GasHFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.GasHFunction");
  return mix.HGasid(p, T) + ScaleByNonFuelShare(mix, dHexcess(mix, MixPhase::Gas, p, T));
}

double TVapourModel::GasSFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.GasSFunction");
  return mix.SGasId(p, T) + ScaleByNonFuelShare(mix, dSexcess(mix, MixPhase::Gas, p, T));
}

double TVapourModel::LiquidGFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.LiquidGFunction");
  return mix.GGasid(p, T) + ScaleByNonFuelShare(mix, dGExcess(mix, MixPhase::Liquid, p, T));
}

double TVapourModel::LiquidUFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.LiquidUFunction");
  // Unlike `dUexcess`, this does subtract the liquid's p V.
  return LiquidHFunction(mix, p, T) - FlowWork(mix, MixPhase::Liquid, p, T);
}

double TVapourModel::LiquidHFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.LiquidHFunction");
  // Gas and liquid start from the same ideal-gas enthalpy, so at equal p, T and composition they
  // differ only by their scaled departures, and the heat of vaporisation has to come from those.
  return mix.HGasid(p, T) + ScaleByNonFuelShare(mix, dHexcess(mix, MixPhase::Liquid, p, T));
}

double TVapourModel::LiquidSFunction(TComposition& mix, double p, double T) const {
  KALVOR_ROUTINE("TVapourModel.LiquidSFunction");
  return mix.SGasId(p, T) + ScaleByNonFuelShare(mix, dSexcess(mix, MixPhase::Liquid, p, T));
}

}  // namespace kalvor
