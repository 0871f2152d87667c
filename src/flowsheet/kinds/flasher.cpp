// A drum that parts a stream into vapour and liquid in equilibrium.
#include <cmath>

#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "fuels/checked_routines.h"
#include "mixtures/composition/route.h"
#include "mixtures/state/results.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

struct TFlasher : TEquip {
  static constexpr EquipKind kKind{.ClassName = "TFlasher",
                                   .EquipLabel = "Flasher",
                                   .FluidPrefix = "VAPOUR_FLASHER",
                                   .SecondPrefix = "LIQUID_FLASHER",
                                   .Roles = OutletRoles::Phases};
  using TEquip::TEquip;
};

enum class Flash : uint8_t { Duty = 0, Isothermal = 1 };
constexpr Keyword<Flash> kOptions[] = {{"DUTY", Flash::Duty}, {"ISOTHERMAL", Flash::Isothermal}};

/// A phase with a smaller share of the mass than this does not leave.
constexpr double kTrace = 1e-6;

bool AllLiquid(const StreamState& drum) { return drum.x <= kTrace; }
bool AllVapour(const StreamState& drum) { return std::abs(drum.x - 1.0) < kTrace; }

/// The state in the drum. For a mixture the phases receive their compositions.
StreamState DrumState(const EquipmentCall& call, TComposition& fluid, const StreamState& in, Flash option, double p,
                      double value, Phases phases) {
  if (option == Flash::Duty) {
    call.Step(": Tph_Error");
    return StateAtph(fluid, in.m, p, DivDbl(in.EnthalpyFlow() + value, in.m), phases);
  }
  call.Step(": hMix_Error");
  if (PureCompoundOf(fluid) != nullptr) throw ESimError("CalcOption= 1 not allowed for pure compounds");
  return StateAtpt(fluid, in.m, p, value, phases);
}

struct PhaseEnthalpies {
  double vapour = 0.0;
  double liquid = 0.0;
};

/// Saturated phases, but a fluid that is subcooled or superheated leaves as it is.
PhaseEnthalpies OfPureFluid(const EquipmentCall& call, const TCompound& compound, const StreamState& drum) {
  if (AllLiquid(drum)) return {.liquid = drum.h};
  if (AllVapour(drum) && drum.p >= compound.GetpCrit()) return {.vapour = drum.h};
  call.Step(": hpSatg_Error");
  const double vapour = AllVapour(drum) ? drum.h : compound.HpSatg(Basis::PerKg, drum.p).value;
  call.Step(": hpSatl_Error");
  return {vapour, compound.HpSatl(Basis::PerKg, drum.p)};
}

/// The vapour stands at its dew point, where a flash of one that is nearly a single compound may find it condensed.
double VapourEnthalpy(TComposition& vapour, const StreamState& drum) {
  constexpr double kLeastVapour = 0.99;
  const StreamState state = StateAtpt(vapour, drum.m, drum.p, drum.t);
  if (state.x >= kLeastVapour) return state.h;
  const RouteChoice route(vapour);
  return HGas(&vapour, Basis::PerKg, drum.p, drum.t);
}

/// Water that condenses below its melting point leaves as ice.
double LiquidEnthalpy(TComposition& liquid, const StreamState& drum) {
  if (liquid.IsPureWater() && drum.t < steam::tMelt(drum.p) - kMeltingBand) {
    return Compound(id::kH2O).Hpts(Basis::PerKg, drum.p, drum.t);
  }
  return HLiq(&liquid, Basis::PerKg, Speciation::Determine, drum.p, drum.t);
}

PhaseEnthalpies OfMixture(const EquipmentCall& call, Phases phases, const StreamState& drum) {
  PhaseEnthalpies h;
  call.Step(": hMix_Error");
  if (!AllLiquid(drum)) h.vapour = VapourEnthalpy(*phases.Vap, drum);
  call.Step(": hLiq_Error");
  if (!AllVapour(drum)) h.liquid = LiquidEnthalpy(*phases.Liq, drum);
  return h;
}

void FlashStream(const EquipmentCall& call, const KalvorVariant& calcOption, const KalvorVariant& stream, double p,
                 double value) {
  LastErrorCode = ErrorCode::None;
  const Flash option = call.Option(calcOption, kOptions);
  call.CheckPressure(p);
  const std::string inlet = InletName(stream);
  TComposition fluid = NamedGas(inlet);
  auto& flasher = UpdateEquipmentList<TFlasher>(call.NoEquip, fluid.PureCompoundID);
  call.ConnectInlet(flasher, inlet);
  if (inlet == flasher.Liquid()) call.FailOnNamingConflict();

  flasher.ResetCompositions();
  const Phases phases{&flasher.Out(1).Composition, &flasher.Out(2).Composition};
  const StreamState drum = DrumState(call, fluid, flasher.In(1), option, p, value, phases);
  if (AllVapour(drum)) phases.Liq->Zero();

  const TCompound* compound = PureCompoundOf(fluid);
  const PhaseEnthalpies h = compound != nullptr ? OfPureFluid(call, *compound, drum) : OfMixture(call, phases, drum);
  const double x = AllLiquid(drum) ? 0.0 : (AllVapour(drum) ? 1.0 : drum.x);
  flasher.SetOutletValues(1, {.m = x * drum.m, .p = p, .t = drum.t, .h = h.vapour, .x = 1.0});
  flasher.SetOutletValues(2, {.m = (1.0 - x) * drum.m, .p = p, .t = drum.t, .h = h.liquid, .x = 0.0});
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Flasher_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                    KalvorVariant Inlet, double p, double Value) {
  return EquipmentFunction<TFlasher>(Result, NoEquip, FlashStream, CalcOption, Inlet, p, Value);
}
