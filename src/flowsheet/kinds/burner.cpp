// Combustion of a fuel stream (inlet 1) with an oxidant stream (inlet 2). Of the two flows one is read from its feed
// and the other follows from the excess-air ratio; the burner writes neither back.
#include "flowsheet/equipment_call.h"
#include "flowsheet/kinds/reactor.h"
#include "flowsheet/mixing.h"
#include "flowsheet/secant_search.h"
#include "worksheet/flue_gas.h"

namespace kalvor {
namespace {

constexpr SootRisk kNoSootFactors{kNoSootFactor, kNoSootFactor};

struct TBurner : TReactor {
  static constexpr EquipKind kKind{.ClassName = "TBurner",
                                   .EquipLabel = "Burner",
                                   .FluidPrefix = "FLUE_BURNER",
                                   .Roles = OutletRoles::Product,
                                   .FastThermodynamics = false};

  /// Two streams go in, so there is no one gas that would give the inlet its soot factors.
  TBurner(const EquipKind& kind, EquipSlot slot) : TReactor(kind, slot) {
    Soot(ReactorSide::Inlet) = Soot(ReactorSide::Outlet) = kNoSootFactors;
  }

  /// The oxidant follows the fuel, though only in the burner's own balance.
  double AcceptImposedFlow(double outletFlow) override {
    In(2).m = (1.0 - fuelShare) * outletFlow;
    return fuelShare * outletFlow;
  }

  /// The fuel in a kg of flue gas, in the last calculation.
  double fuelShare = 1.0;
};

enum class Given { LambdaAndDuty = 0, LambdaAndTemperature = 1, FlameTemperature = 2 };
constexpr Keyword<Given> kOptions[] = {{"LAMBDA_DUTY", Given::LambdaAndDuty},
                                       {"LAMBDA_ISOTHERMAL", Given::LambdaAndTemperature},
                                       {"DUTY_ISOTHERMAL", Given::FlameTemperature}};

constexpr double kLowestLambda = 0.025, kHighestLambda = 1000.0;
/// A lower excess-air ratio is raised to this without a word.
constexpr double kRichestFlame = 0.25;

/// On the flue temperature, C, until the energy balance closes, kW.
constexpr SecantSearch kTemperatureSearch{
    .first = 1500.0, .second = 1510.0, .limit = kAnyStep, .shortestChord = 0.001, .tolerance = 1e-4};
/// On 1 / Lambda, in which the flame temperature is nearly linear, until that is met, K.
constexpr SecantSearch kFuelSearch{
    .first = 0.5, .second = 1.001 * 0.5, .limit = {0.8, 1.25}, .shortestChord = 1e-9, .tolerance = 0.01};

/// The streams of one call. Each of the three calculations leaves the flue gas in the burner's outlet composition.
struct Flame {
  const EquipmentCall& call;
  TComposition& flueGas;
  const Reactants reactants;
  const double p;
  const Pollutants pollutants;
  StreamState fuel, oxidant;
  StreamState flue = {};
  /// Oxidant per kg of fuel.
  double demand = 0.0;

  void RemoveHeat(double Lambda, double duty) {
    SupplyOxidant(Lambda);
    int trials = 0;
    const auto found = kTemperatureSearch.FindZero([&](double t) {
      BurnAt(Lambda, t);
      // The two starting points still belong to the step before.
      if (++trials == 2) call.Step(": ErrorInCalcOption(0)");
      return flue.EnthalpyFlow() - EnthalpyFlowIn() + duty;
    });
    if (!found) GiveUp(": TooManyIteration(Option0)");
    call.Step(": TMixph_Error");
  }

  void CoolTo(double Lambda, double t) {
    SupplyOxidant(Lambda);
    call.Step(": HMixpt_Error");
    BurnAt(Lambda, t);
  }

  void FireTo(double tFlame) {
    const auto found = kFuelSearch.FindZero([&](double richness) {
      const double Lambda = DivDbl(1.0, richness);
      FindDemand(Lambda);
      call.Step(": ErrorInCalcOption(2)");
      fuel.m = DivDbl(oxidant.m, demand);
      Burn(RichFlame::AtomBalance, Lambda, tFlame);
      flue = StateAtph(flueGas, FlowIn(), p, DivDbl(EnthalpyFlowIn(), FlowIn()));
      return tFlame - flue.t;
    });
    if (!found) GiveUp(": TooManyIteration(Option2)");
  }

  double FlowIn() const { return oxidant.m + fuel.m; }
  double EnthalpyFlowIn() const { return fuel.EnthalpyFlow() + oxidant.EnthalpyFlow(); }

  void FindDemand(double Lambda) {
    call.Step(": mSpecOx_Error");
    demand = reactants.SpecificOxidant(Basis::PerKg, Lambda);
  }

  void SupplyOxidant(double Lambda) {
    FindDemand(Lambda);
    oxidant.m = demand * fuel.m;
  }

  void Burn(RichFlame mode, double Lambda, double t) {
    flueGas.Assign(*CombustFuel(mode, reactants, Lambda, p, t, pollutants));
    // A pure fluid that does not burn comes through as it is, but with its enthalpy on the basis of the mixtures.
    flueGas.PureCompoundID = id::kNone;
  }

  void BurnAt(double Lambda, double t) {
    Burn(RichFlame::Equilibrium, Lambda, t);
    flue = StateAtpt(flueGas, FlowIn(), p, t);
  }

  [[noreturn]] void GiveUp(std::string_view step) const { call.Fail(step, "Too many iterations in burner routine"); }
};

void Fire(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& fuelStream,
          const KalvorVariant& oxidantStream, double Lambda, double p, double dutyOrT, double COppm, double NOppm) {
  const Given given = call.Option(option, kOptions);
  call.CheckPressure(p);
  if (given != Given::FlameTemperature) call.Check(": LambdaOutOfBounds", Lambda, kLowestLambda, kHighestLambda);
  const std::string fuelName = InletName(fuelStream);
  const std::string oxidantName = InletName(oxidantStream);
  auto& burner = UpdateEquipmentList<TBurner>(call.NoEquip, id::kNone);

  call.Step(": InletFuelNameNotFound");
  const StreamOwner fuelOwner = RequireStreamOwner(fuelName, "InletFuelNameNotFound");
  call.Step(": InletOxidantNameNotFound");
  const StreamOwner oxidantOwner = RequireStreamOwner(oxidantName, "InletOxidantNameNotFound");
  burner.In(1).Name = fuelName;
  burner.In(2).Name = oxidantName;
  if (fuelName == call.Name || oxidantName == call.Name || fuelName == oxidantName) call.FailOnNamingConflict();
  RequireMixing(call, fuelOwner.equip, oxidantOwner.equip);
  const StreamState fuel = OnMixtureBasis(fuelOwner.Stream());
  const StreamState oxidant = OnMixtureBasis(oxidantOwner.Stream());

  call.Step(": mSpecOx_Error");
  TComposition& flueGas = burner.OutletComposition();
  Flame flame{call, flueGas, {NamedGas(fuelName), NamedGas(oxidantName)}, p, {COppm, NOppm}, fuel, oxidant};
  switch (given) {
    case Given::LambdaAndDuty: flame.RemoveHeat(std::max(kRichestFlame, Lambda), dutyOrT); break;
    case Given::LambdaAndTemperature: flame.CoolTo(std::max(kRichestFlame, Lambda), dutyOrT); break;
    case Given::FlameTemperature: flame.FireTo(dutyOrT); break;
  }

  burner.SetOutletValues(1, flame.flue);
  burner.CopyInletValues(1, flame.fuel);
  burner.CopyInletValues(2, flame.oxidant);
  burner.fuelShare = DivDbl(1.0, 1.0 + flame.demand);
  burner.Soot(ReactorSide::Outlet) = kNoSootFactors;
  if (p >= kLowestSootPressure) burner.SootFactors(flueGas, ReactorSide::Outlet, p, flame.flue.t);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Burner_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption, KalvorVariant Fuel,
                                   KalvorVariant Oxidant, double Lambda, double p, double DutyOrT, double COppm,
                                   double NOppm) {
  return EquipmentFunction<TBurner>(Result, NoEquip, Fire, CalcOption, Fuel, Oxidant, Lambda, p, DutyOrT, COppm, NOppm);
}
