// Adiabatic mixing of two streams. A recycle closes here, so its sign comes to rest.
#include "flowsheet/equipment_call.h"
#include "flowsheet/mixing.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

struct TJunction : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TJunction",
                                   .EquipLabel = "Junction",
                                   .FluidPrefix = "FLUID_JUNCTION",
                                   .Roles = OutletRoles::Product,
                                   .FastThermodynamics = false,
                                   .EndsRecycle = true};
  using TEquip::TEquip;
};

/// The composition of an inlet. A recycled stream comes from equipment that is calculated later, and that cannot
/// publish it again after `RefreshCreatedGases` before the mixer has worked.
TComposition InletFluid(const StreamOwner& owner, std::string_view name) {
  owner.equip->RegisterOutlets();
  return NamedGas(name);
}

void Mix(EquipmentCall& call, const KalvorVariant& stream1, const KalvorVariant& stream2, double p) {
  call.CheckPressure(p);
  std::string name1 = InletName(stream1);
  std::string name2 = InletName(stream2);
  const bool recycled1 = call.TakeRecycledInlet(1, name1);
  const bool recycled2 = call.TakeRecycledInlet(2, name2);
  auto& junction = UpdateEquipmentList<TJunction>(call.NoEquip, id::kNone);

  call.Step(": Mix1EquipNotFound");
  const StreamOwner owner1 = RequireInletOwner(name1, recycled1);
  call.Step(": Mix2EquipNotFound");
  const StreamOwner owner2 = RequireInletOwner(name2, recycled2);
  const Mixing mixing = RequireMixing(call, owner1.equip, owner2.equip);
  junction.In(1).Name = name1;
  junction.In(2).Name = name2;
  junction.CompoundID = mixing.CommonID;
  call.CheckNotOwnOutlet(name1);
  call.CheckNotOwnOutlet(name2);

  call.Step(": EmptyCompositionInletMix(1)");
  const TComposition fluid1 = InletFluid(owner1, name1);
  call.Step(": EmptyCompositionInletMix(2)");
  const TComposition fluid2 = InletFluid(owner2, name2);
  StreamState in1 = owner1.Stream();
  StreamState in2 = owner2.Stream();
  const double m = in1.m + in2.m;
  if (m < kSmallestFlow) return call.ReportNoFlow();
  call.RequireNoPressureRise({in1, in2}, p);

  TComposition& outlet = junction.Out(1).Composition;
  if (mixing.IsPure()) {
    junction.ResetCompositions();
  } else {
    in1 = OnMixtureBasis(owner1.Stream());
    in2 = OnMixtureBasis(owner2.Stream());
    outlet.Assign(MixByMassFlows(fluid1, in1.m, fluid2, in2.m));
  }
  in1.p = in2.p = p;
  junction.CopyInletValues(1, in1);
  junction.CopyInletValues(2, in2);

  call.Step(": ZeroOutletFlow");
  const double h = DivDbl(in1.EnthalpyFlow() + in2.EnthalpyFlow(), m);
  // Written before the temperature is sought, so that the test for a settled recycle sees the change if that fails.
  const StreamState& last = junction.Out(1);
  junction.SetOutletValues(1, {.m = m, .p = p, .t = last.t, .h = h, .x = last.x});
  call.Step(": Tph_Error");
  junction.SetOutletValues(1, StateAtph(outlet, m, p, h));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Junction_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet1, KalvorVariant Inlet2,
                                     double p) {
  return EquipmentFunction<TJunction>(Result, NoEquip, Mix, Inlet1, Inlet2, p);
}
