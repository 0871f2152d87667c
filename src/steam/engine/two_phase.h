#pragma once

// Saturated states, wet steam, and states whose phase the quality chooses.

#include "steam/engine/conventions.h"

namespace kalvor::steam {

/// Liquid and vapour of region 3 in equilibrium.
struct Region3Equilibrium {
  double vL;    ///< m3/kg
  double vV;    ///< m3/kg
  double tSat;  ///< C; differs by some thousandths of a kelvin from the saturation equation's
};

/// Searches, from t, the temperature at which the two phases at p have the same Gibbs energy.
Region3Equilibrium SatRegion3Volumes(double p, double t);

// A property of the saturated vapour or liquid. Region 3 takes over at 351 C, but at 350 C for `VpSatgSub`, `VpSatlSub`
// and wet steam. By temperature the pressure is that of `pSatSub`, under the triple point's below 0.01 C, where they
// are refused.
WithTemperature PropertypSatgSub(SteamPropertyCode code, double p);
WithTemperature PropertypSatlSub(SteamPropertyCode code, double p);
WithPressure PropertytSatgSub(SteamPropertyCode code, double t);
WithPressure PropertytSatlSub(SteamPropertyCode code, double t);
WithTemperature VpSatgSub(double p);

/// A property of both saturated phases at p, of one equilibrium, as the two routines above give it.
struct SaturatedPhases {
  double liquid, vapour;
};
SaturatedPhases SaturatedPhasesSub(SteamPropertyCode code, double p);
WithTemperature VpSatlSub(double p);

/// Fugacity coefficient of the saturated vapour.
double FugCoefSteamSub(double p);

// A property of wet steam by the lever rule, with x limited to [0, 1].
WithTemperature PropertypxSub(SteamPropertyCode code, double p, double x);
WithPressure PropertytxSub(SteamPropertyCode code, double t, double x);

/// kJ/(kg K). Wet steam takes up heat at constant temperature.
inline constexpr double kTwoPhaseHeatCapacity = 1e19;
WithTemperature CppxSub(double p, double x);
WithPressure CptxSub(double t, double x);

// Isentropic exponent and speed of sound of wet steam whose phases stay in equilibrium.
WithTemperature KappapxSub(double p, double x);
WithTemperature WpxSub(double p, double x);

/// Whether the quality stands for wet steam, which (p, x) fix without the temperature.
constexpr bool IsWet(double x) { return x >= 1e-9 && x <= 0.999999999; }

/// A property of wet steam at (p, x), or else of the phase that x names at (p, t), without the phase test.
double PropertymptxSub(SteamPropertyCode code, double p, double t, double x);

/// Joule-Thomson coefficient, K/bar, of the phase that x names at (p, t), as far past its saturation line as
/// `PropertymptxSub` takes it. Wet steam has none here.
double JouleThomsonmptxSub(double p, double t, double x);

/// A property at (p, t) or at (p, x), as the mode says; 0 for any other mode.
WithTemperatureAndQuality PropertyptxSub(SteamPropertyCode code, double p, double t, double x, StateMode mode);

}  // namespace kalvor::steam
