// Where one root, band or fit of a working fluid hands over to the next, its properties run on, and the derivatives it
// gives keep to the slopes of its own enthalpy, entropy and volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "kalvor/kalvor.h"

namespace kalvor {
namespace {

constexpr double kFailed = -9999.0;
constexpr int kFirstCompoundFluid = 6, kLastFluid = 12;

/// A state of a working fluid: p in bar, t in C.
struct FluidState {
  int fluid;
  double p, t;
};

/// The speed of sound of the gas, m/s, from the slopes of its own h(p, t) and v(p, t): w^2 = -v^2 (cp / cv) (dp/dv)_T.
double GasSpeedOfSoundFromSlopes(int fluid, double p, double t) {
  constexpr double dt = 0.003, dp = 1.0e-4;  // K; relative
  const double cp = (HptgC(fluid, p, t + dt) - HptgC(fluid, p, t - dt)) / (2.0 * dt) * 1000.0;
  const double dvdT = (VptgC(fluid, p, t + dt) - VptgC(fluid, p, t - dt)) / (2.0 * dt);
  const double dvdp = (VptgC(fluid, (1.0 + dp) * p, t) - VptgC(fluid, (1.0 - dp) * p, t)) / (2.0e5 * dp * p);
  const double v = VptgC(fluid, p, t);
  const double cv = cp + (t + 273.15) * dvdT * dvdT / dvdp;
  return std::sqrt(-v * v * cp / (cv * dvdp));
}

/// The speed of sound, m/s, along the isentrope of the entropy s(p, t) and volume v(p, t): w^2 = -v^2 (dp/dv)_s, with
/// (dv/dp)_s = (dv/dp)_T - (dv/dT)_p (ds/dp)_T / (ds/dT)_p.
template <class Entropy, class Volume>
double SpeedOfSoundAlongIsentrope(Entropy s, Volume v, double p, double t) {
  constexpr double dt = 0.003, dp = 1.0e-4;  // K; relative
  const double dsdT = (s(p, t + dt) - s(p, t - dt)) / (2.0 * dt);
  const double dsdp = (s((1.0 + dp) * p, t) - s((1.0 - dp) * p, t)) / (2.0 * dp * p);
  const double dvdT = (v(p, t + dt) - v(p, t - dt)) / (2.0 * dt);
  const double dvdp = (v((1.0 + dp) * p, t) - v((1.0 - dp) * p, t)) / (2.0 * dp * p);
  return std::sqrt(-1.0e5 * v(p, t) * v(p, t) / (dvdp - dvdT * dsdp / dsdT));
}

/// The same for the gas's own s and v.
double GasSpeedOfSoundAlongIsentrope(int fluid, double p, double t) {
  return SpeedOfSoundAlongIsentrope([&](double pAt, double tAt) { return SptgC(fluid, pAt, tAt); },
                                    [&](double pAt, double tAt) { return VptgC(fluid, pAt, tAt); }, p, t);
}

TEST(FluidSeams, TheSpeedOfSoundOfAGasJustAboveItsDewPointKeepsToItsOwnSlopes) {
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    for (const double share : {0.05, 0.3, 0.6}) {
      const double p = share * pCritC(fluid);
      const double tDew = tSatC(fluid, p);
      for (const double above : {0.001, 0.01, 0.2, 1.0}) {
        const double t = tDew + above;
        EXPECT_NEAR(WptC(fluid, p, t) / GasSpeedOfSoundFromSlopes(fluid, p, t), 1.0, 0.02)
            << fluid << " at " << p << " bar, " << above << " K above the dew point";
      }
      EXPECT_NEAR(WpSatgC(fluid, p) / GasSpeedOfSoundFromSlopes(fluid, 0.9999 * p, tDew), 1.0, 0.02)
          << fluid << " saturated at " << p << " bar";
    }
  }
}

TEST(FluidSeams, WhereTheShiftOfItsRootFadesTheGasKeepsToItsIsentrope) {
  // From 0.99 Tc to Tc below pc, and just above Tc, where an expansion would cool the gas into that band. The fading
  // of the shift swells the gas's volume as it cools, which its enthalpy does not follow, so the speed of sound is
  // that of the isentrope of its entropy and volume, as where the shift grows in; cp is the slope of h.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double Tc = TCritC(fluid);
    for (const double pr : {0.5, 0.8, 0.95}) {
      const double p = pr * pCritC(fluid);
      for (const double Tr : {0.9905, 0.995, 0.9995, 1.0001}) {
        const double t = Tr * Tc - 273.15;
        if (!(t > tSatC(fluid, p) + 0.01)) continue;
        EXPECT_NEAR(WptgC(fluid, p, t) / GasSpeedOfSoundAlongIsentrope(fluid, p, t), 1.0, 0.02)
            << fluid << " at " << p << " bar, " << t << " C";
        const double cp = (HptgC(fluid, p, t + 0.003) - HptgC(fluid, p, t - 0.003)) / 0.006;
        EXPECT_NEAR(CpptgC(fluid, p, t) / cp, 1.0, 0.02) << fluid << " at " << p << " bar, " << t << " C";
      }
      // The heat capacity and the speed of sound run on where the fading begins.
      const double edge = 0.99 * Tc - 273.15;
      if (edge > tSatC(fluid, p) + 0.1) {
        EXPECT_NEAR(CpptgC(fluid, p, edge - 0.002) / CpptgC(fluid, p, edge + 0.002), 1.0, 0.01) << fluid << ", " << p;
        EXPECT_NEAR(WptgC(fluid, p, edge - 0.002) / WptgC(fluid, p, edge + 0.002), 1.0, 0.005) << fluid << ", " << p;
      }
    }
  }
}

TEST(FluidSeams, WhereTheShiftOfItsRootGrowsTheGasKeepsToItsIsentrope) {
  // From 0.96 to 0.98 Tc the growth of the shift swells the gas's volume as it warms, which its enthalpy does not
  // follow; the speed of sound is that of the isentrope of its entropy and volume, up to the dew line.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double Tc = TCritC(fluid);
    for (const double pr : {0.3, 0.6, 0.8}) {
      const double p = pr * pCritC(fluid);
      for (const double Tr : {0.9602, 0.965, 0.97, 0.975, 0.9798}) {
        const double t = Tr * Tc - 273.15;
        if (!(t > tSatC(fluid, p) + 0.01)) continue;
        EXPECT_NEAR(WptC(fluid, p, t) / GasSpeedOfSoundAlongIsentrope(fluid, p, t), 1.0, 0.02)
            << fluid << " at " << p << " bar, " << t << " C";
      }
      // It runs on where the growth begins.
      const double edge = 0.96 * Tc - 273.15;
      if (edge > tSatC(fluid, p) + 0.1) {
        EXPECT_NEAR(WptC(fluid, p, edge - 0.002) / WptC(fluid, p, edge + 0.002), 1.0, 0.001) << fluid << ", " << p;
      }
    }
    for (const double Tr : {0.965, 0.97, 0.975}) {
      const double t = Tr * Tc - 273.15, p = pSatC(fluid, t);
      EXPECT_NEAR(WtSatgC(fluid, t) / GasSpeedOfSoundAlongIsentrope(fluid, 0.9999 * p, t), 1.0, 0.02)
          << fluid << " saturated at " << t << " C";
    }
  }
}

TEST(FluidSeams, JustAboveHalfTheCriticalPressureTheGasKeepsToItsIsentrope) {
  // From half pc, 0.95 to 1 Tc, the gas's root is found by a scan that shifts it a little further than the secant
  // below; an expansion by a two-hundredth from just above would end across that step.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double pc = pCritC(fluid), Tc = TCritC(fluid);
    for (const double pr : {0.5007, 0.501, 0.5028}) {
      for (const double Tr : {0.979, 0.985, 0.9895}) {
        const double p = pr * pc, t = Tr * Tc - 273.15;
        EXPECT_NEAR(WptC(fluid, p, t) / GasSpeedOfSoundAlongIsentrope(fluid, p, t), 1.0, 0.02)
            << fluid << " at " << p << " bar, " << t << " C";
      }
    }
    // Nor does the Joule-Thomson coefficient's difference reach across from a few millionths above it, where the gas
    // is read 0.1 % into its side.
    const double step = 0.5 * pc / 0.999, t = 0.985 * Tc - 273.15;
    EXPECT_NEAR(JTCoefptC(fluid, 1.000005 * step, t) / JTCoefptC(fluid, 1.00003 * step, t), 1.0, 1.0e-3) << fluid;
  }
  // So a CO2 compressor from there has the efficiency of its neighbours' inlets.
  const auto isentropic = [](double p) { return PolToIsC(6, 0.8, p, HptC(6, p, 26.0), 74.0); };
  EXPECT_NEAR(isentropic(37.0), (isentropic(36.9) + isentropic(37.15)) / 2.0, 1.0e-3);
}

TEST(FluidSeams, AboveTcTheExponentOfTheGasRunsOnAcrossThePressuresWhereItsSecantTurns) {
  // An expansion by a two-hundredth from just above pc would cross pc, and is taken as a compression.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double pc = pCritC(fluid);
    for (const double Tr : {1.02, 1.3}) {
      const double t = Tr * TCritC(fluid) - 273.15;
      for (const double edge : {pc, pc / 0.995}) {
        EXPECT_NEAR(KappaptC(fluid, 0.9999 * edge, t) / KappaptC(fluid, 1.0001 * edge, t), 1.0, 0.003)
            << fluid << " at " << edge << " bar, " << t << " C";
      }
    }
  }
  // So a propane compressor's inlet at 1.3 Tc has an exponent above 1 on either side of pc.
  const double t = 1.3 * TCritC(8) - 273.15;
  for (const double p : {42.45, 42.55}) EXPECT_GT(PolToIsC(8, 0.8, p, HptC(8, p, t), 1.5 * p), 0.0) << p;
}

TEST(FluidSeams, ASaturatedVapourIsAnInletOfAPolytropicCompressor) {
  const double p1 = 36.88, h1 = HpSatgC(6, p1);
  EXPECT_GT(KappapSatgC(6, p1), 1.2);
  const double etaIs = PolToIsC(6, 0.8, p1, h1, 2.0 * p1);
  EXPECT_GT(etaIs, 0.7);
  EXPECT_LT(etaIs, 0.8);
}

TEST(FluidSeams, AboveTheCriticalPressureTheLiquidRunsOnIntoTheGasAtTc) {
  constexpr double dt = 0.0005;  // K, either side of Tc
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15;
    for (const double pr : {1.005, 1.02, 1.05, 2.0, 10.0}) {
      const double p = pr * pCritC(fluid);
      EXPECT_NEAR(HptC(fluid, p, tc + dt), HptC(fluid, p, tc - dt), 0.1) << fluid << " at " << pr << " pc";
      EXPECT_NEAR(VptC(fluid, p, tc + dt) / VptC(fluid, p, tc - dt), 1.0, 1.0e-3) << fluid << " at " << pr << " pc";
      if (pr < 2.0) continue;  // nearer pc the speed of sound falls steeply towards Tc
      EXPECT_NEAR(WptC(fluid, p, tc + 0.01) / WptC(fluid, p, tc - 0.01), 1.0, 0.01) << fluid << " at " << pr << " pc";
    }
  }
}

TEST(FluidSeams, AboveTheCriticalPressureTheEnthalpyRisesThroughTc) {
  // From 1.05 to 1.1 pc the gas's isotherm is so flat next to Tc that its search must be carried to the root for h to
  // meet the liquid's there.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15;
    for (const double pr : {1.055, 1.07, 1.09}) {
      const double p = pr * pCritC(fluid), colder = HptC(fluid, p, tc - 1.0e-7), warmer = HptC(fluid, p, tc + 1.0e-7);
      EXPECT_GT(warmer, colder) << fluid << " at " << pr << " pc";
      EXPECT_LT(warmer - colder, 1.0e-5) << fluid << " at " << pr << " pc";
    }
  }
}

TEST(FluidSeams, AboveTheCriticalPressureAStateWithinRoundingOfTcHasItsProperties) {
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, p = 2.0 * pCritC(fluid), h = HptC(fluid, p, tc);
    double colder = tc, warmer = tc;
    for (int ulp = 1; ulp <= 8; ++ulp) {
      colder = std::nextafter(colder, -300.0);
      warmer = std::nextafter(warmer, 2000.0);
      EXPECT_NEAR(HptC(fluid, p, colder), h, 1.0e-6) << fluid << " at " << ulp << " ulp below Tc";
      EXPECT_NEAR(HptC(fluid, p, warmer), h, 1.0e-6) << fluid << " at " << ulp << " ulp above Tc";
    }
  }
  // The heat capacity's difference from 5 mK below Tc ends there.
  const double cp = CpptC(6, 147.52, 30.995);
  EXPECT_NEAR(cp, (HptC(6, 147.52, 31.0) - HptC(6, 147.52, 30.99)) / 0.01, 0.01 * cp);
}

TEST(FluidSeams, NextToTcAndToTheDewLineTheSpeedOfSoundKeepsToTheIsentropeOfTheFluidsOwnEntropyAndVolume) {
  // Above pc within a hundredth of Tc, and in the gas next to its dew line between the growth and the fading of the
  // shift of its root, h does not follow v as (dh/dp)_T = v - T (dv/dT)_p would have it, and the cv that these two give
  // is no measure: it fell to nothing from 1.02 to 1.05 pc (thousands of m/s, then -9999) and lay a fifth low above.
  const FluidState kStates[] = {{6, 75.9728, 30.56}, {6, 75.97, 32.3},    {6, 78.1856, 32.01},
                                {6, 68.6, 27.7026},  {9, 46.6367, 5.545}, {8, 45.0, 97.5}};
  for (const auto& [fluid, p, t] : kStates) {
    const double w = SpeedOfSoundAlongIsentrope([&](double pAt, double tAt) { return SptC(fluid, pAt, tAt); },
                                                [&](double pAt, double tAt) { return VptC(fluid, pAt, tAt); }, p, t);
    EXPECT_NEAR(WptC(fluid, p, t) / w, 1.0, 0.02) << fluid << " at " << p << " bar, " << t << " C";
  }
}

TEST(FluidSeams, WhereTheHeatCapacityIsSteepTheJouleThomsonCoefficientKeepsToTheSlopesOfTheEnthalpy) {
  // Next to the critical point cp changes by up to a fifth over the tenth of a kelvin of a side's own heat capacity:
  // on Tc above pc, where the liquid's step runs colder and the gas's warmer, and next to the dew line near pc.
  const FluidState kStates[] = {{6, 78.9232, 30.9999999}, {6, 78.9232, 31.0000001}, {6, 75.9728, 30.56},
                                {6, 76.7104, 32.04},      {6, 68.6, 27.7026},       {8, 44.0, 97.0}};
  constexpr double dt = 0.003, dp = 1.0e-4;  // K; relative
  for (const auto& [fluid, p, t] : kStates) {
    const double cp = (HptC(fluid, p, t + dt) - HptC(fluid, p, t - dt)) / (2.0 * dt);
    const double dhdp = (HptC(fluid, (1.0 + dp) * p, t) - HptC(fluid, (1.0 - dp) * p, t)) / (2.0 * dp * p);
    EXPECT_NEAR(JTCoefptC(fluid, p, t) / (-dhdp / cp), 1.0, 0.02) << fluid << " at " << p << " bar, " << t << " C";
  }
}

/// The slopes of the stable phase's own h, s and v at (p, t), per kg and Pa, over 0.1 mK and a millionth of p.
/// The volume of the stable phase, also where `VptC` refuses a liquid's volume that the isotherm has at another
/// pressure too: its slopes there are still the fluid's.
double StableVolume(int fluid, double p, double t) {
  return XptC(fluid, p, t) < 0.5 ? VptlC(fluid, p, t) : VptgC(fluid, p, t);
}

struct OwnSlopes {
  double v, cp, dhdp, dvdT, dvdp, dsdT, dsdp;

  OwnSlopes(int fluid, double p, double t) : v(StableVolume(fluid, p, t)) {
    constexpr double dt = 1.0e-4, dp = 1.0e-6;  // K; relative
    const auto alongT = [&](auto f) { return (f(fluid, p, t + dt) - f(fluid, p, t - dt)) / (2.0 * dt); };
    const auto alongP = [&](auto f) {
      return (f(fluid, (1.0 + dp) * p, t) - f(fluid, (1.0 - dp) * p, t)) / (2.0e5 * dp * p);
    };
    cp = 1000.0 * alongT(HptC);
    dhdp = 1000.0 * alongP(HptC);
    dvdT = alongT(StableVolume);
    dvdp = alongP(StableVolume);
    dsdT = alongT(SptC);
    dsdp = alongP(SptC);
  }
  /// The speed of sound along the isentrope of s and v, or of h and v through dh = v dp.
  double SpeedOfSound(bool ofEntropy) const {
    const double along = ofEntropy ? dvdp - dvdT * dsdp / dsdT : dvdp + dvdT * (v - dhdp) / cp;
    return v * std::sqrt(-1.0 / along);
  }
};

TEST(FluidSeams, NextToTheCriticalPointTheDerivativesKeepToTheSlopesOfTheFluidsOwnFunctionsOrAreRefused) {
  // Within a hundredth of Tc from 0.98 to 1.025 pc cp changes by up to a fifth over a hundredth of a kelvin and h by a
  // kJ/kg over a millikelvin just above pc: the fluid's own differences missed the slopes of its h, s and v by up to
  // half in cp and the Joule-Thomson coefficient, and by up to twice in the speed of sound. The speed of sound is that
  // of the isentrope of s and v above pc within 1 % of Tc and in the gas below pc, and the liquid's below pc that over
  // its compression by a tenth, which is not held against slopes.
  // The Joule-Thomson coefficient passes through nothing there, and is held to 2 % of 0.02 K/bar at the least.
  const auto keepsOrIsRefused = [](double value, double slopes, const char* what, const FluidState& state,
                                   double least = 0.0) {
    if (value != kFailed) {
      EXPECT_NEAR(value, slopes, 0.02 * std::max(std::abs(slopes), least))
          << what << " of " << state.fluid << " at " << state.p << " bar, " << state.t;
    }
  };
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, pc = pCritC(fluid);
    for (const double pr : {0.995, 0.999, 1.001, 1.0025, 1.005, 1.01, 1.015}) {
      const double p = pr * pc, tDew = pr < 1.0 ? tSatC(fluid, p) : -1000.0;
      for (const double t : {tc - 2.5, tc - 0.3, tc - 0.02, tDew + 0.01, tc + 0.0005, tc + 0.02, tc + 0.1, tc + 0.6}) {
        if (!(t > tc - 3.0) || std::abs(t - tDew) < 1.0e-3) continue;
        const OwnSlopes slopes(fluid, p, t);
        keepsOrIsRefused(CpptC(fluid, p, t), slopes.cp / 1000.0, "cp", {fluid, p, t});
        keepsOrIsRefused(JTCoefptC(fluid, p, t), -1.0e5 * slopes.dhdp / slopes.cp, "JT", {fluid, p, t}, 0.02);
        const bool gas = t > tDew;
        if (!gas && pr < 1.0) continue;
        const bool ofEntropy = pr > 1.0 ? std::abs(t - tc) < 0.01 * TCritC(fluid) : t < tc;
        const double w = slopes.SpeedOfSound(ofEntropy);
        keepsOrIsRefused(WptC(fluid, p, t), w, "w", {fluid, p, t});
        keepsOrIsRefused(KappaptC(fluid, p, t), w * w / (1.0e5 * p * slopes.v), "exponent", {fluid, p, t});
      }
    }
  }
  // Just below 1.05 pc, where the edge of the shift of the liquid's root runs, read a little into the liquid,
  // from 1.049 pc half a percent below Tc up to 1.05 pc at Tc, the fluid's differences passed it: w came out at a tenth
  // or less of the slopes' along a run a few tens of millikelvin wide, and the Joule-Thomson coefficient up to 600
  // times theirs.
  const struct {
    int fluid;
    double pr, belowTc;
  } kAtTheEdge[] = {{6, 1.049, 1.309}, {8, 1.049, 1.6}, {12, 1.049, 2.6}};
  for (const auto& [fluid, pr, belowTc] : kAtTheEdge) {
    const double p = pr * pCritC(fluid), t = TCritC(fluid) - 273.15 - belowTc;
    const OwnSlopes slopes(fluid, p, t);
    const double w = slopes.SpeedOfSound(true);
    keepsOrIsRefused(CpptC(fluid, p, t), slopes.cp / 1000.0, "cp", {fluid, p, t});
    keepsOrIsRefused(JTCoefptC(fluid, p, t), -1.0e5 * slopes.dhdp / slopes.cp, "JT", {fluid, p, t}, 0.02);
    keepsOrIsRefused(WptC(fluid, p, t), w, "w", {fluid, p, t});
    keepsOrIsRefused(KappaptC(fluid, p, t), w * w / (1.0e5 * p * slopes.v), "exponent", {fluid, p, t});
  }
  // Where they keep to the slopes inside that band, they answer.
  const FluidState kSound[] = {
      {6, 75.2352, 31.266}, {6, 73.31744, 31.394}, {9, 50.796135, 9.084}, {12, 41.6962, 318.142}, {6, 77.41912, 30.9}};
  for (const auto& [fluid, p, t] : kSound) {
    EXPECT_NE(WptC(fluid, p, t), kFailed) << fluid << " at " << p << " bar, " << t;
    EXPECT_NE(CpptC(fluid, p, t), kFailed) << fluid << " at " << p << " bar, " << t;
    EXPECT_NE(JTCoefptC(fluid, p, t), kFailed) << fluid << " at " << p << " bar, " << t;
  }
}

TEST(FluidSeams, AlongTheIsentropeOfEntropyTheSpeedOfSoundAndExponentKeepToTheSlopesOfEnthalpyOrAreRefused) {
  // Above pc within 1 % of Tc, and in the gas below pc from 0.96 Tc to Tc, the speed of sound and exponent are those of
  // the isentrope of the fluid's own s and v. Where h does not follow v they part from what the slopes of h and v give
  // through dh = v dp, and were answered so: R744 at 1.0075 pc, 0.2 % below Tc, 692 m/s and 41.8 for 868 and 65.9;
  // toluene at 1.05 pc, a hundredth below Tc, where the liquid's exponent over its compression hands over to the
  // isentrope's, 4.28 for 3.83.
  const struct {
    int fluid;
    double pr, Tr;
  } kParted[] = {{6, 1.0075, 0.998}, {9, 1.0075, 0.998}, {7, 1.0075, 0.997}, {12, 1.05, 0.991}, {11, 1.05, 0.991}};
  for (const auto& [fluid, pr, Tr] : kParted) {
    const double p = pr * pCritC(fluid), t = Tr * TCritC(fluid) - 273.15;
    EXPECT_EQ(WptC(fluid, p, t), kFailed) << fluid << " at " << pr << " pc, " << Tr << " Tc";
    EXPECT_EQ(KappaptC(fluid, p, t), kFailed) << fluid << " at " << pr << " pc, " << Tr << " Tc";
  }
  // Where h follows v they answer, as they were: R744 at 55.3 bar where the shift of the gas's root grows in, 229.9 m/s
  // at 21.7 C between 201.0 at 18.8 C and 218.3 at 24.9 C, and where it fades; above pc next to Tc in the dense gas,
  // and in the liquid a kelvin below it.
  const FluidState kFollowing[] = {{6, 55.3, 21.7},  {6, 50.2, 29.5},     {6, 68.6, 27.7026},   {6, 369.0, 31.2},
                                   {6, 100.0, 30.0}, {8, 36.985, 89.342}, {12, 37.794, 311.499}};
  for (const auto& [fluid, p, t] : kFollowing) {
    const OwnSlopes slopes(fluid, p, t);
    const double w = slopes.SpeedOfSound(false);
    EXPECT_NEAR(WptC(fluid, p, t) / w, 1.0, 0.02) << fluid << " at " << p << " bar, " << t;
    EXPECT_NEAR(KappaptC(fluid, p, t) / (w * w / (1.0e5 * p * slopes.v)), 1.0, 0.02)
        << fluid << " at " << p << " bar, " << t;
  }
}

TEST(FluidSeams, JustAboveTcBelowPcTheExponentOfTheGasIsThatOfItsOwnSlopesWhereItsExpansionEndsAtTc) {
  // From 0.3 to 0.5 K above Tc below pc the gas's expansion by a two-hundredth ends just above Tc, where the shift of
  // its root begins as it cools. Over the last hundredth of a kelvin the exponent was that of a state a kelvin or two
  // warmer: for toluene and isobutane up to 4 % above the slopes of h and v.
  const struct {
    int fluid;
    double pr, aboveTc;
  } kStates[] = {{12, 0.92, 0.385}, {12, 0.95, 0.42}, {11, 0.979, 0.37}};
  for (const auto& [fluid, pr, aboveTc] : kStates) {
    const double p = pr * pCritC(fluid), t = TCritC(fluid) - 273.15 + aboveTc;
    const OwnSlopes slopes(fluid, p, t);
    const double w = slopes.SpeedOfSound(false);
    EXPECT_NEAR(KappaptC(fluid, p, t) / (w * w / (1.0e5 * p * slopes.v)), 1.0, 0.02) << fluid << " at " << pr << " pc";
    EXPECT_NEAR(WptC(fluid, p, t) / w, 1.0, 0.02) << fluid << " at " << pr << " pc";
  }
}

TEST(FluidSeams, AboveTheCriticalPressureTheSpeedOfSoundAMillikelvinAboveTcIsThatOfItsNeighbours) {
  // A millikelvin above Tc the colder end of the derivatives' difference falls on Tc itself, which is still the
  // liquid's; the difference keeps to the gas.
  const FluidState kStates[] = {{6, 81.136, 31.001}, {6, 78.1856, 31.001}, {12, 43.7502, 318.601}};
  for (const auto& [fluid, p, t] : kStates) {
    const double w = WptC(fluid, p, t + 1.0e-6);
    EXPECT_NEAR(WptC(fluid, p, t) / w, 1.0, 0.005) << fluid << " at " << p << " bar, " << t << " C";
    const double exponent = KappaptC(fluid, p, t + 1.0e-6);
    EXPECT_NEAR(KappaptC(fluid, p, t) / exponent, 1.0, 0.01) << fluid << " at " << p << " bar, " << t << " C";
  }
}

TEST(FluidSeams, AboveTheCriticalPressureTheEnthalpyAtAnEntropyIsThatOfTheStateFound) {
  const struct {
    int fluid;
    double pr, t;
  } kStates[] = {{1, 1.0077, 132.61}, {7, 1.01, 33.0}, {8, 1.01, 97.5}, {6, 1.005, 31.5}};
  for (const auto& [fluid, pr, t] : kStates) {
    const double p = pr * pCritC(fluid);
    const double s = SptC(fluid, p, t);
    EXPECT_DOUBLE_EQ(HpsC(fluid, p, s), HptC(fluid, p, TpsC(fluid, p, s))) << fluid;
    EXPECT_NEAR(HpsC(fluid, p, s), HptC(fluid, p, t), 0.01) << fluid;
    const double h = HptC(fluid, p, t);
    EXPECT_NEAR(SphC(fluid, p, h), SptC(fluid, p, TphC(fluid, p, h)), 1.0e-9) << fluid;
  }
  // Just above Tc the entropy is so steep and bent that a line across 0.01 K missed the state by up to 0.8 kJ/kg.
  for (int fluid = 1; fluid <= kLastFluid; ++fluid) {
    const double p = 1.003 * pCritC(fluid), tc = TCritC(fluid) - 273.15;
    for (const double t : {tc + 0.1, tc + 0.15, tc + 0.2}) {
      const double s = SptC(fluid, p, t);
      EXPECT_NEAR(HpsC(fluid, p, s), HptC(fluid, p, t), 0.01) << fluid << " at " << t;
      EXPECT_NEAR(TpsC(fluid, p, s), t, 1.0e-4) << fluid << " at " << t;
    }
  }
}

TEST(FluidSeams, JustBelowPcAWetStateIsRefusedWhereTheSaturatedLiquidIsReadAbovePc) {
  // From 0.9985 pc the generalised equation's saturated liquid is read above pc, where the shift of its root fades
  // towards Tc: the saturated values missed equal Gibbs energy by up to a fifth of the latent heat, and the lever rule
  // between them gave h(p, s) up to 5 kJ/kg off the fluid's just above pc. Further down the lever rule stands.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    for (const double pr : {0.99, 0.999, 0.9999, 1.0}) {
      const double p = pr * pCritC(fluid);
      const double h = (HpSatlC(fluid, p) + HpSatgC(fluid, p)) / 2.0, s = (SpSatlC(fluid, p) + SpSatgC(fluid, p)) / 2.0;
      const bool refused = pr > 0.998;
      EXPECT_EQ(HpsC(fluid, p, s) == kFailed, refused) << fluid << " at " << pr << " pc";
      EXPECT_EQ(TpsC(fluid, p, s) == kFailed, refused) << fluid << " at " << pr << " pc";
      EXPECT_EQ(TphC(fluid, p, h) == kFailed, refused) << fluid << " at " << pr << " pc";
      EXPECT_EQ(XphC(fluid, p, h) == kFailed, refused) << fluid << " at " << pr << " pc";
    }
  }
  // Ethane expanded without loss from 1.05 pc, Tc + 2 K to pc ended 5.35 kJ/kg below its isentrope; a millionth of pc
  // above pc the isentrope ends on a state of the fluid.
  SetXCorr(0.0);
  const double pc = pCritC(7), p1 = 1.05 * pc, t1 = TCritC(7) - 273.15 + 2.0, h1 = HptC(7, p1, t1);
  EXPECT_EQ(HIsExpanC(7, p1, h1, pc, 1.0), kFailed);
  EXPECT_EQ(HExpanSmallC(7, p1, h1, pc, 1.0), kFailed);
  const double h2 = HIsExpanC(7, p1, h1, (1.0 + 1.0e-6) * pc, 1.0);
  EXPECT_NEAR(TCritC(7) * (SphC(7, (1.0 + 1.0e-6) * pc, h2) - SptC(7, p1, t1)), 0.0, 0.01);
  // The refrigerants' sides are their equations' own roots, and their wet states run on into the fluid above pc.
  for (int fluid = 2; fluid <= 5; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, above = (1.0 + 1.0e-6) * pCritC(fluid);
    const double s = (SptC(fluid, above, tc - 0.01) + SptC(fluid, above, tc + 0.01)) / 2.0;
    EXPECT_NEAR(HpsC(fluid, (1.0 - 1.0e-6) * pCritC(fluid), s), HpsC(fluid, above, s), 0.01) << fluid;
  }
}

TEST(FluidSeams, JustAbovePcTheEnthalpyAtAnEntropyIsThatOfAStateWithIt) {
  // A billionth of pc above pc the liquid passes into the gas across 0.3 microkelvin at Tc; a bracket of a
  // microkelvin across it gave states whose entropy missed by up to 15 kJ/kg as T ds. Their h(p, s) runs on into the
  // fluid's a hundred-thousandth of pc above pc, or is refused where no state has the entropy.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double pc = pCritC(fluid), tc = TCritC(fluid) - 273.15, reference = (1.0 + 1.0e-5) * pc;
    const double sLiquid = SptC(fluid, reference, tc - 0.01), sGas = SptC(fluid, reference, tc + 0.01);
    for (int k = 1; k <= 9; ++k) {
      const double s = sLiquid + k * (sGas - sLiquid) / 10.0;
      for (const double above : {1.0e-9, 1.0e-8, 1.0e-7}) {
        const double p = (1.0 + above) * pc, h = HpsC(fluid, p, s);
        if (h == kFailed) continue;
        EXPECT_NEAR(h, HpsC(fluid, reference, s), 0.01) << fluid << " at " << above << " pc above pc, " << k;
        EXPECT_NEAR(TCritC(fluid) * (SptC(fluid, p, TpsC(fluid, p, s)) - s), 0.0, 0.01) << fluid << ", " << k;
      }
    }
  }
}

TEST(FluidSeams, ThePressureAtAVolumeIsThatAtWhichTheFluidHasIt) {
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, pc = pCritC(fluid);
    const struct {
      double p, t;
    } kStates[] = {{0.1 * pc, tc - 20.0}, {0.5 * pc, tc + 50.0}, {2.0 * pc, tc + 100.0}, {0.5 * pc, tc - 100.0},
                   {3.0 * pc, tc - 30.0}, {1000.0, tc - 100.0},  {1000.0, tc + 200.0}};
    for (const auto& [p, t] : kStates) {
      EXPECT_NEAR(pvtC(fluid, VptC(fluid, p, t), t) / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
    }
    // A liquid near its critical point, whose branch ends just below the saturation pressure.
    for (const auto& [pr, Tr] : {std::pair{0.92, 0.986}, {0.95, 0.988}, {0.98, 0.989}}) {
      const double p = pr * pc, t = Tr * TCritC(fluid) - 273.15;
      EXPECT_NEAR(pvtC(fluid, VptC(fluid, p, t), t) / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
    }
    // Next to the critical point the equation's own search for the pressure of a liquid runs out of steps.
    for (const double Tr : {0.98, 0.995}) {
      const double t = Tr * TCritC(fluid) - 273.15, p = 1.01 * pSatC(fluid, t), v = VptC(fluid, p, t);
      EXPECT_NEAR(pvtC(fluid, v, t) / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
      EXPECT_NEAR(UvtC(fluid, v, t), UptC(fluid, p, t), 0.1) << fluid << " at " << p << " bar, " << t;
    }
    // Squeezed to half its saturated volume, a liquid would lie tens of thousands of bar above the top of the range.
    for (const double Tr : {0.35, 0.6, 0.9}) {
      const double t = Tr * TCritC(fluid) - 273.15;
      EXPECT_EQ(pvtC(fluid, 0.5 * VtSatlC(fluid, t), t), kFailed) << fluid << " at " << t;
    }
  }
  // So cold, the liquid of the generalised equation expands as it is compressed: its volume is no wet state either.
  EXPECT_EQ(pvtC(6, VptC(6, 51.63, -211.0), -211.0), kFailed);
  const double tCold = 0.2 * TCritC(7) - 273.15;
  EXPECT_EQ(pvtC(7, VptC(7, 20.0, tCold), tCold), kFailed);
}

TEST(FluidSeams, JustAbovePcBelowTcAVolumeGivesBackItsOwnPressureOrIsRefused) {
  // Within about a kelvin below Tc, from just below pc up, the liquid's volume rises with its pressure over part of an
  // isotherm, where the shift of its root fades: such a volume has more than one pressure, and is refused. Elsewhere
  // the state comes back, also where the equation itself would put the volume on the saturation line.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, pc = pCritC(fluid);
    for (const double belowTc : {0.005, 0.05, 0.215, 0.5, 1.0}) {
      for (const double pr : {0.9995, 1.0005, 1.002, 1.005, 1.0112}) {
        const double p = pr * pc, t = tc - belowTc, v = VptC(fluid, p, t);
        const double found = pvtC(fluid, v, t), u = UvtC(fluid, v, t);
        if (found != kFailed) {
          EXPECT_NEAR(found / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
        }
        if (u != kFailed) {
          EXPECT_NEAR(u, UptC(fluid, p, t), 0.1) << fluid << " at " << p << " bar, " << t;
        }
      }
    }
  }
  const struct {
    int fluid;
    double pr, belowTc;
  } kOnePressure[] = {{12, 1.0112, 0.045}, {6, 1.002, 0.005}, {8, 1.005, 0.005}, {6, 1.0012, 0.005}};
  for (const auto& [fluid, pr, belowTc] : kOnePressure) {
    const double p = pr * pCritC(fluid), t = TCritC(fluid) - 273.15 - belowTc, v = VptC(fluid, p, t);
    EXPECT_NEAR(pvtC(fluid, v, t) / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
    EXPECT_NEAR(UvtC(fluid, v, t), UptC(fluid, p, t), 0.1) << fluid << " at " << p << " bar, " << t;
  }
  // Rises narrower than a ladder's step, or a volume on a rise's top (toluene).
  for (const auto& [pr, belowTc] : {std::pair{1.0044, 0.444}, {1.0044, 1.184}, {1.0045, 1.184}, {1.0046, 1.184}}) {
    const double p = pr * pCritC(12), tAt = TCritC(12) - 273.15 - belowTc, found = pvtC(12, VptC(12, p, tAt), tAt);
    if (found != kFailed) {
      EXPECT_NEAR(found / p, 1.0, 1.0e-5) << p << " bar, " << tAt;
    }
  }
  const double t = TCritC(6) - 273.15 - 0.215;
  EXPECT_EQ(pvtC(6, VptlC(6, 73.797, t), t), kFailed);
  EXPECT_EQ(UvtC(6, VptlC(6, 73.797, t), t), kFailed);
}

TEST(FluidSeams, JustAbovePcBelowTcTheLiquidsVolumeFallsAsItIsCompressedOrIsRefused) {
  // There the liquid's volume rose with its pressure along the isotherm, by up to 6 % of itself (CO2 0.215 K below Tc:
  // 0.0016030 m3/kg at 73.797 bar, 0.0016172 at 73.871), and at 1.05 pc, where the shift of its root ends, it stepped
  // up by up to 0.03 %. Along each isotherm every volume of the liquid that VptC gives lies below those it gives at
  // lower pressures, and pvtC and TpvC give its state back.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double tc = TCritC(fluid) - 273.15, pc = pCritC(fluid);
    for (const double belowTc : {0.01, 0.05, 0.215, 0.5, 1.1}) {
      const double t = tc - belowTc, pSat = pSatC(fluid, t);
      for (const auto& [from, to] : {std::pair{0.998, 1.015}, {1.0485, 1.0505}}) {
        double least = std::numeric_limits<double>::infinity();
        for (double pr = from; pr < to; pr += 0.0001) {
          const double p = pr * pc, v = VptC(fluid, p, t);
          if (v == kFailed || p < pSat) continue;
          EXPECT_LT(v, least) << fluid << " at " << p << " bar, " << t;
          least = std::min(least, v);
          EXPECT_NEAR(pvtC(fluid, v, t) / p, 1.0, 1.0e-5) << fluid << " at " << p << " bar, " << t;
          EXPECT_NEAR(TpvC(fluid, p, v), t, 1.0e-3) << fluid << " at " << p << " bar, " << t;
        }
      }
    }
  }
  // Where the volume rises, its speed of sound and exponent are refused with it, and so are the functions that give the
  // volume; the enthalpy and entropy, and their inverses, stand.
  const double p = 73.797, t = TCritC(6) - 273.15 - 0.215, h = HptC(6, p, t), s = SptC(6, p, t);
  for (const double refused : {VptC(6, p, t), ZptC(6, p, t), UptC(6, p, t), WptC(6, p, t), KappaptC(6, p, t),
                               VphC(6, p, h), VpsC(6, p, s), TpvC(6, p, VptlC(6, p, t))}) {
    EXPECT_EQ(refused, kFailed);
  }
  EXPECT_NE(h, kFailed);
  EXPECT_NE(CpptC(6, p, t), kFailed);
  EXPECT_NEAR(TphC(6, p, h), t, 1.0e-3);
  EXPECT_NEAR(TpsC(6, p, s), t, 1.0e-3);
  // Further up the same isotherm the volume falls again, through those it had on the rise: refused, though its speed of
  // sound, from the slopes there, stands (ethylene 0.116 K below Tc at 1.0075 pc).
  const double pAbove = 50.796135, tAbove = 9.084;
  EXPECT_EQ(VptC(9, pAbove, tAbove), kFailed);
  EXPECT_NE(WptC(9, pAbove, tAbove), kFailed);
}

TEST(FluidSeams, AVolumeNextToTheSaturatedVapoursOrLiquidsIsAtTheSaturationPressure) {
  // Between the equation's saturated volumes and those of the library's own saturated phases, the gas would lie above
  // the saturation pressure and the liquid below it.
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double t = tSatC(fluid, 0.5 * pCritC(fluid)), pSat = pSatC(fluid, t);
    for (const double x : {2.0e-6, 4.0e-6, 0.998, 0.999, 0.9995}) {
      EXPECT_NEAR(pvtC(fluid, VtxC(fluid, t, x), t) / pSat, 1.0, 1.0e-9) << fluid << " at x = " << x;
    }
  }
  // There the equation's search for the pressure of the side may run out of steps: next to the critical point, and for
  // R744 at 15.6 C just inside its saturated vapour.
  const struct {
    int fluid;
    double t, x;
  } kHardStates[] = {{6, 15.6, 0.999}, {6, 29.48, 0.001},  {7, 29.12, 0.001},   {8, 94.89, 0.001},
                     {9, 7.79, 0.001}, {10, 89.24, 0.001}, {11, 132.62, 0.001}, {12, 315.64, 0.001}};
  for (const auto& [fluid, t, x] : kHardStates) {
    const double v = VtxC(fluid, t, x);
    EXPECT_NEAR(pvtC(fluid, v, t) / pSatC(fluid, t), 1.0, 1.0e-9) << fluid << " at " << t;
    EXPECT_NEAR(XvtC(fluid, v, t), x, 1.0e-6) << fluid << " at " << t;
    EXPECT_NEAR(UvtC(fluid, v, t), UtSatlC(fluid, t) + x * (UtSatgC(fluid, t) - UtSatlC(fluid, t)), 0.5) << fluid;
  }
}

TEST(FluidSeams, TheFunctionsOfTheGasAnswerUpToTheTopOfItsRange) {
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    for (const double t : {1000.01, 1250.0, 1499.0}) {
      const double p = 10.0, h = HptC(fluid, p, t), s = SptC(fluid, p, t);
      EXPECT_GT(WptC(fluid, p, t), WptC(fluid, p, 990.0)) << fluid << " at " << t;
      EXPECT_NEAR(TphC(fluid, p, h), t, 0.05) << fluid << " at " << t;
      EXPECT_NEAR(TpsC(fluid, p, s), t, 0.5) << fluid << " at " << t;
      EXPECT_NEAR(HpsC(fluid, p, s) / h, 1.0, 1.0e-3) << fluid << " at " << t;
      EXPECT_LT(HIsExpanC(fluid, p, h, 1.0, 0.9), h) << fluid << " at " << t;
    }
  }
}

TEST(FluidSeams, LosslessDryStagesKeepToTheIsentrope) {
  const struct {
    int fluid;
    double p1, t1, p2;
  } kCases[] = {{6, 20.0, 150.0, 2.0}, {8, 20.0, 150.0, 2.0}, {3, 20.0, 150.0, 2.0},   {12, 5.0, 300.0, 0.5},
                {6, 2.0, 50.0, 20.0},  {0, 10.0, 400.0, 1.0}, {0, 177.0, 365.0, 175.0}};
  for (const auto& [fluid, p1, t1, p2] : kCases) {
    const double h1 = HptC(fluid, p1, t1);
    EXPECT_NEAR(HExpanSmallC(fluid, p1, h1, p2, 1.0), HIsExpanC(fluid, p1, h1, p2, 1.0), 0.01)
        << fluid << " from " << p1 << " bar to " << p2;
  }
}

TEST(FluidSeams, TransportPropertiesRunOnWhereOneFitHandsOverToTheNext) {
  const auto runsOn = [](auto property, int fluid, double p, double t) {
    constexpr double dt = 0.01;  // K
    EXPECT_NEAR(property(fluid, p, t + dt) / property(fluid, p, t - dt), 1.0, 0.005)
        << fluid << " at " << p << ", " << t;
  };
  // The ends of the fits of the liquids' viscosity, and of R134a's conductivity.
  const struct {
    int fluid;
    double t;
  } kFitEnds[] = {{6, 26.0}, {7, 25.0}, {10, 45.0}, {11, 70.0}, {12, 259.0}};
  for (const auto& [fluid, t] : kFitEnds) runsOn(ViscptC, fluid, 70.0, t);
  runsOn(LambdaptC, 3, 40.0, 95.0);
  // The gas's viscosity at Tc below pc.
  for (int fluid = 1; fluid <= kLastFluid; ++fluid) {
    for (const double pr : {0.3, 0.8, 0.95}) runsOn(ViscptC, fluid, pr * pCritC(fluid), TCritC(fluid) - 273.15);
  }
}

TEST(FluidSeams, TheGasRunsSmoothlyIntoTheShiftOfItsRootBelowTc) {
  for (int fluid = kFirstCompoundFluid; fluid <= kLastFluid; ++fluid) {
    const double Tc = TCritC(fluid), p = 0.4 * pCritC(fluid);
    for (const double Tr : {0.96, 0.98}) {
      const double t = Tr * Tc - 273.15;
      EXPECT_NEAR(CpptC(fluid, p, t + 0.05) / CpptC(fluid, p, t - 0.05), 1.0, 0.005) << fluid << " at " << Tr << " Tc";
    }
    // The saturated vapour's enthalpy of the lighter fluids falls towards Tc, as it does below the band; that of
    // isobutane and toluene rises up to it, and that of propane goes either way.
    if (fluid == 8 || fluid >= 11) continue;
    double last = HtSatgC(fluid, 0.955 * Tc - 273.15);
    for (double Tr = 0.96; Tr < 0.99; Tr += 0.005) {
      const double h = HtSatgC(fluid, Tr * Tc - 273.15);
      EXPECT_LT(h, last) << fluid << " at " << Tr << " Tc";
      last = h;
    }
  }
}

TEST(FluidSeams, TheGasRunsOnFromItsDewPointNearTheCriticalPressure) {
  // Just above the dew line the equation's gas root lies next to the end of its branch, or just beyond it (ethane and
  // ethylene at 0.993 pc); a scan for it passed that end and took the liquid's root, 10 to 19 kJ/kg lower, for a few
  // millikelvin.
  const struct {
    int fluid;
    double pr;
  } kIsobars[] = {{7, 0.993}, {7, 0.996}, {8, 0.995}, {9, 0.993}, {9, 0.997}, {10, 0.996}, {11, 0.996}};
  constexpr double kStep = 1.0e-4, kSpan = 0.02;  // K
  for (const auto& [fluid, pr] : kIsobars) {
    const double p = pr * pCritC(fluid), tSat = tSatC(fluid, p);
    double h = HptC(fluid, p, tSat + kStep), v = VptC(fluid, p, tSat + kStep);
    for (double dt = 2.0 * kStep; dt < kSpan; dt += kStep) {
      const double hNext = HptC(fluid, p, tSat + dt), vNext = VptC(fluid, p, tSat + dt);
      EXPECT_GT(hNext, h) << fluid << " at " << pr << " pc, tSat + " << dt << " K";
      EXPECT_LT(hNext - h, 0.5) << fluid << " at " << pr << " pc, tSat + " << dt << " K";
      EXPECT_NEAR(vNext / v, 1.0, 2.0e-3) << fluid << " at " << pr << " pc, tSat + " << dt << " K";
      h = hNext;
      v = vNext;
    }
  }
}

}  // namespace
}  // namespace kalvor
