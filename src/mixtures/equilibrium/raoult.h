#pragma once

#include "mixtures/composition/composition.h"

namespace kalvor {

/// While on, Raoult's searches carry the vapour pressure of a compound whose own line ends warmer than the others'
/// (the refrigerants of their own equations, at -250 C) on down to where the others' end. It is on only for the bubble
/// and dew temperatures asked of a mixture. The flash places a mixture that holds such a refrigerant by the phase
/// model's split without Soave's points, and from them its split search lands on other roots: R134a with 50 % CO2 at
/// 30 bar split at x 0.161 at 31 C, and from Soave's points at x 0.027, h 24 kJ/kg lower, under the state at 30 C.
inline bool VapourPressuresCarriedDown = false;

/// `TDewRaoult` of a vapour that is no pure compound, for a caller that has the start of that search already:
/// `tBubble`, the vapour's `TBubbleRaoult` at p.
SaturationPoint RaoultDewTemperature(const TComposition& vapour, double p, double tBubble, PositionVector& K);

}  // namespace kalvor
