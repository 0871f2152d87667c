#pragma once

#include "mixtures/composition/composition.h"

namespace kalvor {

/// `TDewRaoult` of a vapour that is no pure compound, for a caller that has the start of that search already:
/// `tBubble`, the vapour's `TBubbleRaoult` at p.
SaturationPoint RaoultDewTemperature(const TComposition& vapour, double p, double tBubble, PositionVector& K);

}  // namespace kalvor
