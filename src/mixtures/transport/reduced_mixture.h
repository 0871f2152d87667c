#pragma once

#include "compounds/compound.h"
#include "mixtures/composition/temporary.h"

namespace kalvor {

/// A normalised copy of a mixture without the compounds that a correlation does not cover. Raises when none is left.
class ReducedMixture : public TemporaryCopy {
 public:
  template <class Predicate>
  ReducedMixture(const TComposition& mixture, const Predicate& leftOut) : TemporaryCopy(mixture) {
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
      if (mixture[i] != 0.0 && leftOut(CompoundAt(i))) (*this)[i] = 0.0;
    }
    get()->SelfNormalise();
  }
};

}  // namespace kalvor
