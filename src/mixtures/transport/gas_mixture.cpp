// Viscosity and thermal conductivity of a gas mixture. The methods are given by Poling, Prausnitz and O'Connell, The
// Properties of Gases and Liquids, 5th ed., chapters 9 and 10.

#include "compounds/transport/gas_transport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compounds/gas_constant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/models/pair_parameters.h"
#include "mixtures/models/vapour_model.h"
#include "mixtures/transport/reduced_mixture.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

bool LacksGasViscosity(const TCompound& compound) {
  return compound.ID == id::kS2 || compound.ID == id::kS8 || compound.ID == id::kS;
}

bool LacksGasConductivity(const TCompound& compound) {
  return LacksGasViscosity(compound) || compound.ID == id::kCOS || compound.ID == id::kCS2;
}

/// The critical pressure, bar, that goes with a critical volume in m3/kmol.
double CriticalPressure(double Tc, double Vc, double Zc) { return DivDbl(Zc * kGasConstant * Tc, Vc) / kPascalPerBar; }

/// Lucas's factor on the quantum correction of a mixture of very light and heavy molecules.
double HeavyLightFactor(const TComposition& gas) {
  // Traces, such as the helium in air, do not make a gas a light one.
  constexpr double kTrace = 0.001;
  double heaviest = 0.0, yHeaviest = 0.0;
  double lightest = std::numeric_limits<double>::infinity();
  for (const int i : gas.Present()) {
    const double M = CompoundAt(i).GetMW();
    if (gas[i] > kTrace) lightest = std::min(lightest, M);
    if (M > heaviest) {
      heaviest = M;
      yHeaviest = gas[i];
    }
  }
  const double ratio = heaviest / lightest;
  return ratio > 9.0 && yHeaviest > 0.05 && yHeaviest < 0.7 ? 1.0 - 0.01 * Power(ratio, 0.87) : 1.0;
}

/// W/(m K).
double DiluteGasConductivity(int position, double t) {
  constexpr double kHottestSteam = 799.0;
  return CompoundAt(position).Lambdaptg(kDiluteGasPressure, DiluteGasTemperature(position, t, kHottestSteam));
}

/// The conductivity at low pressure: Wassiljewa's equation with Wilke's interaction terms.
double DiluteConductivity(const TComposition& gas, double t) {
  PositionVector viscosity;
  for (const int i : gas.Present()) viscosity[i] = DiluteGasViscosity(i, t);
  double sum = 0.0;
  for (const int i : gas.Present()) {
    double hindrance = 0.0;
    for (const int j : gas.Present()) hindrance += gas[j] * Funcij(i, j, viscosity[i], viscosity[j]);
    sum += DivDbl(gas[i] * DiluteGasConductivity(i, t), hindrance);
  }
  return sum;
}

[[noreturn]] void RefuseConductivity() {
  throw ESimError("ERROR IN LAMBDAGAS.", {"No conductivity: the mixture has no gas at this state."});
}

/// What a mixture at the molar volume v conducts more than at low pressure: Stiel and Thodos, with the pseudo-critical
/// rules of Yorizane. Their equations are fitted up to 2.8 times the critical density; the densest gases, at 500 bar,
/// reach 2.3, and beyond 2.8 the steepest of them gives a mixture rich in steam over its condensate up to 2.3 W/(m K).
double DenseConductivity(const TComposition& gas, double v) {
  constexpr double kDensestFitted = 2.8;  // of the critical density
  PositionVector VcCubeRoot;
  for (const int i : gas.Present()) VcCubeRoot[i] = std::cbrt(CriticalVolume(CompoundAt(i)));
  double Vc = 0.0, VcTc = 0.0, omega = 0.0;
  for (const int i : gas.Present()) {
    omega += gas[i] * CompoundAt(i).Omega;
    for (const int j : gas.Present()) {
      const double share = gas[i] * gas[j] * PowInt(VcCubeRoot[i] + VcCubeRoot[j], 3) / 8.0;
      Vc += share;
      VcTc += share * SqrRoot(CompoundAt(i).GetTCrit() * CompoundAt(j).GetTCrit());
    }
  }
  const double Tc = DivDbl(VcTc, Vc);
  const double Zc = 0.291 - 0.08 * omega;
  const double reducedDensity = DivDbl(Vc, v);
  if (!(reducedDensity <= kDensestFitted)) RefuseConductivity();
  return StielThodosExcess({.Tc = Tc, .pc = CriticalPressure(Tc, Vc, Zc), .Zc = Zc, .M = gas.MW()}, reducedDensity);
}

/// Whether the gas's volume stands on roots of the equations it takes: that of its route, and that of the dry route
/// for the share of it that a gas with little water takes.
bool GasRootFound(const TComposition& mix, double p, double T) {
  const double dry = DryRouteShare(mix);
  if (dry > 0.0) {
    const ScopedValue dryRoute(Thermodynamics, Thermo::EquationOfState);
    if (!TVapourModel::GasRootFound(mix, p, T)) return false;
  }
  return !(dry < 1.0) || TVapourModel::GasRootFound(mix, p, T);
}

/// Colder than its critical point a gas is less dense than that point. A smaller volume there, or none above zero, is
/// that of the liquid's root, as is a volume of the mixture's equation that stands on no gas's root: a stand-in where
/// the isotherm has no gas. At such a density the dense-gas term gives nothing that a gas conducts, but negative
/// values, ones up to 1e84 W/(m K), as for a liquid LPG, and values that jump from one kelvin to the next. Above the
/// critical temperature the one fluid is the gas at any density. A composition of one compound has that compound's
/// own gas volume.
void CheckGasVolume(const TComposition& mix, double p, double T, double v) {
  const PseudoCritical critical = mix.PseudoCriticals();
  if (v > 0.0 && !(T < critical.TcMix)) return;
  const bool ownGas = mix.IsPureCompound() != nullptr && T <= TComposition::kHottestPureCompound;
  if (v >= critical.VcMix && (ownGas || GasRootFound(mix, p, T))) return;
  RefuseConductivity();
}

}  // namespace

// The corresponding-states method of Lucas.
double TVapourModel::ViscGas(TComposition& mix, double p, double t) const {
  KALVOR_ROUTINE("TVapourModel.ViscGas");
  const double T = Kelvin(t);
  const ReducedMixture gas(mix, LacksGasViscosity);
  double Tc = 0.0, Zc = 0.0, Vc = 0.0;
  LucasFactors factors{.polarity = 0.0, .quantum = 0.0};
  for (const int i : gas->Present()) {
    const TCompound& compound = CompoundAt(i);
    const LucasFactors own = LucasFactorsOf(compound, T);
    Tc += gas[i] * compound.GetTCrit();
    Zc += gas[i] * compound.Zc;
    Vc += gas[i] * CriticalVolume(compound);
    factors.polarity += gas[i] * own.polarity;
    factors.quantum += gas[i] * own.quantum;
  }
  factors.quantum *= HeavyLightFactor(gas);

  const double pc = CriticalPressure(Tc, Vc, Zc);
  const double Tr = DivDbl(T, Tc);
  const double pr = DivDbl(p, pc);
  if (Tr <= 1.0) GeneralRangeCheck("Reduced pressure of a gas below its critical temperature", pr, 0.0, 1.0);
  return LucasViscosity(Tr, pr, LucasInverseViscosity(Tc, pc, gas->MW()), factors);
}

double TVapourModel::LambdaGas(TComposition& mix, double p, double t) const {
  KALVOR_ROUTINE("TVapourModel.LambdaGas");
  const ReducedMixture gas(mix, LacksGasConductivity);
  // A compound of a gas mixture may well be a liquid on its own.
  const ScopedValue anyPhase(SuppressCompoundErrors, true);
  const double dilute = DiluteConductivity(gas, t);
  const double v = mix.VGas(Basis::PerKmol, p, t);
  CheckGasVolume(mix, p, Kelvin(t), v);
  return dilute + DenseConductivity(gas, v);
}

}  // namespace kalvor
