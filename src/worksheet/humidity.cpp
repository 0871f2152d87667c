// The exports for the water and the acid in a gas: humidity, wet-bulb temperature and acid dew point.
#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "fuels/checked_routines.h"
#include "fuels/standard_gases.h"
#include "kalvor/kalvor.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "worksheet/gas_export.h"
#include "worksheet/recalculation.h"

namespace kalvor {
namespace {

/// The dry part keeps its proportions. Each pass multiplies the error in the water fraction by x.
void SetWaterFraction(TComposition& gas, double x) {
  constexpr int kPasses = 20;
  for (int pass = 0; pass < kPasses; ++pass) {
    gas[id::kH2O] = x;
    gas.SelfNormalise();
  }
}

/// A wet bulb as an adiabatic saturator, which cools a gas from t to tWet by evaporating water of tWet into it.
class Psychrometer {
 public:
  Psychrometer(const TComposition& gas, double p, double t, double tWet) : gas_(gas), p_(p), t_(t) {
    TComposition saturated(gas.PhaseModels);
    HsatGas(&gas_, Basis::PerKg, p, tWet, &saturated);
    x_saturated_ = saturated[id::kH2O];
    h_saturated_ = HMix(&saturated, Basis::PerKg, p, tWet);
    TComposition water = NormalisedCopy(*SteamVapour);
    h_water_ = SaturatorCondensateEnthalpy(water, Basis::PerKg, p, tWet);
  }

  /// The water mole fraction that explains the reading. One that is too warm for any gas gives that of saturation at
  /// tWet, and one that is too cold next to none.
  double WaterFraction() {
    constexpr double kOvershoot = 1.01;
    const Trial trial = Search();
    const bool misty = trial.x > kOvershoot * x_saturated_;
    if (trial.balanced && !misty) return trial.x;
    // Mist hardly changes the balance, so a secant that strays into it is lost.
    const double x = BisectBelowSaturation();
    return x > 0.0 || misty ? x : trial.x;
  }

 private:
  struct Trial {
    double x;
    bool balanced;
  };

  Trial Search() {
    constexpr double kFirstTrial = 0.01;
    constexpr double kLeastRatio = 0.2, kMostRatio = 5.0;  // of one step
    constexpr double kShortestChord = 1e-6;
    constexpr double kTolerance = 0.001;  // kJ/kg
    constexpr int kMaxPasses = 51;
    Secant secant([this](double x) { return PsychroResidual(x); }, kFirstTrial, 0.99 * kFirstTrial);
    while (secant.Steps() < kMaxPasses) {
      secant.StepWithin(kLeastRatio, kMostRatio, kShortestChord);
      if (std::abs(secant.F()) < kTolerance) return {secant.X(), true};
    }
    return {secant.X(), false};
  }

  /// 0 when even a dry gas has too much energy for the reading.
  double BisectBelowSaturation() {
    constexpr int kHalvings = 24;
    double drier = 0.0, wetter = x_saturated_;
    for (int halving = 0; halving < kHalvings; ++halving) {
      const double x = (drier + wetter) / 2.0;
      // In one go, since the passes of `SetWaterFraction` fall short in a gas that is mostly steam.
      gas_[id::kH2O] = x * (1.0 - gas_[id::kH2O]) / (1.0 - x);
      gas_.SelfNormalise();
      (PsychroResidual(x) > 0.0 ? drier : wetter) = x;
    }
    return drier;
  }

  /// The energy balance for 1 kg of the gas with the water fraction x, which takes up w kg of water.
  double PsychroResidual(double x) {
    SetWaterFraction(gas_, x);
    const double n = DivDbl(1.0, gas_.MW());
    const double nSaturated = DivDbl((1.0 - x) * n, 1.0 - x_saturated_);
    const double w = (nSaturated - n) * Compound(id::kH2O).GetMW();
    return (1.0 + w) * h_saturated_ - (HMix(&gas_, Basis::PerKg, p_, t_) + w * h_water_);
  }

  TComposition gas_;
  double p_, t_;
  double x_saturated_, h_saturated_, h_water_;
};

/// Per cent, of a gas with the water mole fraction x. Water beyond saturation is condensate, over which the gas is
/// saturated.
double RelativeHumidity(const TComposition& gas, double x, double p, double t) {
  constexpr double kSaturated = 100.0;
  return std::min(DivDbl(100.0 * x * p, pSatMix(&gas, Basis::PerKg, p, t).p), kSaturated);
}

double HumidityOfGas(const TComposition& gas, double p, double t, double /*tWet*/) {
  return RelativeHumidity(gas, gas[id::kH2O], p, t);
}

double HumidityOfReading(TComposition& gas, double p, double t, double tWet) {
  // Evaporation only cools, so a wet bulb warmer than the dry one is a misreading; this allows for rounding.
  constexpr double kWarmestWetBulb = 0.01;  // K above t
  if (!(tWet <= t + kWarmestWetBulb)) throw ESimError("A wet bulb cannot read above the dry bulb.");
  const double x = Psychrometer(gas, p, t, tWet).WaterFraction();
  SetWaterFraction(gas, x);
  return RelativeHumidity(gas, x, p, t);
}

/// The search starts at the dew point of the water, where more than water may condense although it does not at the wet
/// bulb.
double WetBulbTemperature(TComposition& gas, double p, double t) {
  const double tWet = WithTrialsUnchecked([&] { return TWetBulb(&gas, p, t).value; });
  RefuseOtherCondensatesOn(gas, p, tWet);
  return tWet;
}

/// The SO3 is the share of the SO2 that has been oxidised, per cent, whatever SO3 the gas held before.
double AcidDewPoint(TComposition& gas, double p, double conversion) {
  GeneralRangeCheck("Conversion of SO2 to SO3 out of bounds, %", conversion, 0.0, 100.0);
  const double SO3 = conversion / 100.0 * gas[id::kSO2];
  gas[id::kSO3] = SO3;
  gas[id::kO2] -= SO3 / 2.0;
  gas[id::kSO2] -= SO3;
  gas.SelfNormalise();
  return AcidDewpoint(&gas, p);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL TGasWetBulb_(KalvorVariant Mix, double p, double t) {
  return FastGasExport(WetBulbTemperature, Mix, p, t);
}

double KALVOR_CALL RH_(KalvorVariant Mix, int32_t Psychro, double p, double t, double tWet) {
  return Psychro != 0 ? FastGasExport<NoErrorCode>(HumidityOfReading, Mix, p, t, tWet)
                      : FastGasExport<NoErrorCode>(HumidityOfGas, Mix, p, t, tWet);
}

double KALVOR_CALL SetAirComposition(double p, double t, double RH) {
  return Guarded(kErrorResult, {p, t, RH}, [=] {
    CompositionAir(p, t, LimitToRange(0.0, 100.0, RH));
    return FlipToggle();
  });
}

double KALVOR_CALL AcidDewPoint_(KalvorVariant Mix, double p, double Conv) {
  return FastGasExport(AcidDewPoint, Mix, p, Conv);
}
