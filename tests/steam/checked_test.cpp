#include <gtest/gtest.h>

#include "steam/engine/conventions.h"
#include "steam/engine/regions.h"
#include "steam/error_report.h"
#include "steam/steam.h"
#include "tests/support/errors.h"

namespace kalvor::steam {
namespace {

TEST(CheckedSteam, ErrorsNameTheRoutineAndItsInputs) {
  EXPECT_RAISES(Hptg(1200.0, 500.0), "ERROR FOUND IN STEAM LIBRARY ROUTINE: Hptg\n" + std::string(78, '-') +
                                         "\nPressure out of bounds. Value found =  1200.0000  [Bar].\n");
  EXPECT_RAISES(Gpt(150.0, 900.0), "Temperature out of bounds. Value found =   900.0000  [C].");
  EXPECT_RAISES(UpSatl(250.0), "Supercritical pressure not allowed. Pressure found =   250.0000 [Bar].");
  EXPECT_RAISES(GtSatg(400.0), "Supercritical temperature not allowed. Temperature =   400.0000 [C].");
  EXPECT_RAISES(Uptl(10.0, 200.0),
                "Phase error: liquid phase expected but vapour phase found.\n"
                "Pressure =    10.0000 [Bar].\nTemperature =   200.0000 [C].\n");
  EXPECT_RAISES(Hptg(10.0, 100.0), "Phase error: vapour phase expected but liquid phase found.");
  EXPECT_RAISES(pSat(380.0), "Temperature out of bounds");
  EXPECT_RAISES(tSat(221.0), "Pressure out of bounds");
  EXPECT_RAISES(Lambdaptg(1.0, 850.0), "Temperature out of bounds");
  EXPECT_RAISES(Gmptx(1.0, 900.0, 0.0), "Temperature out of bounds");
  EXPECT_RAISES(Hmptx(1.0, 800.02, 0.0), "Temperature out of bounds") << "no liquid lies beyond 800 C";
  EXPECT_RAISES(Vpt(1.0, -300.0), "Temperature out of bounds");
  EXPECT_EQ(IPile, 0);
}

TEST(CheckedSteam, AnyFailureCodeCanBeReported) {
  EXPECT_RAISES(ReportSteamError(-1e300, {}), "STEAM LIBRARY");
  EXPECT_RAISES(ReportSteamError(-5.6, {{SteamPropertyCode::Temperature, 1.0}}), "vapour phase expected");
}

TEST(CheckedSteam, NegativeValuesAreNoFailures) {
  EXPECT_NEAR(Gpt(10.0, 500.0), Hpt(10.0, 500.0) - 773.15 * Spt(10.0, 500.0), 1e-9);
  EXPECT_LT(Upt(1.0, -2.0), -8.0);
  EXPECT_EQ(Xpt(10.0, 20.0), -1e-9);
  for (const double t : {-0.25, -10.0, -35.0}) {  // supercooled liquid, whose enthalpy is below -0.9 kJ/kg
    SCOPED_TRACE(t);
    const double h = Hpt(1.0, t);
    EXPECT_NEAR(h, Upt(1.0, t) + 100.0 * Vpt(1.0, t), 1e-9);
    EXPECT_EQ(Hptl(1.0, t), h);
    EXPECT_EQ(Hmptx(1.0, t, 0.0), h);
    EXPECT_EQ(Hptx(1.0, t, kNaN, StateMode::PressureTemperature).value, h);
  }
}

TEST(CheckedSteam, APhaseAskedForDeepInTheOthersRegionIsRefused) {
  // The equation of the phase that x names gives these states a negative enthalpy, -76 kJ/kg to -1e39, no flag, and
  // such other values as a compressibility factor of -0.6 or a heat capacity of 1e35.
  const struct {
    double p, t, x;
  } kStates[] = {
      {1, 30, 1},   {1, 20, 1},    {1, -0.25, 1},  {10, 100, 1},   {10, 0, 1},     {150, -0.1, 1},
      {50, 200, 1}, {200, 340, 1}, {1000, 300, 1}, {1000, 600, 0}, {1000, 700, 0},
  };
  using Routine = double (*)(double, double, double);
  const Routine kRoutines[] = {Zmptx, Gmptx, Vmptx, Hmptx, Smptx, Cpmptx, Wmptx, Kappamptx};
  for (const auto& [p, t, x] : kStates) {
    const std::string error = x == 1 ? "vapour phase expected" : "liquid phase expected";
    for (const Routine& routine : kRoutines) {
      EXPECT_RAISES(routine(p, t, x), "Phase error: " + error)
          << "routine " << &routine - kRoutines << ", " << p << " bar, " << t << " C, x " << x;
    }
  }
  EXPECT_GT(Hmptx(1.0, 60.0, 1.0), HpSatl(1.0)) << "vapour cooled below its condensation keeps its enthalpy";
  EXPECT_LT(Hmptx(1.0, -0.25, 0.0), -0.9) << "and supercooled liquid its own";
  EXPECT_NEAR(Gmptx(1.0, -0.25, 0.0), Hmptx(1.0, -0.25, 0.0) - 272.9 * Smptx(1.0, -0.25, 0.0), 1e-9);
}

// Taken past its saturation line, the liquid holds while it is stable and no hotter than 350 C; the vapour down to an
// enthalpy of 5 % equilibrium moisture. Beyond, they would give the 1.3E8 kJ/kg of liquid at 1 bar and 400 C, or
// vapour at 1 bar and 50 C with a heat capacity of 22 kJ/(kg K).
TEST(CheckedSteam, APhasePastItsSaturationLineEndsWhereItsEquationStopsDescribingIt) {
  const struct {
    double p, t, x;
    bool answers;
  } kStates[] = {
      {1, 320, 0, true},
      {1, 340, 0, false},
      {1, 399.6, 0, false},
      {1, 800, 0, false},
      {10, 379.9, 0, false},
      {100, 340, 0, true},
      {100, 371, 0, false},
      {1, 60, 1, true},
      {1, 49.6, 1, false},
      {10, 129.9, 1, false},
      {100, 291, 1, false},
      {200, 360, 1, false},
      {300, 400, 0, true},
      {250, 373, 1, true},
      // In region 3 from about 175 bar up the vapour's own branch ends before the moisture does.
      {180, 351, 1, false},
      {200, 358.75, 1, false},
      {200, 362.5, 1, false},
      {180, 356, 1, true},
      {200, 365.5, 1, true},
      // Just below 350 C, where region 2's equation takes the vapour over from region 3's, it goes on only where
      // region 3's vapour has not ended before (at 177 bar it ends at 354 C, at 169.5 bar at 350.014 C), and where the
      // two equations' vapours part there by no more than on their common boundary (from 166.9 bar h would step by
      // 0.14 to 1.8 kJ/kg).
      {177, 349.997, 1, false},
      {169.5, 349.95, 1, false},
      {169.4, 349.9, 1, false},
      {167, 349.96, 1, false},
      {166.5, 349.9, 1, true},
      {168, 349.99, 1, true},
      // Just above region 3's lowest saturation pressure the vapour just below saturation is region 2's, and region 3's
      // test of its branch does not apply.
      {165.32, 350.01, 1, true},
  };
  using Routine = double (*)(double, double, double);
  const Routine kRoutines[] = {Zmptx, Gmptx, Vmptx, Hmptx, Smptx, Cpmptx, Wmptx, Kappamptx};
  for (const auto& [p, t, x, answers] : kStates) {
    for (const Routine& routine : kRoutines) {
      SCOPED_TRACE(testing::Message() << "routine " << &routine - kRoutines << ", " << p << " bar, " << t << " C, x "
                                      << x);
      if (answers) {
        EXPECT_NO_THROW(routine(p, t, x));
      } else {
        EXPECT_RAISES(routine(p, t, x), x == 1 ? "vapour phase expected" : "liquid phase expected");
      }
    }
  }
  // The end of the vapour at 1 bar lies between 59 and 60 C, where it passes the wet steam of x = 0.95.
  EXPECT_NEAR(Hmptx(1.0, 60.0, 1.0), Hpx(1.0, 0.95).value, 1.0);
  EXPECT_RAISES(Hmptx(1.0, 59.0, 1.0), "vapour phase expected");
}

TEST(CheckedSteam, SupercooledWaterEndsWhereItsEquationStopsBeingWater) {
  // Cooled liquid water carries sound ever more slowly. The equation does so down to -36 C, and then turns.
  const auto sound = [](double t) { return Region1Property(SteamPropertyCode::SoundSpeed, 1.0, t); };
  EXPECT_LT(sound(-36.0), sound(-35.9));
  EXPECT_GT(sound(-36.5), sound(-36.2));
  EXPECT_EQ(Wptl(1.0, -36.0), sound(-36.0));

  using Routine = double (*)(double, double);
  const Routine kRoutines[] = {
      Vptl,
      Cpptl,
      Wptl,
      Viscptl,
      Lambdaptl,
      StaticDielectricConstant,
      [](double p, double t) -> double { return Vpt(p, t); },
      [](double p, double t) -> double { return Hmptx(p, t, 0.0); },
  };
  for (const Routine& routine : kRoutines) {
    EXPECT_TRUE(std::isfinite(routine(1.0, -36.0))) << "routine " << &routine - kRoutines;
    EXPECT_RAISES(routine(1.0, -36.01), "Temperature out of bounds");
  }
  // Without a bound these gave a negative viscosity and conductivities, heat capacities and volumes beyond 1e9.
  EXPECT_RAISES(Viscptl(1.0, -200.0), "Temperature out of bounds");
  EXPECT_RAISES(Lambdaptl(1.0, -100.0), "Temperature out of bounds");
  EXPECT_RAISES(Cpptl(1.0, -200.0), "Temperature out of bounds");
  EXPECT_RAISES(Vpt(1.0, -270.0), "Temperature out of bounds");
  EXPECT_GT(pSat(-60.0), 0.0) << "ice is another matter";
}

TEST(CheckedSteam, ThePhaseTestAllowsThreeHundredthsOfAKelvin) {
  const double ts = tSat(1.0);
  EXPECT_NEAR(Hptl(1.0, ts + 0.02), HpSatl(1.0), 0.1);
  EXPECT_NEAR(Hptg(1.0, ts - 0.02), HpSatg(1.0), 0.1);
  EXPECT_RAISES(Hptl(1.0, ts + 0.04), "Phase error");
  EXPECT_RAISES(Hptg(1.0, ts - 0.04), "Phase error");
  EXPECT_RAISES(Viscptl(1.0, ts + 0.02), "Phase error");
  EXPECT_NEAR(Hmptx(1.0, ts + 1.0, 0.0), HpSatl(1.0) + CppSatl(1.0), 0.01) << "a given quality overrules it";
  EXPECT_TRUE(SteamPhaseTest);
}

TEST(CheckedSteam, AStateWithinTheMarginOfThePhaseTestKeepsTheEquationOfItsRegion) {
  const struct { double p, t; } kStates[] = {{0.01, 799.99}, {200, 799.99}, {1, 1999.99}, {200, 350.02}, {500, 487.53}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = Hpt(p, t);
    EXPECT_EQ(Xpt(p, t) > 0.0 ? Hptg(p, t) : Hptl(p, t), h);
    EXPECT_EQ(Hmptx(p, t, Xpt(p, t) > 0.0 ? 1.0 : 0.0), h);
  }
}

TEST(CheckedSteam, TheModeChoosesTheStateVariables) {
  const auto dry = Hptx(10.0, 300.0, kNaN, StateMode::PressureTemperature);
  EXPECT_EQ(dry.value, Hptg(10.0, 300.0));
  EXPECT_EQ(dry.x, 1.0);
  const auto wet = Vptx(10.0, -9999.0, 0.5, StateMode::PressureQuality);
  EXPECT_EQ(wet.value, Vpx(10.0, 0.5).value);
  EXPECT_EQ(wet.t, tSat(10.0));
  EXPECT_EQ(Gptx(10.0, 300.0, 0.5, StateMode{2}).value, 0.0);
}

TEST(CheckedSteam, HostileInputGivesAnErrorOrAFiniteValue) {
  using Routine = double (*)(double, double);
  const Routine kRoutines[] = {
      Vptg,
      Wptl,
      Lambdaptl,
      Viscptg,
      StaticDielectricConstant,
      [](double p, double t) -> double { return Gpt(p, t); },
      [](double p, double t) -> double { return Wmptx(p, t, 1.0); },
      [](double p, double x) -> double { return Kappamptx(p, 20.0, x); },
      [](double t, double x) -> double { return Htx(t, x); },
      [](double p, double t) -> double { return tSat(p) + pSat(t); },
      [](double p, double h) -> double { return Sph(p, h); },
      [](double p, double v) -> double { return Tpv(p, v); },
      [](double h, double s) -> double { return phs(h, s); },
      [](double v, double t) -> double { return Cvvt(v, t); },
  };
  const double kValues[] = {kNaN, kInfinity, -1e300, -270.0, 0.0, 1.0, kCriticalPressure, kCriticalTemperature, 1e300};
  for (const Routine& routine : kRoutines) {
    for (const double a : kValues) {
      for (const double b : kValues) {
        try {
          const double value = routine(a, b);
          EXPECT_TRUE(std::isfinite(value) && std::isfinite(a) && std::isfinite(b))
              << "routine " << &routine - kRoutines << " gave " << value << " for " << a << ", " << b;
        } catch (const ESimError&) {
          EXPECT_TRUE(SteamPhaseTest);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kalvor::steam
