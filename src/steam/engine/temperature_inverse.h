#pragma once

// Temperature and quality from the pressure and one other property. Above the critical pressure the quality is 0 below
// the critical temperature and 1 from there on.

#include "steam/engine/conventions.h"

namespace kalvor::steam {

/// y is an enthalpy or an entropy, as the code says. Regions 1, 2 and 5 answer to 1e-7 K of their basic equations,
/// region 3 to 1e-4 kJ/kg or 1e-8 kJ/(kg K) of its state at (p, t), and the liquid never comes out warmer than its
/// saturation temperature, nor the vapour colder.
WithQuality TpySub(SteamPropertyCode code, double p, double y);

/// A state that `TpySub` finds, and whether it is wet steam between the saturated phases of region 3, which are that
/// region's own of equal Gibbs energy: at the lever's ends, x 0 and 1, the state is that saturated phase, not the one
/// phase at (p, t), which misses it by up to 0.3 kJ/kg.
struct IsobarState {
  WithQuality found;
  bool onRegion3Lever = false;
};
IsobarState StateOnIsobar(SteamPropertyCode code, double p, double y);

inline WithQuality TphSub(double p, double h) { return TpySub(SteamPropertyCode::Enthalpy, p, h); }
inline WithQuality TpsSub(double p, double s) { return TpySub(SteamPropertyCode::Entropy, p, s); }

/// To 1e-4 K. Water denser than at 0.011 C, as it is up to 8 C at low pressure, has two temperatures and is refused.
WithQuality TpvSub(double p, double v);

}  // namespace kalvor::steam
