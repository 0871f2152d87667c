#pragma once

// Properties of one phase at (p, t).

#include "steam/engine/conventions.h"

namespace kalvor::steam {

/// A property of the liquid, or of the vapour. A state up to 0.03 K beyond the saturation line passes the phase test,
/// so that a temperature from the backward equations does.
double LiquidPropertySub(SteamPropertyCode code, double p, double t);
double VapourPropertySub(SteamPropertyCode code, double p, double t);

/// The one of those two that `side` names, with the phase test suspended: metastable beyond the saturation line, or the
/// phase error where its equation gives it a negative enthalpy there, as only supercooled liquid has.
double UntestedProperty(SteamPropertyCode code, Side side, double p, double t);

/// -(dh/dp) / cp at constant t, K/bar, of the liquid or the vapour, from the derivatives of its equation at (p, t):
/// (dh/dp) = v - T (dv/dT) at constant p, with (dv/dT) = -(dp/dT) (dv/dp). Fails as the property routines do.
double JouleThomsonSub(Side side, double p, double t);

/// Whether (p, t) lies in region 3, whose equation gives a state at (p, t) only by a search for its density.
bool NearCriticalSub(double p, double t);

/// A property of the phase found at (p, t).
WithQuality PropertyPtSub(SteamPropertyCode code, double p, double t);

/// `SteamPhaseIndicator` of the phase found at (p, t).
double XptSub(double p, double t);

/// Gibbs energy of the ideal gas, without any test.
double G0ptSub(double p, double t);

/// The phase test. Returns 0 and sets `SteamPhaseIndicator` if a state on the side `found` may be evaluated as
/// `expected`; otherwise sets `SteamErrorFlag` and returns the failure code.
int TestPhase(Side expected, Side found);

}  // namespace kalvor::steam
