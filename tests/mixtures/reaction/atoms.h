#pragma once

#include <gtest/gtest.h>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// The kmol of an element in one kmol of a mixture.
inline double Atoms(const TComposition& mix, int element) {
  return mix.MolarMean([element](const TCompound& compound) { return compound.ElementCount[element]; });
}

/// Expects the same atoms in one kg of both.
inline void ExpectSameAtoms(const TComposition& product, const TComposition& feed) {
  for (int element = 0; element < kElementCount; ++element) {
    EXPECT_NEAR(Atoms(product, element) / product.MW(), Atoms(feed, element) / feed.MW(), 1e-9)
        << "element " << element;
  }
}

/// One kmol of a fuel mixed with `nOx` kmol of its oxidant.
inline TComposition Premixed(TComposition fuel, const TComposition& oxidant, double nOx) {
  for (const int i : oxidant.Present()) fuel[i] += nOx * oxidant[i];
  fuel.SelfNormalise();
  return fuel;
}

}  // namespace kalvor
