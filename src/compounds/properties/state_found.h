// The state that the temperature inverses of a compound find at a pressure, and its properties.
#pragma once

#include "compounds/compound.h"

namespace kalvor {

enum class PropertyAtState { Gibbs, Enthalpy, Entropy, Volume };

/// Whether Tph, Tps and Tpv at p walk from the saturation line, and so find a state by its vapour fraction, rather than
/// bisect the stable phase over the solver range.
bool InversesBoil(const TCompound& c, double p);

/// A property at the state `found` at p by an inverse that walked from the saturation line (`boils`) or bisected: by
/// vapour fraction or in the stable phase, as the inverse sought it. Taken the other way, a state next to the critical
/// point moves by the shift of pressure into a side, and its enthalpy by tens of kJ/kg.
double AtStateFound(const TCompound& c, PropertyAtState property, Basis basis, double p, WithQuality found, bool boils);

}  // namespace kalvor
