#include "flowsheet/mixing.h"

#include "flowsheet/equipment_call.h"
#include "refrigerants/start_up.h"

namespace kalvor {

Mixing MixingAllowed(const TEquip* U1, const TEquip* U2) {
  if (U1 == nullptr || U2 == nullptr) return {};
  return {.allowed = !IsRefrigerant(U1->CompoundID) && !IsRefrigerant(U2->CompoundID),
          .CommonID = U1->CompoundID == U2->CompoundID ? U1->CompoundID : id::kNone};
}

const TCompound& CommonCompound(const EquipmentCall& call, const TEquip* steam, const TEquip* water) {
  const Mixing mixing = MixingAllowed(steam, water);
  if (!mixing.allowed) call.Fail(" :No Mixing Allowed", "No Mixing allowed");
  if (!mixing.IsPure()) call.Fail("No pure compound after mixing", "No pure compound after mixing");
  return Compound(mixing.CommonID);
}

}  // namespace kalvor
