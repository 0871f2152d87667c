// Compressor, pump and expander. A compressor or a pump raises the pressure and an expander lowers it; each may also
// keep it, and then does no work.
#include <cmath>

#include "compounds/compound.h"
#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "fuels/checked_routines.h"
#include "mixtures/composition/liquid_route.h"
#include "worksheet/gas_expansion.h"

namespace kalvor {
namespace {

/// Adiabatic: the change of enthalpy is all shaft power.
struct TMachine : TStringEquipment {
  using TStringEquipment::TStringEquipment;
  double Duty() const override { return 0.0; }
  double Power() const override { return PowerValue; }
};

struct TCompressor : TMachine {
  static constexpr EquipKind kKind{
      .ClassName = "TCompressor", .EquipLabel = "Compressor", .FluidPrefix = "FLUID_COMPRESSOR"};
  using TMachine::TMachine;
};

struct TPump : TMachine {
  static constexpr EquipKind kKind{.ClassName = "TPump", .EquipLabel = "Pump", .FluidPrefix = "FLUID_PUMP"};
  using TMachine::TMachine;
};

struct TExpander : TMachine {
  static constexpr EquipKind kKind{.ClassName = "TExpander", .EquipLabel = "Expander", .FluidPrefix = "FLUID_EXPANDER"};
  using TMachine::TMachine;
};

enum class EfficiencyKind : uint8_t { Isentropic = 0, Polytropic = 1 };
constexpr Keyword<EfficiencyKind> kOptions[] = {{"ISENTROPIC", EfficiencyKind::Isentropic},
                                                {"POLYTROPIC", EfficiencyKind::Polytropic}};

void CheckEfficiency(const EquipmentCall& call, double efficiency) {
  // Above 1 a machine would do better than reversibly, and at 0 or below a compressor would give work back or an
  // expander take it in: either breaks the second law. Small efficiencies are only unlikely.
  if (!(efficiency > 0.0 && efficiency <= 1.0)) {
    call.Fail(": EfficiencyOutOfBounds", "An efficiency lies above 0 and at most 1.");
  }
  constexpr double kLowestEfficiency = 0.01;
  call.Check(": EfficiencyOutOfBounds", efficiency, kLowestEfficiency, 1.0);
}

/// The entropy of a mixture's inlet. A dry stream that left as a saturated liquid, as a flasher's liquid does at its
/// own bubble point, can be read again at its pressure and enthalpy as wet with a little vapour, or as a liquid a few
/// millikelvin colder, where the flash of its composition places that bubble point a trace off and steps there onto
/// its split: the entropy then carries that vapour, and a pump's isentropic outlet carries it on, by up to a quarter of
/// the work at 1 bar. Such a stream is the liquid whose enthalpy it holds at its temperature, and takes that liquid's
/// entropy where the state read again lies farther from it, in T s, than `kSameState`.
double InletEntropy(TComposition& fluid, const StreamState& in) {
  const double s = SMixph(&fluid, Basis::PerKg, in.p, in.h);
  // A mixture with water keeps the caller's route, on which its liquid is not the solution that a flash forms.
  if (in.x != 0.0 || fluid[id::kH2O] > 0.0) return s;
  constexpr double kSameState = 1e-4;  // kJ/kg
  try {
    const LiquidRoute route(fluid, RouteChoice::kNestedCallsChooseAgain);
    if (!(std::abs(HLiq(&fluid, Basis::PerKg, Speciation::Determine, in.p, in.t) - in.h) <= kSameState)) return s;
    const double liquid = SLiq(&fluid, Basis::PerKg, Speciation::Determine, in.p, in.t);
    return Kelvin(in.t) * std::abs(s - liquid) > kSameState ? liquid : s;
  } catch (const ESimGeneric&) {
    return s;  // no liquid of its own there: the stream is what its enthalpy makes it
  }
}

/// The enthalpy at p2 with the entropy of the inlet.
double IsentropicOutlet(const EquipmentCall& call, TMachine& machine, double p2) {
  const StreamState& in = machine.In(1);
  TComposition& fluid = machine.Out(1).Composition;
  if (const TCompound* compound = PureCompoundOf(fluid)) {
    call.Step(": Sph_Error");
    const double s1 = compound->SphClosed(Basis::PerKg, in.p, in.h);
    call.Step(": Hps_Error");
    return compound->HpsClosed(Basis::PerKg, p2, s1);
  }
  call.Step(": SMixph_Error");
  const double s1 = InletEntropy(fluid, in);
  call.Step(": HMixps_Error");
  if (&machine.Kind == &TCompressor::kKind) ErrorName = "Compressor:HMixps_Error";
  return HMixps(&fluid, Basis::PerKg, p2, s1);
}

/// A stage with less vapour than this is wet, as the stages of a pure fluid count it.
constexpr double kAllVapour = 0.999999;

/// The enthalpy at p2 on the path from (p1, h1) along which dh = k v dp, with k the inverse of the polytropic
/// efficiency of a compression and that efficiency itself for an expansion. At k = 1 the path is the isentrope.
double PolytropicPath(const TCompound& fluid, double p1, double h1, double p2, double k) {
  // Fourth-order Runge-Kutta steps on ln p, in which the isentrope of a gas is nearly straight.
  constexpr int kSteps = 10;
  constexpr double kKilojoulesPerBarCubicMetre = 100.0;
  const auto slope = [&](double lnp, double h) {  // kJ/kg
    const double p = std::exp(lnp);
    return k * kKilojoulesPerBarCubicMetre * p * fluid.Vph(Basis::PerKg, p, h).value;
  };
  const double step = std::log(DivDbl(p2, p1)) / kSteps;
  double lnp = std::log(p1), h = h1;
  for (int i = 0; i < kSteps; ++i) {
    const double k1 = slope(lnp, h);
    const double k2 = slope(lnp + step / 2.0, h + step / 2.0 * k1);
    const double k3 = slope(lnp + step / 2.0, h + step / 2.0 * k2);
    const double k4 = slope(lnp + step, h + step * k3);
    h += step / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    lnp += step;
  }
  return h;
}

/// The isentropic efficiency of the polytropic path, integrated. Both paths take the same steps, so that they share
/// the errors of their volumes, and at a polytropic efficiency of 1 the two are one path.
double IntegratedEfficiency(const TCompound& fluid, double etaPol, double p1, double h1, double p2) {
  const bool compression = p2 > p1;
  const double hIsentropic = PolytropicPath(fluid, p1, h1, p2, 1.0);
  const double hPolytropic = PolytropicPath(fluid, p1, h1, p2, compression ? 1.0 / etaPol : etaPol);
  return compression ? DivDbl(hIsentropic - h1, hPolytropic - h1) : DivDbl(h1 - hPolytropic, h1 - hIsentropic);
}

/// The isentropic efficiency for a polytropic one. As the isobars part with entropy, a compression's lies below the
/// polytropic efficiency and an expansion's above it, and neither lies above 1; only the wetness of an expansion, for
/// which a wet stage loses efficiency, may take an expansion's lower. A mixture counts as an ideal gas, whose relation
/// keeps to these sides. The stages of a pure fluid are small steps, in which the scatter of the inverse searches can
/// put the conversion on the wrong side, as far as 0.959 for 0.9 in R123 from 20 to 25 bar: there the polytropic path
/// is integrated instead.
double IsentropicEfficiency(const TComposition& fluid, double etaPol, const StreamState& in, double p2, double h2s) {
  const double etaIs = PolyToIs(fluid, etaPol, in.p, in.h, p2);
  const TCompound* compound = PureCompoundOf(fluid);
  if (compound == nullptr) return etaIs;
  const bool compression = p2 > in.p;
  const bool wet =
      !compression && compound->Tph(Basis::PerKg, p2, h2s, ExtraOutput::None, ExtraOutput::None).x < kAllVapour;
  // A dry path at a polytropic efficiency of 1 is the isentrope.
  if (etaPol == 1.0 && !wet) return 1.0;
  const bool rightSide = etaIs <= 1.0 && (compression ? etaIs <= etaPol : wet || etaIs >= etaPol);
  return rightSide ? etaIs : IntegratedEfficiency(*compound, etaPol, in.p, in.h, p2);
}

/// Takes the inlet to p2, and returns the power that the stream takes up.
double ChangePressure(const EquipmentCall& call, TMachine& machine, EfficiencyKind kind, double efficiency, double p2) {
  const StreamState& in = machine.In(1);
  TComposition& fluid = machine.Out(1).Composition;
  const double h2s = IsentropicOutlet(call, machine, p2);

  // Without a change of pressure the two efficiencies are one, and the conversion would be 0 / 0.
  call.Step(": PolyToIs_Error");
  if (kind == EfficiencyKind::Polytropic && p2 != in.p)
    efficiency = IsentropicEfficiency(fluid, efficiency, in, p2, h2s);

  call.Step(": ZeroEfficiency");
  const double h2 = OutletEnthalpy(in.p, in.h, p2, h2s, efficiency);
  call.Step(": Tph_Error");
  machine.SetOutletValues(1, StateAtph(fluid, in.m, p2, h2));
  return (h2 - in.h) * in.m;
}

void Compress(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& inlet, double efficiency,
              double p2) {
  const EfficiencyKind kind = call.Option(option, kOptions);
  call.CheckPressure(p2);
  CheckEfficiency(call, efficiency);
  auto& compressor = call.PassThrough<TCompressor>(inlet);
  call.RequireNoPressureFall(compressor.In(1).p, p2);
  compressor.PowerValue = ChangePressure(call, compressor, kind, efficiency, p2);
}

void Pump(const EquipmentCall& call, const KalvorVariant& inlet, double efficiency, double p2) {
  CheckEfficiency(call, efficiency);
  call.CheckPressure(p2);
  auto& pump = call.PassThrough<TPump>(inlet, ListedComposition);
  call.RequireNoPressureFall(pump.In(1).p, p2);
  pump.PowerValue = ChangePressure(call, pump, EfficiencyKind::Isentropic, efficiency, p2);
}

void Expand(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& inlet, double efficiency,
            double p2) {
  const EfficiencyKind kind = call.Option(option, kOptions);
  CheckEfficiency(call, efficiency);
  call.CheckPressure(p2);
  auto& expander = call.PassThrough<TExpander>(inlet);
  call.RequireNoPressureRise(expander.In(1).p, p2);
  expander.PowerValue = -ChangePressure(call, expander, kind, efficiency, p2);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Compressor_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                       KalvorVariant Inlet, double Efficiency, double p2) {
  return EquipmentFunction<TCompressor>(Result, NoEquip, Compress, CalcOption, Inlet, Efficiency, p2);
}

KalvorVariant* KALVOR_CALL Pump_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double Efficiency,
                                 double p2) {
  return EquipmentFunction<TPump>(Result, NoEquip, Pump, Inlet, Efficiency, p2);
}

KalvorVariant* KALVOR_CALL Expander_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                     KalvorVariant Inlet, double Efficiency, double p2) {
  return EquipmentFunction<TExpander>(Result, NoEquip, Expand, CalcOption, Inlet, Efficiency, p2);
}
