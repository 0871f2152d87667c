// The working copy on which a function with a composition's name calculates, so that the stored one never changes.
#pragma once

#include "mixtures/composition/composition.h"
#include "worksheet/name_resolution.h"

namespace kalvor {

/// A normalised mixture with the amounts and the pure-compound ID of a stored one. Cells and macros write amounts one
/// by one, so the count and the molar mass that the stored one remembers are not taken over. Raises for an empty one.
TComposition NormalisedCopy(const TComposition& stored);

/// The `NormalisedCopy` of a cell-built mixture, a fuel, an oxidant or a stream; the name is a variant or a text.
template <class Name>
TComposition NamedGas(const Name& name) {
  return NormalisedCopy(ResolveComposition(name));
}

/// The compound that a pure composition stands for, which may be a refrigerant variant; null for a mixture.
inline const TCompound* PureCompoundOf(const TComposition& gas) {
  return gas.PureCompoundID != 0 ? &Compound(gas.PureCompoundID) : nullptr;
}

}  // namespace kalvor
