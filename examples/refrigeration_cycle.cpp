// A vapour-compression cycle, from the pure-fluid functions: the same formulas serve every refrigerant.
#include "examples.h"
#include "pure_fluid.h"

namespace {

// These are saturation temperatures: CycleOf turns them into the two pressures of the cycle, and
// the gas and the liquid then lie a few kelvin away from them.
constexpr double kEvaporation = -10.0, kCondensation = 40.0;  // C
constexpr double kSuperheat = 5.0, kSubcooling = 3.0;         // K
constexpr double kCompressorEfficiency = 0.75;
constexpr double kCooling = 100.0;  // kW

struct Cycle {
  State suction, discharge, liquid, throttled;

  // kW divided by kJ/kg gives kg/s: a rise of 200 kJ/kg in the evaporator would need 100 / 200 =
  // 0.5 kg/s.
  double Flow() const { return kCooling / (suction.h - throttled.h); }  // kg/s
  double Power() const { return Flow() * (discharge.h - suction.h); }   // kW
};

Cycle CycleOf(const char* refrigerant) {
  // An unknown name gives -1, which is outside the codes that Value looks for, so this call goes
  // without it.
  const int fluid = FindCompD(sheet::Text(refrigerant), false);
  const double pLow = Value(pSatC, fluid, kEvaporation);
  const double pHigh = Value(pSatC, fluid, kCondensation);
  // At -10 + 5 = -5 C the suction is gas, clear of saturation, where p and t alone would not fix
  // the phase; likewise the liquid below is at 40 - 3 = 37 C.
  const State suction{fluid, pLow, Value(HptC, fluid, pLow, kEvaporation + kSuperheat)};
  const State liquid{fluid, pHigh, Value(HptC, fluid, pHigh, kCondensation - kSubcooling)};
  // The valve does no work and is taken as adiabatic, so the throttled state keeps the liquid's
  // enthalpy at the low pressure.
  return {suction, AfterMachine(suction, pHigh, kCompressorEfficiency), liquid, {fluid, pLow, liquid.h}};
}

}  // namespace

void RefrigerationCycle() {
  // The title spells out the constants above by hand and must change with them.
  Title("Refrigeration cycle: 100 kW from -10 C to 40 C");
  const Cycle r134a = CycleOf("R134a");
  PrintStates({{"R134a, compressor suction", r134a.suction},
               {"R134a, compressor discharge", r134a.discharge},
               {"R134a, after the condenser", r134a.liquid},
               {"R134a, after the valve", r134a.throttled}});

  const Table table{
      {"flow", "kg/s", 3}, {"suction", "m3/h", 1}, {"discharge", "C", 1}, {"power", "kW", 2}, {"COP", "-", 2}};
  for (const char* refrigerant : {"R134a", "R22", "R717", "R290", "R600a"}) {
    const Cycle cycle = CycleOf(refrigerant);
    const auto [fluid, p, h] = cycle.suction;
    // Taken at the suction state, this is the volume that the compressor has to draw in; 3600
    // turns m3/s into m3/h.
    const double volumeFlow = 3600.0 * cycle.Flow() * Value(VphC, fluid, p, h);
    const double tDischarge = Value(TphC, fluid, cycle.discharge.p, cycle.discharge.h);
    table.Row(refrigerant, {cycle.Flow(), volumeFlow, tDischarge, cycle.Power(), kCooling / cycle.Power()});
  }
}
