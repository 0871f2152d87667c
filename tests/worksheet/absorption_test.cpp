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

// Read beyond its ends, the enthalpy chart gave a negative heat capacity, and the Duehring chart a solution boiling at
// 564 C where water boils at 400 C.
TEST(Absorption, RefusesWhereTheChartsEnd) {
  for (const double result : {HSolxt_(35, 80),
                              HSolxt_(75, 80),
                              HSolxt_(50, 20),
                              HSolxt_(50, 155),
                              CpSolxt_(0, 50),
                              CpSolxt_(5, 50),
                              CpSolxt_(90, 50),
                              CpSolxt_(100, 50),
                              CpSolxt_(50, 24),
                              TSolxh_(50, 200),
                              TSolxh_(50, -300),
                              TSolxh_(101, 0),
                              TSolxTH2O_(55, 400),
                              TSolxTH2O_(70, 40),
                              TSolxTH2O_(-1, 40),
                              TSolxTH2O_(50, -1),
                              TSolxpH2O_(50, 0.999 * pSatC(kWater, 0)),
                              TH2OxTSol_(50, 200),
                              TH2OxTSol_(-5, 50),
                              xTSolTH2O_(20, 40),
                              xTSolTH2O_(110, 40),
                              xTSolTH2O_(60, 95),
                              HSolxt_(50, kNaN),
                              xOutAbsTH2O_(250, 70, 0, -160, 5),
                              xOutAbsTH2O_(0, 70, 0, -160, 5)}) {
    EXPECT_EQ(result, kFailed);
  }
}

// Where the chart answers it rises with the temperature; at its ends the difference spans what the chart holds.
TEST(Absorption, TheHeatCapacityIsPositiveWhereverTheChartAnswers) {
  for (double x = 40; x <= 70; x += 0.25) {
    for (double t = 25; t <= 150; t += 0.5) EXPECT_GT(CpSolxt_(x, t), 0.0) << x << " %, " << t << " C";
  }
  EXPECT_NEAR(CpSolxt_(60, 25), (-179 + 199) / 5.0, 1e-12);
  EXPECT_NEAR(CpSolxt_(45, 150), (134 - (110 + 134) / 2.0) / 5.0, 1e-12);
}

// Between the rows of the chart the inverse by concentration read the rows, not the lines along which TSolxTH2O goes:
// 45 % at 72.5 C came back as 44.39 %, and 10 % at 2.5 C as 4.5 %. By pressure, the boiling temperature of water at
// that of 0 C lies 9e-6 K below, off the chart.
TEST(Absorption, TheInversesByConcentrationGiveBackTheConcentration) {
  for (const double tH2O : {0.0, 2.5, 12.5, 37.3, 40.0, 72.5, 88.8, 90.0}) {
    const double p = pSatC(kWater, tH2O);
    for (double x = 0; x <= 68; x += 0.5) {
      EXPECT_NEAR(xTSolTH2O_(TSolxTH2O_(x, tH2O), tH2O), x, 1e-6) << x << " %, " << tH2O << " C";
      EXPECT_NEAR(xTSolpH2O_(TSolxpH2O_(x, p), p), x, 1e-6) << x << " %, " << p << " bar";
    }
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

// So much heat gave 79.3 and 87.2 %, beyond the charts and the solubility of the salt; just less than brings the
// outlet to 68 % still answers, though the secant steps beyond it.
TEST(Absorption, TheRegeneratorsOutletStaysOnTheCharts) {
  const double xIn = 55.0, hIn = HSolxt_(xIn, 40.0), tH2O = 40.0, p = pSatC(kWater, tH2O);
  for (const double q : {1000.0, 1200.0}) {
    EXPECT_EQ(xOutRegTH2O_(q, xIn, hIn, tH2O), kFailed) << q;
    EXPECT_EQ(MassRatioRegTH2O_(q, xIn, hIn, tH2O), kFailed) << q;
  }
  for (const double x : {67.9, 68.0}) {
    const double w = 1.0 - xIn / x, t = TSolxTH2O_(x, tH2O);
    const double q = w * HptgC(kWater, p, t) + (1.0 - w) * HSolxt_(x, t) - hIn;
    EXPECT_NEAR(xOutRegTH2O_(q - 1e-3, xIn, hIn, tH2O), x, 1e-4) << x;
    EXPECT_EQ(xOutRegTH2O_(q + 1.0, xIn, hIn, tH2O), x < 68.0 ? xOutRegTH2O_(q + 1.0, xIn, hIn, tH2O) : kFailed);
  }
}

// Where water boils at 75 C the outlet leaves the enthalpy chart at 150 C, short of 68 %. The search's first guess lay
// beyond, and so an outlet of 62.03 % at 135 C was refused.
TEST(Absorption, TheRegeneratorsOutletStaysOnTheEnthalpyChart) {
  const double xIn = 62.0, hIn = HSolxt_(xIn, 30.0), tH2O = 75.0, p = pSatC(kWater, tH2O);
  const double hottest = xTSolTH2O_(150.0, tH2O);
  for (const double x : {62.03, hottest}) {
    const double w = 1.0 - xIn / x, t = TSolxTH2O_(x, tH2O);
    const double q = w * HptgC(kWater, p, t) + (1.0 - w) * HSolxt_(x, t) - hIn;
    EXPECT_NEAR(xOutRegTH2O_(q - 1e-3, xIn, hIn, tH2O), x, 1e-4) << x;
    EXPECT_NEAR(xOutRegpH2O_(q - 1e-3, xIn, hIn, p), x, 1e-4) << x;
    if (x == hottest) {
      EXPECT_EQ(xOutRegTH2O_(q + 1.0, xIn, hIn, tH2O), kFailed);
    }
  }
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
