// A mixture taken as one gas phase, and the vapour over a liquid.

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/state/property_family.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// The steam tables are read no lower than this, degrees Celsius.
constexpr double kColdestTableSteam = 0.02;
/// Steam as an ideal gas at 25 C on the scale of the steam tables, kJ/kg.
constexpr double kSteamEnthalpyAt25C = 2548.0;

enum class Amounts { Restore, LeaveNormalised };

void CheckState(double p, double t) {
  TComposition::CheckPressure(p, t);
  TComposition::CheckTemperature(t, p);
}

double GasProperty(TComposition& gas, MixProperty property, Basis unit, double p, double t,
                   Amounts amounts = Amounts::Restore) {
  const DisallowEmptyFuelOnExit guard;
  const double sum = gas.SelfNormalise();
  CheckState(p, t);
  gas.DeterminePseudoCriticalProperties();
  AllowEmptyFuel();
  const double value = gas.FluidProp(MixPhase::Gas, property, p, t, unit);
  if (amounts == Amounts::Restore) gas.ScaleComposition(sum);
  return value;
}

/// A molar property of steam from `table(water, t)`, continued below the triple point as an ideal gas.
template <class Table>
double SteamProperty(const PropertyFamily& family, double p, double t, Table table) {
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  const double value = table(Compound(id::kH2O), std::max(kColdestTableSteam, t));
  if (t >= kColdestTableSteam) return value;
  const auto idealGas = [&](double at) { return (SteamVapour->*family.gas)(Basis::PerKmol, p, at); };
  return value + (idealGas(t) - idealGas(kColdestTableSteam));
}

double SteamEnthalpy(double p, double t) {
  return SteamProperty(kEnthalpy, p, t, [p](const TCompound& water, double at) {
    return (water.Hptg(Basis::PerKg, p, at) - kSteamEnthalpyAt25C) * water.GetMW() + (water.Hf + water.HRefCorrection);
  });
}

double HSteam(double p, double t) {
  KALVOR_ROUTINE("TComposition.HVapour.HSteam");
  return SteamEnthalpy(p, t);
}

double SSteam(double p, double t) {
  KALVOR_ROUTINE("TComposition.SVapour.SSteam");
  return SteamProperty(kEntropy, p, t,
                       [p](const TCompound& water, double at) { return water.Sptg(Basis::PerKmol, p, at); });
}

double VSteam(double p, double t) {
  KALVOR_ROUTINE("TComposition.VVapour.VSteam");
  return SteamProperty(kVolume, p, t,
                       [p](const TCompound& water, double at) { return water.Vptg(Basis::PerKmol, p, at); });
}

double USteam(double p, double t) {
  KALVOR_ROUTINE("TComposition.UVapour.USteam");
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  return SteamEnthalpy(p, t) - kKJPerBarM3 * p * SteamVapour->VGas(Basis::PerKmol, p, t);
}

double VapourProperty(TComposition& mixture, MixProperty property, double (*steam)(double p, double t), Basis unit,
                      double p, double t) {
  const DisallowEmptyFuelOnExit guard;
  if (OnAqueousRoute()) return mixture.InUnit(unit, steam(p, t));
  CheckState(p, t);
  return mixture.InUnit(unit, mixture.FluidProp(MixPhase::Gas, property, p, t, Basis::PerKmol));
}

[[noreturn]] void RefuseHeatCapacity() {
  throw ESimError("ERROR IN CPGAS.",
                  {"No heat capacity: the enthalpy of the mixture taken as a gas does not rise smoothly."});
}

}  // namespace

double TComposition::VGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.VGas");
  return GasProperty(*this, MixProperty::V, unit, p, t, Amounts::LeaveNormalised);
}

double TComposition::HGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.HGas");
  return GasProperty(*this, MixProperty::H, unit, p, t);
}

double TComposition::SGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.SGas");
  return GasProperty(*this, MixProperty::S, unit, p, t);
}

double TComposition::UGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.UGas");
  return GasProperty(*this, MixProperty::U, unit, p, t);
}

double TComposition::GGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.GGas");
  CheckState(p, t);
  DeterminePseudoCriticalProperties();
  if (IsPureWater()) return HGas(unit, p, t) - Kelvin(t) * SGas(unit, p, t);
  return FluidProp(MixPhase::Gas, MixProperty::G, p, t, unit);
}

double TComposition::CpGas(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.CpGas");
  const DisallowEmptyFuelOnExit guard;
  CheckState(p, t);
  const Temporary gas(*this);
  gas->Normalise(*this);
  if (Thermodynamics == Thermo::IdealGas) return gas->InUnit(unit, gas->CpGasId(p, Kelvin(t)));
  const auto h = [&](double at) { return gas->FluidProp(MixPhase::Gas, MixProperty::H, p, at, unit); };
  // The chord over the kelvin above t lies off the slope by half the change of the heat capacity over that kelvin,
  // which is twice what it differs from the chord over its first half. In a gas away from its critical region that is
  // well under a quarter of a per cent, and the chord stands. A dense gas near its pseudo-critical temperature, as CO2
  // with a trace of water at 100 bar and 50 C, changes its heat capacity by some per cent over a kelvin, and takes the
  // slope over a tenth of one about t; in between the two are blended, so that the heat capacity runs on without a
  // step.
  constexpr double kChordStands = 2.5e-3, kChordFails = 5e-3;  // relative error of the kelvin's chord
  constexpr double kStep = 0.05;                               // K
  const double here = h(t);
  const double warmer = t + 1.0;
  const double overKelvin = DivDbl(h(warmer) - here, warmer - t);
  const double overHalf = (h(t + 0.5) - here) / 0.5;
  const double chordError = DivDbl(2.0 * std::abs(overKelvin - overHalf), std::abs(overHalf));
  // Where the model's tables bend h within the kelvin, its heat capacity changes there at once, by up to 15 % (the
  // natural gas at 150 bar and 1.1 times its pseudo-critical temperature), and the chords say nothing of the slope at
  // t: the more of the kelvin lies beyond the bend, the less they differ.
  const bool chordBends = gas->GasStepsBetween(p, t, p, warmer);
  if (chordError <= kChordStands && !chordBends) return overKelvin;
  // Where the two chords differ by as much as the heat capacity itself, the gas's enthalpy does not run smoothly over
  // the kelvin: a dry mixture in two phases, taken as a gas next to its pseudo-critical point, lies past the end of the
  // gas's root, which jumps there. Such a slope, like one that is not positive, is no heat capacity.
  constexpr double kSmoothAtMost = 1.0;
  if (!(chordError <= kSmoothAtMost)) RefuseHeatCapacity();
  // Where the model's tables end, h steps by a tenth of a kJ/kg over nothing (air with 10 ppm of water at 150 bar:
  // a heat capacity of 0.13 kJ/(kg K) for 1.10 over the step), and where they bend its slope changes: the slope is
  // taken on the side of t clear of them.
  double central = 0.0;
  if (gas->GasStepsBetween(p, t, p, t + kStep)) {
    central = (here - h(t - kStep)) / kStep;
  } else if (gas->GasStepsBetween(p, t, p, t - kStep)) {
    central = (h(t + kStep) - here) / kStep;
  } else {
    central = (h(t + kStep) - h(t - kStep)) / (2.0 * kStep);
  }
  const double share = chordBends ? 1.0 : std::min(1.0, (chordError - kChordStands) / (kChordFails - kChordStands));
  const double weight = share * share * (3.0 - 2.0 * share);
  const double cp = overKelvin + weight * (central - overKelvin);
  if (!(cp > 0.0)) RefuseHeatCapacity();
  return cp;
}

double TComposition::HVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.HVapour");
  return VapourProperty(*this, MixProperty::H, HSteam, unit, p, t);
}

double TComposition::SVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.SVapour");
  return VapourProperty(*this, MixProperty::S, SSteam, unit, p, t);
}

double TComposition::VVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.VVapour");
  return VapourProperty(*this, MixProperty::V, VSteam, unit, p, t);
}

double TComposition::UVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.UVapour");
  return VapourProperty(*this, MixProperty::U, USteam, unit, p, t);
}

}  // namespace kalvor
