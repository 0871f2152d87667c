// A mixture's transport properties, which its phase models supply, and its isentropic exponent.

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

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
  // Along the isentrope the volume of every fluid falls as the pressure rises. Where the difference says otherwise,
  // as in a dense liquid, whose volume hardly moves, or where the liquid of a mixture lighter than methane passes on
  // into the gas just above the critical pressure, the exponent is refused rather than given.
  if (!(kappa > 0.0)) {
    throw ESimError("ERROR IN KAPPAMIX.", {"No isentropic exponent: the volume does not fall with the pressure."});
  }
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
