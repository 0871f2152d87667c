#pragma once

// Properties from (p, h), (p, s), (h, s) and (v, t).

#include "steam/engine/conventions.h"

namespace kalvor::steam {

WithTemperatureAndQuality SphSub(double p, double h);
WithTemperatureAndQuality VphSub(double p, double h);
WithTemperatureAndQuality HpsSub(double p, double s);
WithTemperatureAndQuality VpsSub(double p, double s);

/// Pressure from enthalpy and entropy: a halving to 0.001 bar, closed on by Newton's method to 1e-10 of p.
WithTemperatureAndQuality phsSub(double h, double s);

/// Pressure from volume and temperature. The one routine of the engine that raises: when its bisection above the
/// critical temperature does not converge.
WithQuality pvtSub(double v, double t);

/// Temperature from volume and internal energy, to 1e-9 K, with the pressure and the quality of the state found.
WithPressureAndQuality tvuSub(double v, double u);

WithPressureAndQuality UvtSub(double v, double t);
WithPressureAndQuality SvtSub(double v, double t);
WithPressureAndQuality CvvtSub(double v, double t);

}  // namespace kalvor::steam
