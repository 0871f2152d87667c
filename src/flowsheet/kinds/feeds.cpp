// Where a flowsheet starts: streams whose state the user gives.
#include <algorithm>

#include "flowsheet/equipment_call.h"
#include "fuels/standard_gases.h"
#include "platform/message_box.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

// Creates the streams that have no inlet: a named mixture, humid air or a pure fluid. Each
// calculation checks pressure and flow, registers the equipment, fills its own outlet composition
// and then computes the outlet state from it. The composition has to be ready first, because the
// state is calculated from it. Mixtures and pure fluids are given by enthalpy, air by temperature.
struct TFeed : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TFeed", .EquipLabel = "Feed", .FluidPrefix = "FLUID_FEED"};
  using TEquip::TEquip;
};

struct TAirFeed : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TAirFeed", .EquipLabel = "AirFeed", .FluidPrefix = "AIR"};
  using TEquip::TEquip;

  double AirRH = 0.0;  ///< relative humidity, per cent
};

struct TPCFeed : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TPCFeed", .EquipLabel = "PCFeed", .FluidPrefix = "FLUID_PCFEED"};
  using TEquip::TEquip;
};

/// A feed brings a stream into the plant; a negative flow would take one out.
void CheckFlow(const EquipmentCall& call, double m) {
  // A flow of zero is accepted.
  if (m < 0.0) call.Fail(": NegativeFlow", "The flow of a feed cannot be negative.");
}

void FeedComposition(const EquipmentCall& call, const KalvorVariant& composition, double m, double p, double h) {
  call.CheckPressure(p);
  CheckFlow(call, m);
  call.Step(": InletMixNotFound");
  const TComposition fluid = NamedGas(composition);

  call.Step(": OutletMixNotCreated");
  auto& feed = UpdateEquipmentList<TFeed>(call.NoEquip, fluid.PureCompoundID);
  TComposition& outlet = call.OwnComposition(feed);
  outlet.Assign(fluid);

  call.Step(": TMixph_Error");
  feed.SetOutletValues(1, StateAtph(outlet, m, p, h));
}

// The name AIR supplies only the compound number for registration. The outlet's composition is
// calculated from p, t and RH, so the same feed changes composition when any of these changes.
void FeedAir(const EquipmentCall& call, double m, double p, double t, double RH) {
  call.CheckPressure(p);
  CheckFlow(call, m);
  call.Step(": InletMixNotFound");
  auto& feed = UpdateEquipmentList<TAirFeed>(call.NoEquip, NamedGas("AIR").PureCompoundID);
  TComposition& outlet = call.OwnComposition(feed);
  feed.AirRH = RH;

  call.Step(": RH_Error");
  outlet.Assign(CompositionAirStream(p, t, RH));

  call.Step(": HMix_Error");
  feed.SetOutletValues(1, StateAtpt(outlet, m, p, t));
}

// The keyword is normalised before it is compared with the names in the table, and a keyword that
// matches none throws.
int PureFluidID(const KalvorVariant& keyword) {
  const auto fluid = std::ranges::find(PureFluidIDs, NormalName(TextOf(keyword)), &PureFluid::name);
  if (fluid == PureFluidIDs.end()) throw ESimError("No Compound found");
  return fluid->id;
}

// The try block spans the whole body, so the message also covers an unknown compound, which is
// looked up before pressure and flow are checked. The exception is thrown on after the message, so
// the caller still sees the failure.
void FeedPureFluid(const EquipmentCall& call, const KalvorVariant& compound, double m, double p, double h) try {
  ErrorName = "PCFeed:CompoundNotFound";
  const int CompoundID = PureFluidID(compound);
  call.CheckPressure(p);
  CheckFlow(call, m);
  auto& feed = UpdateEquipmentList<TPCFeed>(call.NoEquip, CompoundID);
  // Unlike the other feeds, this one assigns no composition afterwards, so the reset must come
  // before the state is calculated.
  feed.ResetCompositions();
  TComposition& outlet = call.OwnComposition(feed);

  call.Step(": Tph_Error");
  feed.SetOutletValues(1, StateAtph(outlet, m, p, h));
} catch (const std::exception&) {
  if (ErrorMessageSwitch) ShowMessage(Numbered("Error in PCFeed routine with equipment number: ", call.NoEquip));
  throw;
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Feed_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Composition, double m, double p,
                                 double h) {
  return EquipmentFunction<TFeed>(Result, NoEquip, FeedComposition, Composition, m, p, h);
}

KalvorVariant* KALVOR_CALL AirFeed_(KalvorVariant* Result, int32_t NoEquip, double m, double p, double t, double RH) {
  return EquipmentFunction<TAirFeed>(Result, NoEquip, FeedAir, m, p, t, RH);
}

KalvorVariant* KALVOR_CALL PCFeed_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Compound, double m, double p,
                                   double h) {
  return EquipmentFunction<TPCFeed>(Result, NoEquip, FeedPureFluid, Compound, m, p, h);
}
