// The CO shift, CO + H2O = CO2 + H2. Its catalyst also hydrolyses HCN and COS, and leaves all else as it is.
#include "compounds/data/gas_reactions.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/kinds/reactor.h"
#include "flowsheet/secant_search.h"

namespace kalvor {
namespace {

struct TShiftReactor : TReactor {
  static constexpr EquipKind kKind{.ClassName = "TShiftReactor",
                                   .EquipLabel = "Shiftreactor",
                                   .FluidPrefix = "SHIFTGAS",
                                   .Roles = OutletRoles::Product};
  using TReactor::TReactor;
};

enum class Given { Duty = 0, Temperature = 1 };
constexpr Keyword<Given> kOptions[] = {{"DUTY", Given::Duty}, {"ISOTHERMAL", Given::Temperature}};

// The order matters: the approaches that Shift gives with this list are matched by position, so
// the shift must stay first.
constexpr std::array kReactions = {reaction::kWaterGasShift, reaction::kHCNHydrolysis, reaction::kCOSHydrolysis};

/// On the outlet temperature, C, until the energy balance closes, kJ/kg.
constexpr SecantSearch kTemperatureSearch{
    .first = 349.0, .second = 359.0, .limit = {.reach = 50.0}, .shortestChord = 0.001, .tolerance = 0.1};

// Finds the outlet temperature at which the gas has taken up the duty. The duty is first put on 1
// kg of feed: -500 kW at 10 kg/s makes q = -50 kJ/kg, so the outlet enthalpy must end 50 below the
// inlet's. A positive duty raises the enthalpy.
StreamState OutletForDuty(const EquipmentCall& call, TReactor& reactor, TComposition& feed, double p, double duty) {
  const StreamState& inlet = reactor.In(1);
  call.Step(": ZeroInletFlowRate");
  const double q = DivDbl(duty, inlet.m);

  call.Step(": Equilibrate_Error");
  StreamState outlet;
  // Each trial equilibrates the feed anew at t and overwrites both the outlet composition and
  // `outlet`. FindZero ends on the last point it evaluated, so both already belong to the
  // temperature found, and `found` only tells whether there is one. A step moves at most 50 C:
  // from 359 the next trial lies between 309 and 409.
  const auto found = kTemperatureSearch.FindZero([&](double t) {
    reactor.OutletComposition().Assign(feed.EquilibrateIsothermal(p, t));
    outlet = StateAtpt(reactor.OutletComposition(), inlet.m, p, t);
    return q - (outlet.h - inlet.h);
  });
  call.Step(": TooManyIterations");
  if (!found) throw ESimError("Too many iterations in ShiftReactor routine");
  return outlet;
}

// With the temperature given, one equilibrium is enough. The composition must be assigned before
// StateAtpt, which takes the enthalpy from it.
StreamState OutletAtTemperature(const EquipmentCall& call, TReactor& reactor, TComposition& feed, double p, double t) {
  call.Step(": Equilibrate_Error");
  reactor.OutletComposition().Assign(feed.EquilibrateIsothermal(p, t));
  call.Step(": HMixpt_Error");
  return StateAtpt(reactor.OutletComposition(), reactor.In(1).m, p, t);
}

// The option decides how dutyOrT is read: as a duty for DUTY, as the outlet temperature in C for
// ISOTHERMAL.
void Shift(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& stream, double p,
           double dutyOrT, double approach) {
  const Given given = call.Option(option, kOptions);
  call.CheckPressure(p);
  const std::string inlet = InletName(stream);
  TComposition feed = NamedGas(inlet);
  auto& reactor = UpdateEquipmentList<TShiftReactor>(call.NoEquip, feed.PureCompoundID);
  call.ConnectInlet(reactor, inlet);

  call.Step(": PureCompoundStream");
  if (feed.PureCompoundID != id::kNone) {
    throw ESimError("Feed stream of shift reactor must be compound mixture rather than pure compound stream");
  }
  TComposition& product = call.OwnComposition(reactor);
  // The reaction list is set twice, and the order counts. The inlet is equilibrated with no
  // approach on any reaction. Only then does the caller's approach go on the shift alone, for the
  // outlet, while both hydrolyses keep 0.
  feed.SetReactionsList(kReactions, std::array{0.0, 0.0, 0.0});
  reactor.EquilibrateInlet(feed, p);
  feed.SetReactionsList(kReactions, std::array{approach, 0.0, 0.0});
  product.Zero();

  const StreamState outlet = given == Given::Duty ? OutletForDuty(call, reactor, feed, p, dutyOrT)
                                                  : OutletAtTemperature(call, reactor, feed, p, dutyOrT);
  reactor.SootFactors(product, ReactorSide::Outlet, p, outlet.t);
  reactor.SetOutletValues(1, outlet);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL ShiftReactor_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                         KalvorVariant Inlet, double p, double DutyOrT, double DevT) {
  return EquipmentFunction<TShiftReactor>(Result, NoEquip, Shift, CalcOption, Inlet, p, DutyOrT, DevT);
}
