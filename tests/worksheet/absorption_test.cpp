#include <gtest/gtest.h>

#include "kalvor/kalvor.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr int kWater = 0;
constexpr double kFailed = -9999.0, kNotBoiling = -9998.0;

TEST(Absorption, ReadsTheChartsInEveryDirection) {
  EXPECT_NEAR(HSolxt_(40, 80), 0.0, 1e-12);
  EXPECT_NEAR(HSolxt_(52.5, 55), (-124 - 103 - 137 - 118) / 4.0, 1e-12);
  EXPECT_NEAR(CpSolxt_(50, 60), (-80 + 124) / 20.0, 1e-12);
  EXPECT_NEAR(CpSolxt_(40, 115), 2.4, 1e-12);
  EXPECT_NEAR(TSolxh_(57, HSolxt_(57, 83)), 83.0, 1e-9);

  const double p = pSatC(kWater, 40.0);
  EXPECT_NEAR(TSolxTH2O_(0, 30), 30.0, 1e-12);
  EXPECT_NEAR(TSolxTH2O_(50, 40), 63.5, 1e-12);
  EXPECT_NEAR(TSolxpH2O_(50, p), 63.5, 1e-6);
  EXPECT_NEAR(TH2OxTSol_(50, 63.5), 40.0, 1e-12);
  EXPECT_NEAR(pH2OxTSol_(50, 63.5), p, 1e-12);
  EXPECT_NEAR(xTSolTH2O_(63.5, 40), 50.0, 1e-12);
  EXPECT_NEAR(xTSolpH2O_(63.5, p), 50.0, 1e-6);
}

TEST(Absorption, ExtrapolatesButRefusesAnImpossibleConcentration) {
  EXPECT_NEAR(HSolxt_(35, 80), 34.0, 1e-12);
  for (const double result :
       {HSolxt_(-1, 80), TSolxh_(101, 0), TH2OxTSol_(-5, 50), TSolxTH2O_(120, 40), xTSolTH2O_(20, 40),
        xTSolTH2O_(130, 95), HSolxt_(50, kNaN), xOutAbsTH2O_(250, 102, 0, -160, 5)}) {
    EXPECT_EQ(result, kFailed);
  }
}

TEST(Absorption, TheRegeneratorClosesItsBalances) {
  const double q = 300.0, xIn = 55.0, hIn = -100.0, tH2O = 40.0, p = pSatC(kWater, tH2O);
  const double x = xOutRegTH2O_(q, xIn, hIn, tH2O), w = MassRatioRegTH2O_(q, xIn, hIn, tH2O);
  const double t = TSolxTH2O_(x, tH2O);
  EXPECT_NEAR(x * (1.0 - w), xIn, 1e-12);
  EXPECT_NEAR(w * HptgC(kWater, p, t) + (1.0 - w) * HSolxt_(x, t), hIn + q, 1e-5);
  EXPECT_NEAR(xOutRegpH2O_(q, xIn, hIn, p), x, 1e-6);
  EXPECT_NEAR(MassRatioRegpH2O_(q, xIn, hIn, p), w, 1e-8);
  EXPECT_EQ(MassRatioRegpH2O_(q, xIn, hIn, -1.0), kFailed);

  // This solution boils at 72.5 C and -91 kJ/kg.
  EXPECT_EQ(xOutRegTH2O_(8.9, xIn, hIn, tH2O), kNotBoiling);
  EXPECT_EQ(MassRatioRegTH2O_(8.9, xIn, hIn, tH2O), kNotBoiling);
}

// Heat just beyond the boil, or little heat taken from an absorber, releases or takes up little water, and none at
// all at the threshold itself.
TEST(Absorption, SmallHeatsGiveSmallMassRatios) {
  const double xIn = 55.0, hIn = HSolxt_(xIn, 40.0), tH2O = 40.0, p = pSatC(kWater, tH2O);
  const double boiling = HSolxt_(xIn, TSolxTH2O_(xIn, tH2O)) - hIn;
  EXPECT_EQ(xOutRegTH2O_(boiling, xIn, hIn, tH2O), xIn);
  EXPECT_EQ(MassRatioRegTH2O_(boiling, xIn, hIn, tH2O), 0.0);
  EXPECT_EQ(xOutAbsTH2O_(0.0, xIn, 0.0, -160.0, tH2O), xIn);
  EXPECT_EQ(MassRatioAbsTH2O_(0.0, xIn, 0.0, -160.0, tH2O), 0.0);
  for (const double more : {0.001, 0.5, 1.0}) {
    const double q = boiling + more, w = MassRatioRegTH2O_(q, xIn, hIn, tH2O), x = xOutRegTH2O_(q, xIn, hIn, tH2O);
    const double t = TSolxTH2O_(x, tH2O);
    EXPECT_GT(w, 0.0) << more;
    EXPECT_NEAR(x * (1.0 - w), xIn, 1e-12) << more;
    EXPECT_NEAR(w * HptgC(kWater, p, t) + (1.0 - w) * HSolxt_(x, t), hIn + q, 1e-5) << more;

    const double absorbed = MassRatioAbsTH2O_(more, xIn, 0.0, -160.0, tH2O);
    EXPECT_NEAR(absorbed * (HptgC(kWater, p, TSolxTH2O_(xOutAbsTH2O_(more, xIn, 0.0, -160.0, tH2O), tH2O)) + 160.0),
                more, 1e-5);
  }
  EXPECT_EQ(MassRatioAbsTH2O_(-1.0, xIn, 0.0, -160.0, tH2O), kFailed) << "an absorber that gives off water";
}

TEST(Absorption, TheAbsorberClosesItsBalances) {
  const double q = 250.0, xIn = 60.0, h = -160.0, tH2O = 5.0, p = pSatC(kWater, tH2O);
  const double x = xOutAbsTH2O_(q, xIn, 0.0, h, tH2O), w = MassRatioAbsTH2O_(q, xIn, 77.0, h, tH2O);
  EXPECT_NEAR(x * (1.0 + w), xIn, 1e-12);
  EXPECT_NEAR(w * (HptgC(kWater, p, TSolxTH2O_(x, tH2O)) - h), q, 1e-5);
  EXPECT_NEAR(xOutAbspH2O_(q, xIn, 0.0, h, p), x, 1e-6);
  EXPECT_NEAR(MassRatioAbspH2O_(q, xIn, 0.0, h, p), w, 1e-8);
  EXPECT_EQ(MassRatioAbspH2O_(q, xIn, 0.0, h, -1.0), kFailed);
}

}  // namespace
}  // namespace kalvor
