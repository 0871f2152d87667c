#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <tuple>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "kalvor/kalvor.h"
#include "mixtures/composition/composition.h"
#include "tests/support/errors.h"
#include "tests/support/open_workbook.h"
#include "worksheet/error_value.h"
#include "worksheet/staged_expansion.h"

namespace kalvor {
namespace {

constexpr int kWater = 0, kAmmonia = 1, kR134a = 3, kR152a = 4, kLastRefrigerant = 5, kPropane = 8, kFluidCount = 13;
constexpr double kFailed = -9999.0;

using PureFluids = OpenWorkbook;

TEST_F(PureFluids, BoilWhereTheHandbooksSay) {
  // Normal boiling points, C, and molar masses (CRC Handbook); carbon dioxide has none and stands at its triple point.
  const struct {
    const char* name;
    double p, t, M;
  } kFluids[] = {
      {"H2O", 1.01325, 99.97, 18.015},     {"R717", 1.01325, -33.3, 17.03},  {"R22", 1.01325, -40.8, 86.47},
      {"R134a", 1.01325, -26.1, 102.03},   {"R152a", 1.01325, -24.0, 66.05}, {"R123", 1.01325, 27.8, 152.93},
      {"R744", 5.18, -56.6, 44.01},        {"R170", 1.01325, -88.6, 30.07},  {"R290", 1.01325, -42.1, 44.10},
      {"RC2H4", 1.01325, -103.8, 28.05},   {"R1270", 1.01325, -47.7, 42.08}, {"R600a", 1.01325, -11.7, 58.12},
      {"RToluene", 1.01325, 110.6, 92.14},
  };
  int index = 0;
  for (const auto& [name, p, t, M] : kFluids) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindCompD(Arg(name), 0), index);
    EXPECT_NEAR(tSatC(index, p), t, 1.0);
    EXPECT_NEAR(MWC(index), M, 0.01);
    ++index;
  }
  EXPECT_NEAR(TCritC(kWater), 647.096, 1e-9);
  EXPECT_NEAR(RGasC(kWater), 461.52, 0.01);
  EXPECT_NEAR(1.0 / VCritC(kR134a), 508.0, 0.01);
  EXPECT_EQ(tMeltC(1.0), 0.0);
}

TEST_F(PureFluids, InverseFunctionsFindLiquidWetGasAndSupercriticalStates) {
  for (int fluid = 0; fluid < kFluidCount; ++fluid) {
    const double low = 0.2 * pCritC(fluid), boiling = tSatC(fluid, low);
    const struct {
      double p, t, x;
    } kStates[] = {{low, boiling - 25.0, 0.0},
                   {low, boiling, 0.4},
                   {low, boiling + 25.0, 1.0},
                   {1.5 * pCritC(fluid), TCritC(fluid) - 273.15 + 50.0, 1.0}};
    for (const auto& [p, t, x] : kStates) {
      SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
      // The (p, t, x) functions read a single phase a pressure shift further in than the (p, t) ones.
      const bool wet = x > 0.0 && x < 1.0;
      const double h = wet ? HptxC(fluid, p, t, x) : HptC(fluid, p, t);
      const double s = wet ? SptxC(fluid, p, t, x) : SptC(fluid, p, t);
      const double v = wet ? VptxC(fluid, p, t, x) : VptC(fluid, p, t);
      EXPECT_NEAR(TphC(fluid, p, h), t, 0.1);
      EXPECT_NEAR(TpsC(fluid, p, s), t, 0.1);
      EXPECT_NEAR(TpvC(fluid, p, v), t, 0.5);
      EXPECT_NEAR(VphC(fluid, p, h), v, 2e-3 * v);
      EXPECT_NEAR(VpsC(fluid, p, s), v, 2e-3 * v);
      EXPECT_NEAR(pvtC(fluid, v, t), p, 3e-3 * p);
      // Above pc the temperature is sought at p but the other property taken at 0.999 p, so h and s do not close.
      if (p != low) continue;
      EXPECT_NEAR(SphC(fluid, p, h), s, 1e-3);
      EXPECT_NEAR(HpsC(fluid, p, s), h, 0.2);
      const double u = h - 100.0 * p * v;
      EXPECT_NEAR(TvuC(fluid, v, u), t, 0.1);
      for (const double found : {XphC(fluid, p, h), XpsC(fluid, p, s), XpvC(fluid, p, v), XvtC(fluid, v, t),
                                 XvuC(fluid, v, u), XhsC(fluid, h, s)}) {
        EXPECT_NEAR(found, x, 2e-3);
      }
      if (x > 0.0) {
        EXPECT_NEAR(PhsC(fluid, h, s), p, 1e-3 * p);
        EXPECT_NEAR(pvuC(fluid, v, u), p, 3e-3 * p);
      }
    }
  }
}

TEST_F(PureFluids, InversesGiveBackWhatTheForwardFunctionsGive) {
  for (int fluid = 0; fluid < kFluidCount; ++fluid) {
    // A hot gas (for the refrigerants, within their range), a gas and a liquid.
    const double pc = pCritC(fluid), hot = fluid <= kLastRefrigerant ? tSatC(fluid, 0.05 * pc) + 100.0 : 990.0;
    const struct {
      double p, t;
    } kStates[] = {
        {0.05 * pc, hot}, {0.2 * pc, tSatC(fluid, 0.2 * pc) + 25.0}, {0.5 * pc, tSatC(fluid, 0.5 * pc) - 20.0}};
    for (const auto& [p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
      const double h = HptC(fluid, p, t), s = SptC(fluid, p, t), v = VptC(fluid, p, t);
      EXPECT_NEAR(HpsC(fluid, p, s), h, 0.01);
      EXPECT_NEAR(HpsC(fluid, p, s), HptC(fluid, p, TpsC(fluid, p, s)), 1e-9);
      EXPECT_NEAR(TpsC(fluid, p, s), t, 0.01);
      EXPECT_NEAR(HptC(fluid, p, TphC(fluid, p, h)), h, 0.01);
      EXPECT_NEAR(SphC(fluid, p, h), SptC(fluid, p, TphC(fluid, p, h)), 1e-9);
      EXPECT_NEAR(VpsC(fluid, p, s), v, 1e-5 * v);
      EXPECT_NEAR(VptC(fluid, p, TpvC(fluid, p, v)), v, 1e-5 * v);
      EXPECT_NEAR(SvtC(fluid, v, t), s, 1e-5);
    }
  }
}

TEST_F(PureFluids, ALiquidsPressureFromItsVolumeIsFoundWhereTheVolumeSettlesItAndRefusedWhereNot) {
  // A cold liquid's volume moves by a few 1e-6 of itself from 1 bar to none, and its search stopped on the volume 1e-4
  // short in the pressure. Below a few tenths of a bar the volume's rounding outweighs what the pressure does to it.
  const struct {
    int fluid;
    double p, t;
    bool settled;
  } kStates[] = {
      {kPropane, 1, -43.718, true}, {10, 1, -47.7417, true},   {12, 1, 2.57, true},    {6, 5, -72.46, true},
      {12, 1, -92.02, true},        {12, 0.05, -92.02, false}, {6, 0.05, -166, false}, {kPropane, 0.05, -150, false},
  };
  for (const auto& [fluid, p, t, settled] : kStates) {
    const double v = VptC(fluid, p, t), found = pvtC(fluid, v, t);
    if (settled) {
      EXPECT_NEAR(found, p, 1e-5 * p) << fluid << " at " << p << " bar, " << t << " C";
    } else {
      EXPECT_EQ(found, kFailed) << fluid << " at " << p << " bar, " << t << " C";
    }
  }
}

TEST_F(PureFluids, JustAbovePcTheInversesByEnthalpyMeetItWhereItIsSteep) {
  // Across a bracket still a few kelvin wide the line fell short of h's slope (21 kJ/(kg K) for R123 next to Tc), so
  // the temperature that it gave missed the enthalpy by up to 0.03 kJ/kg.
  const struct {
    int fluid;
    double p, t;
  } kStates[] = {{kR152a, 45.39585, 113.39}, {5, 36.9862, 184.531}, {5, 37.3524, 184.531}, {10, 45.6411, 91.211}};
  for (const auto& [fluid, p, t] : kStates) {
    const double h = HptC(fluid, p, t);
    EXPECT_NEAR(HptC(fluid, p, TphC(fluid, p, h)), h, 0.01) << fluid << " at " << p << " bar, " << t << " C";
    EXPECT_NEAR(SphC(fluid, p, h), SptC(fluid, p, t), 0.01 / (t + 273.15)) << fluid << " at " << p << " bar, " << t;
  }
}

TEST_F(PureFluids, TheInversesAnswerUpToTheTopOfTheRange) {
  // A step of the walk along the isobar overshot 1500 C, where the (p, t) functions refuse.
  for (const int fluid : {6, 7, 12}) {
    for (const double p : {1.0, 20.0}) {
      for (const double t : {1499.97, 1499.99, 1500.0}) {
        SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
        const double h = HptC(fluid, p, t);
        EXPECT_NEAR(HptC(fluid, p, TphC(fluid, p, h)), h, 0.01);
        EXPECT_NEAR(SphC(fluid, p, h), SptC(fluid, p, t), 1e-5);
      }
    }
  }
}

TEST_F(PureFluids, NextToTheCriticalPointTheInversesFindTheLiquidAndTheGas) {
  // The saturation temperature stopped 0.1 K short of Tc, so that from 0.996 pc up the inverses walked a liquid as if
  // it were a gas: ammonia at 0.997 pc and 0.02 K above that temperature read 105 kJ/kg off.
  for (int fluid = 1; fluid < kFluidCount; ++fluid) {
    const double p = 0.998 * pCritC(fluid), tSat = tSatC(fluid, p);
    EXPECT_NEAR(pSatC(fluid, tSat), p, 1e-6 * p) << fluid;
    for (const double t : {tSat - 0.02, tSat + 0.02}) {
      const double s = SptC(fluid, p, t);
      EXPECT_NEAR(HpsC(fluid, p, s), HptC(fluid, p, t), 0.01) << fluid << " at " << t << " C";
      EXPECT_NEAR(TpsC(fluid, p, s), t, 1e-3) << fluid << " at " << t << " C";
    }
  }
}

TEST_F(PureFluids, NextToTheCriticalPointAStateJustOffSaturationIsFoundToTheTolerance) {
  // The searches from saturation ended where a trial came within 0.01 K (by h) or 0.001 K (by s) of the saturation
  // temperature. Near pc h is so steep in t that such a trial missed the state by up to 2.3 kJ/kg (ammonia at 0.998
  // pc), and ethane's entropy at 0.995 pc by 0.87 kJ/kg of enthalpy.
  const struct {
    int fluid;
    double pr, aboveTSat;  // K
    bool byEntropy;
  } kStates[] = {{1, 0.99, 0.009, false},     {1, 0.995, 0.0065, false}, {1, 0.998, 0.007, false},
                 {3, 0.99, 0.006, false},     {3, 0.999, 0.0055, false}, {6, 0.995, 0.0085, false},
                 {6, 0.999, -0.001, false},   {8, 0.995, 0.007, false},  {8, 0.999, -0.001, false},
                 {6, 0.9995, -0.00025, true}, {7, 0.995, 0.01125, true}, {8, 0.9995, -0.0005, true}};
  for (const auto& [fluid, pr, aboveTSat, byEntropy] : kStates) {
    const double p = pr * pCritC(fluid), t = tSatC(fluid, p) + aboveTSat;
    const double h = HptC(fluid, p, t), s = SptC(fluid, p, t);
    if (byEntropy) {
      EXPECT_NEAR(HpsC(fluid, p, s), h, 0.01) << fluid << " at " << pr << " pc, " << t << " C";
      EXPECT_DOUBLE_EQ(HpsC(fluid, p, s), HptC(fluid, p, TpsC(fluid, p, s))) << fluid << " at " << pr << " pc";
    } else {
      EXPECT_NEAR(HptC(fluid, p, TphC(fluid, p, h)), h, 0.01) << fluid << " at " << pr << " pc, " << t << " C";
      EXPECT_DOUBLE_EQ(SphC(fluid, p, h), SptC(fluid, p, TphC(fluid, p, h))) << fluid << " at " << pr << " pc";
    }
  }
}

TEST_F(PureFluids, NextToSaturationNearPcAOnePhaseStateIsTakenForItsSideNotForAWetOne) {
  // The saturated values are read a little further into each phase than the (p, t) functions read it, so a liquid just
  // below the saturation temperature, or a gas just above it, had a value between the two and was taken for a wet
  // state: ammonia's liquid at 0.99 pc gave back an enthalpy 8.7 kJ/kg off, at 0.998 pc an entropy off by 22 kJ/kg as
  // T ds.
  const struct {
    int fluid;
    double pr, aboveTSat;  // K
  } kStates[] = {{1, 0.99, -0.004}, {1, 0.99, -0.02}, {1, 0.99, 0.005},  {1, 0.998, -0.04}, {3, 0.998, -0.03},
                 {6, 0.999, 0.004}, {8, 0.99, -0.02}, {9, 0.999, 0.004}, {12, 0.998, -0.03}};
  for (const auto& [fluid, pr, aboveTSat] : kStates) {
    SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << pr << " pc, " << aboveTSat << " K off tSat");
    const double p = pr * pCritC(fluid), t = tSatC(fluid, p) + aboveTSat, side = aboveTSat > 0.0 ? 1.0 : 0.0;
    const double h = HptC(fluid, p, t), s = SptC(fluid, p, t);
    EXPECT_NEAR(HpsC(fluid, p, s), h, 0.01);
    EXPECT_NEAR((t + 273.15) * SphC(fluid, p, h), (t + 273.15) * s, 0.01);
    EXPECT_EQ(XphC(fluid, p, h), side);
    EXPECT_EQ(XpsC(fluid, p, s), side);
  }
}

TEST_F(PureFluids, WhereTheSidesAtSaturationAreOneRootTheInversesFollowTheForwardFunctions) {
  // From about 0.999 pc the liquid and the gas of R22, R134a and R123 at the saturation temperature are one root: the
  // (p, t) functions pass from liquid to gas where one of the two roots ends, a little colder or hotter, or nowhere
  // (R123 at pc). Every value between the saturated ones was read as wet, and came back up to 5.1 kJ/kg off by HpsC
  // and 16 by HptC at TphC's temperature.
  constexpr int kR22 = 2, kR123 = 5;
  const struct {
    int fluid;
    double pr, aboveTSat;  // K
  } kStates[] = {{kR22, 0.999, -0.03},    {kR22, 0.999, -0.001},  {kR22, 0.999, 0.002},    {kR134a, 0.9995, -0.02},
                 {kR134a, 0.9995, 0.003}, {kR123, 0.9988, -0.03}, {kR123, 0.9988, 0.0002}, {kR123, 1.0, 0.002}};
  for (const auto& [fluid, pr, aboveTSat] : kStates) {
    SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << pr << " pc, " << aboveTSat << " K off tSat");
    const double p = pr * pCritC(fluid), t = tSatC(fluid, p) + aboveTSat;
    const double h = HptC(fluid, p, t), s = SptC(fluid, p, t), side = XptC(fluid, p, t);
    EXPECT_NEAR(HpsC(fluid, p, s), h, 0.01);
    EXPECT_NEAR(HptC(fluid, p, TphC(fluid, p, h)), h, 0.01);
    EXPECT_NEAR((t + 273.15) * SphC(fluid, p, h), (t + 273.15) * s, 0.01);
    EXPECT_EQ(XphC(fluid, p, h), side);
    EXPECT_EQ(XpsC(fluid, p, s), side);
  }
  // R22's liquid root at 0.999 pc ends 0.08 mK below the saturation temperature, its enthalpy stepping from 364.3 to
  // 373.9 kJ/kg, which no state of the (p, t) functions has: such a value is the wet state's. R123's gas root at 0.9995
  // pc begins 2.5 mK above it, where the (p, t) functions refuse some states within nanokelvins.
  const struct {
    int fluid;
    double pr, x;
  } kWet[] = {{kR22, 0.999, 0.6}, {kR123, 0.9995, 0.556}};
  for (const auto& [fluid, pr, x] : kWet) {
    const double p = pr * pCritC(fluid);
    EXPECT_NEAR(XphC(fluid, p, HpxC(fluid, p, x)), x, 1e-9) << fluid;
    EXPECT_NEAR(XpsC(fluid, p, SpxC(fluid, p, x)), x, 1e-9) << fluid;
  }
}

TEST_F(PureFluids, BetweenTheVapourPressureAtTcAndPcTheInversesFindALiquidAsTheForwardFunctionsDo) {
  // The equations of ammonia and of R22 to R152a give a vapour pressure at Tc 0.004 to 0.2 % below pc. No temperature
  // boils between the two, yet the inverses took a liquid within 0.04 K of Tc for wet at Tc - 0.001 K.
  for (int fluid = kAmmonia; fluid <= 4; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, p = (pSatC(fluid, tc) + pCritC(fluid)) / 2.0;
    for (const double t : {tc - 1.0, tc - 0.03, tc - 0.015, tc + 1.0}) {
      const double h = HptC(fluid, p, t);
      EXPECT_NEAR(TphC(fluid, p, h), t, 1e-3) << fluid << " at " << t << " C";
      EXPECT_EQ(XphC(fluid, p, h), t < tc ? 0.0 : 1.0) << fluid << " at " << t << " C";
    }
  }
}

TEST_F(PureFluids, AnEnthalpyOrEntropyInsideTheStepWhereTheEquationBoilsBeyondTcIsRefused) {
  // Ammonia's equation has its own critical point 0.1 K above the listed Tc, so between its vapour pressure at Tc and
  // pc h, s and v step where the root of its gas appears (113.5 bar: 37 kJ/kg at 132.3029 C; R134a at 40.568 bar 6.8
  // kJ/kg; R152a's equation boils up to 0.2 % above pc). A value inside the step is that of two phases; the inverses
  // gave the step's temperature and the properties of one side there.
  for (const auto& [fluid, p] : {std::pair{kAmmonia, 113.5}, std::pair{kR134a, 40.568}, std::pair{kR152a, 45.215}}) {
    constexpr double kScanStep = 1.0e-4;  // K
    const double tc = TCritC(fluid) - 273.15;
    double below = tc, rise = 0.0, h = HptC(fluid, p, tc - 0.01);
    for (double t = tc - 0.01; t < tc + 0.1; t += kScanStep) {
      const double next = HptC(fluid, p, t + kScanStep);
      if (next - h > rise) {
        rise = next - h;
        below = t;
      }
      h = next;
    }
    ASSERT_GT(rise, 5.0) << fluid;
    double above = below + kScanStep;
    const double middle = (HptC(fluid, p, below) + HptC(fluid, p, above)) / 2.0;
    for (int halving = 0; halving < 30; ++halving) {
      const double t = (below + above) / 2.0;
      (HptC(fluid, p, t) < middle ? below : above) = t;
    }
    for (const double share : {0.25, 0.5, 0.75}) {
      const auto inside = [&](auto function) {
        return function(fluid, p, below) + share * (function(fluid, p, above) - function(fluid, p, below));
      };
      EXPECT_EQ(TphC(fluid, p, inside(HptC)), kFailed) << fluid << " at " << share << " of the step";
      EXPECT_EQ(SphC(fluid, p, inside(HptC)), kFailed) << fluid << " at " << share << " of the step";
      EXPECT_EQ(HpsC(fluid, p, inside(SptC)), kFailed) << fluid << " at " << share << " of the step";
      EXPECT_EQ(TpvC(fluid, p, inside(VptC)), kFailed) << fluid << " at " << share << " of the step";
    }
    for (const double t : {below - 0.001, above + 0.001}) {
      EXPECT_NEAR(HpsC(fluid, p, SptC(fluid, p, t)), HptC(fluid, p, t), 0.01) << fluid << " at " << t << " C";
      EXPECT_NEAR(TphC(fluid, p, HptC(fluid, p, t)), t, 1.0e-4) << fluid << " at " << t << " C";
    }
  }
}

TEST_F(PureFluids, AtTcBelowTheEquationsOwnCriticalPressureTheLiquidIsTheDensestRoot) {
  // R134a's equation still has a loop at Tc from 40.5658 to 40.5672 bar; the liquid's search, which starts from the
  // saturated density at Tc inside it, ended on its unstable middle root (40.567 bar: 390.97 kJ/kg between 388.29 at
  // 40.566 and 384.77 at 40.568).
  const double tc = TCritC(kR134a) - 273.15;
  double h = HptC(kR134a, 40.5660, tc), v = VptC(kR134a, 40.5660, tc);
  for (double p = 40.5661; p < 40.5690; p += 1.0e-4) {
    const double hNext = HptC(kR134a, p, tc), vNext = VptC(kR134a, p, tc);
    EXPECT_LT(hNext, h) << p << " bar";
    EXPECT_LT(vNext, v) << p << " bar";
    h = hNext;
    v = vNext;
  }
}

TEST_F(PureFluids, EveryWayOfNamingAStateGivesTheSameEnthalpy) {
  const double t = 10.0, p = pSatC(kAmmonia, t);
  const double liquid = 246.57, vapour = 1472.11;  // Tillner-Roth, Harms-Watzenberg and Baehr's table
  for (const double h : {HtSatlC(kAmmonia, t), HpSatlC(kAmmonia, p), HptlC(kAmmonia, p, t), HtxC(kAmmonia, t, 0.0)}) {
    EXPECT_NEAR(h, liquid, 0.05);
  }
  for (const double h : {HtSatgC(kAmmonia, t), HpSatgC(kAmmonia, p), HptgC(kAmmonia, p, t), HpxC(kAmmonia, p, 1.0)}) {
    EXPECT_NEAR(h, vapour, 0.05);
  }
  EXPECT_NEAR(HptxC(kAmmonia, p, 60.0, 0.5), (liquid + vapour) / 2.0, 0.05);
  EXPECT_NEAR(HpUnsatC(kAmmonia, p, 5.0), HptC(kAmmonia, p, t + 5.0), 0.05);
  EXPECT_NEAR(HtUnsatC(kAmmonia, t, -5.0), HptC(kAmmonia, p, t - 5.0), 0.05);
  EXPECT_EQ(XptC(kAmmonia, p, t + 5.0), 1.0);
}

TEST_F(PureFluids, AFailureGivesTheErrorResultAndLeavesNoTrace) {
  const double before = HptC(kR134a, 5.0, 40.0);
  for (const double result : {HptC(-1, 5.0, 40.0), HptC(kFluidCount, 5.0, 40.0), MWC(1 << 30), HptC(kR134a, kNaN, 40.0),
                              XUnsatC(kR134a, kNaN), HptC(kR134a, 5.0, 200.0), HptlC(kR134a, 5.0, 40.0),
                              TphC(kR134a, 5.0, 5000.0), tSatC(kR134a, 41.0), tMeltC(900.0)}) {
    EXPECT_EQ(result, kFailed);
  }
  EXPECT_EQ(HptC(kR134a, 5.0, 40.0), before);
}

TEST_F(PureFluids, FindCompDReadsNamesNumbersAndCells) {
  const Arg five(5.0), propane("R290");
  EXPECT_EQ(FindCompD(Arg("  r134a "), 1), 3);
  EXPECT_EQ(FindCompD(Arg("R718"), 0), -1);
  EXPECT_EQ(FindCompD(Arg(7.5), 0), 8);
  EXPECT_EQ(FindCompD(Arg(6.5), 0), 6);
  EXPECT_EQ(FindCompD(RawVariant(2, int16_t{42}), 0), 42);
  EXPECT_EQ(FindCompD(RawVariant(10, 0x80020004), 0), 0);
  EXPECT_EQ(FindCompD(CellRange(five), 0xFFFF), 5);
  EXPECT_EQ(FindCompD(CellRange(five), 0x10000), -1);  // Only the low 16 bits are the flag.
  EXPECT_EQ(FindCompD(CellRange(propane), 0), 8);
  EXPECT_EQ(FindCompD(CellRange(propane), 1), -9999);
  for (const KalvorVariant& useless : {KalvorVariant{}, RawVariant(5, 3e9), RawVariant(5, kNaN), RawVariant(4, 1.0F),
                                       RawVariant(11, int16_t{-1}), RawVariant(9, nullptr)}) {
    EXPECT_EQ(FindCompD(useless, 1), -9999) << useless.type;
  }
}

TEST_F(PureFluids, MolCompKnowsEveryListedCompoundAndFailsWithTheLastErrorCode) {
  EXPECT_EQ(MolComp_(Arg(" r22 ")), 86.469);
  EXPECT_NEAR(MolComp_(Arg("C6+")), 86.18, 0.01);
  EXPECT_EQ(MolComp_(Arg(12.0)), kFailed);
  LastErrorCode = ErrorCode::FuelNotFound;
  EXPECT_EQ(MolComp_(Arg("R290")), -9995.0);
}

TEST_F(PureFluids, AVariantSharesTheFlowsheetPositionOfItsBase) {
  EXPECT_EQ(FindCmp(id::kRToluene), 42);
  EXPECT_EQ(FindCmp(id::kR123), 47);
  IncludeCompounds(std::array{id::kR290, id::kRToluene});
  EXPECT_EQ(FindCmp(id::kR290), id::kC3H8);
  EXPECT_EQ(LastFlowsheetCompound, 47);
}

using Expansion = OpenWorkbook;

TEST_F(Expansion, OneStepScalesTheIsentropicDifference) {
  // Steam tables: from 30 bar and 350 C (3116.1 kJ/kg, 6.745 kJ/(kg K)) the isentrope reaches 2136.0 kJ/kg at 0.1 bar.
  const double h1 = HptC(kWater, 30.0, 350.0);
  EXPECT_NEAR(HIsExpanC(kWater, 30.0, h1, 0.1, 0.8), 3116.1 - 0.8 * (3116.1 - 2136.0), 0.5);
  const double suction = HptC(kR134a, 2.0, 0.0);
  const double ideal = HpsC(kR134a, 10.0, SptC(kR134a, 2.0, 0.0)) - suction;
  EXPECT_NEAR(HIsExpanC(kR134a, 2.0, suction, 10.0, 0.7), suction + ideal / 0.7, 0.1);
  EXPECT_EQ(HIsExpanC(kFluidCount, 10.0, 3000.0, 1.0, 0.8), kFailed);
  EXPECT_EQ(HIsExpanC(kR134a, 2.0, suction, 10.0, 0.0), kFailed);

  // Without a change of pressure the state stays, whatever the efficiency; one of 0 is refused as ever.
  for (const auto& [fluid, p, h] :
       {std::tuple{kWater, 10.0, 3000.0}, {kR134a, 2.0, suction}, {kPropane, 20.0, HptC(kPropane, 20.0, 100.0)}}) {
    for (const double eta : {0.8, 1.0}) EXPECT_EQ(HIsExpanC(fluid, p, h, p, eta), h) << fluid << ", " << eta;
    EXPECT_EQ(HIsExpanC(fluid, p, h, p, 0.0), kFailed) << fluid;
  }
}

TEST_F(Expansion, AWetStageLosesEfficiencyByItsMeanWetness) {
  const double h1 = HpxC(kWater, 2.0, 0.95);
  const double ideal = h1 - HIsExpanC(kWater, 2.0, h1, 0.5, 1.0);
  SetNStages(1);
  const double h2 = HExpanSmallC(kWater, 2.0, h1, 0.5, 0.9);
  const double wetness = 1.0 - (0.95 + XphC(kWater, 0.5, h2)) / 2.0;
  EXPECT_NEAR((h1 - h2) / ideal, 0.9 - 0.8 * wetness, 4e-4);
  SetXCorr(0.0);
  EXPECT_NEAR((h1 - HExpanSmallC(kWater, 2.0, h1, 0.5, 0.9)) / ideal, 0.9, 1e-9);
}

TEST_F(Expansion, StagesAMillionthShortOfLosslessLoseAMillionthOfTheWork) {
  // Read back from each stage's outlet, the entropy drifted by what the searches for the temperature left: R134a lost
  // 98 % of the work at an efficiency of 0.999999, CO2 next to its dew line gained 22 %.
  const struct {
    int fluid;
    double p1, t1, p2;
  } kCases[] = {{kWater, 441.28, 378.946, 432.454},
                {kAmmonia, 22.722, 114.326, 22.2676},
                {kR134a, 32.456, 95.0204, 31.8069},
                {6, 59.008, 81.0351, 57.8278},
                {kPropane, 20.0, 100.0, 5.0}};
  for (const auto& [fluid, p1, t1, p2] : kCases) {
    const double h1 = HptC(fluid, p1, t1);
    const double lossless = HExpanSmallC(fluid, p1, h1, p2, 1.0) - h1;
    EXPECT_NEAR((HExpanSmallC(fluid, p1, h1, p2, 0.999999) - h1) / lossless, 0.999999, 5e-7) << fluid;
  }
}

TEST_F(Expansion, LosslessStagesFromAbovePcEndOnTheIsentrope) {
  // Read through their Gibbs energy, wet states took the saturated liquid's enthalpy from further into the liquid than
  // its entropy: CO2 ended 0.34 kJ/kg, a fifth of the change, and ammonia 0.92 kJ/kg above the isentrope. To pc itself
  // (the last five), the ratios' rounding left the last stage an ulp above pc, on an isobar whose entropy steps at Tc:
  // ethane ended 5.3 kJ/kg, 89 % of the change, off the isentrope, which at pc ends wet.
  SetXCorr(0.0);
  const struct {
    int fluid;
    double p1, t1, p2;
  } kCases[] = {{6, 81.136, 33.0, 73.022},         {kAmmonia, 113.62, 132.25, 107.93}, {kPropane, 51.02, 101.74, 42.3},
                {7, 1.05 * 48.722, 34.17, 48.722}, {7, 1.01 * 48.722, 32.67, 48.722},  {6, 3.0 * 73.76, 81.0, 73.76},
                {5, 1.1 * 36.62, 188.68, 36.62},   {11, 1.01 * 36.29, 135.16, 36.29}};
  for (const auto& [fluid, p1, t1, p2] : kCases) {
    const double h1 = HptC(fluid, p1, t1);
    EXPECT_NEAR(HExpanSmallC(fluid, p1, h1, p2, 1.0), HIsExpanC(fluid, p1, h1, p2, 1.0), 0.01) << fluid;
  }
}

TEST_F(Expansion, AnIsentropeThatEndsInAStepOfTheEntropyIsRefused) {
  // A ten-billionth above pc the liquid and the gas are read on either side of it, and the entropy steps at Tc. Both
  // gave an enthalpy of no state on the isentrope, up to 29 kJ/kg as T ds off it; a ten-thousandth above, it is one.
  SetXCorr(0.0);
  const struct {
    int fluid;
    double p1ByPc, t1AboveTc;
  } kCases[] = {{6, 1.05, 2.0}, {7, 1.05, 2.0}, {kPropane, 1.01, 0.5}, {11, 1.02, 1.0}};
  for (const auto& [fluid, p1ByPc, t1AboveTc] : kCases) {
    const double p1 = p1ByPc * pCritC(fluid), t1 = TCritC(fluid) - 273.15 + t1AboveTc;
    const double h1 = HptC(fluid, p1, t1), s1 = SptC(fluid, p1, t1);
    for (const double p2ByPc : {1.0 + 1e-10, 1.0001}) {
      const double p2 = p2ByPc * pCritC(fluid);
      for (const double h2 : {HIsExpanC(fluid, p1, h1, p2, 1.0), HExpanSmallC(fluid, p1, h1, p2, 1.0)}) {
        if (h2 == kFailed && p2ByPc < 1.0001) continue;
        EXPECT_NEAR(TCritC(fluid) * (SphC(fluid, p2, h2) - s1), 0.0, 0.02) << fluid << " to " << p2 << " bar";
      }
    }
  }
}

TEST_F(Expansion, AnIsentropeAlongWhichTheEnthalpyGoesAgainstThePressureIsRefused) {
  // Just below pc the saturated liquid's enthalpy is read further into the liquid than its entropy, and the isentrope
  // of the library's own h(p, s) from above pc rose as the pressure fell: ethane by 2.7 kJ/kg, which one step gave as
  // an expansion's outlet, where the stages already refused it. That wet state is now refused itself. A small
  // expansion of the liquid, whose v dp lies within the searches' tolerance, still answers.
  const struct {
    int fluid;
    double p1ByPc, t1AboveTc;
  } kCases[] = {{7, 1.05, 2.0}, {6, 1.02, 0.5}};
  for (const auto& [fluid, p1ByPc, t1AboveTc] : kCases) {
    const double p1 = p1ByPc * pCritC(fluid), t1 = TCritC(fluid) - 273.15 + t1AboveTc, p2 = 0.999 * pCritC(fluid);
    const double h1 = HptC(fluid, p1, t1);
    EXPECT_EQ(HpsC(fluid, p2, SphC(fluid, p1, h1)), kFailed) << fluid << ": the isentrope ends wet";
    EXPECT_EQ(HIsExpanC(fluid, p1, h1, p2, 1.0), kFailed) << fluid;
    EXPECT_EQ(HExpanSmallC(fluid, p1, h1, p2, 1.0), kFailed) << fluid;
  }
  const double h1 = HptC(6, 100, 0);
  EXPECT_LT(HIsExpanC(6, 100, h1, 99.99, 1.0), h1 + 0.02) << "a liquid CO2 expanded by a hundredth of a bar";
  EXPECT_NE(HIsExpanC(6, 100, h1, 99.99, 1.0), kFailed);
}

TEST_F(Expansion, LosslessStagesDoTheWorkOfOneStep) {
  // Just above pc the dense fluid's stages were held against readings through its Gibbs energy, whose inlet entropy
  // differs from the fluid's own by what the search for the temperature leaves: the work of a small expansion came out
  // 17 to 50 % off that of the isentrope, which lossless stages follow as one step does.
  SetXCorr(0.0);
  const struct {
    int fluid;
    double p1, t1, p2;
  } kCases[] = {
      {kAmmonia, 113.63, 132.75, 113.61}, {9, 1.0001 * 50.418, 9.7, 50.418}, {6, 1.0001 * 73.76, 31.5, 73.76}};
  for (const auto& [fluid, p1, t1, p2] : kCases) {
    const double h1 = HptC(fluid, p1, t1);
    const double work = HIsExpanC(fluid, p1, h1, p2, 1.0) - h1;
    EXPECT_NEAR((HExpanSmallC(fluid, p1, h1, p2, 1.0) - h1) / work, 1.0, 1e-6) << fluid;
  }
}

TEST_F(Expansion, AStageThatItsWetnessLeavesNoEfficiencyIsRefused) {
  // Dense water from above the critical point that ends a third vapour, and the liquid, which is all wetness.
  EXPECT_EQ(HExpanSmallC(kWater, 330.96, 1803.746, 33.096, 0.5), kFailed);
  EXPECT_EQ(HExpanSmallC(kWater, 11.0, HptC(kWater, 11.0, 24.0), 5.5, 0.7), kFailed);
}

// An efficiency typed in per cent took steam from 100 bar and 540 C to -117,733 kJ/kg at 0.05 bar.
TEST_F(Expansion, AnEfficiencyLiesAbove0AndAtMostAt1) {
  const double h1 = HptC(kWater, 100.0, 540.0), hAir = HGas_(Arg("Air"), 1.0, 20.0);
  const double hHotAir = HGas_(Arg("Air"), 4.0, 100.0);
  const std::function<double(double)> kTakers[] = {
      [=](double eta) { return HIsExpanC(kWater, 100.0, h1, 0.05, eta); },
      [=](double eta) { return HExpanSmallC(kWater, 100.0, h1, 0.05, eta); },
      [=](double eta) { return PolToIsC(kWater, eta, 100.0, h1, 10.0); },
      [=](double eta) { return IsToPolC(kWater, eta, 100.0, h1, 10.0); },
      [=](double eta) { return PolyToIs_(Arg("Air"), eta, 1.0, hAir, 4.0); },
      [=](double eta) { return PolyToIs_(Arg("Air"), eta, 4.0, hHotAir, 1.0); },
      [=](double eta) { return HGasExpan_(0, eta, Arg("Air"), 1.0, hAir, 4.0); },
      [=](double eta) { return HGasExpan_(1, eta, Arg("Air"), 1.0, hAir, 4.0); },
  };
  for (size_t k = 0; k < std::size(kTakers); ++k) {
    EXPECT_GT(kTakers[k](1.0), 0.0) << k;
    for (const double eta : {0.0, 1.2, 85.0, -0.5}) EXPECT_EQ(kTakers[k](eta), kFailed) << k << ", " << eta;
  }
}

TEST_F(Expansion, ManyStagesApproachThePolytropicRelation) {
  const double h1 = HptC(kWater, 1.0, 400.0);  // nearly an ideal gas
  SetNStages(20);
  for (const double p2 : {0.3, 3.0}) {
    const double etaIs = PolToIsC(kWater, 0.8, 1.0, h1, p2);
    EXPECT_EQ(etaIs > 0.8, p2 < 1.0);  // Reheat helps a turbine and hinders a compressor.
    EXPECT_NEAR(StagedExpansionById(id::kH2O, 1.0, h1, p2, 0.8).etaIs, etaIs, 0.004);
    EXPECT_NEAR(IsToPolC(kWater, etaIs, 1.0, h1, p2), 0.8, 2e-4);
  }
  EXPECT_EQ(PolToIsC(kWater, 0.8, 1.0, h1, 1.0), kFailed);
  EXPECT_EQ(PolToIsC(kWater, 0.8, 1.0, 2500.0, 0.5), kFailed);
  EXPECT_EQ(IsToPolC(kWater, 0.8, 1.0, 2500.0, 0.5), kFailed);
}

// Propane vapour 1 K above its dew point has an isentropic exponent of 0.96, as no ideal gas has.
TEST_F(Expansion, TheEfficienciesOfAFluidWithAnExponentBelowOneAreNotConverted) {
  const double p1 = 12.754, h1 = HptC(kPropane, p1, 37.41);
  ASSERT_LT(KappaptC(kPropane, p1, 37.41), 1.0);
  for (const double p2 : {2.551, 25.508}) {
    EXPECT_EQ(IsToPolC(kPropane, 0.8, p1, h1, p2), kFailed) << p2;
    EXPECT_EQ(PolToIsC(kPropane, 0.8, p1, h1, p2), kFailed) << p2;
  }
}

TEST_F(Expansion, SettingsAreLimitedAndStartAfreshWithTheLibrary) {
  EXPECT_EQ(SetNStages(250), 100);
  EXPECT_EQ(SetNStages(-3), 0);
  EXPECT_EQ(HExpanSmallC(kWater, 10.0, 3000.0, 1.0, 0.8), kFailed);
  EXPECT_EQ(SetXCorr(1.5), 1.0);
  EXPECT_EQ(SetXCorr(kNaN), kFailed);
  EXPECT_EQ(GetXCorr(), 1.0);
  StopLibrary();
  EXPECT_EQ(GetNStages(), 10);
  EXPECT_EQ(GetXCorr(), 0.8);
}

}  // namespace
}  // namespace kalvor
