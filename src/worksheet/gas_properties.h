// The properties of a normalised composition that several families of worksheet functions need. All are per kg, on the
// property route that the caller has set, and raise when they fail.
#pragma once

#include "mixtures/composition/vocabulary.h"

namespace kalvor {

/// The enthalpy in phase equilibrium at p in bar and t in degrees Celsius, kJ/kg. That of a pure composition is its
/// compound's, so a refrigerant variant keeps its own zero.
double GasEnthalpy(TComposition& gas, double p, double t);

/// The volume as a gas at 0 C and 1.01325 bar, m3/kg.
double NormalVolume(TComposition& gas);

/// The heating value at 15 C, kJ/kg. A pure composition is made a mixture for it, by a trace of argon.
double GasHeatingValue(TComposition& gas, HeatingValueKind kind);

}  // namespace kalvor
