// Synthesis gas from a hydrocarbon feed: its atoms in chemical equilibrium at a given temperature.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "compounds/registry.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/kinds/reactor.h"
#include "foundation/guarded_math.h"
#include "mixtures/reaction/rich_combustion.h"

namespace kalvor {
namespace {

struct TReformer : TReactor {
  static constexpr EquipKind kKind{
      .ClassName = "TReformer", .EquipLabel = "Reformer", .FluidPrefix = "SYNGAS_REF", .Roles = OutletRoles::Product};
  using TReactor::TReactor;
};

constexpr double kColdest = 200.0, kHottest = 2000.0;  // C

/// Those of a rich flame, and the two rings of sulphur between S2 and S8.
constexpr auto kReactions = [] {
  std::array<const TReaction*, kRichCombustionReactions.size() + 2> all{};
  auto next = std::copy(kRichCombustionReactions.begin(), kRichCombustionReactions.end(), all.begin());
  *next++ = reaction::kS6Dissociation;
  *next = reaction::kS4Dissociation;
  return all;
}();

/// The elements of synthesis gas; the atoms of any other have no compound to go to.
constexpr auto kCarriedElements =
    std::to_array<int>({element::kC, element::kH, element::kO, element::kN, element::kS, element::kAr, element::kHe});
/// The most that other elements may bring, kg per kg of feed. Since the outlet keeps the inlet's flow, their mass
/// leaves as C, H and O. The neon of air, 1.3e-5 kg/kg, passes.
constexpr double kTraceOfOtherElements = 1e-4;

/// The mass fraction of the feed that lies in atoms of other elements.
double OtherElements(const TComposition& feed) {
  double others = 0.0, all = 0.0;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    for (int e = 0; e < kElementCount; ++e) {
      const double mass = feed.Fractions[i] * CompoundAt(i).ElementCount[e] * ElementTable[e].Mass;
      all += mass;
      if (std::ranges::find(kCarriedElements, e) == kCarriedElements.end()) others += mass;
    }
  }
  return DivDbl(others, all);
}

void Reform(const EquipmentCall& call, const KalvorVariant& stream, double p, double t) {
  call.CheckPressure(p);
  call.Check(": TemperatureOutOfBounds", t, kColdest, kHottest);
  const std::string inlet = InletName(stream);
  const TComposition feed = NamedGas(inlet);
  auto& reformer = UpdateEquipmentList<TReformer>(call.NoEquip, feed.PureCompoundID);
  call.ConnectInlet(reformer, inlet);
  if (feed.PureCompoundID != id::kNone) {
    throw ESimError("Feed stream of reformer must be compound mixture rather than pure compound stream");
  }
  TComposition& syngas = call.OwnComposition(reformer);

  if (OtherElements(feed) > kTraceOfOtherElements) {
    call.Fail(": OtherElementsPresent", "Only C, H, O, N, S, Ar and He can pass through a reformer.");
  }
  TComposition start;
  try {
    RegroupAtoms(feed.Fractions, start);
  } catch (const ETooLittleHydrogen&) {
    call.Fail(": UnsufficientHydrogenPresent",
              Numbered("Too little hydrogen present in feed Reformer with equipment number", call.NoEquip));
  }
  start.SetReactionsList(kReactions, std::array<double, kReactions.size()>{});
  syngas.Zero();

  call.Step(": EquilibrateError");
  reformer.EquilibrateInlet(start, p);
  syngas.Assign(start.EquilibrateIsothermal(p, t));
  reformer.SootFactors(syngas, ReactorSide::Outlet, p, t);

  call.Step(": HMixpt_error");
  reformer.SetOutletValues(1, StateAtpt(syngas, reformer.In(1).m, p, t));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Reformer_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p, double t) {
  return EquipmentFunction<TReformer>(Result, NoEquip, Reform, Inlet, p, t);
}
