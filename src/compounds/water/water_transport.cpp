// The transport properties and the surface tension of the water compound.

#include "compounds/water/water_operation.h"

namespace kalvor {

// Gives the transport properties and the surface tension of water, from the steam functions when
// the tables are in use and from the kernel compound otherwise. No method takes a basis, so
// results go out unscaled. The caller chooses the phase through the method, g or l, and nothing
// here checks that p and t lie in that phase.
KALVOR_UNIT("COMPLIB0");

double TCompoundH2O::Viscptg(double p, double t) const {
  KALVOR_WATER_OPERATION(Viscptg, p, t);
  return steam::Viscptg(p, t);
}

double TCompoundH2O::Lambdaptg(double p, double t) const {
  KALVOR_WATER_OPERATION(Lambdaptg, p, t);
  return steam::Lambdaptg(p, t);
}

double TCompoundH2O::Viscptl(double p, double t) const {
  KALVOR_WATER_OPERATION(Viscptl, p, t);
  return steam::Viscptl(p, t);
}

double TCompoundH2O::Lambdaptl(double p, double t) const {
  KALVOR_WATER_OPERATION(Lambdaptl, p, t);
  return steam::Lambdaptl(p, t);
}

double TCompoundH2O::ViscpSatg(double p) const {
  KALVOR_WATER_OPERATION(ViscpSatg, p);
  return steam::ViscpSatg(p);
}

double TCompoundH2O::VisctSatg(double t) const {
  KALVOR_WATER_OPERATION(VisctSatg, t);
  return steam::VisctSatg(t);
}

double TCompoundH2O::ViscpSatl(double p) const {
  KALVOR_WATER_OPERATION(ViscpSatl, p);
  return steam::ViscpSatl(p);
}

double TCompoundH2O::VisctSatl(double t) const {
  KALVOR_WATER_OPERATION(VisctSatl, t);
  return steam::VisctSatl(t);
}

WithTemperature TCompoundH2O::LambdapSatg(double p) const {
  KALVOR_WATER_OPERATION(LambdapSatg, p);
  // The steam function yields only the property, so the temperature comes from a second call at
  // the same p.
  return {steam::LambdapSatg(p), steam::tSat(p)};
}

WithPressure TCompoundH2O::LambdatSatg(double t) const {
  KALVOR_WATER_OPERATION(LambdatSatg, t);
  // Here t is given, so the pressure that completes the result comes from pSat.
  return {steam::LambdatSatg(t), steam::pSat(t)};
}

WithTemperature TCompoundH2O::LambdapSatl(double p) const {
  KALVOR_WATER_OPERATION(LambdapSatl, p);
  return {steam::LambdapSatl(p), steam::tSat(p)};
}

WithPressure TCompoundH2O::LambdatSatl(double t) const {
  KALVOR_WATER_OPERATION(LambdatSatl, t);
  return {steam::LambdatSatl(t), steam::pSat(t)};
}

double TCompoundH2O::Sigmapx(double p, double x) const {
  KALVOR_WATER_OPERATION(Sigmapx, p, x);
  // The steam function wants a temperature, which Tpx supplies from p. On this route Tpx ignores
  // x, so the result depends on the pressure alone; x matters only to the kernel compound.
  return steam::Sigmat(Tpx(p, x));
}

}  // namespace kalvor
