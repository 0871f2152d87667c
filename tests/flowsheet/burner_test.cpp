/*
 * Runs the burner on methane and dry air and checks its flue against published flame temperatures,
 * the combustion functions and the balance of the elements. A test calls the burner under number 3
 * and then reads flow, temperature, quality and duty of that number, so a further call replaces
 * what the last one left. The air feed is larger than most tests need: the burner takes the share
 * that Lambda asks for and leaves the feed's flow alone. Only the option DUTY_ISOTHERMAL works the
 * other way, from the air to the fuel.
 */
#include "tests/flowsheet/reactors.h"

namespace kalvor {
namespace {

/// 1 kg/s of methane and 40 kg/s of dry air, both at 25 C, into burner 3.
class Burner : public ChemicalPlant {
 protected:
  /// kg/kg: 2 kmol of O2 and 7.52 of N2 for each of CH4.
  static constexpr double kStoichiometricAir = (2 * 31.999 + 7.52 * 28.013) / 16.043;

  Burner() {
    GasFeed(1, {{"CH4", 1}}, 1.0, 1.0, 25.0);
    GasFeed(2, {{"O2", 1}, {"N2", 3.76}}, 40.0, 1.0, 25.0);
  }

  // For the options that begin with LAMBDA, dutyOrT is a duty in kW or a temperature in C, as the
  // option's name says. The two zeros that end the call are the CO and NO wanted in the flue, in
  // ppm.
  static std::string Burn(const char* option, double Lambda, double dutyOrT, std::string_view fuel = "FLUID_FEED1",
                          std::string_view oxidant = "FLUID_FEED2") {
    return Call(Burner_, 3, option, fuel, oxidant, Lambda, 1.0, dutyOrT, 0.0, 0.0);
  }

  // The air used is the flue less the fuel, so the total mass balances by construction; what is
  // tested is each element.
  static void ExpectElementsConservedFrom(double mFuel) {
    const double mFlue = MEquip_(3, 1);
    ExpectElementsConserved({{"FLUID_FEED1", mFuel}, {"FLUID_FEED2", mFlue - mFuel}}, {{"FLUE_BURNER3", mFlue}});
  }
};

TEST_F(Burner, ReachesThePublishedFlameTemperatures) {
  // Glassman, Combustion: 2326 K for complete combustion. Gordon and McBride's equilibrium gives 2136 K at an
  // equivalence ratio of 1.2, where the radicals that this model lacks hardly count.
  ASSERT_EQ(Burn("LAMBDA_DUTY", 1.0002, 0.0), "FLUE_BURNER3+");
  EXPECT_NEAR(TEquip_(3, 1), 2326.0 - 273.15, 6.0);
  // The stoichiometric air is 17.12 kg/kg, so the flue is 18.12 kg/s although the feed offers 40
  // of air.
  EXPECT_NEAR(MEquip_(3, 1), 1.0 + 1.0002 * kStoichiometricAir, 1e-3);
  EXPECT_EQ(XEquip_(3, 1), 1.0);
  EXPECT_EQ(MEquip_(2, 1), 40.0) << "the burner imposes no flow";
  ExpectElementsConservedFrom(1.0);

  ASSERT_EQ(Burn("LAMBDA_DUTY", 1.0 / 1.2, 0.0), "FLUE_BURNER3-");
  EXPECT_NEAR(TEquip_(3, 1), 2136.0 - 273.15, 10.0);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-4);
  ExpectElementsConservedFrom(1.0);
}

TEST_F(Burner, BurnsJustEnoughAirAsTheFlameTemperatureDoes) {
  // With the CO and NO asked for, and no dissociation: the adiabatic flame of the combustion functions.
  for (const double Lambda : {0.9999995, 1.0, 1.000001, 1.000005, 1.00001}) {
    // The values of Lambda straddle 1, where the flame passes from rich to lean. Only the start of
    // the result is compared, as its last sign varies.
    ASSERT_TRUE(Call(Burner_, 3, "LAMBDA_DUTY", "FLUID_FEED1", "FLUID_FEED2", Lambda, 1.0, 0.0, 100.0, 50.0)
                    .starts_with("FLUE_BURNER3"));
    EXPECT_NEAR(TEquip_(3, 1), TCombLambda_(Arg("Mix1"), Arg("Mix2"), 1.0, 25.0, 25.0, 1.0, 100.0, 50.0), 0.05)
        << Lambda;
    EXPECT_NEAR(MoleFraction("FLUE_BURNER3", "CO"), 100e-6, 1e-8) << Lambda;
    EXPECT_NEAR(MoleFraction("FLUE_BURNER3", "NO"), 50e-6, 1e-8) << Lambda;
  }
}

TEST_F(Burner, ItsThreeOptionsAgree) {
  Burn("LAMBDA_DUTY", 1.3, 20000.0);
  // Heat given off is passed as a positive duty but reported as a negative one.
  EXPECT_NEAR(DutyEquip_(3), -20000.0, 1e-4);
  // The temperature is read as an argument, before the call overwrites it, so the flame found from
  // the duty must give the duty back.
  Burn("lambda_isothermal", 1.3, TEquip_(3, 1));
  EXPECT_NEAR(DutyEquip_(3), -20000.0, 1e-4);

  // This Lambda, 40 / 17.12 = 2.34, uses up the whole air feed with 1 kg/s of fuel.
  // DUTY_ISOTHERMAL must then find that same 1 kg/s from the air and the flame temperature.
  const double Lambda = 40.0 / kStoichiometricAir;
  Burn("LAMBDA_DUTY", Lambda, 0.0);
  ASSERT_EQ(Burn("DUTY_ISOTHERMAL", -1.0, TEquip_(3, 1)), "FLUE_BURNER3-");
  EXPECT_NEAR(MEquip_(3, 1), 41.0, 1e-4);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-6);
  ExpectElementsConservedFrom(MEquip_(3, 1) - 40.0);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(Burner, GivesOffTheHeatingValueAndCarriesItsPollutants) {
  // With this much air all the water stays vapour at 25 C. ISO 6976: 50.03 MJ/kg.
  Call(Burner_, 3, "LAMBDA_ISOTHERMAL", "FLUID_FEED1", "FLUID_FEED2", 10.0, 1.0, 25.0, 0.0, 0.0);
  // The flue has 1 + 9.52 Lambda kmol per kmol of methane, 2 of them water: 2.1 % at Lambda 10,
  // below the 3.2 % that saturates it at 25 C. At Lambda 1.2 it is 16 %, so water condenses at 30
  // C.
  EXPECT_NEAR(DutyEquip_(3), -50030.0, 50.0);
  Call(Burner_, 3, "LAMBDA_ISOTHERMAL", "FLUID_FEED1", "FLUID_FEED2", 1.2, 1.0, 30.0, 100.0, 40.0);
  EXPECT_NEAR(MoleFraction("FLUE_BURNER3", "CO"), 100e-6, 1e-8);
  EXPECT_NEAR(MoleFraction("FLUE_BURNER3", "NO"), 40e-6, 1e-8);
  EXPECT_LT(XEquip_(3, 1), 0.95) << "its water has condensed";
}

TEST_F(Burner, BurnsARefrigerantVariantLikeItsCompound) {
  Burn("LAMBDA_DUTY", 1.5, 0.0, GasFeed(4, {{"C3H8", 1}}, 1.0, 1.0, 25.0));
  // Kept in a variable, since the next call reuses number 3.
  const double tFlame = TEquip_(3, 1);
  ASSERT_EQ(Burn("LAMBDA_DUTY", 1.5, 0.0, Call(PCFeed_, 5, "R290", 1.0, 1.0, HptC(8, 1.0, 25.0))), "FLUE_BURNER3-");
  EXPECT_NEAR(TEquip_(3, 1), tFlame, 0.2);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-4);
}

TEST_F(Burner, PassesOnTheFuelsShareOfAnImposedFlow) {
  const std::string flue = Burn("LAMBDA_DUTY", 2.0, 0.0);
  // An enthalpy drop of 500 kJ/kg and a duty of 35000 kW fix the flow at 70 kg/s, which the
  // exchanger imposes on the flue.
  Call(Heatex_, 4, "ENTH_DUTY", flue, HEquip_(3, 1) - 500.0, -500.0 * 70.0, 1.0);
  // One kg of fuel makes 1 + 2 * 17.12 = 35.24 kg of flue, so the fuel feed is set to 70 / 35.24 =
  // 1.99 kg/s.
  EXPECT_NEAR(MEquip_(1, 1), 70.0 / (1.0 + 2.0 * kStoichiometricAir), 1e-4);
  EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-3);
  // Calculated again from the new fuel flow, the burner must arrive at the flow imposed on it.
  Burn("LAMBDA_DUTY", 2.0, 0.0);
  EXPECT_NEAR(MEquip_(3, 1), 70.0, 1e-9);
}

TEST_F(Burner, SootsOnlyWhenRichAndCool) {
  const auto report = [](const char* side) { return Call(CheckSootFormation_, 3, side); };
  Burn("LAMBDA_DUTY", 1.2, 0.0);
  EXPECT_EQ(report("OUTLET"),
            "NoEquip =    3; Outlet; No soot formation possible; FactorBD = -9999.0000; FactorMD = -9999.0000 ");
  Burn("LAMBDA_ISOTHERMAL", 0.1, 600.0);
  // Lambda 0.1 is raised to 0.25, so the flue is 1 + 0.25 * 17.12 = 5.28 kg/s.
  EXPECT_NEAR(MEquip_(3, 1), 1.0 + 0.25 * kStoichiometricAir, 1e-3) << "the richest flame";
  EXPECT_TRUE(report("OUTLET").starts_with("NoEquip =    3; Outlet; Soot formation possible;")) << report("OUTLET");
  EXPECT_TRUE(report("INLET").ends_with("FactorBD = -9999.0000; FactorMD = -9999.0000 "));
}

TEST_F(Burner, ReportsTheFailedStepAndWorksAgain) {
  // A refusal gives the outlet's name, the step that failed and the number of the unit.
  EXPECT_EQ(Burn("Hot", 1.2, 0.0), "FLUE_BURNER3: UnknownCalcOption(Hot)3");
  EXPECT_EQ(Burn("LAMBDA_DUTY", 1.2, 0.0, "GroningenGas"), "FLUE_BURNER3: InletFuelNameNotFound3");
  EXPECT_EQ(Burn("LAMBDA_DUTY", 1.2, 0.0, "FLUID_FEED1", "Air"), "FLUE_BURNER3: InletOxidantNameNotFound3");
  EXPECT_EQ(Burn("LAMBDA_DUTY", 1.2, 0.0, "FLUID_FEED2"), "FLUE_BURNER3: IdenticalNames3");
  const std::string nitrogen = GasFeed(4, {{"N2", 1}}, 1.0, 1.0, 25.0);
  for (const char* option : {"LAMBDA_DUTY", "LAMBDA_ISOTHERMAL", "DUTY_ISOTHERMAL"}) {
    // Pure nitrogen brings no oxygen, so no flow of it can meet the demand, whichever option asks.
    EXPECT_EQ(Burn(option, 1.2, 900.0, "FLUID_FEED1", nitrogen), "FLUE_BURNER3: mSpecOx_Error3") << option;
  }
  // Methane at 1 kg/s releases about 50000 kW, a twentieth of the duty asked for.
  EXPECT_EQ(Burn("LAMBDA_DUTY", 1.2, 1e6), "FLUE_BURNER3: ErrorInCalcOption(0)3");
  const std::string shutOff = GasFeed(5, {{"CH4", 1}}, 0.0, 1.0, 25.0);
  EXPECT_EQ(Burn("LAMBDA_DUTY", 1.2, 0.0, shutOff), "FLUE_BURNER3: ErrorInCalcOption(0)3");
  EXPECT_EQ(Burn("LAMBDA_ISOTHERMAL", 1.2, 5000.0), "FLUE_BURNER3: HMixpt_Error3");
  EXPECT_EQ(Burn("DUTY_ISOTHERMAL", 0.0, 900.0, nitrogen), "FLUE_BURNER3: ErrorInCalcOption(2)3");
  // The flame in air reaches about 2050 C without loss of heat, so no fuel flow gives 3000 C and
  // the search runs out of steps.
  EXPECT_EQ(Burn("DUTY_ISOTHERMAL", 0.0, 3000.0), "FLUE_BURNER3: TooManyIteration(Option2)3");
  // After all these failures a valid call must still succeed, so none may leave anything behind
  // that disturbs the next.
  EXPECT_EQ(Burn("DUTY_ISOTHERMAL", 0.0, 900.0), "FLUE_BURNER3-");
  EXPECT_NEAR(TEquip_(3, 1), 900.0, 0.01);
}

}  // namespace
}  // namespace kalvor
