// Where two streams meet.
#pragma once

#include "flowsheet/equipment.h"

namespace kalvor {

class EquipmentCall;

struct Mixing {
  bool allowed = false;
  /// The compound that both streams are, else 0.
  int CommonID = 0;

  bool IsPure() const { return CommonID != 0; }
};

/// Whether the outlets of two equipment may be mixed. The five refrigerants have no mixture model, so they may not.
Mixing MixingAllowed(const TEquip* U1, const TEquip* U2);

/// The same for equipment that makes a mixture of its inlets: it fails the call when they may not be mixed.
Mixing RequireMixing(const EquipmentCall& call, const TEquip* U1, const TEquip* U2);

/// The one compound that the steam and the water of a deaerator or a desuperheater must be. Fails the call otherwise.
const TCompound& CommonCompound(const EquipmentCall& call, const TEquip* steam, const TEquip* water);

/// The normalised mixture of the masses mA and mB of two normalised fluids.
TComposition MixByMassFlows(const TComposition& A, double mA, const TComposition& B, double mB);

/// The state of a stream that is to become part of a mixture: a refrigerant variant then regains its heat of formation.
StreamState OnMixtureBasis(const OutletStream& stream);

}  // namespace kalvor
