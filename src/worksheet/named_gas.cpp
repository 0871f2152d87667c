/*
 * Copies the amounts and normalises them before it updates the pseudo-critical values, which it
 * does only where a condensable is present.
 */
#include "worksheet/named_gas.h"

namespace kalvor {

TComposition NormalisedCopy(const TComposition& stored) {
  TComposition copy(stored.PhaseModels);
  copy.Fractions.CopyInUse(stored.Fractions);
  copy.PureCompoundID = stored.PureCompoundID;
  copy.SelfNormalise();
  if (stored.CondensablePresent) copy.UpdatePseudoCriticals();
  return copy;
}

}  // namespace kalvor
