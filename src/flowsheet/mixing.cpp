/*
 * Decides whether two outlets may meet and works out what their mixture is. The permission test
 * serves two stricter checks, which fail the call instead of returning a refusal. Composition and
 * enthalpy are handled apart: masses are turned into moles to blend the fluids, and a stream's
 * enthalpy is shifted to the basis of mixtures.
 */
#include "flowsheet/mixing.h"

#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "refrigerants/start_up.h"
#include "refrigerants/variant_compound.h"

namespace kalvor {

Mixing MixingAllowed(const TEquip* U1, const TEquip* U2) {
  if (U1 == nullptr || U2 == nullptr) return {};
  // Two mixtures both carry ID 0, so they share an ID and still do not count as pure.
  return {.allowed = !IsRefrigerant(U1->CompoundID) && !IsRefrigerant(U2->CompoundID),
          .CommonID = U1->CompoundID == U2->CompoundID ? U1->CompoundID : id::kNone};
}

Mixing RequireMixing(const EquipmentCall& call, const TEquip* U1, const TEquip* U2) {
  const Mixing mixing = MixingAllowed(U1, U2);
  if (!mixing.allowed) call.Fail(": NoMixingAllowed", "No Mixing allowed");
  return mixing;
}

const TCompound& CommonCompound(const EquipmentCall& call, const TEquip* steam, const TEquip* water) {
  const Mixing mixing = MixingAllowed(steam, water);
  if (!mixing.allowed) call.Fail(" :No Mixing Allowed", "No Mixing allowed");
  if (!mixing.IsPure()) call.Fail("No pure compound after mixing", "No pure compound after mixing");
  return Compound(mixing.CommonID);
}

// Compositions are molar, hence the division by the molar mass: 28 kg at MW 28 and 4 kg at MW 2
// give 1 and 2 parts, which normalise to 1/3 and 2/3.
TComposition MixByMassFlows(const TComposition& A, double mA, const TComposition& B, double mB) {
  const double nA = DivDbl(mA, A.MW());
  const double nB = DivDbl(mB, B.MW());
  TComposition mixture;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) mixture[i] = nA * A[i] + nB * B[i];
  mixture.SelfNormalise();
  return mixture;
}

StreamState OnMixtureBasis(const OutletStream& stream) {
  // The offset goes on a copy, so the outlet itself keeps its own enthalpy.
  StreamState state = stream;
  state.h += VariantEnthalpyOffset(stream.Composition.PureCompoundID);
  return state;
}

}  // namespace kalvor
