// A mixture's transport properties, which its phase models supply, and its isentropic exponent.

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"
#include "mixtures/models/lee_kesler_phase.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

// Above its critical pressure the liquid of a mixture no heavier than methane takes in the reference fluid for its
// entropy and volume, but not for its fugacities, and within the hundredth of pc above pc it does so by the pressure
// too. Its entropy and volume there are not those of one equation of state, and along the isentrope the volume can
// rise with the pressure, which no fluid does: the exponent is refused there rather than given.
void RefuseUnsoundExponent(TComposition& mix, double p, double t) {
  const RouteChoice route(mix);
  if (Thermodynamics == Thermo::EquationOfState && LiquidMayTakeInReferenceFluid(mix.PseudoCriticals(), p, Kelvin(t))) {
    throw ESimError("ERROR IN KAPPAMIX.", {"No isentropic exponent where the liquid passes on into the gas."});
  }
}

}  // namespace

double TComposition::KappaMix(double p, double t) {
  KALVOR_ROUTINE("TComposition.KappaMix");
  CheckPressure(p, t);
  CheckTemperature(t, p);
  const double s = SMix(Basis::PerKmol, p, t);
  const double v = VMix(Basis::PerKmol, p, t);
  const double dp = 0.005 * p;
  const double vCompressed = VMixps(Basis::PerKmol, p + dp, s);
  const double vExpanded = VMixps(Basis::PerKmol, p - dp, s);
  const double kappa = DivDbl(-v, p) * DivDbl(2.0 * dp, vCompressed - vExpanded);
  if (!(kappa > 0.0)) RefuseUnsoundExponent(*this, p + dp, t);
  return kappa;
}

double TComposition::ViscGas(double p, double t) {
  KALVOR_ROUTINE("TComposition.ViscGas");
  return GasModel != nullptr ? GasModel->ViscGas(*this, p, t) : 0.0;
}

double TComposition::ViscLiq(double p, double t) {
  KALVOR_ROUTINE("TComposition.ViscLiq");
  return LiquidModel != nullptr ? LiquidModel->ViscLiq(*this, p, t) : 0.0;
}

double TComposition::LambdaGas(double p, double t) {
  KALVOR_ROUTINE("TComposition.LambdaGas");
  return GasModel != nullptr ? GasModel->LambdaGas(*this, p, t) : 0.0;
}

double TComposition::LambdaLiq(double p, double t) {
  KALVOR_ROUTINE("TComposition.LambdaLiq");
  return LiquidModel != nullptr ? LiquidModel->LambdaLiq(*this, p, t) : 0.0;
}

}  // namespace kalvor
