/*
 * Checks combustion from the heat a fuel gives to the flue gas it leaves: heating values, oxidant
 * demand, flame temperature, acid dew point and warming potential. Expected values come from
 * published figures or from balances of mass, atoms and enthalpy that the results must close.
 * Bases per kg and per kmol are mixed on purpose, with the molar mass linking them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/units.h"
#include "tests/mixtures/reaction/atoms.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using namespace id;
constexpr Basis kg = Basis::PerKg, kmol = Basis::PerKmol;

TEST(HeatingValues, MatchISO6976At15C) {  // kJ/kmol
  // The two values differ by the heat of condensing the water formed, some 44430 kJ/kmol: twice
  // that for CH4, 88870, and nothing for CO, which forms none.
  const struct {
    int ID;
    double lower, higher;
  } kRows[] = {{kCH4, 802690, 891560}, {kC2H6, 1428840, 1562140}, {kC3H8, 2043370, 2221100},
               {kH2, 241720, 286150},  {kCO, 282910, 282910},     {kH2S, 517950, 562380}};
  for (const auto& [ID, lower, higher] : kRows) {
    const TComposition fuel = Pure(ID);
    EXPECT_NEAR(fuel.LHVC(kmol), lower, 0.002 * lower) << ID;
    EXPECT_NEAR(fuel.HHVC(kmol), higher, 0.002 * higher) << ID;
  }
  EXPECT_NEAR(Pure(kH2).HHVC(kg), 141900, 100);
  EXPECT_EQ(sample::HumidAir().LHVC(kg), 0);
  EXPECT_EQ(sample::HumidAir().HHVC(kg), 0);
}

TEST(HeatingValues, OfGroningenGasAndItsWobbeIndex) {  // Gasunie: 31.67, 35.10 and 43.7 MJ/Nm3
  const TComposition gas = sample::NaturalGas();
  EXPECT_NEAR(gas.LowerHeatingValue(kmol, 15) / kNm3PerKmol, 31670, 150);
  EXPECT_NEAR(gas.HigherHeatingValue(kmol, 15) / kNm3PerKmol, 35100, 150);
  EXPECT_NEAR(gas.WobbeIndex(HeatingValueKind::Higher), 43700, 150);
  // A warmer fuel adds only its own sensible heat to the heating value. HGasid takes kelvin and
  // gives kJ/kmol, hence the conversions here and the division by the molar mass below.
  const double preheat = gas.HGasid(1, Kelvin(200)) - gas.HGasid(1, Kelvin(15));
  EXPECT_NEAR(gas.LowerHeatingValue(kg, 200) - gas.LowerHeatingValue(kg, 15), preheat / gas.MW(), 1e-6);
}

TEST(FlueGas, ConservesMassAndEveryElement) {
  const TComposition sour = Mixture({{kH2S, 1}, {kNH3, 1}, {kHCN, 1}, {kCOS, 1}, {kO2, 0.1}, {kHCl, 0.1}});
  const TComposition foulAir = Mixture({{kN2, 78}, {kO2, 21}, {kCO, 1}});
  for (const TComposition& fuel : {sample::NaturalGas(), sample::Syngas(), sour}) {
    for (const TComposition& oxidant : {sample::HumidAir(), Pure(kO2), foulAir}) {
      // A Lambda a rounding error below 1 must pass as 1, while 0.5 is refused in the next test.
      for (const double Lambda : {0.999999999, 1.0, 1.01, 3.0}) {
        SCOPED_TRACE(Lambda);
        const FlueGas flue = fuel.FlueGasComposition(oxidant, Lambda, kmol);
        ExpectSameAtoms(*flue.gas, Premixed(fuel, oxidant, flue.mOx));
        EXPECT_NEAR(flue.mFlue * flue.gas->MW(), fuel.MW() + flue.mOx * oxidant.MW(), 1e-3);
      }
      // The zeros stand where a rich flame passes its pressure and temperature; with excess
      // oxidant the call must still burn everything.
      EXPECT_FALSE(fuel.CombustionProducts(oxidant, 1.1, 0, 0)->HasCombustibles());
      EXPECT_NEAR(fuel.mSpecFlue(oxidant, kg, 1.2), 1 + fuel.mSpecOx(oxidant, kg, 1.2), 1e-4);
    }
  }
}

TEST(FlueGas, OfMethaneTakesTwoOxygen) {
  const TComposition methane = Pure(kCH4), air = Mixture({{kN2, 80}, {kO2, 20}});
  const FlueGas flue = methane.FlueGasComposition(air, 1.5, kmol);
  // Two kmol of O2 at 20 % take 10 kmol of air, times 1.5 is 15. The reaction keeps the number of
  // kmol, so 16 leave, with 15 * 0.2 - 2 = 1 of them O2.
  EXPECT_DOUBLE_EQ(flue.mOx, 15);
  EXPECT_DOUBLE_EQ(flue.mFlue, 16);
  EXPECT_DOUBLE_EQ(flue.gas->GetComp(kO2), 1.0 / 16);
  EXPECT_DOUBLE_EQ(methane.mSpecOx(air, kmol, 0.5), 5);

  EXPECT_EQ(air.FlueGasComposition(air, 1.5, kg).mFlue, 0);
  EXPECT_RAISES(methane.FlueGasComposition(air, 0.5, kg), "Lambda out of bounds");
  EXPECT_RAISES(methane.FlueGasComposition(Pure(kN2), 1.5, kg), "DivDbl");
}

TEST(Flame, OfMethaneInDryAirReaches1516C) {
  TComposition methane = Pure(kCH4), air = sample::DryAir();
  const double p = kAtmosphere, hFuel = methane.HGas(kg, p, 25), hAir = air.HGas(kg, p, 25);
  EXPECT_NEAR(methane.TCombustLambda(air, 1.5, hFuel, hAir, p), 1516, 5);
  // With no fuel the air must come back at its own 25 C.
  EXPECT_NEAR(methane.TCombust(air, 0, hFuel, 1, hAir, p), 25, 0.1);
  // Methane needs some 17 kg of dry air per kg, so 10 kg leaves Lambda near 0.6.
  EXPECT_RAISES(methane.TCombust(air, 1, hFuel, 10, hAir, p), "out of range (must be >1.00)");
  EXPECT_RAISES(air.TCombust(air, 1, hAir, 10, hAir, p), "does not have combustible");

  // Just enough air, and a trace more: a part in 10000 more air takes some 0.15 K off the flame.
  const double stoichiometric = methane.TCombustLambda(air, 1, hFuel, hAir, p);
  EXPECT_NEAR(stoichiometric, methane.TCombustLambda(air, 1.0001, hFuel, hAir, p) + 0.15, 0.02);
  // At 0.15 K per 1e-4 of Lambda, the largest of these lowers the flame by only 0.015 K, so a jump
  // next to Lambda 1 would show.
  for (const double Lambda : {1.0000005, 1.000001, 1.00001}) {
    EXPECT_NEAR(methane.TCombustLambda(air, Lambda, hFuel, hAir, p), stoichiometric, 0.02) << Lambda;
  }
  EXPECT_RAISES(methane.TCombustLambda(air, 0.99999, hFuel, hAir, p), "out of range (must be >1.00)");
}

TEST(AcidDewPoint, LiesFarAboveThatOfWater) {
  TComposition flue = Mixture({{kN2, 90}, {kH2O, 10}});
  EXPECT_NEAR(flue.AcidDewpoint(kAtmosphere), 46.1, 0.3);
  flue[kSO3] = 10e-6;
  flue.SelfNormalise();
  EXPECT_NEAR(flue.AcidDewpoint(kAtmosphere), 137, 1.5);  // Verhoff and Banchero's chart, 10 ppm with 10 % water
  // Without water or SO3 there is nothing to condense, and the result is absolute zero in C
  // instead of an error.
  EXPECT_EQ(sample::DryAir().AcidDewpoint(1), -273.15);
  // Above its critical pressure the water has no dew point.
  EXPECT_RAISES(Mixture({{kN2, 10}, {kH2O, 90}}).AcidDewpoint(250), "no such bubble or dew point");
}

TEST(GlobalWarming, CountsMethaneOrTheCO2ItBurnsTo) {
  const TComposition methane = Pure(kCH4);
  EXPECT_NEAR(methane.EquivalentGWCO2Emmission(kg), Compound(kCH4).GWP, 0.01);
  EXPECT_NEAR(methane.GWCO2EmissionUponCombustion(kmol), 1, 1e-3);
  // One kmol of CH4, 16.043 kg, burns to one kmol of CO2, 44.01 kg, or 2.743 kg per kg.
  EXPECT_NEAR(methane.GWCO2EmissionUponCombustion(kg), 44.01 / 16.043, 3e-3);
  EXPECT_RAISES(TComposition().EquivalentGWCO2Emmission(kg), "no composition given");
}

}  // namespace
}  // namespace kalvor
