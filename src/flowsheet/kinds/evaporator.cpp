// A pure fluid leaves as saturated vapour; the duty decides how much.
#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/kinds/heat_exchanger.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

// Finds how much of a pure fluid a duty turns into saturated vapour at pressure p. The outlet
// state depends on p alone, so the flow is the duty over the enthalpy rise from the inlet; it is
// set on the outlet and then propagated. The inlet's own flow does not enter the result.
struct TEvaporator : THeatex {
  static constexpr EquipKind kKind{.ClassName = "TEvaporator",
                                   .EquipLabel = "Evaporator",
                                   .FluidPrefix = "FLUID_EVAP",
                                   .AliasPrefix = THeatex::kKind.FluidPrefix};
  using THeatex::THeatex;
};

void Evaporate(const EquipmentCall& call, const KalvorVariant& inlet, double p, double duty) {
  call.CheckSubcriticalPressure(p);
  auto& evaporator = call.PassThrough<TEvaporator>(inlet);
  call.RequireNoPressureRise(evaporator.In(1).p, p);
  evaporator.DutyValue = duty;

  call.Step(": HpSatg_Error");
  // Must come before Compound is built, which needs the number of a single compound.
  if (evaporator.CompoundID == id::kNone) throw ESimError("A mixture has no single state of saturation.");
  const auto [hVapour, tSat] = Compound(evaporator.CompoundID).HpSatg(Basis::PerKg, p);

  // A duty of 5000 with a rise of 2500 gives a flow of 2; a duty opposite in sign to the rise
  // throws.
  const double m = FlowForDuty(call, duty, hVapour - evaporator.In(1).h);
  evaporator.SetOutletValues(1, {.m = m, .p = p, .t = tSat, .h = hVapour, .x = 1.0});
  evaporator.Propagater()->Propagate(m);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Evaporator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p,
                                       double Duty) {
  return EquipmentFunction<TEvaporator>(Result, NoEquip, Evaporate, Inlet, p, Duty);
}
