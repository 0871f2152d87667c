// Feeds, and the equipment that splits and joins streams. Steam-table values are those of IAPWS-IF97.
#include "tests/flowsheet/plant.h"
#include "tests/flowsheet/streams.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

using Feeds = Plant;

TEST_F(Feeds, EveryPureFluidBoilsAtItsSaturationTemperature) {
  for (int fluid = 0; const auto& [name, compound] : PureFluidIDs) {
    const double h = HpxC(fluid, 8.0, 0.25);
    // A feed of a pure stream's composition is that fluid too, with the same zero of enthalpy.
    cells.Add(Feed_, 2, cells.Add(PCFeed_, 1, name, 3.0, 8.0, h), 3.0, 8.0, h);
    for (const int feed : {1, 2}) {
      EXPECT_NEAR(TEquip_(feed, 1), tSatC(fluid, 8.0), 0.01) << name;
      EXPECT_NEAR(XEquip_(feed, 1), 0.25, 1e-4) << name;
    }
    ++fluid;
  }
  EXPECT_EQ(cells.Errors(), "");
}

TEST_F(Feeds, AirHasItsHumidityAndAMixtureItsTemperature) {
  const Cell& air = cells.Add(AirFeed_, 1, 2.0, 1.0, 25.0, 50.0);
  // Half the vapour pressure of 0.031697 bar, which the air raises by less than 1 %.
  EXPECT_NEAR(MoleFraction(air.Value(), id::kH2O), 0.5 * 0.031697 * 1.005, 0.5 * 0.031697 * 0.005);
  EXPECT_EQ(HEquip_(1, 1), HGas_(Arg(air.Value()), 1.0, 25.0));
  EXPECT_NEAR(XEquip_(1, 1), 1.0, 1e-9);

  cells.Add(Feed_, 2, "GroningenGas", 1.0, 8.0, HGas_(Arg("GroningenGas"), 8.0, 40.0));
  EXPECT_NEAR(TEquip_(2, 1), 40.0, 0.01);
}

TEST_F(Feeds, TakeAnyAirWhoseWaterStaysBelowItsPressure) {
  // Water boils at 150 C under 4.7617 bar, at 120 C under 1.9867 bar; the air raises that by a few per cent at most.
  const struct {
    double p, t, RH, xWater;  // bar, C, %, mol/mol; a water fraction of -1 is a refusal
  } kAirs[] = {
      {10.0, 150.0, 5.0, 0.05 * 4.7617 / 10.0},
      {5.0, 120.0, 0.0, 0.0},
      {20.0, 600.0, 0.0, 0.0},
      {5.0, 120.0, 100.0, 1.9867 / 5.0},
      {1.0, 120.0, 60.0, -1.0},
      {20.0, 400.0, 1.0, -1.0},
      {1.0, 15.0, -1.0, -1.0},
      {1.0, 15.0, 100.1, -1.0},
  };
  for (const auto& [p, t, RH, xWater] : kAirs) {
    const std::string air = Call(AirFeed_, 1, 1.0, p, t, RH);
    if (xWater < 0.0) {
      EXPECT_EQ(air, "AIR1: RH_Error1") << p << " bar, " << t << " C, " << RH << " %";
      continue;
    }
    EXPECT_NEAR(MoleFraction(air, id::kH2O), xWater, 0.05 * xWater) << p << " bar, " << t << " C, " << RH << " %";
    EXPECT_EQ(HEquip_(1, 1), HGas_(Arg(air), p, t));
  }
}

TEST_F(Feeds, RefuseANegativeFlow) {
  BuildMixture("Gas", {{id::kCH4, 1.0}});
  const double h = HGas_(Arg("Gas"), 10.0, 20.0);
  const std::pair<std::string, std::string> kFeeds[] = {
      {Call(AirFeed_, 1, -1.0, 1.01325, 15.0, 60.0), "AIR1: NegativeFlow1"},
      {Call(PCFeed_, 2, "H2O", -1.0, 10.0, 500.0), "FLUID_PCFEED2: NegativeFlow2"},
      {Call(Feed_, 3, "Gas", -1.0, 10.0, h), "FLUID_FEED3: NegativeFlow3"},
  };
  for (const auto& [result, refusal] : kFeeds) EXPECT_EQ(result, refusal);
  EXPECT_EQ(Call(Feed_, 3, "Gas", 0.0, 10.0, h), "FLUID_FEED3+");
}

using Fork = Plant;

TEST_F(Fork, GivesTheRemainderToTheOutletNamed) {
  const Cell& wet = cells.Add(PCFeed_, 1, "H2O", 10.0, 5.0, 1500.0);
  const struct {
    int remainder;
    const char* option;
    double value, m1, m2;
  } kSplits[] = {{1, "FRACTIONAL", 0.3, 7, 3}, {2, "fractional ", 0.3, 3, 7}, {1, "ABSOLUTE", 3, 7, 3},
                 {2, "FRACTIONAL", 1, 10, 0},  {1, "ABSOLUTE", 10, 0, 10},    {1, "ABSOLUTE", 12, -2, 12}};
  for (const auto& [remainder, option, value, m1, m2] : kSplits) {
    cells.Add(Fork_, 2, wet, remainder, option, value);
    EXPECT_EQ(MEquip_(2, 1), m1);
    EXPECT_EQ(MEquip_(2, 2), m2);
    EXPECT_EQ(XEquip_(2, 2), XEquip_(1, 1));
    EXPECT_EQ(DutyEquip_(2), 0.0);
  }
}

using Junction = Plant;

TEST_F(Junction, OfOneFluidIsThatFluid) {
  const Cell& mixer = cells.Add(Junction_, 3, cells.Add(PCFeed_, 1, "H2O", 1.0, 5.0, 100.0),
                                cells.Add(PCFeed_, 2, "H2O", 3.0, 6.0, 200.0), 4.0);
  cells.Add(Evaporator_, 5, cells.Add(Pump_, 4, mixer, 0.8, 10.0), 10.0, 1.0);
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_EQ(HEquip_(3, 1), 175.0);
  EXPECT_EQ(TEquip_(3, 1), TphC(kWater, 4.0, 175.0));
}

TEST_F(Junction, AddsUpTheMolesOfDifferentFluids) {
  // 1 kmol/s each, at one temperature: nearly ideal gases mix without warming or cooling, whatever their zero.
  BuildMixture("Nitrogen", {{id::kN2, 2.0}});
  const Cell& nitrogen = cells.Add(Feed_, 1, "Nitrogen", 28.013, 1.0, HGas_(Arg("Nitrogen"), 1.0, 150.0));
  const struct {
    int fluid, compound;
    double molarMass;
  } kAdded[] = {{kWater, id::kH2O, 18.015}, {kR290, id::kC3H8, 44.097}};
  for (const auto& [fluid, compound, molarMass] : kAdded) {
    const Cell& added = cells.Add(PCFeed_, 2, PureFluidIDs[fluid].name, molarMass, 0.1, HptC(fluid, 0.1, 150.0));
    const Cell& mixer = cells.Add(Junction_, 3, nitrogen, added, 0.1);
    EXPECT_NEAR(MoleFraction(mixer.Value(), compound), 0.5, 1e-4);
    EXPECT_NEAR(TEquip_(3, 1), 150.0, 0.3) << fluid;
    EXPECT_EQ(MEquip_(3, 1), 28.013 + molarMass);
    EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-8);
  }
}

// Outside the worksheet's short cuts the condensate is a solution, whose fugacity rests on the steam tables: in a gas
// that is nearly all steam its water must still hold the vapour pressure, and not condense above the boiling point.
TEST_F(Junction, KeepsSteamWithATraceOfNitrogenAsVapourAboveTheBoilingPoint) {
  BuildMixture("Vent", {{id::kH2O, 999.0}, {id::kN2, 1.0}});
  for (const double p : {1.01325, 30.0}) {
    const double t = tSatC(kWater, p) + 0.1;
    const double h = HGas_(Arg("Vent"), p, t);
    cells.Add(Junction_, 3, cells.Add(Feed_, 1, "Vent", 1.0, p, h), cells.Add(Feed_, 2, "Vent", 2.0, p, h), p);
    EXPECT_EQ(XEquip_(3, 1), 1.0) << p << " bar";
    EXPECT_NEAR(TEquip_(3, 1), t, 0.01) << p << " bar";
  }
  EXPECT_EQ(cells.Errors(), "");
}

// A trace of gas in steam leaves the steam as it was, in the vapour of the steam tables; steam 5 K superheated that
// takes up a hundredth of its mass of air stays vapour, within a kelvin of where it was.
TEST_F(Junction, LeavesSteamWithATraceOfGasAsItWas) {
  BuildMixture("Steam", {{id::kH2O, 1.0}});
  const struct {
    double p, t, mGas;
    const char* gas;
    double tLeaving, tolerance;
  } kJunctions[] = {{40.0, 300.0, 1e-6, "GroningenGas", 300.0, 0.01}, {100.0, 316.0, 0.1, "Air", 316.0, 1.0}};
  for (const auto& [p, t, mGas, gas, tLeaving, tolerance] : kJunctions) {
    cells.Add(Junction_, 3, cells.Add(Feed_, 1, "Steam", 10.0, p, HGas_(Arg("Steam"), p, t)),
              cells.Add(Feed_, 2, gas, mGas, p, HGas_(Arg(gas), p, t)), p);
    EXPECT_NEAR(TEquip_(3, 1), tLeaving, tolerance) << gas;
    EXPECT_EQ(XEquip_(3, 1), 1.0) << gas;
  }
  EXPECT_EQ(cells.Errors(), "");
}

// Dense CO2 that takes up a trace of another gas at its own temperature stays at that temperature: the trace does not
// move the CO2 off its own properties onto those of the gas's model. (A thousandth of its mass of nitrogen cools it by
// 0.05 K, the heat of mixing of the dry route.) A thousandth of its mass of a hot gas with steam warms it a little.
TEST_F(Junction, LeavesCO2WithATraceOfGasAtItsTemperature) {
  BuildMixture("CO2", {{id::kCO2, 1.0}});
  BuildMixture("Moist nitrogen", {{id::kN2, 998.0}, {id::kH2O, 2.0}});
  BuildMixture("Steamy gas", {{id::kN2, 1.0}, {id::kH2O, 1.0}});
  const double p = 40.0;
  const Cell& co2 = cells.Add(Feed_, 1, "CO2", 10.0, p, HGas_(Arg("CO2"), p, 50.0));
  for (const char* gas : {"Moist nitrogen", "GroningenGas"}) {
    cells.Add(Junction_, 3, co2, cells.Add(Feed_, 2, gas, 0.001, p, HGas_(Arg(gas), p, 50.0)), p);
    EXPECT_NEAR(TEquip_(3, 1), 50.0, 0.01) << gas;
  }
  cells.Add(Junction_, 3, co2, cells.Add(Feed_, 2, "Steamy gas", 0.01, p, HGas_(Arg("Steamy gas"), p, 300.0)), p);
  EXPECT_GT(TEquip_(3, 1), 50.0);
  EXPECT_LT(TEquip_(3, 1), 51.0);
  EXPECT_EQ(cells.Errors(), "");
}

// A dry gas that takes up a little liquid water at its own temperature and pressure cools by evaporating some of it,
// and where the mixture's dew point lies above that temperature it keeps the rest as condensate, which grows from
// nothing as the water's share rises past the point where the dew point reaches the outlet. The junction's
// condensate is a solution, the worksheet's water; for these gases, which hardly dissolve, the two agree.
TEST_F(Junction, CondensesTheWaterOfAGasBelowItsDewPoint) {
  BuildMixture("Water", {{id::kH2O, 1.0}});
  BuildMixture("Methane", {{id::kCH4, 1.0}});
  BuildMixture("Nitrogen", {{id::kN2, 1.0}});
  BuildMixture("Dry air", {{id::kN2, 78.09}, {id::kO2, 20.94}, {id::kAr, 0.93}, {id::kCO2, 0.03}});
  const struct {
    const char* gas;
    double p;
  } kGases[] = {{"Methane", 50.0}, {"Nitrogen", 100.0}, {"Dry air", 20.0}};
  constexpr double t = 20.0;                                                      // C
  constexpr double kWaterFlows[] = {3e-4, 5e-4, 7e-4, 8e-4, 1e-3, 1.5e-3, 2e-3};  // kg per kg of gas
  for (const auto& [gas, p] : kGases) {
    const Cell& dry = cells.Add(Feed_, 1, gas, 1.0, p, HGas_(Arg(gas), p, t));
    double liquidBefore = 0.0;
    for (const double mWater : kWaterFlows) {
      SCOPED_TRACE(testing::Message() << gas << " at " << p << " bar with " << mWater << " kg/kg of water");
      const Cell& mixer =
          cells.Add(Junction_, 3, dry, cells.Add(Feed_, 2, "Water", mWater, p, HGas_(Arg("Water"), p, t)), p);
      const std::string& outlet = mixer.Value();
      const double h = HEquip_(3, 1), tOut = TEquip_(3, 1), liquid = 1.0 - XEquip_(3, 1);
      const double dewPoint = TGasDew_(Arg(outlet), p);
      EXPECT_NEAR(tOut, TGasph_(Arg(outlet), p, h), 0.005);
      EXPECT_NEAR(liquid, 1.0 - XGasph_(Arg(outlet), p, h), 0.05 * liquid + 1e-6);
      SCOPED_TRACE(testing::Message() << "dew point " << dewPoint << " C");
      if (dewPoint > tOut + 0.1) {
        EXPECT_GT(liquid, 0.0);
      } else if (dewPoint < tOut - 0.1) {
        EXPECT_EQ(liquid, 0.0);
      }
      EXPECT_GE(liquid, liquidBefore);
      liquidBefore = liquid;
    }
  }
  EXPECT_EQ(cells.Errors(), "");
}

// Nitrogen with 1 % of ammonia that takes up a ten-thousandth of its mass of water at 20 C lies 23 K above the dew
// point of that water, and ammonia water cannot condense from it: the outlet is the gas, at the temperature of its
// enthalpy.
TEST_F(Junction, LeavesAGasWithAmmoniaAndATraceOfWaterAsVapour) {
  BuildMixture("Water", {{id::kH2O, 1.0}});
  BuildMixture("Ammoniacal nitrogen", {{id::kN2, 99.0}, {id::kNH3, 1.0}});
  constexpr double p = 50.0, t = 20.0;
  const Cell& mixer = cells.Add(
      Junction_, 3, cells.Add(Feed_, 1, "Ammoniacal nitrogen", 1.0, p, HGas_(Arg("Ammoniacal nitrogen"), p, t)),
      cells.Add(Feed_, 2, "Water", 1e-4, p, HGas_(Arg("Water"), p, t)), p);
  EXPECT_EQ(XEquip_(3, 1), 1.0);
  EXPECT_NEAR(TEquip_(3, 1), TGasph_(Arg(mixer.Value()), p, HEquip_(3, 1)), 1e-3);
  EXPECT_EQ(cells.Errors(), "");
}

using Flasher = Plant;

TEST_F(Flasher, BlowdownGivesSteamThatCanBeCondensed) {
  // Saturated water at 10 bar has 762.68 kJ/kg; at 1 bar the phases have 417.44 and 2674.95 kJ/kg.
  const Cell& drum = cells.Add(Flasher_, 2, "DUTY", cells.Add(PCFeed_, 1, "H2O", 10.0, 10.0, 762.68), 1.0, 0.0);
  EXPECT_NEAR(MEquip_(2, 1), 10.0 * (762.68 - 417.44) / (2674.95 - 417.44), 1e-4);
  EXPECT_NEAR(HEquip_(2, 1), 2674.95, 0.01);
  EXPECT_NEAR(HEquip_(2, 2), 417.44, 0.01);
  cells.Add(Condenser_, 3, "FLOW", drum, cells.Add(Liquid_, 2), 1.0, 0.0, 0.0);
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_NEAR(DutyEquip_(3), 10.0 * (762.68 - 417.44), 0.2);
}

TEST_F(Flasher, ConservesMassAndEnergyInOneOrTwoPhases) {
  BuildMixture("LPG", {{id::kC3H8, 1.0}, {id::kNButane, 1.0}});
  BuildMixture("Flue", {{id::kN2, 70.0}, {id::kCO2, 10.0}, {id::kH2O, 20.0}});
  BuildMixture("Vent", {{id::kH2O, 999.0}, {id::kN2, 1.0}});
  BuildMixture("Propane", {{id::kC3H8, 1.0}});
  Call(PCFeed_, 9, "H2O", 1.0, 1.0, 100.0);
  Call(PCFeed_, 8, "R134A", 1.0, 1.0, 300.0);
  const auto h = [](const char* gas, double p, double t) { return HGas_(Arg(gas), p, t); };
  enum Leaving { kLiquid, kBoth, kVapour };
  const struct {
    const char* fluid;
    double p, h;
    Leaving leaving;
  } kFeeds[] = {
      {"FLUID_PCFEED9", 10, 100, kLiquid},
      {"FLUID_PCFEED9", 10, 3200, kVapour},
      {"FLUID_PCFEED9", 250, 3200, kVapour},
      {"FLUID_PCFEED8", 5, HpxC(kR134a, 5, 0.5), kBoth},
      {"FLUID_PCFEED8", 5, HptC(kR134a, 5, -20), kLiquid},
      {"FLUID_PCFEED8", 5, HptC(kR134a, 5, 60), kVapour},
      {"LPG", 5, h("LPG", 5, -20), kLiquid},
      {"LPG", 5, h("LPG", 5, 25), kBoth},
      {"LPG", 5, h("LPG", 5, 80), kVapour},
      {"Flue", 1, h("Flue", 1, 30), kBoth},
      {"Flue", 1, h("Flue", 1, 150), kVapour},
      {"WaterVapour", 5, 1500, kBoth},
      {"WaterVapour", 5, 200, kLiquid},
      {"Vent", 2, 1500, kBoth},
      {"Propane", 5, h("Propane", 5, 10) - 200, kBoth},
  };
  for (const auto& [fluid, p, enthalpy, leaving] : kFeeds) {
    SCOPED_TRACE(std::string(fluid) + " with " + std::to_string(enthalpy) + " kJ/kg");
    const Cell& drum = cells.Add(Flasher_, 2, "DUTY", cells.Add(Feed_, 1, fluid, 2.0, p, enthalpy), p, 10.0);
    EXPECT_TRUE(drum.IsStream()) << drum.Value();
    EXPECT_EQ(MEquip_(2, 1) > 0.0, leaving != kLiquid);
    EXPECT_EQ(MEquip_(2, 2) > 0.0, leaving != kVapour);
    EXPECT_DOUBLE_EQ(MEquip_(2, 1) + MEquip_(2, 2), 2.0);
    EXPECT_NEAR(DutyEquip_(2), 10.0, 0.2);
  }
}

TEST_F(Flasher, ADutyPartsNaturalGasWithoutLosingACompound) {
  BuildMixture("Gas", {{id::kCH4, 90.0}, {id::kC2H6, 6.0}, {id::kC3H8, 2.0}, {id::kN2, 2.0}});
  const std::string feed = Call(Feed_, 1, "Gas", 10.0, 40.0, HGas_(Arg("Gas"), 40.0, -60.0));
  const auto massFlow = [](const char* stream, const char* compound, double m) {
    return m * CmpGas_(Arg(stream), Arg(compound), Arg("[KG/KG]"));
  };
  for (const auto& [p, duty] : {std::pair{4.0, -3000.0}, {10.0, -1000.0}, {20.0, 0.0}}) {
    ASSERT_EQ(Call(Flasher_, 2, "DUTY", feed, p, duty).substr(0, 15), "VAPOUR_FLASHER2") << p << " bar";
    ASSERT_GT(MEquip_(2, 1) * MEquip_(2, 2), 0.0) << "two phases at " << p << " bar";
    EXPECT_NEAR(DutyEquip_(2), duty, 1e-3) << p << " bar";
    for (const char* compound : {"CH4", "C2H6", "C3H8", "N2"}) {
      const double fed = massFlow("FLUID_FEED1", compound, 10.0);
      const double left =
          massFlow("VAPOUR_FLASHER2", compound, MEquip_(2, 1)) + massFlow("LIQUID_FLASHER2", compound, MEquip_(2, 2));
      EXPECT_NEAR(left, fed, 1e-4 * fed) << compound << " at " << p << " bar";
    }
  }
}

// With a trace of another compound a liquefied gas boils over less than the flash at p and t can split, and its
// enthalpy steps where the lever rule over its boiling point still meets the duty.
TEST_F(Flasher, ADutyCondensesANearlyPureCompound) {
  BuildMixture("Propane", {{id::kC3H8, 99.9999}, {id::kNButane, 0.0001}});
  BuildMixture("Methane", {{id::kCH4, 99.99999}, {id::kC2H6, 0.00001}});
  const struct {
    const char* gas;
    double p, t, duty;
  } kDrums[] = {{"Propane", 2, 20, -1000}, {"Propane", 5, 60, -3000}, {"Methane", 20, -100, -1000}};
  for (const auto& [gas, p, t, duty] : kDrums) {
    SCOPED_TRACE(testing::Message() << gas << ", " << p << " bar, " << t << " C");
    const std::string feed = Call(Feed_, 1, gas, 10.0, p, HGas_(Arg(gas), p, t));
    ASSERT_EQ(Call(Flasher_, 2, "DUTY", feed, p, duty).substr(0, 15), "VAPOUR_FLASHER2");
    ASSERT_GT(MEquip_(2, 1) * MEquip_(2, 2), 0.0);
    EXPECT_NEAR(DutyEquip_(2), duty, 0.1);
  }
}

// A compound alone boils at one temperature, where no isothermal flash meets a duty; its search shares the phases by
// the compound's own saturated enthalpies, which lie up to 0.02 kJ/kg off those of the phases that leave, and beyond
// 0.01 kJ/kg the drum was refused (CO2 from 40 bar, ethane and propane from about 0.5 of their critical pressures).
// The outlets are the saturated phases, in the shares that carry the duty.
TEST_F(Flasher, ADutyPartsACompoundAloneIntoItsSaturatedPhasesUpToNearItsCriticalPoint) {
  BuildMixture("CO2", {{id::kCO2, 1.0}});
  BuildMixture("Ethane", {{id::kC2H6, 1.0}});
  BuildMixture("Propane", {{id::kC3H8, 1.0}});
  const struct {
    const char* fluid;
    double p, duty;  // bar, kW
  } kDrums[] = {{"CO2", 42.0432, 0}, {"CO2", 55.32, 5}, {"Ethane", 38.98, 0}, {"Propane", 21.68112, 5}};
  for (const auto& [fluid, p, duty] : kDrums) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << duty << " kW");
    const double t = TGasDew_(Arg(fluid), p);
    const double hFeed = 0.1 * HGas_(Arg(fluid), p, t - 0.05) + 0.9 * HGas_(Arg(fluid), p, t + 0.05);
    const std::string feed = Call(Feed_, 1, fluid, 2.0, p, hFeed);
    const std::string drum = Call(Flasher_, 2, "DUTY", feed, p, duty);
    ASSERT_TRUE(drum.ends_with('+') || drum.ends_with('-')) << drum;
    EXPECT_NEAR(TEquip_(2, 1), t, 1e-6);
    EXPECT_NEAR(HEquip_(2, 1), HGas_(Arg(fluid), p, t + 1e-7), 1e-3);
    EXPECT_NEAR(HEquip_(2, 2), HGas_(Arg(fluid), p, t - 1e-7), 1e-3);
    EXPECT_DOUBLE_EQ(MEquip_(2, 1) + MEquip_(2, 2), 2.0);
    EXPECT_NEAR(MEquip_(2, 1) * HEquip_(2, 1) + MEquip_(2, 2) * HEquip_(2, 2), 2.0 * hFeed + duty, 1e-6);
  }
}

// The fast route's condensate holds ammonia and the acid gases as a solution, with their heat of formation.
TEST_F(Flasher, ADutyOnSourWaterCarriesTheEnthalpyOfItsSolution) {
  BuildMixture("Sour", {{id::kH2O, 95.0}, {id::kNH3, 3.0}, {id::kH2S, 1.0}, {id::kCO2, 1.0}});
  const struct {
    double p, t, duty;
  } kDrums[] = {{20, 60, 0}, {20, 60, -300}, {20, 60, 3000}, {1.01325, 95, 0}, {1.01325, 95, -300}, {5, 60, 3000}};
  for (const auto& [p, t, duty] : kDrums) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C, " << duty << " kW");
    const std::string feed = Call(Feed_, 1, "Sour", 10.0, p, HGas_(Arg("Sour"), p, t));
    ASSERT_EQ(Call(Flasher_, 2, "DUTY", feed, p, duty).substr(0, 15), "VAPOUR_FLASHER2");
    EXPECT_NEAR(DutyEquip_(2), duty, 1e-3);
    if (duty == 0.0) {
      EXPECT_NEAR(TEquip_(2, 2), t, 0.01);
    }
    EXPECT_NEAR(HEquip_(2, 2), HGas_(Arg("LIQUID_FLASHER2"), p, TEquip_(2, 2)), 0.01);
  }
}

TEST_F(Flasher, PublishesPhasesThatMixBackToTheFeed) {
  BuildMixture("LPG", {{id::kC3H8, 1.0}, {id::kNButane, 1.0}});
  const Cell& feed = cells.Add(Feed_, 1, "LPG", 2.0, 5.0, HGas_(Arg("LPG"), 5.0, 80.0));
  const Cell& vapour = cells.Add(Flasher_, 2, "ISOTHERMAL", feed, 5.0, 25.0);
  const Cell& mixer = cells.Add(Junction_, 3, vapour, cells.Add(Liquid_, 2), 5.0);
  // By Raoult's law, with vapour pressures of 9.52 and 2.43 bar, the vapour is 69 % propane.
  EXPECT_NEAR(MoleFraction(vapour.Value(), id::kC3H8), 0.69, 0.04);
  EXPECT_NEAR(MoleFraction(mixer.Value(), id::kC3H8), 0.5, 1e-4);
  EXPECT_NEAR(TEquip_(3, 1), 25.0, 0.05);
}

TEST_F(Flasher, FreezesTheWaterThatCondensesBelowItsMeltingPoint) {
  const Cell& air = cells.Add(AirFeed_, 1, 10.0, 1.01325, 20.0, 80.0);
  cells.Add(Flasher_, 2, "ISOTHERMAL", air, 1.01325, -20.0);
  ASSERT_GT(MEquip_(2, 2), 0.1);
  // Liquid water at -20 C has -84 kJ/kg, and freezing gives up the 289 kJ/kg of fusion there.
  EXPECT_NEAR(HEquip_(2, 2), -84.3 - 289, 3);
  EXPECT_NEAR(DutyEquip_(2), 10.0 * (HGas_(Arg(air.Value()), 1.01325, -20.0) - HEquip_(1, 1)), 1e-6);
}

using Deaerator = Plant;

TEST_F(Deaerator, DrawsTheSteamThatSaturatesTheCondensate) {
  // Water boils at 120.21 C and 504.68 kJ/kg under 2 bar.
  const Cell& steam = cells.Add(PCFeed_, 2, "H2O", 50.0, 3.0, 2865.0);
  cells.Add(Deaerator_, 3, cells.Add(PCFeed_, 1, "H2O", 10.0, 3.0, 250.0), steam, 2.0);
  EXPECT_NEAR(MEquip_(2, 1), 10.0 * (504.68 - 250.0) / (2865.0 - 504.68), 1e-4);
  EXPECT_EQ(MEquip_(3, 1), 10.0 + MEquip_(2, 1));
  EXPECT_NEAR(TEquip_(3, 1), 120.21, 0.01);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-9);

  // Condensate of 130 C would boil under 2 bar: it is refused, and the steam keeps the flow it had.
  const double mSteam = MEquip_(2, 1);
  EXPECT_EQ(Call(Deaerator_, 3, Call(PCFeed_, 1, "H2O", 10.0, 3.0, HptC(kWater, 3.0, 130.0)), steam.Value(), 2.0),
            "FLUID_DEAERATOR3: CondensateAboveSaturation3");
  EXPECT_EQ(MEquip_(2, 1), mSteam);
  EXPECT_EQ(KeptOutlet(3, 1).p, 2.0);
}

TEST_F(Deaerator, DrawsNoSteamForADrainThatFlashes) {
  // Its vapour pressure is the deaerator's own, but for rounding either way.
  const std::string steam = Call(PCFeed_, 2, "H2O", 50.0, 80.0, 3000.0);
  for (const double p : {1.0, 2.0, 5.0, 20.0, 60.0}) {
    Call(Deaerator_, 3, Call(PCFeed_, 1, "H2O", 10.0, p, HpxC(kWater, p, 0.05)), steam, p);
    EXPECT_EQ(MEquip_(2, 1), 0.0) << p;
    EXPECT_EQ(MEquip_(3, 1), 10.0) << p;
    EXPECT_NEAR(XEquip_(3, 1), 0.05, 1e-6) << p;
  }
}

using Desuperheater = Plant;

TEST_F(Desuperheater, DrawsTheWaterThatCoolsTheSteam) {
  // Steam of 10 bar has 2943.2 kJ/kg at 250 C, and 3158.2 kJ/kg at 350 C.
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 10.0, 3158.2);
  const Cell& water = cells.Add(PCFeed_, 2, "H2O", 50.0, 12.0, 200.0);
  cells.Add(Desuperheater_, 3, steam, water, 10.0, 250.0);
  EXPECT_NEAR(MEquip_(2, 1), 10.0 * (3158.2 - 2943.2) / (2943.2 - 200.0), 2e-4);
  EXPECT_EQ(MEquip_(3, 1), 10.0 + MEquip_(2, 1));
  EXPECT_EQ(XEquip_(3, 1), 1.0);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-9);

  // A target of the steam's own temperature, within 0.01 K, takes no water; a hotter one is refused, and imposes
  // nothing.
  cells.Add(Desuperheater_, 3, steam, water, 10.0, TEquip_(1, 1) + 0.005);
  EXPECT_EQ(MEquip_(2, 1), 0.0);
  EXPECT_EQ(HEquip_(3, 1), 3158.2);
  Call(PCFeed_, 2, "H2O", 50.0, 12.0, 200.0);
  EXPECT_EQ(Call(Desuperheater_, 3, steam.Value(), water.Value(), 10.0, 400.0), "FLUID_DESUP3 tTarget>tSteam3");
  EXPECT_EQ(MEquip_(2, 1), 50.0);
  EXPECT_EQ(KeptOutlet(3, 1).h, 3158.2);
}

}  // namespace
}  // namespace kalvor
