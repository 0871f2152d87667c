#include "fuels/moisture.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

namespace {

/// kJ/(kg K).
constexpr double kIceHeatCapacity = 2.0;
constexpr double kHotWaterHeatCapacity = 5.672;

double SaturationPressure(double t) { return Compound(id::kH2O).pSat(t); }

}  // namespace

double HFuelMois(double t) {
  KALVOR_ROUTINE("TFuelComposition.HFuelMois");
  if (t <= 0.0) return kIceHeatCapacity * t - 332.0;
  if (t <= 300.0) return CubicPolynomial(t, -0.5998, 4.2885, -0.0017, 7.8111e-6);
  return 1343.8499 + kHotWaterHeatCapacity * (t - 300.0);
}

double SMois(double t) {
  KALVOR_ROUTINE("TFuelComposition.SFuel.SMois");
  if (t <= 0.0) return kIceHeatCapacity * (ELog(Kelvin(t)) - 5.61) - 1.2154;
  if (t <= 300.0) return CubicPolynomial(t, 0.0007, 0.0151, -2.3679e-5, 3.1422e-8);
  return 3.247984 + kHotWaterHeatCapacity * (ELog(Kelvin(t)) - 6.3511);
}

double VMois(double t) {
  KALVOR_ROUTINE("TFuelComposition.VFuel.VMois");
  if (t <= 0.0) return 0.0011;
  if (t <= 250.0) return CubicPolynomial(t, 0.9987, 0.0001771, 2.178e-6, 4.589e-9) / 1000.0;
  if (t <= 350.0) return CubicPolynomial(t, -6.0514, 0.0778, -0.0002836, 3.569e-7) / 1000.0;
  return steam::VpSatl(SaturationPressure(t));
}

double CpMois(double t) {
  // Below its melting point the moisture is ice, as in its enthalpy. At the melting point itself, where the searches
  // of a fuel's temperature take their first slope, and below the triple point, where there is no saturated liquid,
  // it is the liquid of the triple point.
  if (t < 0.0) return kIceHeatCapacity;
  constexpr double kTriplePointTemperature = 0.01;  // C
  return steam::CppSatl(SaturationPressure(std::max(t, kTriplePointTemperature)));
}

}  // namespace kalvor
