#include "fuels/start_up.h"
#include "steam/steam.h"
#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

double GramsOfWaterPerKgOfDryAir(const TComposition& air) {
  return 1000.0 * air[id::kH2O] * Compound(id::kH2O).GetMW() / ((1.0 - air[id::kH2O]) * DryAir->MW());
}

class HumidAir : public testing::Test {
  void TearDown() override { CompositionAir(AmbientPressure, AmbientTemperature, AmbientHumidity); }
};

TEST_F(HumidAir, HoldsThePublishedWater) {
  // The model has two known errors, both upwards. Real air holds 0.4 % more water than an ideal gas would, and the
  // Redlich-Kwong equation makes that 0.5 % at 40 C and 1.05 % at -10 C. And the fit of the sublimation pressure is
  // high: it misses the triple point by 0.39 %.
  constexpr double kEquationOfState = 0.0065, kSublimationFit = 0.0045;
  EXPECT_NEAR(steam::pSat(-10.0) / 0.0025990, 1.0, kSublimationFit);
  // Saturated air at 1.01325 bar, g/kg. Both from the ASHRAE Handbook of Fundamentals, Psychrometrics, Tables 2 and 3.
  const struct { double t, water; } kSaturated[] = {{-10, 1.6062}, {10, 7.661}, {20, 14.758}, {40, 49.141}};
  for (const auto& [t, water] : kSaturated) {
    const double excess = GramsOfWaterPerKgOfDryAir(CompositionAir(kAtmosphere, t, 100.0)) / water - 1.0;
    EXPECT_GT(excess, 0.0) << t << " C";
    EXPECT_LT(excess, kEquationOfState + (t < 0.0 ? kSublimationFit : 0.0)) << t << " C";
  }
  // ISO 2314: 15 C and 60 % are 6.34 g/kg as an ideal gas.
  EXPECT_NEAR(GramsOfWaterPerKgOfDryAir(*IsoAir), 6.34, 0.01);
}

TEST_F(HumidAir, IsLeftAsItWasByARefusedCall) {
  const TComposition before(CompositionAir(kAtmosphere, 15.0, 60.0));
  EXPECT_NEAR(before[id::kH2O], 0.0101, 1e-4);
  EXPECT_RAISES(CompositionAir(0.5, 95.0, 100.0), "exceeds total pressure:     0.5000.");
  EXPECT_RAISES(CompositionAir(-1.0, 15.0, 60.0), "Pressure given out of bounds");
  EXPECT_RAISES(CompositionAir(kNaN, 15.0, 60.0), "Pressure given out of bounds");
  EXPECT_RAISES(CompositionAir(1.0, -50.0, 60.0), "Tressure given:   -50.0000 [C]");
  EXPECT_RAISES(CompositionAir(1.0, 15.0, 0.0), "Maximum allowed RH:   100.0000 [%].");
  EXPECT_EQ(Air->Fractions, before.Fractions);
}

TEST(StandardCompositions, AreMadeAgainAfterAShutDown) {
  const int named = ObjectNameList.Count();
  StopFuels();
  EXPECT_EQ(Soot, nullptr);
  EXPECT_LT(ObjectNameList.Count(), named);
  StartFuels();
  EXPECT_EQ(ObjectNameList.Count(), named);
  EXPECT_EQ(&TKalvorObject::RetrieveLinkedObject("PUREDOLONITE_FUEL"), PureDolomiteFuel);
  EXPECT_EQ(DefaultOxidant->Fractions, IsoAir->Fractions);
  EXPECT_NEAR(SlochterenGas->MW(), 18.64, 0.01);  // Gasunie, Physical properties of natural gases
  EXPECT_NEAR(Soot->GetMW(), 12.011, 1e-9);
  EXPECT_NEAR(PureLimestoneFuel->GetMW(), 100.09, 0.01);
  EXPECT_TRUE(IcePointCheck);
}

}  // namespace
}  // namespace kalvor
