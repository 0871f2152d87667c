// A gas (inlet 1) takes up water from a liquid (inlet 2). Outlet 1 is the humid gas, outlet 2 the water left over.
#include <cmath>
#include <limits>

#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/mixing.h"
#include "flowsheet/secant_search.h"
#include "fuels/checked_routines.h"
#include "mixtures/composition/standard_mixtures.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

struct THumidifier : TEquip {
  static constexpr EquipKind kKind{.ClassName = "THumidifier",
                                   .EquipLabel = "Humidifier",
                                   .FluidPrefix = "VAPOUR_HUMID",
                                   .SecondPrefix = "LIQUID_HUMID",
                                   .Roles = OutletRoles::Phases,
                                   .EndsRecycle = true,
                                   .UnconvergedLimit = 500};
  using TEquip::TEquip;

  void ResetCompositions() override { Out(2).Composition.Assign(NormalisedCopy(*SteamVapour)); }

  /// The water taken up per kg of gas, the last time that a humidity was asked for; negative when it condensed.
  double XHumidInject = kErrorResult;
  TSecondInletStreamPropagater SecondInletPropagater{*this};

  void KeepResults() override {
    TEquip::KeepResults();
    keptXHumidInject_ = XHumidInject;
  }
  void GiveBackResults() override {
    TEquip::GiveBackResults();
    XHumidInject = keptXHumidInject_;
  }

 private:
  double keptXHumidInject_ = kErrorResult;
};

enum class Process { Adiabatic = 0, Isothermal = 1 };
constexpr Keyword<Process> kOptions[] = {{"ADIABATIC", Process::Adiabatic}, {"ISOTHERMAL", Process::Isothermal}};

constexpr double kLowestRH = -10.0, kSaturated = 100.0;  // %
/// The flow of outlet 2 when no water is left over, so that equipment downstream can still divide by it.
constexpr double kTrickle = 1e-9;

/// On the water injected, kg/kg, until the relative humidity is met, %. The limit keeps the injection positive.
constexpr SecantSearch kInjectionSearch{
    .first = 0.0, .second = 0.01, .limit = {0.9, 1.1}, .shortestChord = 1e-6, .tolerance = 1e-4};
/// At the dew point `TMixph` changes its method and steps by less than 0.001 K. A search for saturation can then circle
/// that step for good, with a humidity this close, %.
constexpr double kHumidityStepAtDewPoint = 0.01;
/// Of the interval that holds the target, after the secant search: it then spans a 2^-60th of what it did.
constexpr int kMostHalvings = 60;
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

/// What a calculation comes to, beside the composition of the humid gas.
struct Outcome {
  double t;        ///< C
  double mGas;     ///< of outlet 1
  double mLiquid;  ///< of outlet 2
  double w = 0.0;  ///< water taken up per kg of inlet gas
};

/// The gas with w kg of water added to each kg.
TComposition AddWaterInjection(const TComposition& gas, double w) {
  TComposition water;
  MakePure(water, id::kH2O);
  return MixByMassFlows(gas, 1.0, water, w);
}

/// Injects water, which cools the gas as it evaporates, until the humidity is RH.
Outcome InjectAdiabatically(const EquipmentCall& call, THumidifier& unit, const TComposition& gas, double p,
                            double RH) {
  call.Step(": TLocalIteration_Error");
  double w = 0.0, t = 0.0, shortfall = 0.0;
  // The last injections that fell short of the humidity, and that went beyond it.
  double tooLittle = kUnknown, tooMuch = kUnknown;
  const auto shortfallAt = [&](double injected) {
    w = injected;
    TComposition humid = AddWaterInjection(gas, w);
    t = TMixph(&humid, Basis::PerKg, p, (unit.In(1).h + w * unit.In(2).h) / (1.0 + w)).t;
    shortfall = RH - DivDbl(100.0 * humid[id::kH2O] * p, pSatMix(&humid, Basis::PerKg, p, t).p);
    (shortfall > 0.0 ? tooLittle : tooMuch) = w;
    return shortfall;
  };
  bool found = kInjectionSearch.FindZero(shortfallAt).has_value();
  const auto settled = [&] { return found || std::abs(shortfall) < kHumidityStepAtDewPoint; };
  // Close to saturation the humidity of a hot gas bends so sharply with the injection that the secant can circle the
  // target; the interval between the last injections on either side of it holds the target all the same.
  if (!settled()) {
    for (int halving = 0; !found && halving < kMostHalvings && std::isfinite(tooLittle + tooMuch); ++halving) {
      found = std::abs(shortfallAt(0.5 * (tooLittle + tooMuch))) < kInjectionSearch.tolerance;
    }
  }
  if (!settled()) {
    GeneralIntRangeCheck("Too many iterations in TLocalIteration", kMostSecantSteps + 1, 1, kMostSecantSteps);
  }
  unit.Out(1).Composition.Assign(AddWaterInjection(gas, w));
  return {.t = t, .mGas = (1.0 + w) * unit.In(1).m, .mLiquid = 0.0, .w = w};
}

/// Mixes the gas with all the water that its feed delivers, and drains what does not evaporate.
Outcome MixAdiabatically(const EquipmentCall& call, THumidifier& unit, const TComposition& gas, double p) {
  call.Step(": TLocalIteration_Error");
  TComposition mixture = MixByMassFlows(gas, unit.In(1).m, NormalisedCopy(*SteamVapour), unit.In(2).m);
  const double m = unit.In(1).m + unit.In(2).m;
  const double h = DivDbl(unit.In(1).EnthalpyFlow() + unit.In(2).EnthalpyFlow(), m);
  const MixState state = TMixph(&mixture, Basis::PerKg, p, h, {.Vap = &unit.Out(1).Composition});
  const double mLiquid = (1.0 - state.xVapour) * m;
  return {.t = state.t, .mGas = m - mLiquid, .mLiquid = mLiquid};
}

/// Gives water the mole fraction x and keeps the other compounds in proportion.
void SetWaterFraction(TComposition& gas, double x) {
  constexpr double kTolerance = 1e-8;
  constexpr int kMostPasses = 50;
  // Each pass leaves x times the error of the one before. A gas that is mostly water would need more passes, and its
  // other compounds are scaled at once.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    gas[id::kH2O] = x;
    gas.SelfNormalise();
    if (std::abs(x - gas[id::kH2O]) < kTolerance) return;
  }
  const double others = 1.0 - gas[id::kH2O];
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (i != id::kH2O) gas[i] *= DivDbl(1.0 - x, others);
  }
  gas[id::kH2O] = x;
}

/// The mole fraction of water in the gas saturated at (p, t), which `humid` receives. From the boiling point of water
/// at p up, no gas is saturated however much water it takes up, and the saturation takes more than 100 kmol of water
/// to each of gas, which it refuses. The fraction is then the one at which water would exert its saturation pressure,
/// at or beyond all water, so that a humidity short of that is reached.
double SaturatedWaterFraction(TComposition& gas, double p, double t, TComposition& humid) {
  constexpr double kMostlyWater = 100.0 / 101.0;
  try {
    humid.Zero();
    HsatGas(&gas, Basis::PerKg, p, t, &humid);
    return humid[id::kH2O];
  } catch (const ESimError&) {
    const double x = DivDbl(pSatMix(&gas, Basis::PerKg, p, t).p, p);
    if (!(x >= kMostlyWater)) throw;
    humid.Assign(gas);
    return x;
  }
}

/// Brings the gas to the humidity RH at t, with whatever heat that takes.
Outcome HumidifyAt(const EquipmentCall& call, THumidifier& unit, TComposition& gas, double p, double t, double RH) {
  TComposition& humid = unit.Out(1).Composition;
  call.Step(": HSatGas_Error");
  const double xTarget = SaturatedWaterFraction(gas, p, t, humid) * RH / 100.0;
  if (!(xTarget < 1.0)) throw ESimError("Above the boiling point of water no gas holds so much water.");

  call.Step(": EmptyInletComposition");
  const double nGas = DivDbl(1.0, gas.MW());
  const double nDry = (1.0 - gas[id::kH2O]) * nGas;

  call.Step(": ZeroRH");
  SetWaterFraction(humid, xTarget);
  const double w = Compound(id::kH2O).GetMW() * (DivDbl(nDry, 1.0 - humid[id::kH2O]) - nGas);
  return {.t = t, .mGas = (1.0 + w) * unit.In(1).m, .mLiquid = unit.In(2).m - w * unit.In(1).m, .w = w};
}

THumidifier& ConnectInlets(const EquipmentCall& call, const std::string& gasName, bool gasRecycled,
                           const std::string& liquidName, bool liquidRecycled) {
  auto& unit = UpdateEquipmentList<THumidifier>(call.NoEquip, id::kNone);
  call.Step(": InletGasStreamNameNotFound");
  const StreamOwner gas = RequireInletOwner(gasName, gasRecycled, "InletGasStreamNameNotFound");
  call.Step(": InletLiquidStreamNameNotFound");
  const StreamOwner liquid = RequireInletOwner(liquidName, liquidRecycled, "InletLiquidStreamNameNotFound");
  unit.In(1).Name = gasName;
  unit.In(2).Name = liquidName;
  call.CheckNotOwnOutlet(gasName);
  RequireMixing(call, gas.equip, liquid.equip);
  unit.CopyInletValues(1, OnMixtureBasis(gas.Stream()));
  unit.CopyInletValues(2, OnMixtureBasis(liquid.Stream()));
  return unit;
}

void Humidify(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& gasStream,
              const KalvorVariant& liquidStream, double p, double t, double RH) {
  const Process process = call.Option(option, kOptions);
  call.CheckPressure(p);
  call.Check(": RHOutOfBounds", RH, kLowestRH, kSaturated);
  std::string gasName = InletName(gasStream);
  std::string liquidName = InletName(liquidStream);
  const bool gasRecycled = call.TakeRecycledInlet(1, gasName);
  const bool liquidRecycled = call.TakeRecycledInlet(2, liquidName);
  TComposition gas = NamedGas(gasName);
  THumidifier& unit = ConnectInlets(call, gasName, gasRecycled, liquidName, liquidRecycled);
  // A dry gas is humidified from a humidity of 0; the searches need no water in it to start from.
  gas.PureCompoundID = id::kNone;
  gas.SelfNormalise();

  // A negative humidity says that the water flow is given instead.
  const bool findsWaterFlow = RH >= 0.0;
  Outcome outcome;
  if (process == Process::Isothermal) {
    outcome = HumidifyAt(call, unit, gas, p, t, findsWaterFlow ? std::min(RH, kSaturated) : kSaturated);
    if (!findsWaterFlow && outcome.mLiquid < 0.0) {
      call.Fail(": TooLittleWater", "The liquid feed brings less water than the gas takes up at saturation.");
    }
  } else {
    outcome = findsWaterFlow ? InjectAdiabatically(call, unit, gas, p, RH) : MixAdiabatically(call, unit, gas, p);
  }

  call.Step(": Hpt_Error");
  constexpr double kJustBelowBoiling = 0.99;  // of the pressure
  const double tLiquid = std::min(outcome.t, steam::tSat(kJustBelowBoiling * p));
  const double takenUp = outcome.w * unit.In(1).m;
  if (findsWaterFlow) outcome.mLiquid = outcome.w < 0.0 ? -takenUp : kTrickle;
  // Only water that leaves as liquid could freeze; the trickle that stands for none cannot.
  if (outcome.mLiquid > kTrickle) RequireUnfrozen(p, tLiquid);
  const double hGas = HMix(&unit.Out(1).Composition, Basis::PerKg, p, outcome.t);
  unit.SetOutletValues(1, {.m = outcome.mGas, .p = p, .t = outcome.t, .h = hGas, .x = 1.0});
  const double hLiquid = steam::Hptl(p, tLiquid);
  if (findsWaterFlow) {
    unit.XHumidInject = outcome.w;
    unit.SecondInletPropagater.Propagate(outcome.w < 0.0 ? 0.0 : takenUp);
  }
  unit.SetOutletValues(2, {.m = outcome.mLiquid, .p = p, .t = tLiquid, .h = hLiquid, .x = 0.0});
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Humidifier_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                       KalvorVariant Gas, KalvorVariant Liquid, double p, double t, double RH) {
  return EquipmentFunction<THumidifier>(Result, NoEquip, Humidify, CalcOption, Gas, Liquid, p, t, RH);
}

double KALVOR_CALL XHumidInject_(KalvorVariant /*Trigger*/, int32_t NoEquip) {
  return Guarded(ErrorValue, {}, [=] {
    const auto* humidifier = dynamic_cast<const THumidifier*>(GetEquip(NoEquip));
    return humidifier != nullptr && !humidifier->Failed() ? humidifier->XHumidInject : ErrorValue();
  });
}
