#pragma once

// Properties of one phase at (p, t).

#include "steam/engine/boundaries.h"
#include "steam/engine/conventions.h"

namespace kalvor::steam {

/// K. A phase is located this far past (p, t) into its own side. So the vapour cooled past its saturation line keeps
/// region 3's equation down to this much below 350 C, and takes region 2's below that.
inline constexpr double kPhaseMargin = 0.03;

/// A property of the liquid, or of the vapour. A state up to 0.03 K beyond the saturation line passes the phase test,
/// so that a temperature from the backward equations does.
double LiquidPropertySub(SteamPropertyCode code, double p, double t);
double VapourPropertySub(SteamPropertyCode code, double p, double t);

/// The one of those two that `side` names, with the phase test suspended: metastable beyond the saturation line, or the
/// phase error where its equation gives it a negative enthalpy there, as only supercooled liquid has.
double UntestedProperty(SteamPropertyCode code, Side side, double p, double t);

/// The region whose equation gives the phase `side` at (p, t), on either side of its saturation line.
Region EquationRegion(Side side, double p, double t);

/// A property of the phase `side` at (p, t) on region 3's equation, whatever the region of (p, t): its volume is
/// searched on that phase's branch of the isotherm, and the search reports no failure.
double Region3PhaseProperty(SteamPropertyCode code, Side side, double p, double t);

/// -(dh/dp) / cp at constant t, K/bar, of the liquid or the vapour, from the derivatives of its equation at (p, t):
/// (dh/dp) = v - T (dv/dT) at constant p, with (dv/dT) = -(dp/dT) (dv/dp). Fails as the property routines do.
double JouleThomsonSub(Side side, double p, double t);

/// Whether the liquid at (p, t), below the critical pressure, is no hotter than the saturation temperature of p: on its
/// own side of the line, where by pressure that temperature may give back a saturation pressure a rounding above p.
bool LiquidNotPastItsLine(double p, double t);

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
