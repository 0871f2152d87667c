// One stream into two of the same state.
#include "flowsheet/equipment_call.h"

namespace kalvor {
namespace {

struct TFork : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TFork",
                                   .EquipLabel = "Fork",
                                   .FluidPrefix = "FORK_1_",
                                   .SecondPrefix = "FORK_2_",
                                   .Roles = OutletRoles::Split,
                                   .FastThermodynamics = false};
  using TEquip::TEquip;
};

enum class Share : uint8_t { Fractional, Absolute };
constexpr Keyword<Share> kOptions[] = {{"FRACTIONAL", Share::Fractional}, {"ABSOLUTE", Share::Absolute}};

void Split(const EquipmentCall& call, const KalvorVariant& stream, int remainderOutlet, const KalvorVariant& option,
           double value) {
  if (remainderOutlet != 1 && remainderOutlet != 2) call.Fail(": OutAdapt must be either 1 or 2", "Invalid OutAdapt");
  call.Step(": invalid option");
  const Share share = EquipmentCall::MeaningOf(TextOf(option), kOptions);
  const std::string inlet = InletName(stream);
  const TComposition fluid(ResolveComposition(inlet));
  auto& fork = UpdateEquipmentList<TFork>(call.NoEquip, fluid.PureCompoundID);

  call.Step(": InletStreamName NotFound");
  fork.Out(1).Composition.Assign(fluid);
  fork.Out(2).Composition.Assign(fluid);
  fork.CopyInletValues(1, RequireStreamOwner(inlet).Stream());
  fork.In(1).Name = inlet;

  // No share lies outside 0 to 1, nor is a flow split off negative. A flow split off may exceed the inlet's, leaving a
  // negative remainder: a recycle that returns more than its feed brings passes through such states as it settles.
  const StreamState& in = fork.In(1);
  if (share == Share::Fractional && !(value >= 0.0 && value <= 1.0)) {
    call.Fail(": ShareOutOfBounds", "A share lies from 0 to 1.");
  }
  if (share == Share::Absolute && !(value >= 0.0)) call.Fail(": FlowOutOfBounds", "A flow split off is not negative.");
  const double split = share == Share::Absolute ? value : value * in.m;
  fork.SetOutletValues(remainderOutlet, in.WithFlow(in.m - split));
  fork.SetOutletValues(3 - remainderOutlet, in.WithFlow(split));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Fork_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, int32_t OutAdapt,
                                 KalvorVariant Option, double Value) {
  return EquipmentFunction<TFork>(Result, NoEquip, Split, Inlet, OutAdapt, Option, Value);
}
