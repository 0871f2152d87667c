// A combined-cycle plant as a sheet would hold it: one equipment in each cell, its inlets the cells before it.
// Blade cooling and the losses of bearings and generators are left out.
//
//   air -> compressor -> burner -> gas turbine -> [ heat-recovery boiler ] -> stack
//                          ^                        |                    ^
//                         fuel                 steam turbine -> bleed -> deaerator and feed pump
//                                                   |                    ^
//                                              last stages -> condenser and pump
#include <cmath>

#include "examples.h"
#include "formula.h"
#include "report.h"

namespace {

constexpr int kWater = 0;
constexpr const char* kFuel = "GroningenGas";
constexpr double kAirFlow = 600.0;                                                           // kg/s
constexpr double kFiringTemperature = 1300.0, kSteamTemperature = 540.0;                     // C
constexpr double kDrumPressure = 70.0, kDeaeratorPressure = 0.3, kCondenserPressure = 0.05;  // bar
/// By how much the gas after the evaporator is hotter, and the water before it colder, than the drum, K.
constexpr double kPinch = 10.0, kApproach = 5.0;

/// The flows that a cell takes from a later one: the sheet's circular references, kg/s.
struct CircularFlows {
  double fuel = 1.0;
  double bleed = 1.0;
};

struct Plant {
  Stream air, compressor, fuel, burner, gasTurbine, pinch, stack;
  Stream liveSteam, steamTurbine, bleed, lastStages, condenser, condensatePump, deaerator, feedPump;
  Stream economiser, evaporator, superheater;
};

Plant Recalculate(const CircularFlows& flows) {
  Plant plant;
  auto& [air, compressor, fuel, burner, gasTurbine, pinch, stack, liveSteam, steamTurbine, bleed, lastStages, condenser,
         condensatePump, deaerator, feedPump, economiser, evaporator, superheater] = plant;

  // The gas turbine. The burner finds the fuel flow that gives the firing temperature.
  air = Equipment(AirFeed_, 1, kAirFlow, 1.01325, 15.0, 60.0);
  compressor = Equipment(Compressor_, 2, "POLYTROPIC", air, 0.91, 18.0);
  fuel = Equipment(Feed_, 3, kFuel, flows.fuel, 25.0, Value(HGas_, kFuel, 25.0, 15.0));
  burner = Equipment(Burner_, 4, "DUTY_ISOTHERMAL", fuel, compressor, 0.0, 17.3, kFiringTemperature, 0.0, 0.0);
  gasTurbine = Equipment(Expander_, 5, "POLYTROPIC", burner, 0.87, 1.045);

  // The heat that the exhaust gives up above the pinch fixes the steam flow.
  const double tDrum = Value(tSatC, kWater, kDrumPressure);
  pinch = Equipment(Heatex_, 6, "TEMPERATURE", gasTurbine, tDrum + kPinch, 0.0, 1.025);
  const double hSteam = Value(HptC, kWater, kDrumPressure, kSteamTemperature);
  const double steamFlow = -pinch.Duty() / (hSteam - Value(HptC, kWater, kDrumPressure, tDrum - kApproach));

  // The steam cycle, cut open at the live steam. The deaerator finds the bleed flow that it needs.
  liveSteam = Equipment(PCFeed_, 10, "H2O", steamFlow, kDrumPressure, hSteam);
  steamTurbine = Equipment(Expander_, 11, "ISENTROPIC", liveSteam, 0.88, kDeaeratorPressure);
  const Stream remainder = Equipment(Fork_, 12, steamTurbine, 1, "ABSOLUTE", flows.bleed);
  bleed = SecondOutlet(remainder);
  lastStages = Equipment(Expander_, 13, "ISENTROPIC", remainder, 0.82, kCondenserPressure);
  condenser = Equipment(Condenser_, 14, "FLOW", lastStages, "", kCondenserPressure, 0.5, 0.0);
  condensatePump = Equipment(Pump_, 15, condenser, 0.75, 2.0);
  deaerator = Equipment(Deaerator_, 16, condensatePump, bleed, kDeaeratorPressure);
  feedPump = Equipment(Pump_, 17, deaerator, 0.80, kDrumPressure);

  // The boiler's water side, where the evaporator imposes its flow on the deaerator, and the rest of its gas side.
  economiser = Equipment(Heatex_, 18, "TEMPERATURE", feedPump, tDrum - kApproach, 0.0, kDrumPressure);
  const double evaporation = steamFlow * (Value(HpSatgC, kWater, kDrumPressure) - economiser.h());
  evaporator = Equipment(Evaporator_, 19, economiser, kDrumPressure, evaporation);
  superheater = Equipment(Heatex_, 20, "TEMPERATURE", evaporator, kSteamTemperature, 0.0, kDrumPressure);
  stack = Equipment(Heatex_, 7, "DUTY", pinch, -economiser.Duty(), 0.0, 1.01325);
  return plant;
}

/// Excel's iterative calculation: recalculates until the circular references stand still.
Plant Iterate() {
  constexpr int kMostPasses = 100;
  constexpr double kSettled = 1e-9;  // kg/s
  CircularFlows used;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const Plant plant = Recalculate(used);
    const CircularFlows found{plant.burner.m() - plant.air.m(), plant.bleed.m()};
    if (std::abs(found.fuel - used.fuel) < kSettled && std::abs(found.bleed - used.bleed) < kSettled) return plant;
    used = found;
  }
  throw std::runtime_error("the circular references do not settle");
}

void PrintStreams(const Plant& plant) {
  const Table table{{"m", "kg/s", 2}, {"p", "bar", 3}, {"t", "C", 1}, {"h", "kJ/kg", 1}, {"vapour", "kg/kg", 3}};
  const auto row = [&table](const char* label, const Stream& s) {
    table.Row(label, {s.m(), s.p(), s.t(), s.h(), s.x()});
  };
  row("Ambient air", plant.air);
  row("Compressor outlet", plant.compressor);
  row("Fuel", plant.fuel);
  row("Turbine inlet", plant.burner);
  row("Turbine exhaust", plant.gasTurbine);
  row("Gas at the pinch", plant.pinch);
  row("Stack", plant.stack);
  row("Live steam", plant.superheater);
  row("Bleed steam", plant.bleed);
  row("Exhaust steam", plant.lastStages);
  row("Condensate", plant.condenser);
  row("Deaerator outlet", plant.deaerator);
  row("Economiser outlet", plant.economiser);
  row("Drum steam", plant.evaporator);
}

}  // namespace

void CombinedCycle() {
  const Plant plant = Iterate();
  const double firing = plant.fuel.m() * Value(LHV_, kFuel, "[KG]");
  const double gasTurbine = plant.gasTurbine.Power() - plant.compressor.Power();
  const double steamTurbine = plant.steamTurbine.Power() + plant.lastStages.Power();
  const double pumps = plant.condensatePump.Power() + plant.feedPump.Power();
  const double net = gasTurbine + steamTurbine - pumps;

  Title("Combined-cycle plant");
  PrintStreams(plant);
  Print({{"Fuel, on the lower heating value", firing / 1000.0, "MW", 2},
         {"Gas turbine, less its compressor", gasTurbine / 1000.0, "MW", 2},
         {"Steam turbine", steamTurbine / 1000.0, "MW", 2},
         {"Pumps", -pumps / 1000.0, "MW", 2},
         {"Net shaft power", net / 1000.0, "MW", 2},
         {"Efficiency of the gas turbine", 100.0 * gasTurbine / firing, "%"},
         {"Efficiency of the plant", 100.0 * net / firing, "%"}});

  // The enthalpy of a fuel includes its heat of combustion, so that needs no term of its own.
  const double fromGas =
      plant.air.m() * plant.air.h() + plant.fuel.m() * plant.fuel.h() - plant.stack.m() * plant.stack.h();
  const double imbalance = fromGas - net - plant.condenser.Duty();
  Print({{"Air and fuel in, less stack out", fromGas / 1000.0, "MW", 2},
         {"Net shaft power out", net / 1000.0, "MW", 2},
         {"Condenser heat out", plant.condenser.Duty() / 1000.0, "MW", 2},
         {"The energy balance closes to", std::abs(imbalance), "kW", 4}});
  if (!(std::abs(imbalance) < 1e-6 * firing)) throw std::runtime_error("the energy balance does not close");
}
