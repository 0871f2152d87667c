// Every property function of every working fluid at ordinary states. Each must answer, with the right sign, and all the
// ways of naming one state must agree.
#include <gtest/gtest.h>

#include <initializer_list>

#include "kalvor/kalvor.h"

namespace kalvor {
namespace {

constexpr int kFluidCount = 13, kLastHelmholtzFluid = 5;
constexpr double kFailed = -9999.0;

using OfOne = double(KALVOR_CALL*)(int32_t, double);
using OfTwo = double(KALVOR_CALL*)(int32_t, double, double);
using OfThree = double(KALVOR_CALL*)(int32_t, double, double, double);

/// The exports of one property; null where there is none.
struct Property {
  const char* name;
  /// How far two ways to one state may differ: this much, or for 0 a share of the value, which must then be positive.
  double tolerance;
  OfTwo ptl, ptg, pt;
  OfOne pSatl, pSatg, tSatl, tSatg;
  OfThree ptx = nullptr;
  OfTwo px = nullptr, tx = nullptr, pUnsat = nullptr, tUnsat = nullptr;
};

#define ONE_PHASE(y, tolerance) #y, tolerance, y##ptlC, y##ptgC, y##ptC
#define SATURATED(y) y##pSatlC, y##pSatgC, y##tSatlC, y##tSatgC
#define WET(y) y##ptxC, y##pxC, y##txC
#define OFFSET(y) y##pUnsatC, y##tUnsatC

const Property kProperties[] = {
    {ONE_PHASE(Z, 0), SATURATED(Z), WET(Z), OFFSET(Z)},
    {ONE_PHASE(G, 0.5), SATURATED(G), WET(G), OFFSET(G)},
    {ONE_PHASE(H, 0.5), SATURATED(H), WET(H), OFFSET(H)},
    {ONE_PHASE(S, 0.002), SATURATED(S), WET(S), OFFSET(S)},
    {ONE_PHASE(V, 0), SATURATED(V), WET(V), OFFSET(V)},
    {ONE_PHASE(U, 0.5), SATURATED(U)},
    {ONE_PHASE(Cp, 0), SATURATED(Cp), WET(Cp)},
    {ONE_PHASE(W, 0), SATURATED(W), WET(W)},
    {ONE_PHASE(Kappa, 0), SATURATED(Kappa), WET(Kappa)},
    {ONE_PHASE(JTCoef, 0.005), nullptr, nullptr, nullptr, nullptr, JTCoefptxC},
    {ONE_PHASE(Visc, 0), SATURATED(Visc)},
    {ONE_PHASE(Lambda, 0), SATURATED(Lambda)},
};

/// The (p, t, x) functions keep 0.1 % in pressure away from the saturation line.
constexpr double kShare = 0.005;

void ExpectAlike(const Property& y, double first, std::initializer_list<double> others) {
  EXPECT_NE(first, kFailed);
  EXPECT_TRUE(y.tolerance > 0.0 || first > 0.0) << first;
  for (const double other : others) EXPECT_NEAR(other, first, y.tolerance > 0.0 ? y.tolerance : kShare * first);
}

TEST(FluidSweep, AllWaysToAStateAgree) {
  constexpr double kOffset = 15.0;  // K
  for (int fluid = 0; fluid < kFluidCount; ++fluid) {
    const double p = 0.15 * pCritC(fluid), t = tSatC(fluid, p);
    EXPECT_NEAR(pUnsatC(fluid, t, kOffset), p, 1e-5 * p);
    EXPECT_EQ(TUnsatC(fluid, p, kOffset), t + kOffset);
    EXPECT_GT(SigmatC(fluid, t), 0.0);
    for (const Property& y : kProperties) {
      SCOPED_TRACE(testing::Message() << y.name << " of fluid " << fluid);
      for (const double dT : {-kOffset, kOffset}) {
        const double value = y.pt(fluid, p, t + dT);
        ExpectAlike(y, value, {(dT < 0.0 ? y.ptl : y.ptg)(fluid, p, t + dT)});
        if (y.ptx) ExpectAlike(y, value, {y.ptx(fluid, p, t + dT, XUnsatC(fluid, dT))});
        if (y.pUnsat) ExpectAlike(y, value, {y.pUnsat(fluid, p, dT), y.tUnsat(fluid, t, dT)});
      }
      if (y.pSatl) ExpectAlike(y, y.pSatl(fluid, p), {y.tSatl(fluid, t)});
      if (y.pSatg) ExpectAlike(y, y.pSatg(fluid, p), {y.tSatg(fluid, t)});
      if (y.px) ExpectAlike(y, y.px(fluid, p, 0.4), {y.tx(fluid, t, 0.4), y.ptx(fluid, p, t, 0.4)});
      if (y.pUnsat) ExpectAlike(y, y.px(fluid, p, 0.4), {0.6 * y.pSatl(fluid, p) + 0.4 * y.pSatg(fluid, p)});
    }
  }
}

TEST(FluidSweep, OnTheSaturationLineTheOffsetFunctionsGiveTheVapour) {
  for (int fluid = 0; fluid < kFluidCount; ++fluid) {
    for (const double share : {0.02, 0.15, 0.6}) {
      const double p = share * pCritC(fluid), t = tSatC(fluid, p);
      for (const Property& y : kProperties) {
        if (!y.pUnsat) continue;
        SCOPED_TRACE(testing::Message() << y.name << " of fluid " << fluid << " at " << p << " bar");
        EXPECT_EQ(XUnsatC(fluid, 0.0), 1.0);
        ExpectAlike(y, y.pSatg(fluid, p), {y.pUnsat(fluid, p, 0.0), y.tUnsat(fluid, t, 0.0)});
      }
    }
  }
}

TEST(FluidSweep, TheIsochoricFunctionsAgreeWithTheIsobaricOnes) {
  for (int fluid = 0; fluid < kFluidCount; ++fluid) {
    SCOPED_TRACE(testing::Message() << "fluid " << fluid);
    const double p = 0.15 * pCritC(fluid), t = tSatC(fluid, p) + 30.0, v = VptC(fluid, p, t);
    EXPECT_NEAR(UvtC(fluid, v, t), UptC(fluid, p, t), 0.5);
    EXPECT_NEAR(SvtC(fluid, v, t), SptC(fluid, p, t), 0.002);
    const double cv = fluid <= kLastHelmholtzFluid ? UvtC(fluid, v, t + 0.5) - UvtC(fluid, v, t - 0.5) : 0.0;
    EXPECT_NEAR(CvvtC(fluid, v, t), cv, kShare * cv);
  }
}

TEST(FluidSweep, AWetVolumeGivesBackItsVapourFraction) {
  // The equation's own saturated volumes lie a little inside those of the saturated sides: a wet state of fluids 6 to
  // 12 read 0.001 to 0.016 off its vapour fraction. (Water has a search of its own.)
  for (int fluid = 1; fluid < kFluidCount; ++fluid) {
    for (const double Tr : {0.6, 0.9, 0.98}) {
      const double t = Tr * TCritC(fluid) - 273.15;
      for (const double x : {0.05, 0.5, 0.95}) {
        EXPECT_NEAR(XvtC(fluid, VtxC(fluid, t, x), t), x, 1e-6) << "fluid " << fluid << " at " << t << " C";
      }
    }
  }
}

TEST(FluidSweep, AColdLiquidIsFoundFromItsVolumeAndEnergy) {
  const struct {
    int fluid;
    double p, t;
  } kStates[] = {{0, 100.0, 15.0}, {1, 50.0, -68.0}, {3, 20.0, -75.0}, {4, 20.0, -50.0}, {5, 18.0, 0.0}};
  for (const auto& [fluid, p, t] : kStates) {
    const double v = VptC(fluid, p, t), u = UptC(fluid, p, t);
    EXPECT_NEAR(TvuC(fluid, v, u), t, 0.01) << fluid;
    EXPECT_EQ(XvuC(fluid, v, u), 0.0) << fluid;
    EXPECT_EQ(TvuC(fluid, v, u + 2000.0), kFailed) << fluid;
  }
}

// The (v, u) functions are the inverses of the (p, t) and (t, x) ones: a liquid's pressure rises by 10 to 20 bar/K
// along its isochore, so its temperature must come back to far better than the energy's 0.1 kJ/kg would put it.
TEST(FluidSweep, TheVolumeAndEnergyOfAStateGiveItBack) {
  for (int fluid = 1; fluid < kFluidCount; ++fluid) {
    const double pc = pCritC(fluid), tc = TCritC(fluid) - 273.15;
    const struct {
      double p, t;
    } kStates[] = {{0.3 * pc, tSatC(fluid, 0.3 * pc) - 20.0},
                   {0.8 * pc, tSatC(fluid, 0.8 * pc) - 5.0},
                   {0.3 * pc, tSatC(fluid, 0.3 * pc) + 30.0},
                   {1.5 * pc, tc + 50.0}};
    for (const auto& [p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
      const double v = VptC(fluid, p, t), u = UptC(fluid, p, t);
      EXPECT_NEAR(TvuC(fluid, v, u), t, 1e-3);
      EXPECT_NEAR(pvuC(fluid, v, u), p, 1e-5 * p);
      EXPECT_NEAR(UvtC(fluid, v, t), u, 0.01);
    }
    for (const double Tr : {0.6, 0.9}) {
      const double t = Tr * TCritC(fluid) - 273.15, p = pSatC(fluid, t);
      for (const double x : {0.01, 0.5}) {
        SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << t << " C, x " << x);
        const double v = VtxC(fluid, t, x), u = HtxC(fluid, t, x) - 100.0 * p * v;
        EXPECT_NEAR(UvtC(fluid, v, t), u, 0.01);
        EXPECT_NEAR(TvuC(fluid, v, u), t, 1e-3);
        EXPECT_NEAR(XvuC(fluid, v, u), x, 1e-5);
      }
    }
  }
  // A refrigerant's liquid in a vessel, and CO2's liquid and gas.
  EXPECT_NEAR(pvuC(3, VptC(3, 10.0, 20.0), UptC(3, 10.0, 20.0)), 10.0, 1e-4);
  EXPECT_NEAR(pvuC(6, VptC(6, 200.0, 25.0), UptC(6, 200.0, 25.0)), 200.0, 2e-3);
  EXPECT_NEAR(UvtC(6, VptC(6, 50.0, 100.0), 100.0), UptC(6, 50.0, 100.0), 1e-3);
}

// Far below Tc the energy of the liquids of ethane, ethylene and propylene falls along an isochore as they warm, and
// then rises: a cold liquid's (v, u) belongs to a warmer temperature too, and neither is sound. Cold liquids whose
// energy rises all along their isochores, up to where that fall ends and beyond, are found.
TEST(FluidSweep, AColdLiquidWhoseEnergyComesBackWarmerIsRefused) {
  struct State {
    int fluid;
    double p, t;
  };
  for (const auto& [fluid, p, t] :
       {State{7, 50.0, -175.0}, State{9, 50.0, -177.0}, State{9, 0.5, -165.5}, State{10, 50.0, -166.0}}) {
    SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
    const double v = VptC(fluid, p, t), u = UptC(fluid, p, t);
    ASSERT_LT(UvtC(fluid, v, t + 0.5), u);
    bool heldWarmer = false;  // the energy comes back past u, within the range
    for (double warmer = t + 1.0; warmer < t + 16.0; warmer += 1.0) heldWarmer |= UvtC(fluid, v, warmer) > u;
    ASSERT_TRUE(heldWarmer);
    EXPECT_EQ(TvuC(fluid, v, u), kFailed);
    EXPECT_EQ(pvuC(fluid, v, u), kFailed);
    EXPECT_EQ(XvuC(fluid, v, u), kFailed);
  }
  for (const auto& [fluid, p, t] : {State{6, 50.0, -50.0}, State{7, 50.0, -150.0}, State{8, 50.0, -170.0},
                                    State{9, 50.0, -140.0}, State{10, 10.0, -140.0}, State{12, 2.0, -50.0}}) {
    SCOPED_TRACE(testing::Message() << "fluid " << fluid << " at " << p << " bar, " << t << " C");
    const double v = VptC(fluid, p, t), u = UptC(fluid, p, t);
    EXPECT_NEAR(TvuC(fluid, v, u), t, 1e-3);
    EXPECT_NEAR(pvuC(fluid, v, u), p, 1e-5 * p);
  }
}

// Far below their triple points, where the energy is so steep along an isochore that the vapour fraction comes from a
// line between two temperatures.
TEST(FluidSweep, TheVapourFractionOfAColdLiquidIsNoLessThanZero) {
  const struct {
    int fluid;
    double p, t;
  } kStates[] = {{6, 200.0, -218.0}, {8, 200.0, -194.0}, {10, 200.0, -224.0}};
  // Propylene's volume there settles no pressure at its own temperature, and pvtC refuses it.
  for (const auto& [fluid, p, t] : kStates) {
    const double x = XvuC(fluid, VptC(fluid, p, t), UptC(fluid, p, t));
    EXPECT_TRUE(x == 0.0 || (x == kFailed && pvtC(fluid, VptC(fluid, p, t), t) == kFailed)) << fluid << ": " << x;
  }
}

TEST(FluidSweep, ALiquidIsFoundFromItsEnthalpyAndEntropy) {
  const struct {
    int fluid;
    double p, t;
  } kStates[] = {{4, 175.0, 20.0}, {5, 100.0, 98.0}, {11, 10.0, 55.55}, {12, 10.0, 55.5}};
  for (const auto& [fluid, p, t] : kStates) {
    const double h = HptC(fluid, p, t), s = SptC(fluid, p, t);
    EXPECT_NEAR(PhsC(fluid, h, s), p, 0.01 * p) << fluid;
    EXPECT_EQ(PhsC(fluid, h, s - 2.0), kFailed) << fluid;
  }
}

TEST(FluidSweep, TheWetIsentropicExponentIsSmoothUpToTheSaturationLine) {
  for (const int fluid : {1, 3, 6, 8}) {
    const double p = 0.97 * pCritC(fluid);
    EXPECT_NEAR(KappapxC(fluid, p, 0.0) / KappapxC(fluid, p, 0.01), 1.0, 0.02) << fluid;
    EXPECT_NEAR(KappapxC(fluid, p, 1.0) / KappapxC(fluid, p, 0.99), 1.0, 0.02) << fluid;
  }
}

TEST(FluidSweep, IdealStagesKeepTheEntropyNearTheCriticalPoint) {
  const struct {
    int fluid;
    double p1, t1, p2;
  } kCases[] = {{6, 100.0, 40.0, 80.0}, {6, 78.0, 35.0, 200.0}, {1, 148.0, 148.0, 118.0}};
  for (const auto& [fluid, p1, t1, p2] : kCases) {
    const double h1 = HptC(fluid, p1, t1);
    const double dh = HptC(fluid, p2, TpsC(fluid, p2, SptC(fluid, p1, t1))) - h1;
    EXPECT_NEAR((HExpanSmallC(fluid, p1, h1, p2, 1.0) - h1) / dh, 1.0, 0.01) << fluid << " from " << p1 << " bar";
  }
  // On the way to 35 bar a stage ends at 73 bar, within a jump of the equation; to 33 and to 37 bar none does.
  const auto outlet = [](double p2) { return HExpanSmallC(6, 100.0, HptC(6, 100.0, 40.0), p2, 1.0); };
  EXPECT_NEAR(outlet(35.0), (outlet(33.0) + outlet(37.0)) / 2.0, 1.5);
}

TEST(FluidSweep, AFitBeyondItsRangeFailsRatherThanTurnNegative) {
  EXPECT_EQ(KappaptC(7, 10.0, -175.0), kFailed);
  EXPECT_EQ(VisctSatgC(2, -112.0), kFailed);
}

}  // namespace
}  // namespace kalvor
