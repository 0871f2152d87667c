#pragma once

#include "compounds/kinds/kernel_compound.h"

namespace kalvor {

/// Water, answered by the steam tables (steam/steam.h) with their range and phase errors, and ice.
///
/// The tables' zero is the liquid at the triple point. With FormationEnthalpyBasis off, the enthalpies (but not the
/// result of Hps) and Uptg and Uptl are shifted to a zero at the ideal gas of 25 C; all else keeps the tables' zero.
/// With another WaterModelCode water is a kernel compound like the rest.
class TCompoundH2O : public TKernelCompound {
 public:
  /// Takes water's ID, whichever is passed.
  void Init(int id) override;
  void AssignCompound(const TGenCompound& source) override;

  // The saturation line.
  double pSat(double t) const override;
  double TSat(double p) const override;
  double Tpx(double p, double x) const override;

  // Vapour and liquid at (p, t). H, S and V of the vapour continue below the triple point, and of the liquid below the
  // coldest supercooled liquid of the steam tables.
  double Zptg(double p, double t) const override;
  double Hptg(Basis basis, double p, double t) const override;
  double Sptg(Basis basis, double p, double t) const override;
  double Vptg(Basis basis, double p, double t) const override;
  double Uptg(Basis basis, double p, double t) const override;
  double Cpptg(Basis basis, double p, double t) const override;
  double Wptg(double p, double t) const override;
  double Kappaptg(double p, double t) const override;
  double Zptl(double p, double t) const override;
  double Hptl(Basis basis, double p, double t) const override;
  double Sptl(Basis basis, double p, double t) const override;
  double Vptl(Basis basis, double p, double t) const override;
  double Uptl(Basis basis, double p, double t) const override;
  double Cpptl(Basis basis, double p, double t) const override;
  double Wptl(double p, double t) const override;
  double Kappaptl(double p, double t) const override;
  double JTCoefptg(double p, double t) const override;
  double JTCoefptl(double p, double t) const override;
  double JTCoefmptx(double p, double t, double x) const override;

  // The phase found at (p, t); Kappaptx does not use x.
  WithQuality Zpt(double p, double t) const override;
  WithQuality Gpt(Basis basis, double p, double t) const override;
  WithQuality Hpt(Basis basis, double p, double t) const override;
  WithQuality Spt(Basis basis, double p, double t) const override;
  WithQuality Vpt(Basis basis, double p, double t) const override;
  WithQuality Upt(Basis basis, double p, double t) const override;
  WithQuality Cppt(Basis basis, double p, double t) const override;
  WithQuality Wpt(double p, double t) const override;
  WithQuality Kappapt(double p, double t) const override;
  double Xpt(double p, double t) const override;
  double Kappaptx(double p, double t, double x) const override;

  // Ice at (p, t), without a range check, and ice with liquid on the melting line.
  double Hpts(Basis basis, double p, double t) const override;
  double Spts(Basis basis, double p, double t) const override;
  double Vpts(Basis basis, double p, double t) const override;
  WithTemperature Hpxs(Basis basis, double p, double x) const override;
  WithTemperature Spxs(Basis basis, double p, double x) const override;
  WithTemperature Vpxs(Basis basis, double p, double x) const override;

  // Saturated vapour and liquid.
  WithTemperature ZpSatg(double p) const override;
  WithTemperature GpSatg(Basis basis, double p) const override;
  WithTemperature HpSatg(Basis basis, double p) const override;
  WithTemperature SpSatg(Basis basis, double p) const override;
  WithTemperature VpSatg(Basis basis, double p) const override;
  WithTemperature UpSatg(Basis basis, double p) const override;
  WithTemperature CppSatg(Basis basis, double p) const override;
  WithTemperature WpSatg(double p) const override;
  WithTemperature KappapSatg(double p) const override;
  WithTemperature ZpSatl(double p) const override;
  WithTemperature GpSatl(Basis basis, double p) const override;
  WithTemperature HpSatl(Basis basis, double p) const override;
  WithTemperature SpSatl(Basis basis, double p) const override;
  WithTemperature VpSatl(Basis basis, double p) const override;
  WithTemperature UpSatl(Basis basis, double p) const override;
  WithTemperature CppSatl(Basis basis, double p) const override;
  WithTemperature WpSatl(double p) const override;
  WithTemperature KappapSatl(double p) const override;
  WithPressure ZtSatg(double t) const override;
  WithPressure GtSatg(Basis basis, double t) const override;
  WithPressure HtSatg(Basis basis, double t) const override;
  WithPressure StSatg(Basis basis, double t) const override;
  WithPressure VtSatg(Basis basis, double t) const override;
  WithPressure UtSatg(Basis basis, double t) const override;
  WithPressure CptSatg(Basis basis, double t) const override;
  WithPressure WtSatg(double t) const override;
  WithPressure KappatSatg(double t) const override;
  WithPressure ZtSatl(double t) const override;
  WithPressure GtSatl(Basis basis, double t) const override;
  WithPressure HtSatl(Basis basis, double t) const override;
  WithPressure StSatl(Basis basis, double t) const override;
  WithPressure VtSatl(Basis basis, double t) const override;
  WithPressure UtSatl(Basis basis, double t) const override;
  WithPressure CptSatl(Basis basis, double t) const override;
  WithPressure WtSatl(double t) const override;
  WithPressure KappatSatl(double t) const override;

  // Wet steam.
  WithTemperature Zpx(double p, double x) const override;
  WithTemperature Gpx(Basis basis, double p, double x) const override;
  WithTemperature Hpx(Basis basis, double p, double x) const override;
  WithTemperature Spx(Basis basis, double p, double x) const override;
  WithTemperature Vpx(Basis basis, double p, double x) const override;
  WithTemperature Cppx(Basis basis, double p, double x) const override;
  WithPressure Ztx(double t, double x) const override;
  WithPressure Htx(Basis basis, double t, double x) const override;
  WithPressure Stx(Basis basis, double t, double x) const override;
  WithPressure Vtx(Basis basis, double t, double x) const override;

  // The phase that x chooses.
  double Zmptx(double p, double t, double x) const override;
  double Gmptx(Basis basis, double p, double t, double x) const override;
  double Hmptx(Basis basis, double p, double t, double x) const override;
  double Smptx(Basis basis, double p, double t, double x) const override;
  double Vmptx(Basis basis, double p, double t, double x) const override;
  double Cpmptx(Basis basis, double p, double t, double x) const override;
  double Wmptx(double p, double t, double x) const override;
  double Kappamptx(double p, double t, double x) const override;

  // The state that the mode chooses; Cpptx takes (p, t) in every mode.
  WithTemperatureAndQuality Gptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Hptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Sptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Vptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Cpptx(Basis basis, PtxMode mode, double p, double t, double x) const override;

  // Inverse functions. ExtraOutputs are those of the steam tables: per kg, and never shifted.
  WithQuality Tph(Basis basis, double p, double h, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Tps(Basis basis, double p, double s, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Tpv(Basis basis, double p, double v, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Sph(Basis basis, double p, double h) const override;
  WithQuality Vph(Basis basis, double p, double h) const override;
  WithQuality Hps(Basis basis, double p, double s) const override;
  double SphClosed(Basis basis, double p, double h) const override { return Sph(basis, p, h).value; }
  double HpsClosed(Basis basis, double p, double s) const override { return Hps(basis, p, s).value; }
  WithQuality Vps(Basis basis, double p, double s) const override;
  WithTemperatureAndQuality phs(Basis basis, double h, double s) const override;
  WithQuality pvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Uvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Svt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Cvvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Xvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality tvu(Basis basis, double v, double u) const override;

  // Transport properties and surface tension.
  double Viscptg(double p, double t) const override;
  double Lambdaptg(double p, double t) const override;
  double Viscptl(double p, double t) const override;
  double Lambdaptl(double p, double t) const override;
  double ViscpSatg(double p) const override;
  double VisctSatg(double t) const override;
  double ViscpSatl(double p) const override;
  double VisctSatl(double t) const override;
  WithTemperature LambdapSatg(double p) const override;
  WithPressure LambdatSatg(double t) const override;
  WithTemperature LambdapSatl(double p) const override;
  WithPressure LambdatSatl(double t) const override;
  double Sigmapx(double p, double x) const override;

  double MeltingEnthalpy = 332.0;  ///< kJ/kg
  double MeltingEntropy = 1.2154;  ///< kJ/(kg K)

 private:
  /// A value of the steam tables in the basis.
  template <class Result>
  Result In(Basis basis, Result perKg) const;
  /// The same with the shift of the enthalpy's zero.
  template <class Result>
  Result EnthalpyIn(Basis basis, Result perKg) const;

  // The reverse of those two.
  double PerKg(Basis basis, double value) const;
  double TableEnthalpy(Basis basis, double h) const;

  /// Whether the Joule-Thomson coefficient at (p, t) comes from the derivatives of the steam tables.
  bool ByDerivatives(double p, double t) const;
};

}  // namespace kalvor
