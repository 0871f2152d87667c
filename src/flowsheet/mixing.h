#pragma once

namespace kalvor {

class EquipmentCall;
class TCompound;
class TEquip;

struct Mixing {
  bool allowed = false;
  /// The compound that both streams are, else 0.
  int CommonID = 0;

  bool IsPure() const { return CommonID != 0; }
};

/// Whether the outlets of two equipment may be mixed. The five refrigerants have no mixture model, so they may not.
Mixing MixingAllowed(const TEquip* U1, const TEquip* U2);

/// The one compound that the steam and the water of a deaerator or a desuperheater must be. Fails the call otherwise.
const TCompound& CommonCompound(const EquipmentCall& call, const TEquip* steam, const TEquip* water);

}  // namespace kalvor
