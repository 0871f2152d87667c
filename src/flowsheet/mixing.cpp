#include "flowsheet/mixing.h"

#include "flowsheet/equipment.h"
#include "refrigerants/start_up.h"

namespace kalvor {

Mixing MixingAllowed(const TEquip* U1, const TEquip* U2) {
  if (U1 == nullptr || U2 == nullptr) return {};
  return {.allowed = !IsRefrigerant(U1->CompoundID) && !IsRefrigerant(U2->CompoundID),
          .CommonID = U1->CompoundID == U2->CompoundID ? U1->CompoundID : id::kNone};
}

}  // namespace kalvor
