// A drum that parts a stream into vapour and liquid in equilibrium.
#include <cmath>
#include <limits>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "fuels/checked_routines.h"
#include "mixtures/composition/liquid_route.h"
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
/// To this, kJ/kg, the outlets of a duty carry the enthalpy of the drum.
constexpr double kDrumEnthalpy = 1e-5;
/// Of the secant on the temperature that meets a duty.
constexpr int kMostFlashSteps = 50;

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

/// Water that condenses below its melting point leaves as ice. A solution leaves with the gases it holds.
double LiquidEnthalpy(TComposition& liquid, const StreamState& drum) {
  if (liquid.IsPureWater() && drum.t < steam::tMelt(drum.p) - kMeltingBand) {
    return Compound(id::kH2O).Hpts(Basis::PerKg, drum.p, drum.t);
  }
  const LiquidRoute route(liquid, RouteChoice::kNestedCallsChooseAgain);
  return HLiq(&liquid, Basis::PerKg, Speciation::Determine, drum.p, drum.t);
}

/// Whether the liquid is a solution that the fast route has formed, whose temperature at p and h the flash finds to a
/// few hundredths of a kelvin only.
bool IsSolution(TComposition& liquid) {
  return LiquidRoute(liquid, RouteChoice::kNestedCallsChooseAgain).FormedSolution();
}

PhaseEnthalpies OfMixture(const EquipmentCall& call, Phases phases, const StreamState& drum) {
  PhaseEnthalpies h;
  call.Step(": hMix_Error");
  if (!AllLiquid(drum)) h.vapour = VapourEnthalpy(*phases.Vap, drum);
  call.Step(": hLiq_Error");
  if (!AllVapour(drum)) h.liquid = LiquidEnthalpy(*phases.Liq, drum);
  return h;
}

/// Whether the two phases hold every compound of the feed, and the enthalpy hDrum to `tolerance`, kJ/kg, with the
/// vapour share x.
bool Balanced(const TComposition& feed, Phases phases, double x, const PhaseEnthalpies& h, double hDrum,
              double tolerance) {
  constexpr double kCompoundShare = 1e-6;  // of its moles
  if (!(std::abs(x * h.vapour + (1.0 - x) * h.liquid - hDrum) < tolerance)) return false;
  // kmol per kg of feed
  const double nFeed = DivDbl(1.0, feed.MW());
  const double nVapour = x > 0.0 ? DivDbl(x, phases.Vap->MW()) : 0.0;
  const double nLiquid = x < 1.0 ? DivDbl(1.0 - x, phases.Liq->MW()) : 0.0;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    const double fed = nFeed * feed[i];
    const double left = nVapour * (*phases.Vap)[i] + nLiquid * (*phases.Liq)[i];
    if (!(std::abs(left - fed) <= kCompoundShare * fed)) return false;
  }
  return true;
}

/// The share of the drum's mass that leaves as vapour.
double VapourShare(const StreamState& drum) { return AllLiquid(drum) ? 0.0 : (AllVapour(drum) ? 1.0 : drum.x); }

/// A mixture's drum after a duty, at the temperature where the phases of the isothermal flash carry the enthalpy
/// hDrum, kJ/kg. The flash at p and h can leave its phases a little off the feed, in composition and in enthalpy; that
/// at p and t holds the feed. Where the enthalpy of the phases steps over hDrum, no temperature gives it, and the call
/// fails.
StreamState IsothermalDrum(const EquipmentCall& call, TComposition& fluid, const StreamState& drum, double hDrum,
                           Phases phases, PhaseEnthalpies& h) {
  constexpr double kFirstStep = 0.01;    // K
  constexpr double kLongestStep = 10.0;  // K
  constexpr int kMostHalvings = 60;
  StreamState state = drum;
  // The last temperatures at which the phases held too little enthalpy, and too much.
  double tooCold = std::numeric_limits<double>::quiet_NaN(), tooWarm = tooCold;
  const auto excess = [&](double t) {
    call.Step(": Tph_Error");
    state = StateAtpt(fluid, drum.m, drum.p, t, phases);
    if (AllVapour(state)) phases.Liq->Zero();
    h = OfMixture(call, phases, state);
    const double x = VapourShare(state);
    const double excess = x * h.vapour + (1.0 - x) * h.liquid - hDrum;
    (excess < 0.0 ? tooCold : tooWarm) = t;
    return excess;
  };
  const auto found = [&](double excess) { return std::abs(excess) < kDrumEnthalpy; };

  Secant secant(excess, drum.t, drum.t + kFirstStep);
  while (!found(secant.F()) && secant.Steps() < kMostFlashSteps) {
    secant.StepTo(LimitToRange(secant.X() - kLongestStep, secant.X() + kLongestStep, secant.Proposal()));
  }
  bool settled = found(secant.F());
  for (int halving = 0; !settled && halving < kMostHalvings && std::isfinite(tooCold + tooWarm); ++halving) {
    settled = found(excess(0.5 * (tooCold + tooWarm)));
  }
  call.Step(": Tph_Error");
  if (!settled) throw ESimError("No temperature of the flash gives the enthalpy after the duty.");
  // The last point evaluated is the one found.
  return state;
}

/// The drum of a compound alone, which boils at one temperature: there its enthalpy steps from the liquid's to the
/// vapour's, and no isothermal flash meets hDrum, kJ/kg. The search shares its phases by the compound's own saturated
/// enthalpies, which lie off those of its phases at the boiling point, that the outlets carry, by up to 0.02 kJ/kg
/// (ethane at 0.8 of its critical pressure): the vapour's share is the one at which those carry hDrum.
StreamState SharedByLeverRule(const EquipmentCall& call, StreamState drum, const PhaseEnthalpies& h, double hDrum) {
  call.Step(": Tph_Error");
  const double x = DivDbl(hDrum - h.liquid, h.vapour - h.liquid);
  if (!(x > 0.0 && x < 1.0)) throw ESimError("No share of the phases gives the enthalpy after the duty.");
  drum.x = x;
  return drum;
}

/// A mixture's drum after a duty whose phases, from the flash at p and h, miss the enthalpy hDrum, kJ/kg: that of the
/// isothermal flash. Where that search finds no temperature, as where the enthalpy of a mixture of one compound, or of
/// one with so little of others that it boils within the flash's own tolerances, steps over hDrum at its boiling point,
/// the phases of the flash at p and h stand if they carry hDrum to `kBoilingCompound`; farther off, those of a compound
/// alone share by the lever rule.
StreamState DrumAfterDuty(const EquipmentCall& call, TComposition& fluid, const StreamState& drum, double hDrum,
                          Phases phases, PhaseEnthalpies& h) {
  constexpr double kBoilingCompound = 0.01;
  if (!Balanced(fluid, phases, VapourShare(drum), h, hDrum, kBoilingCompound)) {
    if (fluid.IsPureCompound() != nullptr) return SharedByLeverRule(call, drum, h, hDrum);
    return IsothermalDrum(call, fluid, drum, hDrum, phases, h);
  }
  if (fluid.IsPureCompound() != nullptr) return drum;
  const TComposition vapour = *phases.Vap, liquid = *phases.Liq;
  const PhaseEnthalpies lever = h;
  try {
    return IsothermalDrum(call, fluid, drum, hDrum, phases, h);
  } catch (const ESimError&) {
    phases.Vap->Assign(vapour);
    phases.Liq->Assign(liquid);
    h = lever;
    return drum;
  }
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
  call.RequireNoPressureRise(flasher.In(1).p, p);

  flasher.ResetCompositions();
  const Phases phases{&flasher.Out(1).Composition, &flasher.Out(2).Composition};
  StreamState drum = DrumState(call, fluid, flasher.In(1), option, p, value, phases);
  if (AllVapour(drum)) phases.Liq->Zero();

  const TCompound* compound = PureCompoundOf(fluid);
  PhaseEnthalpies h = compound != nullptr ? OfPureFluid(call, *compound, drum) : OfMixture(call, phases, drum);
  double x = VapourShare(drum);
  if (compound == nullptr && option == Flash::Duty && ((x > 0.0 && x < 1.0) || (x == 0.0 && IsSolution(*phases.Liq)))) {
    const double hDrum = DivDbl(flasher.In(1).EnthalpyFlow() + value, drum.m);
    if (!Balanced(fluid, phases, x, h, hDrum, kDrumEnthalpy)) {
      drum = DrumAfterDuty(call, fluid, drum, hDrum, phases, h);
      x = VapourShare(drum);
    }
  }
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
