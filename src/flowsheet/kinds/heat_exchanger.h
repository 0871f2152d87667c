#pragma once

#include "flowsheet/equipment.h"

namespace kalvor {

/// One side of a heat exchanger. The evaporator and the condenser derive from it, and answer to its name too.
struct THeatex : TStringEquipment {
  static constexpr EquipKind kKind{.ClassName = "THeatex", .EquipLabel = "Heatex", .FluidPrefix = "FLUID_HEATEX"};
  using TStringEquipment::TStringEquipment;
  double Duty() const override { return DutyValue; }

  double DutyValue = 0.0;
};

}  // namespace kalvor
