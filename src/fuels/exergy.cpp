// Exergy against the ambient dead state. The physical part is the work of bringing a stream to ambient pressure and
// temperature; the chemical part is the Gibbs energy that is lost when it then burns and spreads in the environment.
//
// Only the environment's gas is counted. Sulphur and chlorine leave it as calcium salts, and what forming those could
// yield is not included: 279 MJ per kmol of sulphur and 27 MJ per kmol of chlorine. That moves the zero of the two
// elements, and cancels between the streams that enter and leave a process.
#include "fuels/checked_routines.h"
#include "fuels/complete_combustion.h"
#include "fuels/dirty_composition.h"
#include "fuels/standard_fuels.h"
#include "fuels/standard_gases.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

namespace {

constexpr double kT0 = Kelvin(AmbientTemperature);

/// The share of limestone in the environment, which binds sulphur and chlorine.
constexpr double kLimestoneShare = 0.001;

void ResetDeadStateSolids() {
  DeadStateSolidsFraction = kLimestoneShare;
  DeadStateSolids->Zero();
  DeadStateSolids->SetElement(fuel_element::kAsh, 1.0);
  DeadStateSolids->Ash.Assign(*PureLimestone);
  DeadStateSolids->SelfNormalise();
}

double AmbientGibbsEnergy(TComposition& gas) { return gas.GMix(Basis::PerKg, AmbientPressure, AmbientTemperature); }

/// What the Gibbs energy of the environment's gas gains by taking up the products of one kg of a stream, kJ.
///
/// It is the difference of two numbers near 5e11, so both must take the same route, and it is good to some 0.02 kJ.
double GibbsEnergyOfProducts(const TComposition& gas, const TFuelComposition& fuel, double fuelFraction) {
  TComposition environment(*AmbientAir);
  const double before = ExergyDilution * AmbientGibbsEnergy(environment);

  TFuelComposition residue;
  DeadStateSolidsFraction = CompleteCombustion(gas, fuel, environment, fuelFraction, residue).xFly;
  DeadStateSolids->Assign(residue);
  return (ExergyDilution + 1.0) * AmbientGibbsEnergy(environment) - before;
}

}  // namespace

// The stream's own Gibbs energy at the dead state ends the physical part and starts the chemical one, and so cancels.

double TFuelComposition::ExFuelph(double p, double h) const {
  KALVOR_ROUTINE("TFuelComposition.ExFuelph");
  const double availability = h - kT0 * SFuelph(Basis::PerKg, p, h);
  ResetDeadStateSolids();
  return availability - GibbsEnergyOfProducts(*SteamVapour, *this, 1.0);
}

double TDirtyComposition::ExMixph(double p, double h) {
  KALVOR_ROUTINE("TDirtyComposition.ExMixph");
  const double availability = h - kT0 * SMixph(Basis::PerKg, p, h);
  ResetDeadStateSolids();
  // With the same share of limestone as the environment, the gas is diluted exactly `ExergyDilution` times.
  return availability - GibbsEnergyOfProducts(*this, *DeadStateSolids, kLimestoneShare);
}

double ExMixph(const TComposition* xMix, double p, double h) {
  KALVOR_ROUTINE("ExMixph");
  CheckComposition(xMix, "xMix", "ExMixph");
  TDirtyComposition stream;
  stream.Assign(*xMix);
  return stream.ExMixph(p, h);
}

}  // namespace kalvor
