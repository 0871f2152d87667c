// Heating or cooling of one stream. Of duty, outlet state and flow, two are known and the third follows.
#include "flowsheet/kinds/heat_exchanger.h"

#include "flowsheet/equipment_call.h"
#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

// Solves the heat balance duty = m * (h2 - h1) for whichever quantity is not given. Exchange reads
// the option, connects the inlet through PassThrough and hands over to one of three functions,
// which set the outlet and DutyValue. Only the case that finds the flow propagates it.
enum class Given : uint8_t { Duty = 0, Temperature = 1, EnthalpyAndDuty = 2 };
constexpr Keyword<Given> kOptions[] = {
    {"DUTY", Given::Duty}, {"TEMPERATURE", Given::Temperature}, {"ENTH_DUTY", Given::EnthalpyAndDuty}};

// A duty of 500 on a flow of 2 raises the enthalpy by 250; a negative duty cools the stream.
void AddDuty(const EquipmentCall& call, THeatex& heatex, double duty, double p2) {
  const StreamState& in = heatex.In(1);
  heatex.DutyValue = duty;
  call.Step(": ZeroFlow");
  const double h2 = DivDbl(duty, in.m) + in.h;
  call.Step(": Tph_Error");
  heatex.SetOutletValues(1, StateAtph(heatex.Out(1).Composition, in.m, p2, h2));
}

void ReachTemperature(const EquipmentCall& call, THeatex& heatex, double t2, double p2) {
  const StreamState& in = heatex.In(1);
  call.Step(": Hpt_Error");
  heatex.SetOutletValues(1, StateAtpt(heatex.Out(1).Composition, in.m, p2, t2));
  // Reads the outlet enthalpy, so the outlet has to be set first. Cooling gives a negative duty.
  heatex.DutyValue = (heatex.Out(1).h - in.h) * in.m;
}

// The outlet gets the flow found here instead of the inlet's, and propagating it passes on the
// change.
void FindFlow(const EquipmentCall& call, THeatex& heatex, double h2, double duty, double p2) {
  heatex.DutyValue = duty;
  const double m = FlowForDuty(call, duty, h2 - heatex.In(1).h);
  call.Step(": Tph_Error");
  heatex.SetOutletValues(1, StateAtph(heatex.Out(1).Composition, m, p2, h2));
  heatex.Propagater()->Propagate(m);
}

void Exchange(const EquipmentCall& call, const KalvorVariant& option, const KalvorVariant& inlet, double value1,
              double value2, double p2) {
  const Given given = call.Option(option, kOptions);
  call.CheckPressure(p2);
  auto& heatex = call.PassThrough<THeatex>(inlet);
  call.RequireNoPressureRise(heatex.In(1).p, p2);
  // The meaning of value1 depends on the option: duty, temperature or outlet enthalpy. Only the
  // last case reads value2, as the duty.
  switch (given) {
    case Given::Duty: return AddDuty(call, heatex, value1, p2);
    case Given::Temperature: return ReachTemperature(call, heatex, value1, p2);
    case Given::EnthalpyAndDuty: return FindFlow(call, heatex, value1, value2, p2);
  }
}

}  // namespace

double FlowForDuty(const EquipmentCall& call, double duty, double dh) {
  call.Step(": ZeroEnthDiff");
  const double m = DivDbl(duty, dh);
  // Cooling works as well as heating: -300 over -150 gives 2. A duty of zero over a real enthalpy
  // change gives no flow and is accepted.
  if (m < 0.0) throw ESimError("The duty and the enthalpy change differ in sign.");
  return m;
}

}  // namespace kalvor

using namespace kalvor;

KalvorVariant* KALVOR_CALL Heatex_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                   KalvorVariant Inlet, double Value1, double Value2, double p2) {
  return EquipmentFunction<THeatex>(Result, NoEquip, Exchange, CalcOption, Inlet, Value1, Value2, p2);
}
