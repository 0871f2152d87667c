#include <tuple>

#include "tests/flowsheet/reactors.h"

namespace kalvor {
namespace {

class Humidifier : public ChemicalPlant {
 protected:
  static constexpr double kAtm = 1.01325;

  /// 1 kg/s of air and a water feed, through humidifier 3.
  static std::string Run(const char* option, double tAir, double rhAir, double mWater, double t, double RH) {
    const std::string air = Call(AirFeed_, 1, 1.0, kAtm, tAir, rhAir);
    return Call(Humidifier_, 3, option, air, WaterFeed(2, mWater, kAtm, 19.0), kAtm, t, RH);
  }

  /// kg of water per kg of dry air.
  static double Moisture(const char* stream) { return CmpGas_(Arg(stream), Arg("H2O"), Arg("[PSYCHRO]")) / 1000.0; }
  static double Injected() { return XHumidInject_(Arg(""), 3); }

  static void ExpectMassConserved(std::string_view gas = "AIR1") {
    EXPECT_NEAR(MEquip_(3, 1) + MEquip_(3, 2), 1.0 + MEquip_(2, 1), 2e-9);
    ExpectElementsConserved({{gas, 1.0}, {"FLUID_PCFEED2", MEquip_(2, 1)}},
                            {{"VAPOUR_HUMID3", MEquip_(3, 1)}, {"LIQUID_HUMID3", MEquip_(3, 2)}});
  }
};

// Cengel and Boles, Thermodynamics, the evaporative cooler: air of 35 C and 20 % leaves with 80 % at 21.3 C, and can
// be cooled no further than its wet-bulb temperature, 18.9 C. Both are read from the psychrometric chart.
TEST_F(Humidifier, CoolsAirByEvaporation) {
  ASSERT_EQ(Run("ADIABATIC", 35.0, 20.0, 5.0, 0.0, 80.0), "VAPOUR_HUMID3+");
  EXPECT_NEAR(TEquip_(3, 1), 21.3, 0.2);
  EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, kAtm, TEquip_(3, 1), 0.0), 80.0, 0.01);
  EXPECT_EQ(MEquip_(2, 1), Injected()) << "the water is imposed on its feed";
  EXPECT_EQ(MEquip_(3, 2), 1e-9);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 0.01);
  ExpectMassConserved();

  const double injected = Injected();
  ASSERT_EQ(Run(" adiabatic ", 35.0, 20.0, 0.02, 0.0, -1.0), "VAPOUR_HUMID3-");
  EXPECT_NEAR(TEquip_(3, 1), 18.9, 0.2);
  EXPECT_GT(MEquip_(3, 2), 0.01);
  EXPECT_EQ(MEquip_(2, 1), 0.02);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 0.01);
  ExpectMassConserved();
  EXPECT_EQ(Injected(), injected);

  // Given the flow that the first call found, all of it evaporates.
  Run("ADIABATIC", 35.0, 20.0, injected, 0.0, -1.0);
  EXPECT_NEAR(TEquip_(3, 1), 21.3, 0.2);
  ExpectMassConserved();
}

TEST_F(Humidifier, SaturatesAirOfAnyTemperature) {
  for (double tAir = 20.0; tAir <= 60.0; tAir += 4.0) {
    Run("ADIABATIC", tAir, 10.0, 1.0, 0.0, 100.0);
    EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, kAtm, TEquip_(3, 1), 0.0), 100.0, 0.01) << tAir;
    EXPECT_EQ(MEquip_(2, 1), Injected()) << tAir;
  }
}

TEST_F(Humidifier, QuenchesAHotFlueGasToNearlySaturated) {
  // Close to saturation the humidity of a hot gas rises ever more steeply with the water taken up.
  for (const double tGas : {250.0, 400.0, 600.0}) {
    const std::string flue = GasFeed(1, {{"CO2", 9}, {"H2O", 18}, {"N2", 70}, {"O2", 3}}, 1.0, 1.05, tGas);
    for (const double RH : {99.0, 99.9, 99.95}) {
      const std::string quench = Call(Humidifier_, 3, "ADIABATIC", flue, WaterFeed(2, 1.0, 1.05, 15.0), 1.05, 0.0, RH);
      ASSERT_TRUE(quench.starts_with("VAPOUR_HUMID3") && quench.size() == 14) << quench << ", " << tGas << " C";
      EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, 1.05, TEquip_(3, 1), 0.0), RH, 1e-3) << tGas << " C";
      EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-3) << tGas << " C";
      ExpectMassConserved("FLUID_FEED1");
    }
  }
}

// Cengel and Boles, the window air conditioner: 11.25 kg of dry air from 30 C and 80 % to saturation at 14 C go from
// 0.0216 to 0.0100 kg/kg and give off 511 kJ.
TEST_F(Humidifier, DriesAirOnACoolingCoil) {
  ASSERT_EQ(Run("ISOTHERMAL", 30.0, 80.0, 5.0, 14.0, 100.0), "VAPOUR_HUMID3+");
  const double dryAir = 1.0 / (1.0 + Moisture("AIR1"));
  EXPECT_NEAR(Moisture("VAPOUR_HUMID3"), 0.0100, 1e-4);
  EXPECT_NEAR(MEquip_(3, 2) / dryAir, 0.0216 - 0.0100, 1e-4);
  EXPECT_NEAR(DutyEquip_(3) / dryAir, -511.0 / 11.25, 0.4);
  EXPECT_EQ(Injected(), -MEquip_(3, 2));
  EXPECT_EQ(MEquip_(2, 1), 0.0);
  ExpectMassConserved();
}

TEST_F(Humidifier, ReachesAHumidityAtAGivenTemperature) {
  ASSERT_EQ(Run("ISOTHERMAL", 10.0, 30.0, 0.5, 60.0, -1.0), "VAPOUR_HUMID3+");
  EXPECT_NEAR(Moisture("VAPOUR_HUMID3"), 0.1535, 0.001);  // saturated at 60 C: ASHRAE Handbook, Fundamentals
  EXPECT_EQ(Injected(), -9999.0);
  ExpectMassConserved();
  const double saturated = MoleFraction("VAPOUR_HUMID3", "H2O");

  for (const double RH : {0.0, 40.0}) {
    Run("ISOTHERMAL", 10.0, 30.0, 0.5, 60.0, RH);
    EXPECT_NEAR(MoleFraction("VAPOUR_HUMID3", "H2O"), saturated * RH / 100.0, 1e-8);
    ExpectMassConserved();
  }
}

// Above the boiling point of water no gas is saturated, but it holds water up to all steam: at 150 C water's vapour
// pressure is 4.762 bar (IAPWS-IF97), so air at 1 atm takes up to 21.3 %. Below it, the gas may be mostly water.
TEST_F(Humidifier, ReachesEveryHumidityThatTheGasCanHold) {
  const struct {
    double p, t, RH;
  } kStates[] = {{kAtm, 150.0, 1.0}, {kAtm, 150.0, 10.0}, {kAtm, 150.0, 21.0}, {0.5, 80.0, 80.0}, {0.5, 80.0, 99.9}};
  for (const auto& [p, t, RH] : kStates) {
    const std::string air = Call(AirFeed_, 1, 1.0, p, 15.0, 60.0);
    const std::string humid = Call(Humidifier_, 3, "ISOTHERMAL", air, WaterFeed(2, 1.0, p, 19.0), p, t, RH);
    ASSERT_TRUE(humid.ends_with('+') || humid.ends_with('-')) << humid << " at " << t << " C, " << RH << " %";
    EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, p, t, 0.0), RH, 0.001 * RH) << t << " C, " << RH << " %";
    ExpectMassConserved();
  }
  const std::string air = Call(AirFeed_, 1, 1.0, kAtm, 15.0, 60.0);
  EXPECT_EQ(Call(Humidifier_, 3, "ISOTHERMAL", air, WaterFeed(2, 1.0, kAtm, 19.0), kAtm, 150.0, 21.5),
            "VAPOUR_HUMID3: HSatGas_Error3");
}

TEST_F(Humidifier, SaturatesOnlyWithTheWaterItIsGiven) {
  // Water boils at 4.247 kPa at 30 C and at 3.170 kPa at 25 C, so air of 30 C and 20 % holds 5.3 g/kg of dry air, and
  // saturated at 25 C it holds 20.1 g/kg: it takes up about 15 g.
  EXPECT_EQ(Run("ISOTHERMAL", 30.0, 20.0, 0.01, 25.0, -1.0), "VAPOUR_HUMID3: TooLittleWater3");
  EXPECT_EQ(MEquip_(2, 1), 0.01);
  ASSERT_EQ(Run("ISOTHERMAL", 30.0, 20.0, 0.02, 25.0, -1.0), "VAPOUR_HUMID3+");
  EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, kAtm, 25.0, 0.0), 100.0, 0.01);
  EXPECT_GT(MEquip_(3, 2), 0.0);
  EXPECT_LT(MEquip_(3, 2), 0.01);
  ExpectMassConserved();
}

// Water that stays liquid below its melting point would freeze and give off 334 kJ/kg, which a balance of liquid water
// leaves out. Pressure lowers the melting point by 0.0076 K per bar, to -0.0001 C at 1 atm.
TEST_F(Humidifier, LeavesNoLiquidWaterBelowItsMeltingPoint) {
  const struct {
    const char* option;
    double tAir, mWater, t, RH;
  } kFreezing[] = {
      {"ISOTHERMAL", 5.0, 1.0, -5.0, -1.0},   // the water that the gas does not take up
      {"ISOTHERMAL", 5.0, 1.0, -5.0, 80.0},   // the water that condenses
      {"ISOTHERMAL", 5.0, 1.0, -0.02, -1.0},  // just past the melting point
      {"ADIABATIC", -20.0, 0.01, 0.0, -1.0},  // cooled by what evaporates
  };
  for (const auto& [option, tAir, mWater, t, RH] : kFreezing) {
    const std::string sound = Run("ISOTHERMAL", 5.0, 50.0, 1.0, 20.0, -1.0);
    ASSERT_TRUE(sound == "VAPOUR_HUMID3+" || sound == "VAPOUR_HUMID3-") << sound;
    const double mGas = MEquip_(3, 1);
    EXPECT_EQ(Run(option, tAir, 50.0, mWater, t, RH), "VAPOUR_HUMID3: Hpt_Error3") << option << " " << t << " " << RH;
    EXPECT_EQ(MEquip_(2, 1), mWater) << "the failed call imposes no water flow";
    EXPECT_EQ(KeptOutlet(3, 1).m, mGas) << "nor leaves a new gas outlet";
  }

  // Where all the water it finds evaporates, none is left to freeze, also in a gas below 0 C.
  for (const auto& [option, t, RH] : {std::tuple{"ADIABATIC", 0.0, 100.0}, {"ISOTHERMAL", -5.0, 50.0}}) {
    const std::string humidified = Run(option, -10.0, 50.0, 1.0, t, RH);
    EXPECT_TRUE(humidified == "VAPOUR_HUMID3+" || humidified == "VAPOUR_HUMID3-") << option << " " << humidified;
    EXPECT_EQ(MEquip_(3, 2), 1e-9) << option;
  }

  // Within the width of the melting line the water counts as melting, and stays liquid.
  const std::string melting = Run("ISOTHERMAL", 5.0, 50.0, 1.0, -0.005, -1.0);
  ASSERT_TRUE(melting == "VAPOUR_HUMID3+" || melting == "VAPOUR_HUMID3-") << melting;
  EXPECT_EQ(TEquip_(3, 2), -0.005);
  EXPECT_GT(MEquip_(3, 2), 0.9);
  ExpectMassConserved();
}

TEST_F(Humidifier, AddsNoWaterOfItsOwnToADryGas) {
  const std::string dry = GasFeed(1, {{"N2", 79}, {"O2", 21}}, 1.0, kAtm, 30.0);
  const std::string water = WaterFeed(2, 1.0, kAtm, 19.0);
  ASSERT_EQ(Call(Humidifier_, 3, "ADIABATIC", dry, water, kAtm, 0.0, 50.0), "VAPOUR_HUMID3+");
  EXPECT_NEAR(RH_(Arg("VAPOUR_HUMID3"), 0, kAtm, TEquip_(3, 1), 0.0), 50.0, 0.01);
  EXPECT_EQ(MEquip_(2, 1), Injected());
  ExpectMassConserved(dry);

  ASSERT_EQ(Call(Humidifier_, 3, "ISOTHERMAL", dry, water, kAtm, 25.0, 0.0), "VAPOUR_HUMID3-");
  EXPECT_EQ(Injected(), 0.0);
  EXPECT_EQ(MEquip_(3, 1), 1.0);
  EXPECT_EQ(MEquip_(3, 2), 1e-9);
}

TEST_F(Humidifier, StopsChangingItsSignAfter500UnsettledCalls) {
  std::string previous;
  int changes = 0;
  for (int call = 1; call <= 502; ++call) {
    const std::string result = Run("ISOTHERMAL", 30.0, 20.0, 1.0, call % 2 == 0 ? 25.0 : 26.0, 50.0);
    ASSERT_TRUE(result.starts_with("VAPOUR_HUMID3") && result.size() == 14) << result;
    if (result != previous) ++changes;
    previous = result;
  }
  EXPECT_EQ(changes, 500);
  // An outlet that repeats holds the sign as well, and a change then flips it again.
  EXPECT_EQ(Run("ISOTHERMAL", 30.0, 20.0, 1.0, 25.0, 50.0), previous);
  EXPECT_NE(Run("ISOTHERMAL", 30.0, 20.0, 1.0, 26.0, 50.0), previous);
}

TEST_F(Humidifier, TakesARefrigerantVariantLikeItsCompound) {
  const std::string water = WaterFeed(2, 1.0, 2.0, 40.0);
  Call(Humidifier_, 3, "ADIABATIC", GasFeed(1, {{"CO2", 1}}, 1.0, 2.0, 90.0), water, 2.0, 0.0, 70.0);
  const std::string r744 = Call(PCFeed_, 4, "R744", 1.0, 2.0, HptC(6, 2.0, 90.0));
  ASSERT_EQ(Call(Humidifier_, 5, "ADIABATIC", r744, water, 2.0, 0.0, 70.0), "VAPOUR_HUMID5+");
  EXPECT_NEAR(TEquip_(5, 1), TEquip_(3, 1), 0.3);
  EXPECT_NEAR(DutyEquip_(5), 0.0, 0.01);
}

TEST_F(Humidifier, EndsTheRecycleOfItsWater) {
  Cell& air = cells.Add(AirFeed_, 1, 1.0, kAtm, 35.0, 20.0);
  Cell& water = cells.Add(PCFeed_, 2, "H2O", 0.5, kAtm, HptC(0, kAtm, 60.0));
  Cell& recycle = cells.Add(water);
  Cell& washer = cells.Add(Humidifier_, 3, "ADIABATIC", air, recycle, kAtm, 0.0, -1.0);
  const auto drain = [] { return HEquip_(3, 2); };
  recycle.Set(cells.Add(PCFeed_, 4, "H2O", 0.5, kAtm, drain).After(washer));

  EXPECT_LT(cells.Recalculate(), 200);
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_NEAR(TEquip_(3, 1), TGasWetBulb_(Arg("AIR1"), kAtm, 35.0), 0.02) << "circulating water ends at the wet bulb";
}

TEST_F(Humidifier, ReportsTheFailedStepAndWorksAgain) {
  EXPECT_EQ(Run("Spray", 35.0, 20.0, 1.0, 0.0, 80.0), "VAPOUR_HUMID3: UnknownCalcOption(Spray)3");
  EXPECT_EQ(Run("ADIABATIC", 35.0, 60.0, 1.0, 0.0, 30.0), "VAPOUR_HUMID3: TLocalIteration_Error3");
  // No water saturates steam at a temperature above its saturation temperature.
  const std::string steam = Call(PCFeed_, 4, "H2O", 1.0, kAtm, HptC(0, kAtm, 150.0));
  EXPECT_EQ(Call(Humidifier_, 3, "ISOTHERMAL", steam, WaterFeed(2, 1.0, kAtm, 19.0), kAtm, 150.0, 100.0),
            "VAPOUR_HUMID3: HSatGas_Error3");
  const auto connect = [](const char* gas, const char* liquid) {
    return Call(Humidifier_, 3, "ISOTHERMAL", gas, liquid, kAtm, 40.0, 50.0);
  };
  EXPECT_EQ(connect("Air", "FLUID_PCFEED2"), "VAPOUR_HUMID3: InletGasStreamNameNotFound3");
  EXPECT_EQ(connect("AIR1", "WaterVapour"), "VAPOUR_HUMID3: InletLiquidStreamNameNotFound3");
  EXPECT_EQ(connect("AIR1", "FLUID_PCFEED2"), "VAPOUR_HUMID3+");
  EXPECT_EQ(connect("VAPOUR_HUMID3", "FLUID_PCFEED2"), "VAPOUR_HUMID3: IdenticalNames3");
  for (const int noHumidifier : {1, -3, 7}) EXPECT_EQ(XHumidInject_(Arg(""), noHumidifier), -9998.0);
}

}  // namespace
}  // namespace kalvor
