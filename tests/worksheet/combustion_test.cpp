/*
 * Checks the combustion functions against balances worked out by hand, mostly for methane in
 * simple air, and the inverse functions against the forward ones. The expected values count kmol
 * per kmol of methane: the air is Lambda times kAirDemand, and the flue gas is 1 more. From there
 * the tests go on to CO and NO in the flue gas, flame temperatures, conversions of NOx and flames
 * short of air.
 */
#include "foundation/units.h"
#include "tests/support/errors.h"
#include "tests/worksheet/named_gases.h"
#include "worksheet/flue_gas.h"

namespace kalvor {
namespace {

using Combustion = NamedGases;

// CH4 + 2 O2 = CO2 + 2 H2O: a kmol of methane takes 2 / 0.21 kmol of air, and the flue gas is 1 kmol more than that.
constexpr double kAirDemand = 2 / 0.21;

TEST_F(Combustion, TheFlueGasOfMethaneFollowsTheExcessAirAndBack) {
  for (const double Lambda : {1.0, 1.05, 1.5, 4.0}) {
    SCOPED_TRACE(Lambda);
    const double flue = 1 + Lambda * kAirDemand;
    // Of the 2 Lambda kmol of O2 supplied, 2 are burnt. At Lambda 1.5 the flue gas is 15.29 kmol
    // with 1 kmol of O2 left, which is 6.54 %.
    const double O2 = 200 * (Lambda - 1) / flue;
    EXPECT_NEAR(O2Flue_(methane, simpleAir, Lambda, 0, 0), O2, 1e-9);
    EXPECT_NEAR(CO2Flue_(methane, simpleAir, Lambda, 0, 0), 100 / flue, 1e-9);
    EXPECT_NEAR(H2OFlue_(methane, simpleAir, Lambda, 0, 0), 200 / flue, 1e-9);
    EXPECT_NEAR(LambdaO2_(methane, simpleAir, O2, 0, 0), Lambda, 5e-4 * Lambda);
    EXPECT_NEAR(LambdaCO2_(methane, simpleAir, 100 / flue, 0, 0), Lambda, 5e-4 * Lambda);
    // The blank and the small letters are deliberate: the unit must be read in spite of them.
    EXPECT_NEAR(MSpecOx_(Arg(" nm3"), methane, simpleAir, Lambda), Lambda * kAirDemand, 1e-9);
    EXPECT_NEAR(MSpecFlue_(Arg("NM3"), methane, simpleAir, Lambda), flue, 2e-4);
    const double mOx = MSpecOx_(Arg("kg"), methane, simpleAir, Lambda);
    EXPECT_NEAR(MSpecFlue_(Arg("KG"), methane, simpleAir, Lambda), 1 + mOx, 2e-4);
    EXPECT_NEAR(Lambda_(methane, simpleAir, 3, 3 * mOx), Lambda, 2e-6 * Lambda);
  }
  // Half the air burns half the methane, and the unburnt half is not counted as flue gas: 0.5 *
  // 10.52 = 5.26.
  EXPECT_NEAR(MSpecFlue_(Arg("NM3"), methane, simpleAir, 0.5), 0.5 * (1 + kAirDemand), 1e-4);
  // Without fuel the ratio has no bound, and a large number is given instead of an error code.
  EXPECT_EQ(Lambda_(methane, simpleAir, 0, 5), 1e8);
  EXPECT_NEAR(MSpecOx_(Arg("NM3"), groningen, air, 1), 8.5, 0.05) << "Gasunie: 8.41 of dry, 8.53 of humid air";

  // These have no lean solution: Lambda lies below 1, 22 % of O2 is more than the 21 % in the air,
  // and 10 % of CO2 is more than the 100 / 10.52 = 9.5 % at Lambda 1.
  EXPECT_EQ(O2Flue_(methane, simpleAir, 0.9, 0, 0), -9999);
  EXPECT_EQ(LambdaO2_(methane, simpleAir, 22, 0, 0), -9999);
  EXPECT_EQ(LambdaCO2_(methane, simpleAir, 10, 0, 0), -9999);
}

TEST_F(Combustion, PollutantsComeOutOfTheOtherProducts) {
  const double O2 = O2Flue_(methane, simpleAir, 1.2, 0, 0), CO2 = CO2Flue_(methane, simpleAir, 1.2, 0, 0);
  // 2000 ppm of CO is 0.2 %. It takes that much from the CO2 and frees half as much O2, and the
  // added 0.1 % of gas dilutes everything by 1.001.
  EXPECT_NEAR(O2Flue_(methane, simpleAir, 1.2, 2000, 0), (O2 + 0.1) / 1.001, 1e-9);
  EXPECT_NEAR(CO2Flue_(methane, simpleAir, 1.2, 2000, 0), (CO2 - 0.2) / 1.001, 1e-9);
  // 400 ppm of NO is 0.04 % and takes half of that in O2. N2 + O2 = 2 NO leaves the amount of gas
  // as it was.
  EXPECT_NEAR(O2Flue_(methane, simpleAir, 1.2, 0, 400), O2 - 0.02, 1e-9);
  EXPECT_NEAR(LambdaO2_(methane, simpleAir, O2 - 0.02, 0, 400), 1.2, 1e-4) << "more NO than a lean limit has O2 for";
  // Only 0.002 % of O2 is left at this Lambda, less than the 0.02 % which the NO needs.
  EXPECT_EQ(O2Flue_(methane, simpleAir, 1.0001, 0, 400), -9999);
}

TEST_F(Combustion, TheAdiabaticFlameHasItsTextbookTemperature) {
  EXPECT_NEAR(Kelvin(TCombLambda_(methane, simpleAir, 1, 25, 25, 1, 0, 0)), 2326, 8) << "without dissociation";
  const double hFuel = HGas_(methane, 10, 40), hAir = HGas_(air, 10, 350);
  // The same flame is described by flows with enthalpies and by Lambda with temperatures, so both
  // functions must agree.
  EXPECT_NEAR(TCombust_(methane, air, 100, hAir, 2, hFuel, 10, 50, 20),
              TCombLambda_(methane, air, Lambda_(methane, air, 2, 100), 40, 350, 10, 50, 20), 0.01);
  // With no fuel flowing, the air comes back at its own temperature.
  EXPECT_NEAR(TCombust_(methane, air, 100, hAir, 0, 0, 10, 0, 0), 350, 0.05);

  // The same propane is given as a mixture of one component and as a pure medium.
  Build("Mix", {{"C3H8", 1}});
  PublishPure("Propane", id::kR290);
  EXPECT_NEAR(TCombLambda_(Arg("Propane"), air, 1.5, 25, 25, 1, 0, 0), TCombLambda_(mix, air, 1.5, 25, 25, 1, 0, 0),
              0.05);

  EXPECT_EQ(TCombLambda_(methane, air, 1.5, 25, -250, 1, 0, 0), -9999) << "no enthalpy, no flame";
  EXPECT_EQ(TCombLambda_(methane, air, 0.8, 25, 25, 1, 0, 0), -9999);
  EXPECT_EQ(TCombust_(methane, air, 0, 0, 0, 0, 1, 0, 0), -9999);
}

TEST_F(Combustion, NOxIsDilutedWithTheFlueGas) {
  // At Lambda 2 a kmol of methane, 0.8026 GJ, gives `wet` kmol of flue gas, of which 2 are O2 and 2 water.
  const double wet = 1 + 2 * kAirDemand, O2 = 200 / wet;
  // 0.1 g/Nm3 in 22.41 * 20.05 Nm3 of wet flue gas, over 0.8026 GJ, gives about 56 g/GJ.
  const double emission = 100 * 1e-3 * 22.41 * wet / 0.8026;
  EXPECT_NEAR(NOx_g_GJ_from_mg_Nm3_(methane, simpleAir, O2, 100), emission, 1e-3 * emission);
  EXPECT_NEAR(NOx_mg_Nm3_from_g_GJ_(methane, simpleAir, O2, emission), 100, 0.1);

  // Without its 2 kmol of water the gas holds 111.1 mg/Nm3 and 11.08 % of O2. At a reference of 3
  // % that becomes 111.1 * 18 / 9.92 = 201.6.
  const double dry = 100 * wet / (wet - 2), O2Dry = 200 / (wet - 2);
  for (const double reference : {3.0, 15.0}) {
    const double converted = NOxConv_(Arg(" act_to_ref"), methane, simpleAir, 100, O2, reference);
    EXPECT_NEAR(converted, dry * (21 - reference) / (21 - O2Dry), 0.05);
    EXPECT_NEAR(NOxConv_(Arg("back"), methane, simpleAir, converted, O2, reference), 100, 1e-8);
  }
  EXPECT_EQ(NOxConv_(Arg("back"), methane, simpleAir, 0, 5, 3), 0);
  // 25 % of O2 is more than the air holds, and air in the place of the fuel gives no heat to
  // relate the NOx to.
  EXPECT_EQ(NOx_g_GJ_from_mg_Nm3_(methane, simpleAir, 25, 100), -9999);
  EXPECT_EQ(NOx_mg_Nm3_from_g_GJ_(simpleAir, air, 3, 100), -9999);
}

TEST_F(Combustion, ARichFlameKeepsItsAtoms) {
  const Reactants streams{NamedGas(methane), NamedGas(simpleAir)};
  const auto burn = [&](RichFlame mode) { return CombustFuel(mode, streams, 0.8, 1, 1500, {500, 500}); };
  // The 3 are one kmol with the carbon, CO or CO2, and two with the hydrogen, H2 or H2O. The
  // water-gas shift changes their shares but not their sum, so one total serves both modes.
  const double N2 = 0.8 * kAirDemand * 0.79, flue = 3 + N2;

  const auto balanced = burn(RichFlame::AtomBalance);  // CH4 + 1.6 O2 = CO2 + 1.2 H2O + 0.8 H2
  EXPECT_NEAR(balanced->GetComp(id::kCO2), 1 / flue, 1e-9);
  EXPECT_NEAR(balanced->GetComp(id::kH2), 0.8 / flue, 1e-9);
  EXPECT_EQ(balanced->GetComp(id::kNO), 0);

  const TComposition x(*burn(RichFlame::Equilibrium));
  // The carbon atoms, and below them the oxygen atoms: 1.6 kmol of O2 brings 3.2.
  EXPECT_NEAR(x[id::kCO] + x[id::kCO2], 1 / flue, 1e-6);
  EXPECT_NEAR(x[id::kCO] + 2 * x[id::kCO2] + x[id::kH2O], 3.2 / flue, 1e-6);
  EXPECT_NEAR(x[id::kCO2] * x[id::kH2] / (x[id::kCO] * x[id::kH2O]), 0.27, 0.015) << "JANAF, water-gas shift";

  Build("Mix", {{"C6H6", 1}});
  PublishPure("O2", id::kO2);
  EXPECT_RAISES(CombustFuel(RichFlame::Equilibrium, {NamedGas(mix), NamedGas(air)}, 0.1, 1, 900, {}),
                "Too little hydrogen");
  EXPECT_RAISES(CombustFuel(RichFlame::Equilibrium, {NamedGas("O2"), NamedGas("O2")}, 2, 1, 900, {}), "must differ");
}

}  // namespace
}  // namespace kalvor
