// Valve, machines and heat exchangers. Steam-table values are those of IAPWS-IF97.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "foundation/units.h"
#include "tests/flowsheet/plant.h"
#include "tests/flowsheet/streams.h"

namespace kalvor {
namespace {

using Valve = Plant;

TEST_F(Valve, KeepsTheEnthalpy) {
  // Saturated water at 10 bar has 762.68 kJ/kg; at 1 bar it boils at 99.606 C, between 417.44 and 2674.95 kJ/kg.
  cells.Add(Valve_, 2, cells.Add(PCFeed_, 1, "H2O", 2.0, 10.0, 762.68), 1.0);
  EXPECT_NEAR(TEquip_(2, 1), 99.606, 0.001);
  EXPECT_NEAR(XEquip_(2, 1), (762.68 - 417.44) / (2674.95 - 417.44), 1e-5);

  // Natural gas cools by about half a kelvin for each bar.
  BuildMixture("Gas", {{id::kCH4, 95.0}, {id::kC2H6, 5.0}});
  cells.Add(Valve_, 4, cells.Add(Feed_, 3, "Gas", 2.0, 40.0, HGas_(Arg("Gas"), 40.0, 20.0)), 20.0);
  EXPECT_NEAR(TEquip_(4, 1), 10.0, 1.0);
  EXPECT_EQ(DutyEquip_(4), 0.0);
}

using Machines = Plant;

TEST_F(Machines, APumpTakesTheWorkOfTheVolumeAndItsEfficiency) {
  // The work of an ideal pump is v dp, and water at 20 C takes 1.0018 l/kg, a little less under pressure.
  const Cell& water = cells.Add(PCFeed_, 1, "H2O", 10.0, 51.0, HptC(kWater, 51.0, 20.0));
  cells.Add(Pump_, 2, water, 0.8, 101.0);
  EXPECT_NEAR(PowerEquip_(2), 10.0 * 5.0 / 0.8, 1.0);
  EXPECT_EQ(DutyEquip_(2), 0.0);
}

TEST_F(Machines, AnIdealPumpTakesTheIsentropicWorkOfWater) {
  // dh = v dp along the isentrope: 1.0899 kJ/kg from 10 to 20 bar at 150 C, by Simpson's rule over its volumes.
  const Cell& water = cells.Add(PCFeed_, 1, "H2O", 1.0, 10.0, HptC(kWater, 10.0, 150.0));
  cells.Add(Pump_, 2, water, 1.0, 20.0);
  EXPECT_NEAR(PowerEquip_(2), 1.0899, 1e-4);
}

TEST_F(Machines, AnIdealPumpTakesTheIsentropicWorkOfADrumsSaturatedWater) {
  // A boiler's circulation pump on the water of its drum, saturated at 170 to 210 bar, where region 3 holds it: dh = v
  // dp along the isentrope, by Simpson's rule over its volumes, which shrink by up to 3 % over the rise.
  int number = 1;
  for (const double p1 : {170.0, 190.0, 200.0, 210.0}) {
    constexpr double kRise = 20.0;  // bar
    const double s1 = SpSatlC(kWater, p1);
    const double work =
        (VpsC(kWater, p1, s1) + 4.0 * VpsC(kWater, p1 + 0.5 * kRise, s1) + VpsC(kWater, p1 + kRise, s1)) / 6.0 * kRise *
        100.0;
    cells.Add(Pump_, number + 1, cells.Add(PCFeed_, number, "H2O", 1.0, p1, HpSatlC(kWater, p1)), 1.0, p1 + kRise);
    EXPECT_NEAR(PowerEquip_(number + 1), work, 1e-3 * work) << p1 << " bar";
    number += 2;
  }
}

TEST_F(Machines, AnIdealPumpTakesTheIsentropicWorkOfARefrigerantLiquid) {
  // A refrigerant's pump takes a few tenths of a kJ/kg, of the order of the searches' tolerance on h: its work must
  // still be v dp along the isentrope, by Simpson's rule over the fluid's own volumes.
  const struct {
    const char* name;
    int fluid;
    double p1, t1, p2;
  } kPumps[] = {{"R134A", 3, 17.67, 60.0, 21.2}, {"R152A", 4, 15.8, 60.0, 18.9}, {"R290", 8, 14.6, 40.0, 17.5}};
  int number = 1;
  for (const auto& [name, fluid, p1, t1, p2] : kPumps) {
    const double s1 = SptC(fluid, p1, t1);
    constexpr int kIntervals = 8;
    double sum = 0.0;
    for (int i = 0; i <= kIntervals; ++i) {
      const double weight = i == 0 || i == kIntervals ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
      sum += weight * VpsC(fluid, p1 + (p2 - p1) * i / kIntervals, s1);
    }
    const double work = 100.0 * (p2 - p1) * sum / (3.0 * kIntervals);  // kJ/kg
    const Cell& liquid = cells.Add(PCFeed_, number, name, 1.0, p1, HptC(fluid, p1, t1));
    cells.Add(Pump_, number + 1, liquid, 1.0, p2);
    EXPECT_NEAR(PowerEquip_(number + 1), work, 1e-3 * work) << name;
    number += 2;
  }
}

// A drum parts a fluid of one compound at its boiling point into its saturated vapour and liquid, each at its own
// enthalpy to the bit, where a flash at the temperature of the drum may take either phase. Read as its liquid, the
// vapour of CO2 gave out 252 kW in a compressor; read as its vapour, the liquid of propane took 544 kW in a pump. Each
// outlet is its phase, and a machine does with it what it does with a feed a trace to that phase's side of it; so does
// a compressor's polytropic efficiency, which the exponent of the liquid turned from 0.8 into 0.758 for propane.
TEST_F(Machines, TheSaturatedOutletsOfADrumOfOneCompoundAreCompressedAndPumpedAsThosePhases) {
  BuildMixture("CO2", {{id::kCO2, 1.0}});
  BuildMixture("Ethane", {{id::kC2H6, 1.0}});
  BuildMixture("Propane", {{id::kC3H8, 1.0}});
  BuildMixture("Water", {{id::kH2O, 1.0}});
  enum Outlet { kVapour = 1, kLiquid = 2 };
  const struct {
    const char* fluid;
    double p;  // bar
    Outlet outlet;
  } kDrums[] = {{"CO2", 18.44, kVapour},      {"Propane", 12.754, kVapour}, {"Water", 11.03, kVapour},
                {"Propane", 2.1256, kLiquid}, {"Ethane", 9.7444, kLiquid},  {"WaterVapour", 44.13, kLiquid}};
  for (const auto& [fluid, p, outlet] : kDrums) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, outlet " << outlet);
    const double t = TGasDew_(Arg(fluid), p);
    const double h = 0.3 * HGas_(Arg(fluid), p, t - 0.05) + 0.7 * HGas_(Arg(fluid), p, t + 0.05);
    const Cell& vapour = cells.Add(Flasher_, 2, "DUTY", cells.Add(Feed_, 1, fluid, 1.0, p, h), p, 0.0);
    const double h1 = HEquip_(2, outlet);
    EXPECT_NEAR(XGasph_(Arg(fluid), p, h1), outlet == kVapour ? 1.0 : 0.0, 1e-9);
    EXPECT_NEAR(HGasps_(Arg(fluid), p, SGasph_(Arg(fluid), p, h1)), h1, 1e-3);
    // kW per kg/s; a compressor's at either efficiency
    const auto work = [&](const Cell& inlet, int number, const char* efficiency) {
      if (outlet == kVapour) {
        cells.Add(Compressor_, number, efficiency, inlet, 0.8, 1.5 * p);
      } else {
        cells.Add(Pump_, number, inlet, 0.8, 2.0 * p);
      }
      return PowerEquip_(number) / MEquip_(number, 1);
    };
    const Cell& beside = cells.Add(Feed_, 3, fluid, 1.0, p, h1 + (outlet == kVapour ? 1e-3 : -1e-3));
    const Cell& drawn = outlet == kVapour ? vapour : cells.Add(Liquid_, 2);
    for (const char* efficiency : {"ISENTROPIC", "POLYTROPIC"}) {
      SCOPED_TRACE(efficiency);
      const double expected = work(beside, 4, efficiency);
      ASSERT_GT(expected, 0.0);
      EXPECT_NEAR(work(drawn, 5, efficiency), expected, 1e-3 * expected);
      if (outlet == kLiquid) break;
    }
  }
}

// A trace changes the drum's saturated vapour by a trace: CO2 with 1 ppm of N2, whose state at that vapour's enthalpy
// the lever rule puts all in the vapour at 0.65 of CO2's critical pressure, was compressed from its liquid instead.
TEST_F(Machines, TheSaturatedVapourOfADrumOfOneCompoundButForATraceIsCompressedAsTheCompoundsAlone) {
  BuildMixture("CO2", {{id::kCO2, 1.0}});
  BuildMixture("CO2 with 1 ppm of N2", {{id::kCO2, 1.0 - 1e-6}, {id::kN2, 1e-6}});
  constexpr double kP = 47.944;  // bar
  const auto power = [&](const char* fluid, int number) {
    const double t = TGasDew_(Arg("CO2"), kP);
    const double h = 0.3 * HGas_(Arg(fluid), kP, t - 0.05) + 0.7 * HGas_(Arg(fluid), kP, t + 0.05);
    const Cell& drum = cells.Add(Flasher_, number + 1, "DUTY", cells.Add(Feed_, number, fluid, 1.0, kP, h), kP, 0.0);
    cells.Add(Compressor_, number + 2, "ISENTROPIC", drum, 0.8, 1.5 * kP);
    return PowerEquip_(number + 2) / MEquip_(number + 2, 1);
  };
  const double alone = power("CO2", 1);
  ASSERT_GT(alone, 0.0);
  EXPECT_NEAR(power("CO2 with 1 ppm of N2", 4), alone, 1e-4 * alone);
}

// The liquid of a drum of a dry mixture stands at its bubble point, where the flash of its own composition at its
// enthalpy can read it as wet with a little vapour, or as a liquid some millikelvin colder at the step onto its split.
// Its entropy then carried that vapour into the isentropic outlet: the natural gas's liquid at 10 bar and -120 C took
// 2.756 kW per kg/s in a pump, 2 % more than a feed 0.001 kJ/kg under it, and 5 % more at 2 bar; the liquid of methane
// with 30 % N2 at 1 bar 7 % more. A pump takes the outlet as the liquid it is.
TEST_F(Machines, TheLiquidOfADrumOfAMixtureIsPumpedAsThatLiquid) {
  BuildMixture(
      "Natural gas",
      {{id::kCH4, 85.0}, {id::kC2H6, 7.0}, {id::kC3H8, 3.0}, {id::kNButane, 2.0}, {id::kN2, 2.0}, {id::kCO2, 1.0}});
  BuildMixture("Methane with N2", {{id::kCH4, 70.0}, {id::kN2, 30.0}});
  const struct {
    const char* fluid;
    double p, t;  // bar, C
    const char* option;
    double value;  // C, or kW on 1 kg/s
  } kDrums[] = {{"Natural gas", 10.0, -120.0, "ISOTHERMAL", -120.0},
                {"Natural gas", 2.0, -150.0, "ISOTHERMAL", -150.0},
                {"Natural gas", 10.0, -100.0, "DUTY", -200.0},
                {"Methane with N2", 1.0, -185.0, "ISOTHERMAL", -185.0}};
  for (const auto& [fluid, p, t, option, value] : kDrums) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << option << " " << value);
    cells.Add(Flasher_, 2, option, cells.Add(Feed_, 1, fluid, 1.0, p, HGas_(Arg(fluid), p, t)), p, value);
    ASSERT_GT(MEquip_(2, 1) * MEquip_(2, 2), 0.0);
    const auto work = [&](const Cell& inlet, int number) {
      cells.Add(Pump_, number, inlet, 0.8, 2.0 * p);
      return PowerEquip_(number) / MEquip_(number, 1);
    };
    const double expected = work(cells.Add(Feed_, 3, "LIQUID_FLASHER2", 1.0, p, HEquip_(2, 2) - 1e-3), 4);
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(work(cells.Add(Liquid_, 2), 5), expected, 1e-3 * expected);
  }
}

// A trace more enthalpy changes an expander's work by a trace: CO2 with 1 % of N2 from 3 bar and -30 C to 1 bar ends in
// the band of two phases next to its dew point, which is a few millikelvin wide, and where the state by entropy lay up
// to 0.3 kJ/kg off, feeds 0.0005 kJ/kg apart gave out 35.43, 35.17, 34.96 kW. Along an isentrope dh = T ds, so the
// isentropic outlet's enthalpy rises by T2/T1 of the inlet's, and the work by 0.8 (1 - T2/T1) of it.
TEST_F(Machines, ATraceMoreEnthalpyChangesTheWorkOfAnExpanderByATrace) {
  BuildMixture("CO2 with 1 % of N2", {{id::kCO2, 0.99}, {id::kN2, 0.01}});
  const Arg gas("CO2 with 1 % of N2");
  constexpr double kP1 = 3.0, kT1 = -30.0, kP2 = 1.0;  // bar, C, bar
  constexpr double kStep = 5e-4;                       // kJ/kg
  const double h1 = HGas_(gas, kP1, kT1);
  const double t2 = TGasps_(gas, kP2, SGas_(gas, kP1, kT1));
  const double rise = 0.8 * (1.0 - Kelvin(t2) / Kelvin(kT1)) * kStep;  // kW for 1 kg/s
  double before = 0.0;
  for (int step = 0; step <= 4; ++step) {
    const int number = 2 * step + 1;
    cells.Add(Expander_, number + 1, "ISENTROPIC",
              cells.Add(Feed_, number, "CO2 with 1 % of N2", 1.0, kP1, h1 + step * kStep), 0.8, kP2);
    const double work = PowerEquip_(number + 1);
    if (step > 0) {
      EXPECT_NEAR(work - before, rise, 5e-4) << "step " << step;
    }
    before = work;
  }
}

using SecondLaw = Plant;

TEST_F(SecondLaw, NoUnitTakesAStreamWhereItCannotGo) {
  // Throttling and mixing without work only lower the pressure; a compressor or a pump that lowered it would be an
  // expander, and an expander that raised it a compressor.
  const std::string steam = Call(PCFeed_, 1, "H2O", 1.0, 10.0, 3000.0);
  const std::string air = Call(AirFeed_, 2, 1.0, 1.0, 15.0, 60.0);
  const std::string water = Call(PCFeed_, 3, "H2O", 2.0, 50.0, 100.0);
  // Feeds of their own for the units that impose a flow on them.
  const std::string feedwater = Call(PCFeed_, 20, "H2O", 2.0, 50.0, 100.0);
  const std::string sprayAt50 = Call(PCFeed_, 21, "H2O", 2.0, 50.0, 100.0);
  const std::string sprayAt5 = Call(PCFeed_, 22, "H2O", 2.0, 5.0, 100.0);
  const std::string heating = Call(PCFeed_, 23, "H2O", 1.0, 10.0, 3000.0);
  const std::string exhaust = Call(PCFeed_, 24, "H2O", 1.0, 5.0, 2700.0);
  const struct {
    std::function<std::string(double)> call;
    double pInlet, pAllowed;  // bar
    std::string refusal;
  } kUnits[] = {
      {[&](double p) { return Call(Valve_, 4, steam, p); }, 10.0, 9.0, "FLUID_VALVE4: OutletPressureAboveInlet4"},
      {[&](double p) { return Call(Expander_, 5, "ISENTROPIC", steam, 0.8, p); }, 10.0, 9.0,
       "FLUID_EXPANDER5: OutletPressureAboveInlet5"},
      {[&](double p) { return Call(Compressor_, 6, "POLYTROPIC", air, 0.8, p); }, 1.0, 1.1,
       "FLUID_COMPRESSOR6: OutletPressureBelowInlet6"},
      {[&](double p) { return Call(Pump_, 7, water, 0.8, p); }, 50.0, 51.0, "FLUID_PUMP7: OutletPressureBelowInlet7"},
      {[&](double p) { return Call(Junction_, 8, steam, water, p); }, 10.0, 9.0,
       "FLUID_JUNCTION8: OutletPressureAboveInlet8"},
      {[&](double p) { return Call(Heatex_, 10, "DUTY", steam, 0.0, 0.0, p); }, 10.0, 9.0,
       "FLUID_HEATEX10: OutletPressureAboveInlet10"},
      {[&](double p) { return Call(Flasher_, 11, "DUTY", steam, p, 0.0); }, 10.0, 9.0,
       "VAPOUR_FLASHER11: OutletPressureAboveInlet11"},
      {[&](double p) { return Call(Flasher_, 12, "ISOTHERMAL", air, p, 15.0); }, 1.0, 0.9,
       "VAPOUR_FLASHER12: OutletPressureAboveInlet12"},
      {[&](double p) { return Call(Evaporator_, 13, feedwater, p, 1000.0); }, 50.0, 49.0,
       "FLUID_EVAP13: OutletPressureAboveInlet13"},
      {[&](double p) { return Call(Condenser_, 14, "FLOW", steam, exhaust, p, 5.0, 0.0); }, 5.0, 4.5,
       "FLUID_COND14: OutletPressureAboveInlet14"},
      {[&](double p) { return Call(Condenser_, 14, "DUTY", steam, "", p, 5.0, 100.0); }, 10.0, 9.0,
       "FLUID_COND14: OutletPressureAboveInlet14"},
      {[&](double p) { return Call(Deaerator_, 15, water, heating, p); }, 10.0, 9.0,
       "FLUID_DEAERATOR15: OutletPressureAboveInlet15"},
      {[&](double p) { return Call(Desuperheater_, 16, steam, sprayAt50, p, 200.0); }, 10.0, 9.0,
       "FLUID_DESUP16: OutletPressureAboveInlet16"},
      {[&](double p) { return Call(Desuperheater_, 17, steam, sprayAt5, p, 200.0); }, 5.0, 4.5,
       "FLUID_DESUP17: OutletPressureAboveInlet17"},
  };
  const auto isStream = [](const std::string& result) { return result.ends_with('+') || result.ends_with('-'); };
  for (const auto& [call, pInlet, pAllowed, refusal] : kUnits) {
    // Within a millionth the pressure is kept, and that is allowed both ways.
    for (const double p : {pAllowed, pInlet, pInlet * (1.0 + 1e-7), pInlet * (1.0 - 1e-7)}) {
      EXPECT_TRUE(isStream(call(p))) << refusal << " at " << p << " bar";
    }
    EXPECT_EQ(call(pInlet + 2.0 * (pInlet - pAllowed)), refusal);
  }
  // An inlet without flow sets no bound.
  EXPECT_TRUE(isStream(Call(Junction_, 8, steam, Call(PCFeed_, 9, "H2O", 0.0, 1.0, 100.0), 10.0)));
}

TEST_F(SecondLaw, NoMachineDoesBetterThanReversiblyOrGivesBackWork) {
  const std::string steam = Call(PCFeed_, 1, "H2O", 1.0, 10.0, 3000.0);
  const std::string air = Call(AirFeed_, 2, 1.0, 1.0, 15.0, 60.0);
  const std::string water = Call(PCFeed_, 3, "H2O", 1.0, 1.0, 100.0);
  const struct {
    std::function<std::string(double)> call;
    std::string refusal;
  } kMachines[] = {
      {[&](double eta) { return Call(Compressor_, 4, "ISENTROPIC", air, eta, 2.0); },
       "FLUID_COMPRESSOR4: EfficiencyOutOfBounds4"},
      {[&](double eta) { return Call(Compressor_, 4, "POLYTROPIC", air, eta, 2.0); },
       "FLUID_COMPRESSOR4: EfficiencyOutOfBounds4"},
      {[&](double eta) { return Call(Expander_, 5, "ISENTROPIC", steam, eta, 2.0); },
       "FLUID_EXPANDER5: EfficiencyOutOfBounds5"},
      {[&](double eta) { return Call(Expander_, 5, "POLYTROPIC", steam, eta, 2.0); },
       "FLUID_EXPANDER5: EfficiencyOutOfBounds5"},
      {[&](double eta) { return Call(Pump_, 6, water, eta, 10.0); }, "FLUID_PUMP6: EfficiencyOutOfBounds6"},
  };
  for (const auto& [call, refusal] : kMachines) {
    EXPECT_EQ(call(1.0).substr(0, refusal.find(':')), refusal.substr(0, refusal.find(':')));
    for (const double eta : {0.0, 1.2, -0.5, 1.5}) EXPECT_EQ(call(eta), refusal) << eta;
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

TEST_F(SecondLaw, AForkSplitsOffNoShareAboveOneAndNoNegativeFlow) {
  const std::string water = Call(PCFeed_, 1, "H2O", 10.0, 5.0, 200.0);
  const struct {
    const char* option;
    double value;
    std::string result;
  } kSplits[] = {
      {"FRACTIONAL", 0.0, "FORK_1_2+"},
      {"FRACTIONAL", 1.0, "FORK_1_2-"},
      {"FRACTIONAL", 1.2, "FORK_1_2: ShareOutOfBounds2"},
      {"FRACTIONAL", -0.5, "FORK_1_2: ShareOutOfBounds2"},
      {"FRACTIONAL", 1.5, "FORK_1_2: ShareOutOfBounds2"},
      {"ABSOLUTE", 0.0, "FORK_1_2-"},
      {"ABSOLUTE", 10.0, "FORK_1_2+"},
      {"ABSOLUTE", -0.5, "FORK_1_2: FlowOutOfBounds2"},
  };
  for (const auto& [option, value, result] : kSplits) EXPECT_EQ(Call(Fork_, 2, water, 1, option, value), result);
}

TEST_F(SecondLaw, ACondenserHeatsNoInlet) {
  // Water at 20 C lies below the condensate of 1 bar, 5 K under 99.6 C; it is refused alone, not beside the steam
  // that heats it.
  const std::string cold = Call(PCFeed_, 1, "H2O", 1.0, 1.0, HptC(kWater, 1.0, 20.0));
  const std::string steam = Call(PCFeed_, 2, "H2O", 1.0, 1.0, 2700.0);
  EXPECT_EQ(Call(Condenser_, 3, "FLOW", cold, "", 1.0, 5.0, 0.0), "FLUID_COND3: NegativeDuty3");
  EXPECT_EQ(Call(Condenser_, 3, "FLOW", steam, cold, 1.0, 5.0, 0.0), "FLUID_COND3-");
  EXPECT_GT(DutyEquip_(3), 0.0);

  // Two condensates already at the outlet's state give off nothing, whichever way their enthalpy flows round.
  const std::string first =
      Call(Condenser_, 4, "FLOW", Call(PCFeed_, 1, "H2O", 0.1, 200.0, 2700.0), "", 200.0, 5.0, 0.0);
  const std::string second =
      Call(Condenser_, 5, "FLOW", Call(PCFeed_, 2, "H2O", 0.2, 200.0, 2700.0), "", 200.0, 5.0, 0.0);
  EXPECT_EQ(Call(Condenser_, 6, "FLOW", first, second, 200.0, 5.0, 0.0), "FLUID_COND6+");
  EXPECT_NEAR(DutyEquip_(6), 0.0, 1e-9);
}

TEST_F(Machines, ASteamTurbineEndsInTheWetRegion) {
  // 30 bar and 350 C: 3116.1 kJ/kg and 6.7450 kJ/(kg K); that entropy has 2136.1 kJ/kg at 0.1 bar, where the
  // saturated liquid has 191.81 kJ/kg and evaporation takes 2392.1 (Cengel and Boles, Thermodynamics, example 10-3).
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 2.0, 30.0, 3116.1);
  cells.Add(Expander_, 2, "ISENTROPIC", steam, 0.85, 0.1);
  const double h2 = 3116.1 - 0.85 * (3116.1 - 2136.1);
  EXPECT_NEAR(PowerEquip_(2), 2.0 * (3116.1 - h2), 0.3);
  EXPECT_NEAR(XEquip_(2, 1), (h2 - 191.81) / 2392.1, 1e-4);

  cells.Add(Expander_, 2, " polytropic ", steam, 0.85, 0.1);
  EXPECT_NEAR(HEquip_(2, 1), HExpanSmallC(kWater, 30.0, 3116.1, 0.1, 0.85), 1e-6);
  EXPECT_TRUE(cells.Add(Expander_, 2, "POLYTROPIC", steam, 0.85, 30.0).IsStream());
  EXPECT_NEAR(PowerEquip_(2), 0.0, 0.05);
}

// A trace of gas in steam changes a turbine by a trace, also where it is wet, within the band over which such steam
// boils, narrower than its search for the temperature resolves. An ideal expander and an ideal compressor back keep
// the entropy both ways, and so give back the enthalpy of the inlet, as an isentrope of the functions does.
TEST_F(Machines, ATraceOfGasInWetSteamChangesATurbineByATrace) {
  BuildMixture("Steam", {{id::kH2O, 1.0 - 1e-6}, {id::kN2, 1e-6}});
  BuildMixture("Sour water", {{id::kH2O, 55.5}, {id::kNH3, 1.0}, {id::kCO2, 0.3}, {id::kH2S, 0.2}});
  const Cell& water = cells.Add(PCFeed_, 1, "H2O", 100.0, 100.0, HptC(kWater, 100.0, 540.0));
  const Cell& steam = cells.Add(Feed_, 2, "Steam", 100.0, 100.0, HGas_(Arg("Steam"), 100.0, 540.0));
  cells.Add(Expander_, 4, "ISENTROPIC", cells.Add(Expander_, 3, "ISENTROPIC", water, 0.88, 3.0), 0.85, 0.05);
  cells.Add(Expander_, 6, "ISENTROPIC", cells.Add(Expander_, 5, "ISENTROPIC", steam, 0.88, 3.0), 0.85, 0.05);
  EXPECT_NEAR(PowerEquip_(5), PowerEquip_(3), 1e-3 * PowerEquip_(3));
  EXPECT_NEAR(PowerEquip_(6), PowerEquip_(4), 1e-3 * PowerEquip_(4));
  EXPECT_NEAR(XEquip_(6, 1), XEquip_(4, 1), 1e-3);

  for (const char* fluid : {"Steam", "Sour water"}) {
    for (const auto& [p1, x] : {std::pair{10.0, 0.3}, {10.0, 0.9}, {2.0, 0.98}}) {
      SCOPED_TRACE(testing::Message() << fluid << " from " << p1 << " bar, x = " << x);
      const double h1 = HpxC(kWater, p1, x), p2 = p1 / 5.0;
      const Cell& feed = cells.Add(Feed_, 7, fluid, 1.0, p1, h1);
      cells.Add(Compressor_, 9, "ISENTROPIC", cells.Add(Expander_, 8, "ISENTROPIC", feed, 1.0, p2), 1.0, p1);
      EXPECT_NEAR(HEquip_(9, 1), h1, 0.1);
      EXPECT_NEAR(HGasExpan_(0, 1.0, Arg(fluid), p1, h1, p2), HEquip_(8, 1), 0.05);
      EXPECT_NEAR(HGasps_(Arg(fluid), p2, SGasph_(Arg(fluid), p1, h1)), HEquip_(8, 1), 0.05);
    }
  }
}

// Fed as saturated vapour, steam with a trace of gas expands as the steam alone does: its inlet is that vapour, and
// not, next to it, a state that a flash splits with a tenth of its vapour and which would give several times the power.
TEST_F(Machines, ATraceOfGasInSaturatedSteamChangesATurbineByATrace) {
  BuildMixture("Steam", {{id::kH2O, 1.0 - 1e-6}, {id::kN2, 1e-6}});
  for (const double p : {30.0, 100.0, 170.0}) {
    SCOPED_TRACE(testing::Message() << "from " << p << " bar");
    const double h = HpSatgC(kWater, p);
    cells.Add(Expander_, 2, "ISENTROPIC", cells.Add(PCFeed_, 1, "H2O", 1.0, p, h), 0.85, p / 10.0);
    cells.Add(Expander_, 4, "ISENTROPIC", cells.Add(Feed_, 3, "Steam", 1.0, p, h), 0.85, p / 10.0);
    EXPECT_NEAR(PowerEquip_(4), PowerEquip_(2), 1e-3 * PowerEquip_(2));
    EXPECT_NEAR(XEquip_(4, 1), XEquip_(2, 1), 1e-3);
    EXPECT_NEAR(HGasExpan_(0, 0.85, Arg("Steam"), p, h, p / 10.0), HEquip_(2, 1), 0.05);
  }
}

// A gas that is one compound but for a trace, fed right over its compound's saturation line, is compressed as the
// compound alone is: found as its liquid, CO2 with 1 ppm N2 at 22 bar gave out 342 kW where CO2 takes 35.
TEST_F(Machines, AGasOfOneCompoundButForATraceAtItsDewPointIsCompressedAsTheCompoundAlone) {
  BuildMixture("CO2", {{id::kCO2, 1.0}});
  BuildMixture("CO2 with 1 ppm of N2", {{id::kCO2, 1.0 - 1e-6}, {id::kN2, 1e-6}});
  BuildMixture("Propane", {{id::kC3H8, 1.0}});
  BuildMixture("Propane with 1 ppm of ethane", {{id::kC3H8, 1.0 - 1e-6}, {id::kC2H6, 1e-6}});
  const struct {
    const char *traced, *alone;
    double p1, above;  // bar; K over the saturation temperature of the compound alone
  } kInlets[] = {{"CO2 with 1 ppm of N2", "CO2", 22.128, 2e-4},
                 {"CO2 with 1 ppm of N2", "CO2", 50.0, 2e-4},
                 {"Propane with 1 ppm of ethane", "Propane", 2.89, 1e-3}};
  for (const auto& [traced, alone, p1, above] : kInlets) {
    SCOPED_TRACE(testing::Message() << traced << " at " << p1 << " bar");
    const double t1 = TGasDew_(Arg(alone), p1) + above;
    const auto power = [&](const char* fluid, int number) {
      const Cell& feed = cells.Add(Feed_, number, fluid, 1.0, p1, HGas_(Arg(fluid), p1, t1));
      cells.Add(Compressor_, number + 1, "ISENTROPIC", feed, 0.8, 2.0 * p1);
      return PowerEquip_(number + 1);
    };
    const double own = power(alone, 1);
    ASSERT_GT(own, 0.0);
    EXPECT_NEAR(power(traced, 3), own, 1e-3 * own);
    EXPECT_NEAR(TEquip_(4, 1), TEquip_(2, 1), 0.01);
  }
}

// Above water's critical pressure a flue gas that holds condensate is found at its enthalpy as below it, so that an
// ideal expander and an ideal compressor back give back the enthalpy of the inlet.
TEST_F(Machines, AWetFlueGasAboveTheCriticalPressureOfWaterComesBackThroughIdealMachines) {
  BuildMixture("Flue gas", {{id::kN2, 71.5}, {id::kO2, 2.5}, {id::kAr, 0.9}, {id::kCO2, 8.1}, {id::kH2O, 17.0}});
  for (const auto& [p1, t1, p2] : {std::tuple{400.0, 150.0, 320.0}, {500.0, 30.0, 250.0}, {300.0, 60.0, 240.0}}) {
    SCOPED_TRACE(testing::Message() << "from " << p1 << " bar, " << t1 << " C to " << p2 << " bar");
    const double h1 = HGas_(Arg("Flue gas"), p1, t1);
    ASSERT_LT(XGas_(Arg("Flue gas"), p1, t1), 1.0) << "holds condensate";
    const Cell& feed = cells.Add(Feed_, 1, "Flue gas", 1.0, p1, h1);
    cells.Add(Compressor_, 3, "ISENTROPIC", cells.Add(Expander_, 2, "ISENTROPIC", feed, 1.0, p2), 1.0, p1);
    EXPECT_NEAR(HEquip_(3, 1), h1, 0.05);  // four searches of h or s, each within its tolerance
  }
}

// Wet syngas expanded without loss onto the melting line, where part of its condensate freezes, leaves with the share
// of ice that keeps its entropy, and a compressor without loss takes it back to its inlet.
TEST_F(Machines, AWetGasExpandedOntoTheMeltingLineComesBackThroughIdealMachines) {
  BuildMixture("Syngas", {{id::kH2, 45.0}, {id::kCO, 20.0}, {id::kCO2, 10.0}, {id::kH2O, 25.0}});
  BuildMixture("Flue gas", {{id::kN2, 72.0}, {id::kCO2, 9.0}, {id::kH2O, 16.0}, {id::kO2, 3.0}});
  BuildMixture("Humid air", {{id::kN2, 76.0}, {id::kO2, 20.0}, {id::kH2O, 4.0}});
  // The compressor finds its inlet again holding condensate, the flue gas and the humid air by kelvins above 0 C.
  const struct {
    const char* gas;
    double p1, t1, p2;  // bar, C
  } kPaths[] = {{"Syngas", 70, 20, 28},   {"Syngas", 70, 20, 40},   {"Syngas", 70, 20, 42},
                {"Flue gas", 40, 24, 24}, {"Flue gas", 40, 26, 24}, {"Humid air", 20, 10, 16}};
  for (const auto& [gas, p1, t1, p2] : kPaths) {
    SCOPED_TRACE(testing::Message() << gas << " from " << p1 << " bar, " << t1 << " C to " << p2 << " bar");
    const double h1 = HGas_(Arg(gas), p1, t1);
    const Cell& feed = cells.Add(Feed_, 1, gas, 1.0, p1, h1);
    cells.Add(Compressor_, 3, "ISENTROPIC", cells.Add(Expander_, 2, "ISENTROPIC", feed, 1.0, p2), 1.0, p1);
    ASSERT_EQ(TEquip_(2, 1), tMeltC(p2));
    EXPECT_NEAR(HEquip_(3, 1), h1, 0.01);
  }
}

// Each stage of a compressor heats the gas that the next compresses, and each of an expander leaves heat that the next
// recovers, so a compression's isentropic efficiency lies below its polytropic one and an expansion's above; at 1 both
// are the isentrope.
TEST_F(Machines, APolytropicEfficiencyLiesOnItsSideOfTheIsentropicOne) {
  const struct {
    const char* fluid;
    double p1, t1, p2;  // bar, C
  } kPaths[] = {{"R134A", 2.0, 0.0, 3.0},    {"R134A", 5.0, 35.7, 6.25}, {"R123", 20.0, 167.3, 25.0},
                {"R123", 20.0, 147.8, 16.0}, {"H2O", 1.0, 104.6, 1.25},  {"R717", 10.0, 84.9, 5.0}};
  for (const auto& [fluid, p1, t1, p2] : kPaths) {
    const int index = static_cast<int>(FindCompD(Arg(fluid), 0));
    const double h1 = HptC(index, p1, t1);
    const std::string feed = Call(PCFeed_, 1, fluid, 1.0, p1, h1);
    const bool compression = p2 > p1;
    const auto outlet = [&](const char* option, double eta) {
      const std::string result =
          compression ? Call(Compressor_, 2, option, feed, eta, p2) : Call(Expander_, 3, option, feed, eta, p2);
      EXPECT_TRUE(result.ends_with('+') || result.ends_with('-')) << result;
      return HEquip_(compression ? 2 : 3, 1);
    };
    const double h2s = outlet("ISENTROPIC", 1.0);
    EXPECT_EQ(outlet("POLYTROPIC", 1.0), h2s) << fluid << " from " << p1 << " to " << p2 << " bar";
    for (const double eta : {0.9, 0.7}) {
      const double h2 = outlet("POLYTROPIC", eta);
      const double etaIs = compression ? (h2s - h1) / (h2 - h1) : (h1 - h2) / (h1 - h2s);
      EXPECT_NEAR(etaIs, compression ? eta - 0.01 : eta + 0.01, 0.01) << fluid << " from " << p1 << " to " << p2;
    }
  }
}

TEST_F(Machines, AMonatomicMixtureFollowsTheIdealGasLaws) {
  BuildMixture("Noble", {{id::kAr, 1.0}, {id::kHe, 1.0}});
  const Cell& gas = cells.Add(Feed_, 1, "Noble", 2.0, 1.0, HGas_(Arg("Noble"), 1.0, 400.0 - 273.15));
  const double ratio = std::pow(2.0, 0.4);
  const struct {
    bool compress;
    const char* option;
    double T2;
  } kMachines[] = {
      {true, "ISENTROPIC", 400.0 * (1.0 + (ratio - 1.0) / 0.8)},
      {true, "POLYTROPIC", 400.0 * std::pow(ratio, 1.0 / 0.8)},
      {false, "ISENTROPIC", 400.0 * (1.0 - 0.8 * (1.0 - 1.0 / ratio))},
      {false, "POLYTROPIC", 400.0 / std::pow(ratio, 0.8)},
  };
  for (const auto& [compress, option, T2] : kMachines) {
    const int machine = compress ? 2 : 3;
    cells.Add(compress ? Compressor_ : Expander_, machine, option, gas, 0.8, compress ? 2.0 : 0.5);
    EXPECT_NEAR(TEquip_(machine, 1) + 273.15, T2, 0.3) << option;
    EXPECT_DOUBLE_EQ(PowerEquip_(machine), 2.0 * std::abs(HEquip_(machine, 1) - HEquip_(1, 1))) << option;
  }
}

TEST_F(Machines, AWetMixtureHasNoPolytropicEfficiency) {
  const Cell& fog = cells.Add(Heatex_, 2, "TEMPERATURE", cells.Add(AirFeed_, 1, 1.0, 1.0, 40.0, 90.0), 10.0, 0.0, 1.0);
  EXPECT_EQ(Call(Compressor_, 3, "POLYTROPIC", fog.Value(), 0.9, 2.0), "FLUID_COMPRESSOR3: PolyToIs_Error3");
}

using HeatExchangers = Plant;

TEST_F(HeatExchangers, TheThreeOptionsAgree) {
  cells.Add(PCFeed_, 1, "H2O", 2.0, 10.0, 200.0);
  cells.Add(AirFeed_, 2, 2.0, 10.0, 15.0, 60.0);
  for (const auto& [feed, inlet] : {std::pair{1, "FLUID_PCFEED1"}, {2, "AIR2"}}) {
    cells.Add(Heatex_, 3, "TEMPERATURE", inlet, 300.0, 0.0, 9.0);
    const double duty = DutyEquip_(3);
    EXPECT_DOUBLE_EQ(duty, 2.0 * (HEquip_(3, 1) - HEquip_(feed, 1)));
    EXPECT_EQ(XEquip_(3, 1), 1.0);

    cells.Add(Heatex_, 4, "DUTY", inlet, duty, 0.0, 9.0);
    EXPECT_NEAR(TEquip_(4, 1), 300.0, 0.02) << inlet;

    cells.Add(Heatex_, 4, "ENTH_DUTY", inlet, HEquip_(3, 1), 3.0 * duty, 9.0);
    EXPECT_NEAR(TEquip_(4, 1), 300.0, 0.02) << inlet;
    EXPECT_DOUBLE_EQ(MEquip_(feed, 1), 6.0);
    EXPECT_EQ(DutyEquip_(4), 3.0 * duty);
  }
}

TEST_F(HeatExchangers, AnEvaporatorGivesSaturatedVapour) {
  // At 10 bar: 179.886 C and 2777.12 kJ/kg.
  cells.Add(Evaporator_, 2, cells.Add(PCFeed_, 1, "H2O", 1.0, 10.0, 777.12), 10.0, 5000.0);
  EXPECT_NEAR(MEquip_(2, 1), 2.5, 1e-5);
  EXPECT_NEAR(TEquip_(2, 1), 179.886, 0.001);
  EXPECT_EQ(XEquip_(2, 1), 1.0);
  EXPECT_EQ(DutyEquip_(2), 5000.0);
}

TEST_F(HeatExchangers, ADutyAgainstTheEnthalpyChangeImposesNoFlow) {
  // Superheated steam of 3200 kJ/kg lies above saturated vapour at 10 bar, so heating it to that state would take a
  // negative flow, as would cooling water to a higher enthalpy.
  const std::string steam = Call(PCFeed_, 1, "H2O", 1.0, 10.0, 3200.0);
  const struct {
    std::string result, expected;
  } kCalls[] = {
      {Call(Evaporator_, 5, steam, 10.0, 1000.0), "FLUID_EVAP5: ZeroEnthDiff5"},
      {Call(Heatex_, 6, "ENTH_DUTY", steam, 3300.0, -1000.0, 10.0), "FLUID_HEATEX6: ZeroEnthDiff6"},
      {Call(Heatex_, 6, "ENTH_DUTY", steam, 3100.0, 1000.0, 10.0), "FLUID_HEATEX6: ZeroEnthDiff6"},
  };
  for (const auto& [result, expected] : kCalls) {
    EXPECT_EQ(result, expected);
    EXPECT_EQ(MEquip_(1, 1), 1.0);
  }
  // No duty, no flow.
  EXPECT_EQ(Call(Heatex_, 6, "ENTH_DUTY", steam, 3100.0, 0.0, 10.0), "FLUID_HEATEX6+");
  EXPECT_EQ(MEquip_(1, 1), 0.0);
}

TEST_F(HeatExchangers, CoolNoWaterBelowItsMeltingPoint) {
  // The melting point falls by 0.0076 K per bar: 0.0068 C at 0.1 bar, -0.084 C at 12 bar, -5 C at 659 bar, where the
  // line ends. Liquid water below it would freeze, and the duty would miss the 334 kJ/kg that freezing gives off.
  const struct {
    double p, t;
    bool liquid;
  } kStates[] = {{0.1, 0.0, true},   {0.1, -0.1, false},  {12.0, -0.05, true}, {12.0, -0.3, false},
                 {1.0, -5.0, false}, {900.0, -4.9, true}, {900.0, -5.1, false}};
  for (const auto& [p, t, liquid] : kStates) {
    const std::string water = Call(PCFeed_, 1, "H2O", 1.0, p, HptC(0, p, 20.0));
    const std::string cooled = Call(Heatex_, 2, "TEMPERATURE", water, t, 0.0, p);
    EXPECT_EQ(cooled.ends_with('+') || cooled.ends_with('-'), liquid) << p << " bar, " << t << " C: " << cooled;
    if (!liquid) {
      EXPECT_EQ(cooled, "FLUID_HEATEX2: Hpt_Error2");
    }
  }
}

TEST_F(HeatExchangers, ACondenserCountsEachInletWithItsOwnEnthalpy) {
  // Water boils at 45.808 C under 0.1 bar, and has 167.54 kJ/kg at 40 C.
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 0.1, 2300.0);
  const Cell& drain = cells.Add(PCFeed_, 2, "H2O", 2.0, 1.0, 300.0);
  cells.Add(Condenser_, 3, "FLOW", steam, drain, 0.1, 5.808, 0.0);
  const double fromSteam = 10.0 * (2300.0 - 167.54);
  const double fromDrain = 2.0 * (300.0 - 167.54);
  EXPECT_NEAR(DutyEquip_(3), fromSteam + fromDrain, 0.1);
  EXPECT_EQ(MEquip_(3, 1), 12.0);

  cells.Add(Condenser_, 3, "DUTY", steam, drain, 0.1, 5.808, 0.5 * fromSteam + fromDrain);
  EXPECT_NEAR(MEquip_(3, 1), 7.0, 1e-4);
  EXPECT_EQ(MEquip_(1, 1), 10.0);

  cells.Add(Condenser_, 3, "FLOW", steam, "", 0.1, -3.0, 0.0);
  EXPECT_EQ(MEquip_(3, 1), 10.0);
  EXPECT_EQ(TEquip_(3, 1), tSatC(kWater, 0.1) - 0.001);
}

}  // namespace
}  // namespace kalvor
