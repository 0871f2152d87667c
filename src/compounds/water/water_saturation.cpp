// The water compound on the saturation line and at a given vapour quality.

#include "compounds/water/water_operation.h"

namespace kalvor {

// Answers for water at saturation, at a given quality, and at a state given by p, t and x
// together. With the steam tables in use, a method calls the steam function of its property and
// adapts the result: In multiplies by the basis factor, EnthalpyIn first moves the zero of
// enthalpy, and results that take no basis go out as they come. Without the tables, nearly all
// methods hand their unchanged arguments to the kernel compound; UtSatg and UtSatl return a
// default result instead. The methods keep no state of their own, but WaterModelCode and
// FormationEnthalpyBasis steer them.
KALVOR_UNIT("COMPLIB0");

double TCompoundH2O::pSat(double t) const {
  // The macro forwards its arguments to the kernel method of the same name, so they must repeat
  // the parameter list in order. Where several are doubles, a swapped pair would still compile.
  KALVOR_WATER_OPERATION(pSat, t);
  return steam::pSat(t);
}

double TCompoundH2O::TSat(double p) const {
  KALVOR_WATER_OPERATION(TSat, p);
  return steam::tSat(p);
}

double TCompoundH2O::Tpx(double p, double x) const {
  KALVOR_WATER_OPERATION(Tpx, p, x);
  // x has no part in this route, since pure water boils at one temperature for a given pressure
  // whatever its quality. It is still passed to the kernel compound above.
  return steam::tSat(p);
}

WithTemperature TCompoundH2O::ZpSatg(double p) const {
  KALVOR_WATER_OPERATION(ZpSatg, p);
  return steam::ZpSatg(p);
}

WithTemperature TCompoundH2O::GpSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(GpSatg, basis, p);
  // In reaches the property through PropertyOf and scales only that; the saturation temperature in
  // the same result passes through untouched.
  return In(basis, steam::GpSatg(p));
}

WithTemperature TCompoundH2O::HpSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(HpSatg, basis, p);
  // The zero is moved per kilogram, before scaling. Without the formation basis and with a factor
  // of 2, a table value of 2800 gives (2800 - 2547.2) * 2 = 505.6; scaling first would give
  // 3052.8. TableEnthalpy undoes it in reverse order: 505.6 / 2 + 2547.2 = 2800.
  return EnthalpyIn(basis, steam::HpSatg(p));
}

WithTemperature TCompoundH2O::SpSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(SpSatg, basis, p);
  return In(basis, steam::SpSatg(p));
}

WithTemperature TCompoundH2O::VpSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(VpSatg, basis, p);
  return In(basis, steam::VpSatg(p));
}

WithTemperature TCompoundH2O::UpSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(UpSatg, basis, p);
  // Scaled but not shifted, so the value keeps the zero of the steam tables; tvu takes its u on
  // the same terms.
  return In(basis, steam::UpSatg(p));
}

WithTemperature TCompoundH2O::CppSatg(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(CppSatg, basis, p);
  return In(basis, steam::CppSatg(p));
}

WithTemperature TCompoundH2O::WpSatg(double p) const {
  KALVOR_WATER_OPERATION(WpSatg, p);
  return steam::WpSatg(p);
}

WithTemperature TCompoundH2O::KappapSatg(double p) const {
  KALVOR_WATER_OPERATION(KappapSatg, p);
  return steam::KappapSatg(p);
}

WithTemperature TCompoundH2O::ZpSatl(double p) const {
  KALVOR_WATER_OPERATION(ZpSatl, p);
  return steam::ZpSatl(p);
}

WithTemperature TCompoundH2O::GpSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(GpSatl, basis, p);
  return In(basis, steam::GpSatl(p));
}

WithTemperature TCompoundH2O::HpSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(HpSatl, basis, p);
  // Liquid enthalpies usually turn negative here without the formation basis: 419 kJ/kg becomes
  // 419 - 2547.2 = -2128.2 at a factor of 1. A negative result is therefore no sign of failure.
  return EnthalpyIn(basis, steam::HpSatl(p));
}

WithTemperature TCompoundH2O::SpSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(SpSatl, basis, p);
  return In(basis, steam::SpSatl(p));
}

WithTemperature TCompoundH2O::VpSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(VpSatl, basis, p);
  return In(basis, steam::VpSatl(p));
}

WithTemperature TCompoundH2O::UpSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(UpSatl, basis, p);
  return In(basis, steam::UpSatl(p));
}

WithTemperature TCompoundH2O::CppSatl(Basis basis, double p) const {
  KALVOR_WATER_OPERATION(CppSatl, basis, p);
  return In(basis, steam::CppSatl(p));
}

WithTemperature TCompoundH2O::WpSatl(double p) const {
  KALVOR_WATER_OPERATION(WpSatl, p);
  return steam::WpSatl(p);
}

WithTemperature TCompoundH2O::KappapSatl(double p) const {
  KALVOR_WATER_OPERATION(KappapSatl, p);
  return steam::KappapSatl(p);
}

WithPressure TCompoundH2O::ZtSatg(double t) const {
  KALVOR_WATER_OPERATION(ZtSatg, t);
  return steam::ZtSatg(t);
}

WithPressure TCompoundH2O::GtSatg(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(GtSatg, basis, t);
  // From here the temperature is given and the pressure accompanies the property. As with the
  // temperature before, In leaves that second field alone.
  return In(basis, steam::GtSatg(t));
}

WithPressure TCompoundH2O::HtSatg(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(HtSatg, basis, t);
  // The same shift as in HpSatg, so that both ways to a saturation point give enthalpies on one
  // zero.
  return EnthalpyIn(basis, steam::HtSatg(t));
}

WithPressure TCompoundH2O::StSatg(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(StSatg, basis, t);
  return In(basis, steam::StSatg(t));
}

WithPressure TCompoundH2O::VtSatg(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(VtSatg, basis, t);
  return In(basis, steam::VtSatg(t));
}

WithPressure TCompoundH2O::UtSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.UtSatg");
  // Unlike UpSatg, this method has no fallback to the kernel compound. Outside the steam tables it
  // returns a default result, which a caller must not take for a calculated one.
  if (!UsesSteamTables()) return {};
  return In(basis, steam::UtSatg(t));
}

WithPressure TCompoundH2O::CptSatg(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(CptSatg, basis, t);
  return In(basis, steam::CptSatg(t));
}

WithPressure TCompoundH2O::WtSatg(double t) const {
  KALVOR_WATER_OPERATION(WtSatg, t);
  return steam::WtSatg(t);
}

WithPressure TCompoundH2O::KappatSatg(double t) const {
  KALVOR_WATER_OPERATION(KappatSatg, t);
  return steam::KappatSatg(t);
}

WithPressure TCompoundH2O::ZtSatl(double t) const {
  KALVOR_WATER_OPERATION(ZtSatl, t);
  return steam::ZtSatl(t);
}

WithPressure TCompoundH2O::GtSatl(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(GtSatl, basis, t);
  return In(basis, steam::GtSatl(t));
}

WithPressure TCompoundH2O::HtSatl(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(HtSatl, basis, t);
  return EnthalpyIn(basis, steam::HtSatl(t));
}

WithPressure TCompoundH2O::StSatl(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(StSatl, basis, t);
  return In(basis, steam::StSatl(t));
}

WithPressure TCompoundH2O::VtSatl(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(VtSatl, basis, t);
  return In(basis, steam::VtSatl(t));
}

WithPressure TCompoundH2O::UtSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.UtSatl");
  // The guard is written out because the macro would call the kernel compound; as in UtSatg, the
  // result is a default one without the tables.
  if (!UsesSteamTables()) return {};
  return In(basis, steam::UtSatl(t));
}

WithPressure TCompoundH2O::CptSatl(Basis basis, double t) const {
  KALVOR_WATER_OPERATION(CptSatl, basis, t);
  return In(basis, steam::CptSatl(t));
}

WithPressure TCompoundH2O::WtSatl(double t) const {
  KALVOR_WATER_OPERATION(WtSatl, t);
  return steam::WtSatl(t);
}

WithPressure TCompoundH2O::KappatSatl(double t) const {
  KALVOR_WATER_OPERATION(KappatSatl, t);
  return steam::KappatSatl(t);
}

WithTemperature TCompoundH2O::Zpx(double p, double x) const {
  KALVOR_WATER_OPERATION(Zpx, p, x);
  // x is passed on as given: this layer neither clamps it nor checks its range.
  return steam::Zpx(p, x);
}

WithTemperature TCompoundH2O::Gpx(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Gpx, basis, p, x);
  return In(basis, steam::Gpx(p, x));
}

WithTemperature TCompoundH2O::Hpx(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Hpx, basis, p, x);
  // One shift serves at any quality, because a mixture's enthalpy moves by the same constant as
  // that of its phases. Halfway between 400 and 2700 lies 1550, which becomes -997.2; shifting the
  // phases first gives -2147.2 and 152.8, whose mean is the same.
  return EnthalpyIn(basis, steam::Hpx(p, x));
}

WithTemperature TCompoundH2O::Spx(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Spx, basis, p, x);
  return In(basis, steam::Spx(p, x));
}

WithTemperature TCompoundH2O::Vpx(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Vpx, basis, p, x);
  return In(basis, steam::Vpx(p, x));
}

WithTemperature TCompoundH2O::Cppx(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Cppx, basis, p, x);
  return In(basis, steam::Cppx(p, x));
}

WithPressure TCompoundH2O::Ztx(double t, double x) const {
  KALVOR_WATER_OPERATION(Ztx, t, x);
  return steam::Ztx(t, x);
}

WithPressure TCompoundH2O::Htx(Basis basis, double t, double x) const {
  KALVOR_WATER_OPERATION(Htx, basis, t, x);
  // The shift must match the one in Hpx, or the same wet state would have two enthalpies depending
  // on whether p or t was given.
  return EnthalpyIn(basis, steam::Htx(t, x));
}

WithPressure TCompoundH2O::Stx(Basis basis, double t, double x) const {
  KALVOR_WATER_OPERATION(Stx, basis, t, x);
  return In(basis, steam::Stx(t, x));
}

WithPressure TCompoundH2O::Vtx(Basis basis, double t, double x) const {
  KALVOR_WATER_OPERATION(Vtx, basis, t, x);
  return In(basis, steam::Vtx(t, x));
}

double TCompoundH2O::Zmptx(double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Zmptx, p, t, x);
  return steam::Zmptx(p, t, x);
}

double TCompoundH2O::Gmptx(Basis basis, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Gmptx, basis, p, t, x);
  // The result is a bare double here, so PropertyOf picks its overload for double and the whole
  // number is scaled.
  return In(basis, steam::Gmptx(p, t, x));
}

double TCompoundH2O::Hmptx(Basis basis, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Hmptx, basis, p, t, x);
  // Works on a bare double too: the zero is subtracted from the number itself before In scales it.
  return EnthalpyIn(basis, steam::Hmptx(p, t, x));
}

double TCompoundH2O::Smptx(Basis basis, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Smptx, basis, p, t, x);
  return In(basis, steam::Smptx(p, t, x));
}

double TCompoundH2O::Vmptx(Basis basis, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Vmptx, basis, p, t, x);
  return In(basis, steam::Vmptx(p, t, x));
}

double TCompoundH2O::Cpmptx(Basis basis, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Cpmptx, basis, p, t, x);
  return In(basis, steam::Cpmptx(p, t, x));
}

double TCompoundH2O::Wmptx(double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Wmptx, p, t, x);
  return steam::Wmptx(p, t, x);
}

double TCompoundH2O::Kappamptx(double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Kappamptx, p, t, x);
  return steam::Kappamptx(p, t, x);
}

WithTemperatureAndQuality TCompoundH2O::Gptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Gptx, basis, mode, p, t, x);
  // The mode crosses over by its number alone, so PtxMode and steam::StateMode must keep equal
  // values for equal meanings; the compiler does not check this. The steam function takes it last,
  // whereas the kernel method called above takes it second.
  return In(basis, steam::Gptx(p, t, x, static_cast<steam::StateMode>(mode)));
}

WithTemperatureAndQuality TCompoundH2O::Hptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Hptx, basis, mode, p, t, x);
  // Only the enthalpy is shifted and scaled; the temperature and quality returned with it stay as
  // the tables gave them.
  return EnthalpyIn(basis, steam::Hptx(p, t, x, static_cast<steam::StateMode>(mode)));
}

WithTemperatureAndQuality TCompoundH2O::Sptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Sptx, basis, mode, p, t, x);
  return In(basis, steam::Sptx(p, t, x, static_cast<steam::StateMode>(mode)));
}

WithTemperatureAndQuality TCompoundH2O::Vptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Vptx, basis, mode, p, t, x);
  return In(basis, steam::Vptx(p, t, x, static_cast<steam::StateMode>(mode)));
}

WithTemperatureAndQuality TCompoundH2O::Cpptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Cpptx, basis, mode, p, t, x);
  // The steam route works from p and t alone; mode and x reach only the kernel compound.
  const WithQuality cp = In(basis, steam::Cppt(p, t));
  // The wider result is put together by hand: the temperature is the argument t itself, and the
  // quality is the one that came with the property.
  return {cp.value, t, cp.x};
}

}  // namespace kalvor
