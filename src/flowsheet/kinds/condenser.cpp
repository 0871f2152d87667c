// One or two streams of a pure fluid leave as subcooled liquid. Its duty is the heat removed.
#include <cmath>

#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "flowsheet/kinds/heat_exchanger.h"
#include "flowsheet/mixing.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

struct TCondenser : THeatex {
  static constexpr EquipKind kKind{.ClassName = "TCondenser",
                                   .EquipLabel = "Condenser",
                                   .FluidPrefix = "FLUID_COND",
                                   .AliasPrefix = THeatex::kKind.FluidPrefix};
  using THeatex::THeatex;
  double AcceptImposedFlow(double outletFlow) override { return outletFlow - In(2).m; }
};

enum class Given : uint8_t { Flow = 0, Duty = 1 };
constexpr Keyword<Given> kOptions[] = {{"FLOW", Given::Flow}, {"DUTY", Given::Duty}};

// The least subcooling, K, and the raised pressure both keep the state clear of the saturation line.
constexpr double kLeastSubcooling = 0.001;
constexpr double kMostSubcooling = 374.0;
constexpr double kIntoLiquid = 1.001;
/// Of an enthalpy flow, what its sums and differences may lose to rounding.
constexpr double kEnthalpyRoundOff = 1e-12;

/// Connects the inlets, of which the second may be missing, and gives the outlet their fluid.
TCondenser& Connect(const EquipmentCall& call, const KalvorVariant& stream1, const KalvorVariant& stream2) {
  const std::string name1 = InletName(stream1);
  const std::string name2 = InletName(stream2);
  const TComposition fluid = NamedGas(name1);
  auto& condenser = UpdateEquipmentList<TCondenser>(call.NoEquip, fluid.PureCompoundID);

  ErrorName = "Condenser:InletStream1NameNotFound";
  const StreamOwner first = RequireStreamOwner(name1, "InletStream1NameNotFound");
  const StreamOwner second = FindSoundStreamOwner(name2);
  condenser.In(1).Name = name1;
  call.CheckNotOwnOutlet(name1);

  const Mixing mixing =
      second.equip != nullptr ? MixingAllowed(first.equip, second.equip) : Mixing{true, fluid.PureCompoundID};
  if (!mixing.allowed) throw ESimError("No Mixing allowed");
  if (!mixing.IsPure()) throw ESimError("No pure compound after mixing");
  call.OwnComposition(condenser).Assign(fluid);
  condenser.CopyInletValues(1, first.Stream());
  condenser.CopyInletValues(2, second.equip != nullptr ? StreamState(second.Stream()) : StreamState());
  return condenser;
}

void Condense(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& stream1,
              const KalvorVariant& stream2, double p, double subcooling, double duty) {
  const Given given = call.Option(option, kOptions);
  call.CheckSubcriticalPressure(p);
  TCondenser& condenser = Connect(call, stream1, stream2);
  StreamState& first = condenser.In(1);
  const StreamState& second = condenser.In(2);

  call.Step(": HpSatl_Error");
  const TCompound& compound = Compound(condenser.CompoundID);
  const double t = compound.TSat(p) - LimitToRange(kLeastSubcooling, kMostSubcooling, subcooling);
  const double h = compound.Hptl(Basis::PerKg, kIntoLiquid * p, t);

  if (given == Given::Flow) {
    duty = (first.EnthalpyFlow() + second.EnthalpyFlow()) - (first.m + second.m) * h;
    // Inlets at the outlet's own state give off nothing, to the rounding of their enthalpy flows.
    const double roundOff = kEnthalpyRoundOff * (std::abs(first.EnthalpyFlow()) + std::abs(second.EnthalpyFlow()));
    if (duty < -roundOff) call.Fail(": NegativeDuty", "The inlets are colder than the outlet: they would be heated.");
  } else {
    // This flow is not imposed upstream.
    call.Step(": ZeroEnthDiff");
    first.m = DivDbl(duty - (second.h - h) * second.m, first.h - h);
  }
  call.RequireNoPressureRise({first, second}, p);
  condenser.DutyValue = duty;
  condenser.SetOutletValues(1, {.m = first.m + second.m, .p = p, .t = t, .h = h, .x = 0.0});
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Condenser_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                      KalvorVariant Inlet1, KalvorVariant Inlet2, double p, double Subcooling,
                                      double Duty) {
  return EquipmentFunction<TCondenser>(Result, NoEquip, Condense, CalcOption, Inlet1, Inlet2, p, Subcooling, Duty);
}
