#pragma once

// The backward equations of IAPWS-IF97: t from (p, h) or (p, s) without iteration, within 0.025 K of the basic
// equations. They check nothing.

#include "steam/property_code.h"

namespace kalvor::steam {

double T1ph(double p, double h);
double T2aph(double p, double h);
double T2bph(double p, double h);
double T2cph(double p, double h);

double T1ps(double p, double s);
double T2aps(double p, double s);
double T2bps(double p, double s);
double T2cps(double p, double s);

// The equation for y, an enthalpy or an entropy as the code says; 0 for any other code.
double Region1Backward(SteamPropertyCode code, double p, double y);
double Region2Backward(SteamPropertyCode code, double p, double y);

}  // namespace kalvor::steam
