// Throttling at constant enthalpy, to a pressure no higher than the inlet's.
#include "flowsheet/equipment_call.h"

namespace kalvor {
namespace {

struct TValve : TStringEquipment {
  static constexpr EquipKind kKind{.ClassName = "TValve", .EquipLabel = "Valve", .FluidPrefix = "FLUID_VALVE"};
  using TStringEquipment::TStringEquipment;
};

void Throttle(const EquipmentCall& call, const KalvorVariant& stream, double p) {
  call.CheckPressure(p);
  const std::string inlet = InletName(stream);
  const TComposition fluid(ResolveComposition(inlet));
  auto& valve = UpdateEquipmentList<TValve>(call.NoEquip, fluid.PureCompoundID);

  call.Step(" : InletStreamNameNotFound");
  // The owner is needed before the pressure check, because the inlet pressure is read from its
  // stream.
  const StreamOwner owner = RequireStreamOwner(inlet);
  valve.In(1).Name = inlet;
  // A valve fed by its own name would take its result as its feed, so this is refused before the
  // outlet composition is written.
  if (inlet == call.Name) {
    ErrorName = "Valve:IdenticalNames";
    FailWith(ErrorCode::IdenticalNames, "Naming conflict of compositions");
  }
  call.RequireNoPressureRise(owner.Stream().p, p);
  TComposition& outlet = call.OwnComposition(valve);
  outlet.Assign(fluid);
  valve.CopyInletValues(1, owner.Stream());

  call.Step("Valve:Tph_Error");
  // Only t and x are found anew: gas that enters with 2800 kJ/kg leaves with 2800 at the lower p.
  // The inlet values must have been copied by now, since m and h are read from them.
  valve.SetOutletValues(1, StateAtph(outlet, valve.In(1).m, p, valve.In(1).h));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Valve_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p) {
  return EquipmentFunction<TValve>(Result, NoEquip, Throttle, Inlet, p);
}
