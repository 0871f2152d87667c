// The exports for the water and the acid in a gas: humidity, wet-bulb temperature and acid dew point.
#include <cmath>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "fuels/checked_routines.h"
#include "fuels/standard_gases.h"
#include "kalvor/kalvor.h"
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

/// Gives the gas the water with which adiabatic saturation cools it from t to tWet, and returns that mole fraction.
/// For a reading that no water content explains it is the last one tried.
double MatchWetBulb(TComposition& gas, double p, double t, double tWet) {
  constexpr double kFirstTrial = 0.01;
  constexpr double kLeastRatio = 0.2, kMostRatio = 5.0;  // of one step
  constexpr double kShortestChord = 1e-6;
  constexpr double kTolerance = 0.001;  // kJ/kg
  constexpr int kMaxPasses = 51;

  TComposition saturated(gas.PhaseModels);
  HsatGas(&gas, Basis::PerKg, p, tWet, &saturated);
  const double hSaturated = HMix(&saturated, Basis::PerKg, p, tWet);
  TComposition water = NormalisedCopy(*SteamVapour);
  const double hWater = HLiq(&water, Basis::PerKg, Speciation::Determine, p, tWet);

  // The energy balance of the saturator for 1 kg of gas, which takes up w kg of water.
  const auto PsychroResidual = [&](double x) {
    SetWaterFraction(gas, x);
    const double n = DivDbl(1.0, gas.MW());
    const double nSaturated = DivDbl((1.0 - x) * n, 1.0 - saturated[id::kH2O]);
    const double w = (nSaturated - n) * Compound(id::kH2O).GetMW();
    return (1.0 + w) * hSaturated - (HMix(&gas, Basis::PerKg, p, t) + w * hWater);
  };
  Secant secant(PsychroResidual, kFirstTrial, 0.99 * kFirstTrial);
  do {
    secant.StepWithin(kLeastRatio, kMostRatio, kShortestChord);
  } while (!(std::abs(secant.F()) < kTolerance) && secant.Steps() < kMaxPasses);
  return secant.X();
}

/// Per cent, of a gas with the water mole fraction x.
double RelativeHumidity(const TComposition& gas, double x, double p, double t) {
  return DivDbl(100.0 * x * p, pSatMix(&gas, Basis::PerKg, p, t).p);
}

double HumidityOfGas(const TComposition& gas, double p, double t, double /*tWet*/) {
  return RelativeHumidity(gas, gas[id::kH2O], p, t);
}

double HumidityOfReading(TComposition& gas, double p, double t, double tWet) {
  return RelativeHumidity(gas, MatchWetBulb(gas, p, t, tWet), p, t);
}

double WetBulbTemperature(TComposition& gas, double p, double t) { return TWetBulb(&gas, p, t).value; }

/// The SO3 is the share of the SO2 that has been oxidised, per cent, whatever SO3 the gas held before.
double AcidDewPoint(TComposition& gas, double p, double conversion) {
  const double SO3 = LimitToRange(0.0, 100.0, conversion) / 100.0 * gas[id::kSO2];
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
