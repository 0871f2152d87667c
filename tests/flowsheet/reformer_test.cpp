#include <cmath>

#include "tests/flowsheet/reactors.h"

namespace kalvor {
namespace {

class Reformer : public ChemicalPlant {
 protected:
  /// The number behind a name in a soot report.
  static double Factor(const std::string& report, const std::string& name) {
    return std::stod(report.substr(report.find(name + " =") + name.size() + 2));
  }

  static double ShiftQuotient(std::string_view gas) {
    return MoleFraction(gas, "CO2") * MoleFraction(gas, "H2") / (MoleFraction(gas, "CO") * MoleFraction(gas, "H2O"));
  }
};

// Smith, Van Ness and Abbott, Chemical Engineering Thermodynamics: 2 mol CH4 and 3 mol H2O at 1000 K and 1 bar.
// Their K of the reforming is 27.4 and that of NIST-JANAF 26.3; the database's figures give 25.0 by hand. Against
// JANAF, ln K loses 0.034 and 0.020 to the heat-capacity fits of CH4 and H2 and 0.009 to the formation data, and gains
// 0.012 from CO and H2O. That leaves 6 % more methane, and moves no fraction by more than 0.0025.
TEST_F(Reformer, FindsThePublishedEquilibriumAndItsSootFactors) {
  const std::string feed = GasFeed(1, {{"CH4", 2}, {"H2O", 3}}, 2.0, 1.0, 400.0);
  ASSERT_EQ(Call(Reformer_, 2, feed, 1.0, 726.85), "SYNGAS_REF2+");
  for (const auto& [compound, y] :
       Amounts{{"CH4", 0.0196}, {"H2O", 0.0980}, {"CO", 0.1743}, {"CO2", 0.0371}, {"H2", 0.6710}}) {
    EXPECT_NEAR(MoleFraction("SYNGAS_REF2", compound), y, 0.0025) << compound;
  }

  // NIST-JANAF at 1000 K: K is 0.571 for 2 CO = CO2 + C and 10.42 for CH4 = C + 2 H2.
  const std::string report = Call(CheckSootFormation_, -2, " outlet ");
  EXPECT_TRUE(report.starts_with("NoEquip =    2; Outlet; No soot formation possible; FactorBD = ")) << report;
  const auto x = [](const char* compound) { return MoleFraction("SYNGAS_REF2", compound); };
  EXPECT_NEAR(Factor(report, "FactorBD"), x("CO2") / (x("CO") * x("CO") * 0.571), 0.01);
  EXPECT_NEAR(Factor(report, "FactorMD"), x("H2") * x("H2") / (x("CH4") * 10.42), 0.01);
}

TEST_F(Reformer, WarnsOfSootWithTooLittleSteam) {
  Call(Reformer_, 2, GasFeed(1, {{"CH4", 1}, {"H2O", 0.5}}, 1.0, 10.0, 650.0), 10.0, 800.0);
  for (const char* side : {"Inlet", "Outlet"}) {
    const std::string report = Call(CheckSootFormation_, 2, side);
    EXPECT_TRUE(report.starts_with("NoEquip =    2; " + std::string(side) + "; Soot formation possible;")) << report;
  }
  EXPECT_EQ(Call(CheckSootFormation_, -2, "Middle"),
            "Soot formation check for equipment no: -2. Side name neither inlet nor outlet.");
  EXPECT_EQ(Call(CheckSootFormation_, 1, "INLET"),
            "Soot formation check for equipment no: 1. Equipment does not exist.");
}

TEST_F(Reformer, MakesHydrogenFromSourGasWithTwoShiftReactors) {
  const Amounts sourGas = {{"CH4", 90}, {"C3H8", 4}, {"N2", 5}, {"H2S", 0.5}, {"Ar", 0.5}};
  const std::string feed =
      Call(Junction_, 3, GasFeed(1, sourGas, 1.0, 25.0, 400.0), WaterFeed(2, 3.0, 25.0, 500.0), 25.0);
  const std::string syngas = Call(Reformer_, 4, feed, 24.0, 826.85);
  const std::string cooled = Call(Heatex_, 5, "TEMPERATURE", syngas, 350.0, 0.0, 23.5);
  const std::string hot = Call(ShiftReactor_, 6, "DUTY", cooled, 23.0, 0.0, 0.0);
  const std::string cold = Call(ShiftReactor_, 7, "ISOTHERMAL", hot, 22.0, 226.85, 0.0);
  ASSERT_EQ(cold, "SHIFTGAS7+");
  ExpectElementsConserved({{feed, 4.0}}, {{syngas, MEquip_(4, 1)}});
  ExpectElementsConserved({{feed, 4.0}}, {{cold, MEquip_(7, 1)}});

  // NIST-JANAF: K of the reforming is 310 at 1100 K; that of the shift 0.986 at 1100 K and 138 at 500 K.
  const auto x = [&syngas](const char* compound) { return MoleFraction(syngas, compound); };
  EXPECT_NEAR(x("CO") * std::pow(x("H2"), 3) * 24.0 * 24.0 / (x("CH4") * x("H2O")), 310.0, 15.0);
  EXPECT_NEAR(ShiftQuotient(syngas), 0.986, 0.03);
  EXPECT_NEAR(ShiftQuotient(cold), 138.0, 5.0);

  // Each kmol of CO that is shifted gives off about 38.5 MJ between 620 and 700 K, and that heat alone warms the
  // adiabatic bed.
  const auto CO = [](const std::string& gas) { return 4.0 / MolGas_(Arg(gas)) * MoleFraction(gas, "CO"); };
  const double warming = 4.0 * CpGas_(Arg(hot), 23.0, 385.0) * (TEquip_(6, 1) - 350.0);
  EXPECT_NEAR(warming / (CO(cooled) - CO(hot)), 38.5e3, 0.5e3);
  EXPECT_NEAR(DutyEquip_(6), 0.0, 4.0 * 0.1);

  // Given the duty of the isothermal bed, the other option finds its temperature.
  Call(ShiftReactor_, 8, "DUTY", hot, 22.0, DutyEquip_(7), 0.0);
  EXPECT_NEAR(TEquip_(8, 1), 226.85, 0.05);
  // A bed that stays 20 K short of equilibrium.
  const std::string approach = Call(ShiftReactor_, 8, "ISOTHERMAL", hot, 22.0, 206.85, 20.0);
  EXPECT_NEAR(ShiftQuotient(approach), ShiftQuotient(cold), 0.2);
}

TEST_F(Reformer, PassesOnlyTheElementsOfSynthesisGas) {
  // The neon of the air in a feed, 13 ppm of the air's mass, passes with the rest; 5 % of HCl would leave C, H and O in
  // place of its chlorine.
  const std::string air =
      GasFeed(1, {{"CH4", 25}, {"H2O", 70}, {"N2", 3.9}, {"O2", 1.05}, {"Ne", 0.00009}}, 10.0, 30.0, 500.0);
  ASSERT_EQ(Call(Reformer_, 2, air, 30.0, 850.0), "SYNGAS_REF2+");
  ExpectElementsConserved({{air, 10.0}}, {{"SYNGAS_REF2", MEquip_(2, 1)}});

  const std::string acid = GasFeed(3, {{"CH4", 25}, {"H2O", 70}, {"HCl", 5}}, 10.0, 30.0, 500.0);
  EXPECT_EQ(Call(Reformer_, 4, acid, 30.0, 850.0), "SYNGAS_REF4: OtherElementsPresent4");
}

TEST_F(Reformer, ReportsTheFailedStepAndWorksAgain) {
  const std::string steam = WaterFeed(1, 1.0, 1.0, 200.0);
  EXPECT_EQ(Call(Reformer_, 5, steam, 1.0, 800.0), "SYNGAS_REF5: InletStreamNameNotFound5");
  EXPECT_EQ(Call(Reformer_, 5, GasFeed(2, {{"C2H2", 1}}, 1.0, 1.0, 200.0), 1.0, 800.0),
            "SYNGAS_REF5: UnsufficientHydrogenPresent5");
  const std::string still = GasFeed(3, {{"CO", 1}, {"H2O", 1}}, 0.0, 1.0, 300.0);
  EXPECT_EQ(Call(Reformer_, 5, still, 1.0, 2100.0), "SYNGAS_REF5+");
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Error in CheckData"});

  const auto shift = [](const char* option, const std::string& inlet) {
    return Call(ShiftReactor_, 6, option, inlet, 1.0, 300.0, 0.0);
  };
  EXPECT_EQ(shift("Cold", still), "SHIFTGAS6: UnknownCalcOption(Cold)6");
  EXPECT_EQ(shift("DUTY", steam), "SHIFTGAS6: PureCompoundStream6");
  EXPECT_EQ(shift("DUTY", still), "SHIFTGAS6: ZeroInletFlowRate6");
  EXPECT_EQ(shift("ISOTHERMAL", still), "SHIFTGAS6+");
  EXPECT_EQ(shift("ISOTHERMAL", "SHIFTGAS6"), "SHIFTGAS6: IdenticalNames6");
}

}  // namespace
}  // namespace kalvor
