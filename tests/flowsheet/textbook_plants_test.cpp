// Whole plants against the worked examples of Cengel and Boles, Thermodynamics: An Engineering Approach.
#include "tests/flowsheet/plant.h"

namespace kalvor {
namespace {

using TextbookPlant = Plant;

// The ideal regenerative Rankine cycle: 150 bar and 600 C, an open heater at 12 bar, the condenser at 0.1 bar. It
// bleeds 22.70 % of the steam and has an efficiency of 46.3 %. Here the boiler overshoots by 20 K and feedwater is
// sprayed in, which changes neither.
TEST_F(TextbookPlant, RegenerativeSteamCycle) {
  double bleed = 0.0, spray = 0.0;
  const auto calculate = [&] {
    const std::string steam = Call(PCFeed_, 1, "H2O", 1.0, 150.0, HptC(0, 150.0, 600.0));
    const std::string split = Call(Fork_, 3, Call(Expander_, 2, "ISENTROPIC", steam, 1.0, 12.0), 1, "ABSOLUTE", bleed);
    const std::string exhaust = Call(Expander_, 4, "ISENTROPIC", split, 1.0, 0.1);
    const std::string condensate = Call(Pump_, 6, Call(Condenser_, 5, "FLOW", exhaust, "", 0.1, 0.0, 0.0), 1.0, 12.0);
    const std::string heated = Call(Deaerator_, 7, condensate, Call(SecondStream_, 3), 12.0);
    const std::string feedwater = Call(Fork_, 9, Call(Pump_, 8, heated, 1.0, 150.0), 1, "ABSOLUTE", spray);
    const std::string superheated = Call(Heatex_, 10, "TEMPERATURE", feedwater, 620.0, 0.0, 150.0);
    return Call(Desuperheater_, 11, superheated, Call(SecondStream_, 9), 150.0, 600.0);
  };
  // The deaerator and the desuperheater write the flows that they need into the forks, which take them up.
  for (int pass = 0; pass < 25; ++pass) {
    ASSERT_EQ(calculate(), pass % 2 == 0 ? "FLUID_DESUP11+" : "FLUID_DESUP11-");
    bleed = MEquip_(3, 2);
    spray = MEquip_(9, 2);
  }

  const double work = PowerEquip_(2) + PowerEquip_(4) - PowerEquip_(6) - PowerEquip_(8);
  EXPECT_NEAR(bleed, 0.2270, 2e-4);
  EXPECT_NEAR(DutyEquip_(10), 2769.1, 0.5);
  EXPECT_NEAR(DutyEquip_(5), 1486.9, 0.5);
  EXPECT_NEAR(work / DutyEquip_(10), 0.463, 5e-4);
  EXPECT_GT(spray, 0.01);
  EXPECT_NEAR(MEquip_(11, 1), 1.0, 1e-9) << "the cycle closes";
  EXPECT_NEAR(DutyEquip_(10) - DutyEquip_(5), work, 1e-6);
}

// The actual gas turbine on air: 300 K, a pressure ratio of 8, 1300 K, efficiencies of 80 and 85 %. The database's
// heat capacities of N2 and O2 are up to 0.5 % low around 1000 K, which makes the exhaust up to 2 K colder.
TEST_F(TextbookPlant, GasTurbine) {
  Cell& air = cells.Add(AirFeed_, 1, 1.0, 1.0, 26.85, 0.01);
  Cell& compressed = cells.Add(Compressor_, 2, "ISENTROPIC", air, 0.80, 8.0);
  Cell& hot = cells.Add(Heatex_, 3, "TEMPERATURE", compressed, 1026.85, 0.0, 8.0);
  cells.Add(Expander_, 4, "ISENTROPIC", hot, 0.85, 1.0);
  ASSERT_EQ(cells.Errors(), "");
  EXPECT_NEAR(PowerEquip_(2), 305.20, 1.0);
  EXPECT_NEAR(PowerEquip_(4), 515.61, 1.5);
  EXPECT_NEAR(TEquip_(4, 1), 853.0 - 273.15, 2.0);
  EXPECT_NEAR((PowerEquip_(4) - PowerEquip_(2)) / DutyEquip_(3), 0.266, 0.002);
}

// The ideal vapour-compression cycle: 0.05 kg/s of R134a between 1.4 and 8 bar.
TEST_F(TextbookPlant, Chiller) {
  constexpr int kR134a = 3;
  Cell& vapour = cells.Add(PCFeed_, 1, "R134a", 0.05, 1.4, HpSatgC(kR134a, 1.4));
  Cell& compressed = cells.Add(Compressor_, 2, "ISENTROPIC", vapour, 1.0, 8.0);
  Cell& liquid = cells.Add(Condenser_, 3, "FLOW", compressed, "", 8.0, 0.0, 0.0);
  Cell& wet = cells.Add(Valve_, 4, liquid, 1.4);
  cells.Add(Evaporator_, 5, wet, 1.4, 7.18);
  ASSERT_EQ(cells.Errors(), "");
  EXPECT_NEAR(MEquip_(1, 1), 0.05, 1e-4) << "the flow that the evaporator asks of the feed";
  EXPECT_NEAR(TEquip_(5, 1), -18.77, 0.05);
  EXPECT_NEAR(PowerEquip_(2), 1.81, 0.005);
  EXPECT_NEAR(DutyEquip_(3), 9.00, 0.01);
  EXPECT_NEAR(DutyEquip_(5) / PowerEquip_(2), 3.97, 0.01);
}

}  // namespace
}  // namespace kalvor
