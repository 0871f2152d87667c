// The inverse functions of the water compound.

#include "compounds/water/water_operation.h"

namespace kalvor {

// Finds states of water from pairs of properties such as p with h or v with t. While the steam
// tables are in use, arguments that depend on the basis are brought to one kilogram, the matching
// steam function is called, and a property that depends on the basis is scaled back. Otherwise the
// macro at the top of a method returns the kernel compound's answer, which needs the arguments as
// the caller gave them, so conversions belong below it.
KALVOR_UNIT("COMPLIB0");

WithQuality TCompoundH2O::Tph(Basis basis, double p, double h, ExtraOutput first, ExtraOutput second) const {
  KALVOR_WATER_OPERATION(Tph, basis, p, h, first, second);
  // h needs more than PerKg, because the tables count enthalpy from another zero. Without the
  // formation basis and with a factor of 1, h = 0 reaches them as 0 + 2547.2 kJ/kg.
  return steam::Tph(p, TableEnthalpy(basis, h), first, second);
}

WithQuality TCompoundH2O::Tps(Basis basis, double p, double s, ExtraOutput first, ExtraOutput second) const {
  KALVOR_WATER_OPERATION(Tps, basis, p, s, first, second);
  return steam::Tps(p, PerKg(basis, s), first, second);
}

WithQuality TCompoundH2O::Tpv(Basis basis, double p, double v, ExtraOutput first, ExtraOutput second) const {
  KALVOR_WATER_OPERATION(Tpv, basis, p, v, first, second);
  return steam::Tpv(p, PerKg(basis, v), first, second);
}

WithQuality TCompoundH2O::Sph(Basis basis, double p, double h) const {
  KALVOR_WATER_OPERATION(Sph, basis, p, h);
  return In(basis, steam::Sph(p, TableEnthalpy(basis, h)));
}

WithQuality TCompoundH2O::Vph(Basis basis, double p, double h) const {
  KALVOR_WATER_OPERATION(Vph, basis, p, h);
  return In(basis, steam::Vph(p, TableEnthalpy(basis, h)));
}

WithQuality TCompoundH2O::Hps(Basis basis, double p, double s) const {
  KALVOR_WATER_OPERATION(Hps, basis, p, s);
  return In(basis, steam::Hps(p, PerKg(basis, s)));
}

WithQuality TCompoundH2O::Vps(Basis basis, double p, double s) const {
  KALVOR_WATER_OPERATION(Vps, basis, p, s);
  return In(basis, steam::Vps(p, PerKg(basis, s)));
}

WithTemperatureAndQuality TCompoundH2O::phs(Basis basis, double h, double s) const {
  KALVOR_WATER_OPERATION(phs, basis, h, s);
  return steam::phs(TableEnthalpy(basis, h), PerKg(basis, s));
}

WithQuality TCompoundH2O::pvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.pvt");
  // The kernel compound is not asked here: outside the steam tables the caller gets a default
  // result, not a solved state.
  if (!UsesSteamTables()) return {};
  return steam::pvt(PerKg(basis, v), t);
}

WithPressureAndQuality TCompoundH2O::Uvt(Basis basis, double v, double t) const {
  KALVOR_WATER_OPERATION(Uvt, basis, v, t);
  return In(basis, steam::Uvt(PerKg(basis, v), t));
}

WithPressureAndQuality TCompoundH2O::Svt(Basis basis, double v, double t) const {
  KALVOR_WATER_OPERATION(Svt, basis, v, t);
  return In(basis, steam::Svt(PerKg(basis, v), t));
}

WithPressureAndQuality TCompoundH2O::Cvvt(Basis basis, double v, double t) const {
  KALVOR_WATER_OPERATION(Cvvt, basis, v, t);
  return In(basis, steam::Cvvt(PerKg(basis, v), t));
}

WithPressureAndQuality TCompoundH2O::tvu(Basis basis, double v, double u) const {
  KALVOR_WATER_OPERATION(tvu, basis, v, u);
  // u takes PerKg and no shift of the zero, in step with Uvt, which returns it unshifted.
  return steam::tvu(PerKg(basis, v), PerKg(basis, u));
}

WithPressureAndQuality TCompoundH2O::Xvt(Basis basis, double v, double t) const {
  KALVOR_WATER_OPERATION(Xvt, basis, v, t);
  // v stays in the caller's basis because pvt divides by the factor itself; dividing here too
  // would apply it twice.
  const auto [p, x] = pvt(basis, v, t);
  return {x, p, x};
}

}  // namespace kalvor
