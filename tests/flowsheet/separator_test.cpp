/*
 * Checks the equipment that splits a gas mixture into a separated and a remaining stream by the
 * factors of a named list. The fixture names list 1 and makes the feed; a test then sets factors,
 * runs the separator as equipment 2 and reads flows, compositions and duty back by equipment
 * number. The factors are state behind the exports, so they must be set before the call that uses
 * them.
 */
#include "tests/flowsheet/reactors.h"

namespace kalvor {
namespace {

class Separator : public ChemicalPlant {
 protected:
  static constexpr int kCO2 = 14, kN2 = 17;  // in a factor list

  Separator() {
    SetFactorsName(Arg("Wash"), 1);
    GasFeed(1, {{"N2", 80}, {"CO2", 15}, {"O2", 5}}, 10.0, 2.0, 60.0);
  }

  // The list was entered as "Wash", so the default also shows that its lookup ignores case.
  static std::string Separate(std::string_view inlet, const char* factors = "wash") {
    return Call(Separator_, 2, inlet, factors, 1.5, 40.0, 1.8, 50.0);
  }
};

TEST_F(Separator, SplitsEachCompoundByItsFactor) {
  SetFactorsCompData(90.0, 1, kCO2);
  // Factors are percentages: 1.25 % of 80 kmol of N2 is 1 kmol, which leaves 85.5 of the 100 kmol.
  SetFactorsCompData(1.25, 1, kN2);
  ASSERT_EQ(Separate("FLUID_FEED1+"), "SEP_SEP2+");

  // Of 100 kmol, 13.5 of CO2 and 1 of N2 are taken out.
  const double mSep = 10.0 * (13.5 * 44.010 + 28.013) / (80 * 28.013 + 15 * 44.010 + 5 * 31.999);
  EXPECT_NEAR(MEquip_(2, 1), mSep, 1e-4);
  EXPECT_DOUBLE_EQ(MEquip_(2, 1) + MEquip_(2, 2), 10.0);
  EXPECT_NEAR(MoleFraction("SEP_SEP2", "CO2"), 13.5 / 14.5, 1e-12);
  EXPECT_NEAR(MoleFraction("SEP_REM2", "O2"), 5.0 / 85.5, 1e-12);
  ExpectElementsConserved({{"FLUID_FEED1", 10.0}}, {{"SEP_SEP2", MEquip_(2, 1)}, {"SEP_REM2", MEquip_(2, 2)}});

  EXPECT_EQ(pEquip_(2, 2), 1.8);
  EXPECT_EQ(TEquip_(2, 1), 40.0);
  // The duty is the enthalpy flow of both outlets less that of the feed.
  const double out =
      MEquip_(2, 1) * HGas_(Arg("SEP_SEP2"), 1.5, 40.0) + MEquip_(2, 2) * HGas_(Arg("SEP_REM2"), 1.8, 50.0);
  EXPECT_NEAR(DutyEquip_(2), out - 10.0 * HEquip_(1, 1), 0.01);
  EXPECT_EQ(Call(Valve_, 3, Call(FluidRem_, 2), 1.0), "FLUID_VALVE3+");
  EXPECT_EQ(MEquip_(3, 1), MEquip_(2, 2));
}

TEST_F(Separator, AnEmptySideIsWaterWithoutFlow) {
  ASSERT_EQ(Separate("FLUID_FEED1"), "SEP_SEP2+");
  EXPECT_EQ(MEquip_(2, 1), 0.0);
  EXPECT_EQ(MoleFraction("SEP_SEP2", "H2O"), 1.0);
  EXPECT_EQ(MEquip_(2, 2), 10.0);
}

TEST_F(Separator, ReportsTheFailedStepAndWorksAgain) {
  EXPECT_EQ(Separate("Air"), "SEP_SEP2: InletStreamNameNotFound2");
  EXPECT_EQ(MEquip_(2, 1), -9999.0) << "no equipment is created";
  EXPECT_EQ(Separate(WaterFeed(3, 1.0, 1.0, 20.0)), "SEP_SEP2: InletStreamNameNotFound2");
  EXPECT_EQ(Separate("FLUID_FEED1", "Other"), "SepFacNotFound2");
  SetFactorsCompData(100.0, 1, kCO2);
  EXPECT_EQ(Separate("FLUID_FEED1"), "SEP_SEP2: InletStreamNameNotFound2");
  SetFactorsCompData(50.0, 1, kCO2);
  // The sign is already '-', although no earlier call here returned a stream name.
  EXPECT_TRUE(Separate("FLUID_FEED1").ends_with('-'));
  EXPECT_NEAR(MoleFraction("SEP_REM2", "CO2"), 7.5 / 92.5, 1e-12);
  EXPECT_EQ(Separate("SEP_REM2"), "SEP_SEP2: IdenticalNames2");
}

}  // namespace
}  // namespace kalvor
