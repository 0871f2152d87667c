/*
 * Fits the volume of liquid water to its temperature, and reduces saturated water at one
 * temperature to two coefficients from which the volume of each dissolved gas follows.
 */
#include "mixtures/models/liquid_water.h"

#include <cmath>

#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

/// cm3/mol.
constexpr double kCharacteristicVolumeOfWater = 46.4;

}  // namespace

double V0l(double t) {
  if (t > 350.0) return steam::VpSatl(steam::pSat(t));
  if (t > 250.0) return CubicPolynomial(t, -6.0514, 0.0778, -0.0002836, 3.569e-07) / 1000.0;
  if (t > 0.0) return CubicPolynomial(t, 0.9987, 0.0001771, 2.178e-06, 4.589e-09) / 1000.0;
  return 0.0011;
}

BrelviOConnell::BrelviOConnell(double T) {
  // The compressibility has a pole at 368 C, where the reduced density is 1.
  const auto [v, p] = steam::Vtx(LimitToRange(0.1, 350.0, Celsius(T)), 0.0);
  const double c = DivDbl(1.0, v) / (1000.0 * kSolventMolarMass);  // mol/cm3
  // Water's density made dimensionless: v = 0.001 m3/kg gives c = 0.0555 mol/cm3 and x = 2.58,
  // which takes the first branch of F_ below.
  const double x = kCharacteristicVolumeOfWater * c;
  pSat_ = p;
  K_ = 1.0 / ((std::exp(CubicPolynomial(x - 1.0, 0.0, -0.42704, 2.089, -0.42367)) - 1.0) * c);
  F_ = std::exp(x < 2.785 ? 2.12074 * x - 2.4467 : 3.02214 - 1.87085 * x + 0.71955 * x * x);
}

// Cheap to call for many solutes, as K_ and F_ already hold everything that depends on the
// temperature.
double BrelviOConnell::PartialMolarVolume(double characteristicVolume) const {
  return (1.0 + F_ * Power(characteristicVolume / kCharacteristicVolumeOfWater, 0.62)) * K_ / 1000.0;
}

}  // namespace kalvor
