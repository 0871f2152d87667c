// Next to the critical point the derivatives of a compound's stable phase are held against the slopes of its own
// enthalpy, entropy and volume, and refused where they part from them.
#pragma once

#include "compounds/compound.h"

namespace kalvor {

/// The derivatives of the stable phase that are held against the slopes.
enum class Derivative { HeatCapacity, JouleThomson, Exponent, SpeedOfSound };

/// `value`, the derivative `derivative` of the stable phase at (p, t) with its vapour fraction, per kg but for a heat
/// capacity in `basis`, as the fluid gives it. Next to the critical point, where the fluid's h, s and v bend so sharply
/// that no difference of a side's own properties follows them, it is held against their slopes over 0.1 mK and a
/// millionth of p, and a value that lies more than 2 % from them is refused. So are a speed of sound and an exponent
/// taken along the isentrope of s and v above pc within 1 % of Tc that lie more than 2 % from the slopes of h and v.
WithQuality KeptToOwnSlopes(const TCompound& c, Derivative derivative, double p, double t, WithQuality value,
                            Basis basis = Basis::PerKg);

}  // namespace kalvor
