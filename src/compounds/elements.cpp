/*
 * Gives the atomic mass from ElementTable, checking the index before it is used.
 */
#include "compounds/elements.h"

#include "foundation/error.h"

namespace kalvor {

double AtomicMass(int index) {
  GeneralIntRangeCheck("Element index", index, 0, kElementCount - 1);
  return ElementTable[index].Mass;
}

}  // namespace kalvor
