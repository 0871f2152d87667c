#include <gtest/gtest.h>

#include "steam/engine/conventions.h"
#include "steam/steam.h"
#include "tests/support/errors.h"

namespace kalvor::steam {
namespace {

TEST(SteamSaturation, PhasesAreInEquilibrium) {
  for (const double p : {0.01, 1.0, 100.0, 166.0, 200.0, 220.0}) {
    SCOPED_TRACE(p);
    // IF97 promises 0.2 kJ/kg between regions 1 and 2; in region 3 only the tolerance of the volumes is left.
    EXPECT_NEAR(GpSatg(p), GpSatl(p), p > 170.0 ? 1e-6 : 0.05);
    const auto [vapour, t] = HpSatg(p);
    const double dpdT = (pSat(t + 0.001) - pSat(t - 0.001)) / 0.002;
    const double clapeyron = Kelvin(t) * (Vpx(p, 1.0) - Vpx(p, 0.0)) * dpdT * 100.0;
    EXPECT_NEAR((vapour - HpSatl(p)) / clapeyron, 1.0, 2e-3);
    EXPECT_NEAR(HtSatl(t), HpSatl(p), 1e-4);
    EXPECT_NEAR(StSatg(t).p, p, 1e-9 * p);
  }
}

TEST(SteamSaturation, WetSteamFollowsTheLeverRule) {
  for (const double p : {10.0, 200.0}) {
    const double h = 0.7 * HpSatl(p) + 0.3 * HpSatg(p);
    EXPECT_NEAR(Hpx(p, 0.3), h, 1e-9);
    EXPECT_NEAR(Htx(tSat(p), 0.3), h, 1e-4);
    EXPECT_NEAR(Hmptx(p, -9999.0, 0.3), h, 1e-9) << "the temperature is not used";
    EXPECT_EQ(Hpx(p, 1.5), HpSatg(p).value);
    EXPECT_EQ(Cpmptx(p, 0.0, 0.3), 1e19);
  }
}

TEST(SteamSaturation, TheLiquidAtItsSaturationTemperatureLiesOnItsLine) {
  // Hotter than 350 C the liquid past its line is refused, and its saturation temperature may give back a saturation
  // pressure a rounding above p, which happens on about two isobars in three.
  for (double p = 165.3; p <= 220.6; p += 0.1) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const double t = tSat(p);
    EXPECT_NEAR(Hmptx(p, t, 0.0), Hmptx(p, t - 1e-10, 0.0), 1e-5);
    EXPECT_NEAR(Smptx(p, t, 0.0), Smptx(p, t - 1e-10, 0.0), 1e-8);
  }
}

TEST(SteamSaturation, WetSteamExpandsWithZeunersExponent) {
  const double kappa = Kappamptx(5.0, 0.0, 0.9);
  EXPECT_NEAR(kappa, 1.035 + 0.1 * 0.9, 0.01);
  EXPECT_NEAR(Wmptx(5.0, 0.0, 0.9), std::sqrt(kappa * 5e5 * Vpx(5.0, 0.9)), 1e-9);
  // The lower end of the difference lies below the triple point.
  EXPECT_RAISES(Kappamptx(0.006117, 0.0, 0.5), "out of bounds");
  EXPECT_RAISES(Wmptx(0.006117, 0.0, 0.5), "out of bounds");
}

TEST(SteamSaturation, FugacityFollowsTheGibbsEnergy) {  // d ln f = dg / (R T) along an isotherm
  EXPECT_EQ(FugCoefSteam(0.005), 1.0);
  for (const double p : {1.0, 100.0, 200.0}) {
    const double t = tSat(p);
    const double fugacity = 0.01 * std::exp((GpSatg(p) - Gpt(0.01, t)) / (kGasConstant * Kelvin(t)));
    EXPECT_NEAR(FugCoefSteam(p), fugacity / p, 3e-4) << p;
  }
}

TEST(SteamSaturation, IceSublimesAndMelts) {
  EXPECT_NEAR(pSat(-20.0), 0.0010326, 0.01 * 0.0010326);  // IAPWS (1993)
  // Down to the coldest ice of the published equation, 50 K; below its vapour pressure there no temperature has it.
  for (const double t : {-223.15, -200.0, -100.0, -89.9, -80.0, -20.0, -0.5}) EXPECT_NEAR(tSat(pSat(t)), t, 2e-3);
  EXPECT_RAISES(tSat(0.99 * pSat(kIceLineEnd)), "Pressure out of bounds");
  for (const double p : {0.0, -5.0}) EXPECT_RAISES(tSat(p), "Pressure out of bounds");
  EXPECT_NEAR(tMelt(101.0), -0.76, 1e-12);
  for (const double p : {-0.1, 700.0, 1200.0}) EXPECT_RAISES(tMelt(p), "Pressure out of bounds");
}

TEST(SteamSaturation, TheVapourPressureRisesThroughTheTriplePoint) {
  double below = 0.0;
  for (const double t : {-0.5, -0.01, 0.0, 0.0099, 0.01, 0.0101, 0.0105, 0.02}) {
    EXPECT_GT(pSat(t), below) << t;
    below = pSat(t);
  }
  const WithPressure liquid = HtSatl(kTripleTemperature);
  EXPECT_NEAR(liquid.p, kTriplePressure, 1e-9);
  EXPECT_NEAR(tSat(liquid.p), kTripleTemperature, 1e-4);
  // The liquid at the triple point has no energy and no entropy, so its enthalpy is p v.
  EXPECT_NEAR(liquid.value, kTriplePressure * 100.0 * VtSatl(kTripleTemperature), 1e-4);
  EXPECT_NEAR(StSatl(kTripleTemperature), 0.0, 1e-6);
  EXPECT_RAISES(HtSatl(0.0), "Temperature out of bounds") << "colder, no liquid is saturated";
  EXPECT_NEAR(pSat(230.0 - 273.15), 8.94735e-5, 1e-10);  // IAPWS (2011), the check value of the ice's vapour pressure
}

TEST(SteamSaturation, WetSteamBeginsAtTheTriplePoint) {
  for (const double x : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(x);
    // The saturated states by temperature are those of its pressure, whose saturation temperature is a trace off.
    const auto expectLever = [x](double wet, double liquid, double vapour) {
      EXPECT_NEAR(wet, (1.0 - x) * liquid + x * vapour, 1e-8 * std::abs(vapour));
    };
    expectLever(Htx(kTripleTemperature, x), HtSatl(kTripleTemperature), HtSatg(kTripleTemperature));
    expectLever(Stx(kTripleTemperature, x), StSatl(kTripleTemperature), StSatg(kTripleTemperature));
    expectLever(Vtx(kTripleTemperature, x), VtSatl(kTripleTemperature), VtSatg(kTripleTemperature));
    expectLever(Ztx(kTripleTemperature, x), ZtSatl(kTripleTemperature), ZtSatg(kTripleTemperature));
    EXPECT_NEAR(Htx(kTripleTemperature, x).p, kTriplePressure, 1e-12);
    EXPECT_EQ(Cptx(kTripleTemperature, x), Cppx(kTriplePressure, x));
    EXPECT_RAISES(Htx(0.0099, x), "Temperature out of bounds");
  }
}

TEST(SteamSaturation, TransportPropertiesJoinThoseOfThePhases) {
  for (const double p : {1.0, 100.0, 200.0}) {
    SCOPED_TRACE(p);
    const double t = tSat(p);
    EXPECT_NEAR(ViscpSatl(p) / Viscptl(p, t - 0.001), 1.0, 1e-3);
    EXPECT_NEAR(VisctSatg(t) / Viscptg(p, t + 0.001), 1.0, 1e-3);
    EXPECT_NEAR(LambdatSatl(t) / Lambdaptl(p, t - 0.001), 1.0, 1e-3);
    EXPECT_NEAR(LambdapSatg(p) / Lambdaptg(p, t + 0.001), 1.0, 1e-3);
  }
  EXPECT_NEAR(LambdatSatg(0.01), 0.01707, 1e-5);  // Sengers and Watson (1986)
  EXPECT_RAISES(VisctSatl(-5.0), "Temperature out of bounds");
  EXPECT_NEAR(Sigmat(kCriticalTemperature), 0.0, 1e-15);
  EXPECT_NEAR(StaticDielectricConstant(1.01325, 26.85), 77.74735, 1e-3);  // IAPWS (1997)
}

}  // namespace
}  // namespace kalvor::steam
