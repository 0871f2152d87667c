#pragma once

#include "flowsheet/equipment.h"

namespace kalvor {

class EquipmentCall;

/// One side of a heat exchanger. The evaporator and the condenser derive from it, and answer to its name too.
struct THeatex : TStringEquipment {
  static constexpr EquipKind kKind{.ClassName = "THeatex", .EquipLabel = "Heatex", .FluidPrefix = "FLUID_HEATEX"};
  using TStringEquipment::TStringEquipment;
  double Duty() const override { return DutyValue; }
};

/// The flow that takes up a duty with the enthalpy rise dh, in the step ": ZeroEnthDiff". A duty against the direction
/// of dh would take a negative flow out of the feed, and is refused as well.
double FlowForDuty(const EquipmentCall& call, double duty, double dh);

}  // namespace kalvor
