#pragma once

// Water and steam after IAPWS-IF97, from the triple point to 800 C at up to 1000 bar and to 2000 C at up to 100 bar,
// and supercooled liquid down to -36 C.
//
// A name spells the property, the state variables and the phase (l liquid, g vapour): Hptl is the enthalpy of liquid at
// (p, t), StSatg the entropy of saturated vapour at t. Every routine raises ESimError for a state outside its range or
// of the wrong phase, and for an input or result that is not finite.
//
//   p  bar        V        m3/kg        W       speed of sound, m/s       Visc    Pa s
//   t  C          G, H, U  kJ/kg        Z       p v / (R T)               Lambda  W/(m K)
//   x  kg/kg      S, Cp    kJ/(kg K)    Kappa   isentropic exponent       Sigma   N/m
//
// U and S are zero for the saturated liquid at the triple point.

#include "steam/extra_outputs.h"
#include "steam/results.h"

namespace kalvor::steam {

/// C. Colder than this the liquid's equation, taken beyond the triple point, stops describing supercooled water: its
/// speed of sound passes a minimum at -36.1 C and rises again, and further down its heat capacity, viscosity and
/// conductivity run away. Every routine refuses a colder temperature, but the vapour pressure of ice goes further.
inline constexpr double kColdestLiquid = -36.0;

/// Saturation pressure; at and below 0.01 C the sublimation pressure of ice.
double pSat(double t);
/// Saturation temperature; below the triple point the sublimation temperature, which stops at -89.92 C below 1e-7 bar.
/// A pressure that is not positive has none.
double tSat(double p);
/// Melting temperature of ice, from 0 bar to the pressure at which it reaches -5 C (659 bar).
double tMelt(double p);
/// Fugacity coefficient of saturated vapour; 1 below the triple-point pressure.
double FugCoefSteam(double p);

// Liquid at (p, t). A state more than 0.03 K above its saturation temperature is refused.
double Zptl(double p, double t);
double Vptl(double p, double t);
double Hptl(double p, double t);
double Uptl(double p, double t);
double Sptl(double p, double t);
double Cpptl(double p, double t);
double Wptl(double p, double t);
double Kappaptl(double p, double t);

// Joule-Thomson coefficient, K/bar, of the liquid and of the vapour at (p, t), from the derivatives of the equation,
// and whether (p, t) lies in region 3, where a state at (p, t) comes from a search for its density. An enthalpy
// there is good to the tolerance of that search, too coarse for a difference over a small step in pressure.
double JTCoefptl(double p, double t);
double JTCoefptg(double p, double t);
bool NearCritical(double p, double t);
/// The same of the liquid (x below 0.5) or the vapour at (p, t), past its saturation line as far as the mptx routines
/// below take it.
double JTCoefmptx(double p, double t, double x);

// Vapour or supercritical fluid at (p, t). A state more than 0.03 K below its saturation temperature is refused.
double Zptg(double p, double t);
double Vptg(double p, double t);
double Hptg(double p, double t);
double Uptg(double p, double t);
double Sptg(double p, double t);
double Cpptg(double p, double t);
double Wptg(double p, double t);
double Kappaptg(double p, double t);

// The phase found at (p, t); x is 1 on the vapour side and 0 on the liquid side, which includes the saturation line.
WithQuality Zpt(double p, double t);
WithQuality Gpt(double p, double t);
WithQuality Vpt(double p, double t);
WithQuality Hpt(double p, double t);
WithQuality Upt(double p, double t);
WithQuality Spt(double p, double t);
WithQuality Cppt(double p, double t);
WithQuality Wpt(double p, double t);
WithQuality Kappapt(double p, double t);
/// 1.000000001 on the vapour side, -1e-9 on the liquid side.
double Xpt(double p, double t);

// Saturated vapour at p.
WithTemperature ZpSatg(double p);
WithTemperature GpSatg(double p);
WithTemperature VpSatg(double p);
WithTemperature HpSatg(double p);
WithTemperature UpSatg(double p);
WithTemperature SpSatg(double p);
WithTemperature CppSatg(double p);
WithTemperature WpSatg(double p);
WithTemperature KappapSatg(double p);

// Saturated liquid at p.
WithTemperature ZpSatl(double p);
WithTemperature GpSatl(double p);
WithTemperature VpSatl(double p);
WithTemperature HpSatl(double p);
WithTemperature UpSatl(double p);
WithTemperature SpSatl(double p);
WithTemperature CppSatl(double p);
WithTemperature WpSatl(double p);
WithTemperature KappapSatl(double p);

// Saturated vapour at t.
WithPressure ZtSatg(double t);
WithPressure GtSatg(double t);
WithPressure VtSatg(double t);
WithPressure HtSatg(double t);
WithPressure UtSatg(double t);
WithPressure StSatg(double t);
WithPressure CptSatg(double t);
WithPressure WtSatg(double t);
WithPressure KappatSatg(double t);

// Saturated liquid at t.
WithPressure ZtSatl(double t);
WithPressure GtSatl(double t);
WithPressure VtSatl(double t);
WithPressure HtSatl(double t);
WithPressure UtSatl(double t);
WithPressure StSatl(double t);
WithPressure CptSatl(double t);
WithPressure WtSatl(double t);
WithPressure KappatSatl(double t);

// Wet steam at p, with x limited to [0, 1]. Its heat capacity is infinite, given as 1e19.
WithTemperature Zpx(double p, double x);
WithTemperature Gpx(double p, double x);
WithTemperature Vpx(double p, double x);
WithTemperature Hpx(double p, double x);
WithTemperature Spx(double p, double x);
WithTemperature Cppx(double p, double x);

// Wet steam at t.
WithPressure Ztx(double t, double x);
WithPressure Vtx(double t, double x);
WithPressure Htx(double t, double x);
WithPressure Stx(double t, double x);
WithPressure Cptx(double t, double x);

// The phase that x chooses: liquid at (p, t) below 1e-9 and vapour at (p, t) above 0.999999999, metastable if need be
// but not so deep in the other's region that its equation gives it a negative enthalpy, which raises the phase error;
// between them wet steam at (p, x), for which t is not used.
double Zmptx(double p, double t, double x);
double Gmptx(double p, double t, double x);
double Vmptx(double p, double t, double x);
double Hmptx(double p, double t, double x);
double Smptx(double p, double t, double x);
double Cpmptx(double p, double t, double x);
double Wmptx(double p, double t, double x);
double Kappamptx(double p, double t, double x);

// The state that the mode chooses: (p, t), which finds x, or (p, x), which finds t. What is not found comes back as it
// was given. Any other mode gives the value 0.
WithTemperatureAndQuality Gptx(double p, double t, double x, StateMode mode);
WithTemperatureAndQuality Vptx(double p, double t, double x, StateMode mode);
WithTemperatureAndQuality Hptx(double p, double t, double x, StateMode mode);
WithTemperatureAndQuality Sptx(double p, double t, double x, StateMode mode);

// Temperature from pressure and one property. Each resets `ExtraOutputs`: the slot of the given property receives the
// temperature, the selected ones their property at the state found.
WithQuality Tph(double p, double h, ExtraOutput first = ExtraOutput::None, ExtraOutput second = ExtraOutput::None);
WithQuality Tps(double p, double s, ExtraOutput first = ExtraOutput::None, ExtraOutput second = ExtraOutput::None);
WithQuality Tpv(double p, double v, ExtraOutput first = ExtraOutput::None, ExtraOutput second = ExtraOutput::None);

// One property from (p, h) or (p, s); `ExtraOutputs` stay as they are.
WithQuality Sph(double p, double h);
WithQuality Vph(double p, double h);
WithQuality Hps(double p, double s);
WithQuality Vps(double p, double s);

/// Pressure from enthalpy and entropy, to 0.001 bar.
WithTemperatureAndQuality phs(double h, double s);

// From specific volume and temperature.
WithQuality pvt(double v, double t);
WithPressureAndQuality Uvt(double v, double t);
WithPressureAndQuality Svt(double v, double t);
WithPressureAndQuality Cvvt(double v, double t);
/// Temperature from specific volume and internal energy, with the pressure and the quality of that state.
WithPressureAndQuality tvu(double v, double u);

// Viscosity (up to 900 C) and thermal conductivity (up to 800 C). The phase test at (p, t) allows no margin.
double Viscptg(double p, double t);
double Lambdaptg(double p, double t);
double Viscptl(double p, double t);
double Lambdaptl(double p, double t);
double ViscpSatg(double p);
double LambdapSatg(double p);
double ViscpSatl(double p);
double LambdapSatl(double p);
double VisctSatg(double t);
double LambdatSatg(double t);
double VisctSatl(double t);
double LambdatSatl(double t);

/// Surface tension of the liquid against its vapour.
double Sigmat(double t);
/// Static dielectric constant of the phase found at (p, t), up to 800 C.
double StaticDielectricConstant(double p, double t);

}  // namespace kalvor::steam
