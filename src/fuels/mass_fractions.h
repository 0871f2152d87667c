// What solids and fuels, which are both given by mass, have in common.
#pragma once

#include <cmath>

#include "mixtures/composition/gen_composition.h"

namespace kalvor {

/// Whether a solid or a fuel element counts as present.
inline bool IsPresent(double fraction) { return std::abs(fraction) > 1e-40; }

/// Whether an amount can be normalised.
inline bool IsValidAmount(double amount) { return amount >= 0.0 && amount <= 1e9; }

/// Sums of amounts below this are no composition.
inline constexpr double kEmptySum = 1e-20;

/// A value per kg of the composition in the unit asked for.
inline double FromPerKg(const TGenComposition& composition, Basis unit, double perKg) {
  if (unit == Basis::PerKg) return perKg;
  return unit == Basis::PerKmol ? perKg * composition.MW() : 0.0;
}

/// A copy of solids or of a fuel whose fractions sum to 1.
template <class Composition>
Composition Normalised(const Composition& source) {
  Composition copy;
  copy.Normalise(source, /*NoMW=*/true);
  return copy;
}

}  // namespace kalvor
