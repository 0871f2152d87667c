// A Rankine cycle with reheat, from the pure-fluid functions.
#include "examples.h"
#include "pure_fluid.h"

// Follows 1 kg of steam through the cycle state by state, each machine starting from the outlet
// before it, and scales to the plant's power only at the end. Pressure losses in the boiler,
// reheater and condenser are left out.
void SteamCycle() {
  constexpr int kWater = 0;
  constexpr double kLivePressure = 160.0, kReheatPressure = 40.0, kCondenserPressure = 0.05;  // bar
  constexpr double kSteamTemperature = 560.0;                                                 // C
  constexpr double kTurbineEfficiency = 0.89, kPumpEfficiency = 0.80;
  constexpr double kNetPower = 300e3;  // kW

  const State live{kWater, kLivePressure, Value(HptC, kWater, kLivePressure, kSteamTemperature)};
  const State coldReheat = AfterMachine(live, kReheatPressure, kTurbineEfficiency);
  const State hotReheat{kWater, kReheatPressure, Value(HptC, kWater, kReheatPressure, kSteamTemperature)};
  const State exhaust = AfterMachine(hotReheat, kCondenserPressure, kTurbineEfficiency);
  const State condensate{kWater, kCondenserPressure, Value(HpSatlC, kWater, kCondenserPressure)};
  // The pressure rises here, so AfterMachine divides the ideal rise by the efficiency, where for
  // the turbines it multiplies.
  const State feedwater = AfterMachine(condensate, kLivePressure, kPumpEfficiency);

  // Heat enters twice, in the boiler and in the reheater.
  const double heat = (live.h - feedwater.h) + (hotReheat.h - coldReheat.h);
  // The two turbine drops less the pump's work. This equals the heat added less what the condenser
  // removes, exhaust.h - condensate.h.
  const double work = (live.h - coldReheat.h) + (hotReheat.h - exhaust.h) - (feedwater.h - condensate.h);

  Title("Steam cycle with reheat");
  PrintStates({{"Live steam", live},
               {"Cold reheat", coldReheat},
               {"Hot reheat", hotReheat},
               {"Turbine exhaust", exhaust},
               {"Condensate", condensate},
               {"Feedwater", feedwater}});
  // Net power over work per kg gives the flow: at 1500 kJ/kg it would be 300000 / 1500 = 200 kg/s.
  // The label's 300 MW must follow kNetPower.
  Print({{"Heat added", heat, "kJ/kg"},
         {"Net work", work, "kJ/kg"},
         {"Steam flow for 300 MW", kNetPower / work, "kg/s"},
         {"Thermal efficiency", 100.0 * work / heat, "%"}});
}
