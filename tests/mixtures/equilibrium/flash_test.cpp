#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "foundation/missing_value.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/vapour_model.h"
#include "steam/steam.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using enum Basis;

TComposition RichGas() {
  using namespace id;
  return Mixture(
      {{kCH4, 80}, {kC2H6, 8}, {kC3H8, 5}, {kNButane, 3}, {kNPentane, 1.5}, {kNHexane, 0.5}, {kN2, 1}, {kCO2, 1}});
}

TComposition CarbonDioxideWithNitrogen() { return Mixture({{id::kCO2, 95}, {id::kN2, 5}}); }
TComposition PropanePropylene() { return Mixture({{id::kC3H8, 50}, {id::kC3H6, 50}}); }
TComposition AmmoniaWater() { return Mixture({{id::kNH3, 1}, {id::kH2O, 99}}); }
TComposition AmmoniaCarbonDioxideWater() { return Mixture({{id::kNH3, 2}, {id::kCO2, 2}, {id::kH2O, 96}}); }

struct Split {
  TComposition Vap, Liq;

  Phases phases() { return {&Vap, &Liq}; }

  void ExpectToHold(const TComposition& feed, double xVapour, double xIce = 0.0) const {
    for (const int i : feed.Present()) {
      const double held = xVapour * Vap[i] + (1 - xVapour - xIce) * Liq[i] + (i == id::kH2O ? xIce : 0.0);
      EXPECT_NEAR(held, feed[i], 1e-3 * feed[i] + 1e-9) << "position " << i;
    }
  }
};

/// Along the isobar at p from tFrom to tTo in steps of `step`, h rises and the vapour fraction does not fall.
void ExpectToWarmThroughItsSplit(TComposition& feed, double p, double tFrom, double tTo, double step) {
  double hColder = -HUGE_VAL, xColder = 0.0;
  const int steps = static_cast<int>(std::lround((tTo - tFrom) / step));
  for (int i = 0; i <= steps; ++i) {
    const double t = tFrom + step * i;
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    Split split;
    const FlashProperty flash = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq);
    EXPECT_GT(flash.value, hColder);
    EXPECT_GE(flash.xVapour, xColder);
    hColder = flash.value;
    xColder = flash.xVapour;
  }
}

const struct {
  TComposition (*make)();
  double p, t;
} kTwoPhaseStates[] = {
    {sample::DryAir, 1, -193},
    {sample::HumidAir, 10, 20},
    {sample::Flue, 1, 40},
    {sample::NaturalGas, 10, -120},
    {sample::Syngas, 40, -80},
    {sample::PropaneButane, 5, 26},
    {sample::NearlyPureSteam, 1, 99},
    {sample::SourWater, 1, 98},
    {RichGas, 80, 0},
    {RichGas, 1, -40},
    {CarbonDioxideWithNitrogen, 40, 0},
};

TEST(Flash, ConservesEachCompoundByMolesAndByMass) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto& [make, p, t] : kTwoPhaseStates) {
      SCOPED_TRACE(testing::Message() << "route " << int(route) << ", " << p << " bar, " << t << " C");
      TComposition feed = make();
      Split split;
      const double x = feed.XptMix(PerKmol, p, t, split.phases()).xVapour;
      EXPECT_GT(x, 0.01);
      EXPECT_LT(x, 0.999);
      split.ExpectToHold(feed, x);
      EXPECT_NEAR(feed.XptMix(PerKg, p, t).xVapour, x * split.Vap.MW() / feed.MW(), 1e-12);
    }
  }
}

TEST(Flash, AtAVapourFractionFindsTheTemperatureThatHasIt) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto& [make, p, t] : kTwoPhaseStates) {
      if (make == CarbonDioxideWithNitrogen) continue;  // It has no bubble point to start from.
      SCOPED_TRACE(testing::Message() << "route " << int(route) << ", " << p << " bar, " << t << " C");
      TComposition feed = make();
      Split split;
      const double x = feed.XptMix(PerKmol, p, t).xVapour;
      EXPECT_NEAR(feed.TpxMix(PerKmol, p, x, 0, split.phases()).t, t, 0.1);
      split.ExpectToHold(feed, x);
      EXPECT_NEAR(feed.TpxMix(PerKg, p, feed.XptMix(PerKg, p, t).xVapour).t, t, 0.1);
    }
  }
}

TEST(Flash, LeavesFlueGasSaturatedWithWater) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    Split split;
    sample::Flue().XptMix(PerKmol, 1, 40, split.phases());
    EXPECT_NEAR(split.Vap[id::kH2O], steam::pSat(40), 0.01 * steam::pSat(40));
  }
}

TEST(Flash, CausticSodaTakesUpCarbonDioxide) {
  TComposition feed = Mixture({{id::kN2, 10}, {id::kCO2, 0.3}, {id::kH2O, 90}, {id::kNaOH, 1}});
  Split split;
  const double x = feed.XptMix(PerKmol, 1, 25, split.phases()).xVapour;
  split.ExpectToHold(feed, x);
  EXPECT_LT(split.Vap[id::kCO2], 1e-6);
  EXPECT_GT(split.Liq.Aqueous().pH, 12);
}

TEST(Flash, PermanentGasesAreVapourAtAnyPressure) {
  const struct {
    TComposition (*make)();
    double t;
  } kGases[] = {{sample::DryAir, 15}, {sample::Syngas, 50}, {sample::Syngas, 800}, {sample::NaturalGas, 15}};
  for (const auto& [make, t] : kGases) {
    TComposition gas = make();
    for (const double p : {1.0, 45.0, 100.0, 300.0, 500.0}) {
      EXPECT_EQ(gas.XptMix(PerKg, p, t).xVapour, 1.0) << p << " bar, " << t << " C";
    }
  }
}

TEST(Flash, ARichGasCondensesSteadilyAsItCools) {
  TComposition gas = RichGas();
  for (const double p : {5.0, 30.0, 70.0}) {
    double warmer = gas.XptMix(PerKmol, p, 60).xVapour;
    EXPECT_EQ(warmer, 1.0);
    for (const double t : {-10.0, -25.0, -40.0}) {
      const double x = gas.XptMix(PerKmol, p, t).xVapour;
      EXPECT_LT(x, warmer) << p << " bar, " << t << " C";
      EXPECT_GT(x, 0.45) << p << " bar, " << t << " C";
      warmer = x;
    }
  }
}

// The speciation of a solution and the split over it settle, so that its vapour and its enthalpy rise with t. Over a
// solution of NH3 and CO2 the vapour halved at 58.1 C and 1 bar, and the enthalpy fell 7.3 kJ/kg; over sour water it
// fell 1.8 kJ/kg at 80.75 C and 1 atm.
TEST(Flash, TheVapourOverASolutionRisesSteadilyAsItWarms) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  struct {
    TComposition feed;
    double p, tFrom;
  } isobars[] = {{Mixture({{id::kNH3, 2}, {id::kCO2, 2}, {id::kH2O, 96}}), 1, 57.5},
                 {Mixture({{id::kNH3, 2}, {id::kCO2, 2}, {id::kH2O, 96}}), 1, 45},
                 {Mixture({{id::kNH3, 2}, {id::kCO2, 2}, {id::kH2O, 96}}), 2, 64.5},
                 {sample::SourWater(), kAtmosphere, 80.5}};
  for (auto& [feed, p, tFrom] : isobars) {
    double xBefore = 0.0, hBefore = -HUGE_VAL;
    for (int step = 0; step <= 20; ++step) {
      const double t = tFrom + 0.05 * step;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      MixState state{p, t};
      const double h = feed.HMix(PerKg, state, StateKey::Temperature);
      EXPECT_GE(state.xVapour, xBefore);
      EXPECT_GT(h, hBefore - 0.01);
      xBefore = state.xVapour;
      hBefore = h;
    }
  }
}

// Where not even a bubble can form, the flash gives the feed as its liquid. That liquid had none of the species that
// the split found, so on the default route it lost the heat of dissolving its gases: at 10 bar h fell with t by 9 kJ/kg
// for water with 1 % CO2, 18 with 1 % NH3, 90 with NH3 and CO2.
TEST(Flash, ALiquidThatCannotBoilKeepsTheHeatOfItsDissolvedGases) {
  const ScopedValue mode(Thermodynamics, Thermo::DefaultThermo);
  struct {
    TComposition feed;
    double tFrom;
  } isobars[] = {
      {Mixture({{id::kCO2, 1}, {id::kH2O, 99}}), 4.05}, {AmmoniaWater(), 4.05}, {AmmoniaCarbonDioxideWater(), 3.5}};
  constexpr double p = 10, kStep = 0.05;  // bar, K
  for (auto& [feed, tFrom] : isobars) {
    double hBefore = 0.0, sBefore = 0.0;
    for (int n = 0; n <= 6; ++n) {
      const double t = tFrom + n * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      MixState state{p, t};
      const double h = feed.HMix(PerKg, state, StateKey::Temperature);
      const double s = feed.SMix(PerKg, p, t);
      ASSERT_EQ(state.xVapour, 0.0);
      if (n > 0) {
        EXPECT_GT(h, hBefore);
        EXPECT_NEAR(h - hBefore, Kelvin(t - kStep / 2) * (s - sBefore), 0.001);
      }
      hBefore = h;
      sBefore = s;
    }
  }
}

// At 50 bar the bubble-point search of this mixture ends on the trivial solution, near -19 C: no bubble point at all.
TEST(Flash, AMixtureWithoutABubblePointCondensesSteadilyAsItCools) {
  TComposition gas = Mixture({{id::kCO2, 70}, {id::kN2, 30}});
  constexpr double p = 50;
  double colder = 0.0, hColder = -HUGE_VAL;
  for (double t = -40; t <= -10; t += 2) {
    SCOPED_TRACE(testing::Message() << t << " C");
    const double x = gas.XptMix(PerKmol, p, t).xVapour;
    const double h = gas.HMix(PerKg, p, t);
    EXPECT_GE(x, colder);
    EXPECT_GT(h, hColder);
    EXPECT_NEAR(gas.TMixph(PerKg, p, h).t, t, 0.1);
    colder = x;
    hColder = h;
  }
  const double x = gas.XptMix(PerKmol, p, -30).xVapour;
  EXPECT_GT(x, 0.05);
  EXPECT_LT(x, 0.95);
  const SaturationPoint split = gas.TpxMix(PerKmol, p, x, 0);
  EXPECT_EQ(split.state, PhaseState::Found);
  EXPECT_NEAR(split.t, -30, 0.1);
}

TComposition MethanePropane() { return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}}); }
TComposition MethaneEthane() { return Mixture({{id::kCH4, 60}, {id::kC2H6, 40}}); }
TComposition CarbonDioxide70Nitrogen30() { return Mixture({{id::kCO2, 70}, {id::kN2, 30}}); }
TComposition ButanePentane() { return Mixture({{id::kNButane, 50}, {id::kNPentane, 50}}); }
TComposition MethaneButane() { return Mixture({{id::kCH4, 90}, {id::kNButane, 10}}); }
TComposition CarbonDioxide90Nitrogen10() { return Mixture({{id::kCO2, 90}, {id::kN2, 10}}); }

// Near the critical point the secant on the vapour fraction also ends on splits into two nearly equal phases, or on a
// shallower split than the stable one, and the saturation points that place the state can be spurious; next to a
// bubble or a dew point the flash's own fugacities can split what Soave's saturation points call one phase. The flash
// takes the split of least Gibbs energy, so the enthalpy rises with t and the vapour fraction runs on steadily.
TEST(Flash, TakesTheStableSplitNearTheCriticalPointAndTheSaturationPoints) {
  const struct {
    TComposition (*make)();
    double p, coldest, warmest, step, xStep;
  } kIsobars[] = {
      {MethanePropane, 70, -46, -38, 0.5, 0.03},          // x 0.29, 0.80, 0.77, 0.51, 0.94, 0.34 before
      {MethanePropane, 80, -37, -31, 0.5, 0.03},          // all gas above -34.5 C before
      {CarbonDioxide70Nitrogen30, 100, 0, 6, 0.5, 0.05},  // shallow splits of x = 0.18 to 0.22
      {MethaneEthane, 50, -20, -14, 0.5, 0.05},           // from 0.92 to all gas
      {ButanePentane, 1.01325, 10, 14, 0.25, 0.05},       // from liquid to 0.09 vapour
      {MethaneButane, 100, -42.2, -40.6, 0.1, 0.04},      // x 0.27, 0.02, 0.07, 0.30: the shallower of two splits
      // Soave's split, where these fugacities find the feed stable; the phases are nearly one, and x means little.
      {CarbonDioxide90Nitrogen10, 80, 19.5, 23, 0.25, 1},
  };
  for (const auto& [make, p, coldest, warmest, step, xStep] : kIsobars) {
    TComposition feed = make();
    double hColder = -HUGE_VAL, xColder = NAN;
    for (double t = coldest; t <= warmest; t += step) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      Split split;
      const FlashProperty flash = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq);
      EXPECT_GT(flash.value, hColder);
      if (!std::isnan(xColder)) {
        EXPECT_NEAR(flash.xVapour, xColder, xStep);
      }
      hColder = flash.value;
      xColder = flash.xVapour;
    }
  }
}

TComposition LiquefiedPetroleumGas() { return Mixture({{id::kC3H8, 70}, {id::kNButane, 20}, {id::kIButane, 10}}); }

// Just below Soave's bubble point and just above his dew point, where the flash splits what they call one phase.
TEST(Flash, InvertsTheSplitNextToTheSaturationPoints) {
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {{ButanePentane, 1.01325, 12.25},
                 {ButanePentane, 1.01325, 12.5},
                 {LiquefiedPetroleumGas, 20, 77},
                 {LiquefiedPetroleumGas, 20, 77.5}};
  for (const auto& [make, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = make();
    const double x = feed.XptMix(PerKmol, p, t).xVapour;
    EXPECT_GT(x, 0.01);
    EXPECT_LT(x, 0.99);
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01);
  }
}

TComposition NitrogenMethane() { return Mixture({{id::kN2, 30}, {id::kCH4, 70}}); }
TComposition EthanePropane() { return Mixture({{id::kC2H6, 50}, {id::kC3H8, 50}}); }

// Below the Lee-Kesler tables the pressure term of the liquid's fugacity coefficients takes Soave's largest root, the
// vapour's, and within them the liquid's own. Where a split's liquid crossed into the tables, at 0.7 of its
// pseudo-critical pressure, its K values stepped: the LPG at 90 C condensed whole at 28.59 bar, split again at 28.70
// with 8 % of vapour and 16 kJ/kg more, and condensed once more at 28.92; at 90.4 C the vapour rose from 3 to 14 %.
// Its bubble pressure rose by 0.84 bar from 89 to 90 C, against 0.5 a kelvin on either side. Within the band the
// pressure term keeps Soave's root as it stands where the tables begin: read at the pressure itself, it is lost there
// as the pressure rises, and ethane with propane at 34.3 bar flicked between a liquid and a split as it warmed.
TEST(Flash, TheVapourFallsSteadilyWithThePressureWhereTheTablesComeIn) {
  TComposition feed = LiquefiedPetroleumGas();
  for (const double t : {90.0, 90.4}) {
    double xBelow = 1.0, hBelow = HUGE_VAL;
    for (int i = 0; i <= 45; ++i) {
      const double p = 28.3 + 0.02 * i;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      Split split;
      const FlashProperty flash = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq);
      EXPECT_LE(flash.xVapour, xBelow);
      EXPECT_LT(flash.value, hBelow + 0.01);  // the liquid's h rises by 0.002 kJ/kg a step from 29.15 bar
      xBelow = flash.xVapour;
      hBelow = flash.value;
    }
  }
  double pColder = feed.pBubbleMix(87).p, riseColder = NAN;
  for (const double t : {88.0, 89.0, 90.0, 91.0, 92.0}) {
    const double p = feed.pBubbleMix(t).p;
    if (!std::isnan(riseColder)) {
      EXPECT_NEAR(p - pColder, riseColder, 0.05) << t << " C";
    }
    riseColder = p - pColder;
    pColder = p;
  }
  TComposition ethanePropane = EthanePropane();
  ExpectToWarmThroughItsSplit(ethanePropane, 34.3, 45, 47, 0.05);
}

// n-Heptane and benzene, a nearly ideal pair, have one split at a given p and t, whose vapour fraction rises as the
// fluid warms. From Soave's bubble point up the split's equations have a second solution next to the gas, its vapour
// poorer in benzene than its liquid and of more Gibbs energy than the liquid, on which the vapour fraction fell from 1
// to nothing as the fluid warmed: 50/50 at 5 bar from 149.47 to 150.27 C, h falling by 289 kJ/kg.
TEST(Flash, HeptaneWithBenzeneWarmsThroughItsSplit) {
  using namespace id;
  const struct {
    double benzene, p, tFrom, tTo;
  } kIsobars[] = {{50, 1, 85.6, 85.8},
                  {50, 5, 149.4, 150.4},
                  {50, 20, 229.1, 230.3},
                  {70, 10, 181.7, 182.3},
                  {30, 20, 235.4, 235.8}};
  for (const auto& [benzene, p, tFrom, tTo] : kIsobars) {
    SCOPED_TRACE(testing::Message() << benzene << " % benzene");
    TComposition feed = Mixture({{kNHeptane, 100 - benzene}, {kBenzene, benzene}});
    ExpectToWarmThroughItsSplit(feed, p, tFrom, tTo, 0.01);
  }
  // A split of that kind which leaves a mere trace of vapour over a liquid is the liquid: NO2 with SO3 and 0.04 % of
  // CO at 3 bar, 60 times its bubble pressure.
  TComposition liquid = Mixture({{kNO2, 0.695522}, {kSO3, 0.843287}, {kCO, 0.000708949}});
  for (const double t : {-98.5, -97.74, -96.0}) {
    Split split;
    EXPECT_EQ(liquid.VLE_Isothermal(MixProperty::H, PerKg, 3.031, t, split.Vap, split.Liq).xVapour, 0.0) << t << " C";
  }
}

// Helium and hydrogen, far above their critical points, are sparingly soluble in a heavier liquid: their Henry's
// constants are hundreds to thousands of bar, so that a few tens of bar dissolve only a few per cent of them, and the
// rest stands as a gas over the liquid at any pressure. Soave's points and his substitution dissolved them whole at
// pressures between others at which the gas stood, and so did the liquid's bound of Raoult's law under 0.2 of its
// pseudo-critical pressure; v stood still or rose with p there, and the inverses met other states.
TEST(Flash, HeliumAndHydrogenStandAsAGasOverAHeavierLiquid) {
  using namespace id;
  const struct {
    int liquid, gas;
    double t, pFrom, pTo;
  } kIsotherms[] = {
      {kNButane, kH2, 0.01, 18, 28},  // Soave's substitution ended on the liquid
      {kBenzene, kHe, 25, 2, 40},     // and the bound of Raoult's law held the helium up to 7 bar
      {kBenzene, kHe, -40, 15, 40},   // the split's K of helium lies beyond those that form its phases
      {kC3H8, kH2, 0.01, 25, 35},     // Soave's bubble point placed a liquid
  };
  for (const auto& [liquid, gas, t, pFrom, pTo] : kIsotherms) {
    TComposition feed = Mixture({{liquid, 84}, {gas, 16}});
    double vBelow = HUGE_VAL;
    for (double p = pFrom; p <= pTo; p += 0.5) {
      SCOPED_TRACE(testing::Message() << liquid << " with " << gas << ", " << p << " bar, " << t << " C");
      Split split;
      const FlashProperty flash = feed.VLE_Isothermal(MixProperty::V, PerKg, p, t, split.Vap, split.Liq);
      const double x = feed.XptMix(PerKmol, p, t).xVapour;
      EXPECT_GT(x, 0.1);
      EXPECT_LT(x, 0.3);  // the gas and the liquid's vapour over it
      EXPECT_LT(flash.value, vBelow);
      vBelow = flash.value;
    }
    for (const double p : {pFrom, pTo}) {
      SCOPED_TRACE(testing::Message() << liquid << " with " << gas << ", " << p << " bar, " << t << " C");
      EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01);
      EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
    }
  }
  // Soave's bubble point of a gas rich in hydrogen lies colder than the mixtures have states, and the split's h lies
  // under his liquid there.
  TComposition rich = Mixture({{kH2, 56.5}, {kNOctane, 23.1}, {kCS2, 0.45}});
  EXPECT_NEAR(rich.TMixph(PerKg, 2.4, rich.HMix(PerKg, 2.4, -81.58)).t, -81.58, 0.01);
}

// Hydrogen dissolves in methanol or benzene by a per cent or so at 40 to 50 bar, and the split's enthalpy runs on with
// the pressure as that of a gas over a liquid does. Soave's liquid takes it there by Raoult's law with its pseudo
// vapour pressure, by 40 to 49 per cent, and where his split stood for the flash's, h stood 270 kJ/kg above its
// neighbours over benzene and tens of thousands over methanol, whose round trip at 45 bar, 60 C gave 1281 C.
TEST(Flash, HydrogenStaysOutOfAHeavierLiquidBelowFiftyBar) {
  using namespace id;
  const struct {
    int liquid;
    double t;
  } kIsotherms[] = {{kMethanol, 40}, {kMethanol, 60}, {kMethanol, 79.05}, {kBenzene, 12.2}, {kBenzene, 30}};
  for (const auto& [liquid, t] : kIsotherms) {
    TComposition feed = Mixture({{kH2, 90}, {liquid, 10}});
    std::vector<double> h;
    for (double p = 36; p <= 52; p += 0.5) {
      SCOPED_TRACE(testing::Message() << "hydrogen over " << liquid << ", " << p << " bar, " << t << " C");
      Split split;
      h.push_back(feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq).value);
      EXPECT_LT(split.Liq[kH2], 0.05);
      // Along the isotherm h bends with the vapour that the pressure condenses, by a fraction of a kJ/kg per step.
      if (h.size() >= 3) {
        EXPECT_NEAR(h[h.size() - 2], (h.back() + h[h.size() - 3]) / 2, 1.0);
      }
      if (p == 45) {
        EXPECT_NEAR(feed.TMixph(PerKg, p, h.back()).t, t, 0.01);
      }
    }
  }
}

// Over n-heptane the flash's own dew point lies under Soave's, and between them the fluid is the gas, where Soave's
// split, 42 % of hydrogen in his liquid, stood.
TEST(Flash, HydrogenOverHeptaneIsAGasAboveTheFlashsOwnDewPoint) {
  using namespace id;
  double hBelow = -HUGE_VAL;
  for (double t = 110; t <= 125; t += 1) {
    SCOPED_TRACE(testing::Message() << "hydrogen over n-heptane, 44.5 bar, " << t << " C");
    TComposition feed = Mixture({{kH2, 95}, {kNHeptane, 5}});
    const RouteChoice route(feed);
    const TemporaryPhases split(feed);
    const FlashProperty flash = feed.VLE_Isothermal(MixProperty::H, PerKg, 44.5, t, split.Vap, split.Liq);
    if (flash.xVapour < 1.0) {
      EXPECT_LT(split.Liq[kH2], 0.05);
    }
    EXPECT_GT(flash.value, hBelow);
    hBelow = flash.value;
  }
}

// Hydrogen dissolves in cold liquid methane or ethylene by a few per cent at 20 to 40 bar: a fifth of it stands as a
// gas. Methane with it is a mixture of light gases alone, whose liquid took hydrogen by Raoult's law with its pseudo
// vapour pressure, and read all liquid from 23.5 bar up; ethylene and ethane with it read all liquid from 25 bar, where
// Soave's points placed such a liquid, and at -175 C the liquid's bound of Raoult's law held the gas up to 10 bar.
TEST(Flash, HydrogenStandsAsAGasOverColdMethaneAndEthylene) {
  using namespace id;
  const struct {
    int liquid;
    double t, pFrom, pTo;
  } kIsotherms[] = {{kCH4, -150, 20, 40}, {kCH4, -175, 20, 40}, {kC2H4, -160, 20, 40}, {kC2H6, -175, 20, 40}};
  for (const auto& [liquid, t, pFrom, pTo] : kIsotherms) {
    TComposition feed = Mixture({{liquid, 80}, {kH2, 20}});
    double vBelow = HUGE_VAL;
    for (double p = pFrom; p <= pTo; p += 0.5) {
      SCOPED_TRACE(testing::Message() << liquid << " with hydrogen, " << p << " bar, " << t << " C");
      Split split;
      const FlashProperty flash = feed.VLE_Isothermal(MixProperty::V, PerKg, p, t, split.Vap, split.Liq);
      const double x = feed.XptMix(PerKmol, p, t).xVapour;
      EXPECT_GT(x, 0.1);
      EXPECT_LT(x, 0.3);
      EXPECT_LT(flash.value, vBelow);
      vBelow = flash.value;
    }
  }
}

// Cold nitrogen with helium or hydrogen, a mixture of light gases alone next to nitrogen's critical point, warms
// through its split into its gas. With a tenth of helium at 20.5 bar Soave's substitution from Wilson's start ends on
// the trivial solution from -162.1 to -161.2 C, under the dew point, and the fluid read all gas there, h 28 kJ/kg over
// the split beside it; with 1 % of helium at 30.5 and 31.5 bar, where Soave's cubic has one root only, it read the
// liquid at states scattered amid the gas above its split, h 35 to 50 kJ/kg under it; with 5 % of helium at 34 bar the
// tangent-plane test missed the split from -171.7 to -161.31 C, and the fluid read its liquid, h 1.4 kJ/kg over the
// split into which it stepped; with 10 % of hydrogen at 36.5 bar the test of the gas split it at -150.6 C alone, amid
// the gas, into phases of more Gibbs energy than the gas, h 0.34 kJ/kg under it.
TEST(Flash, NitrogenWithHeliumOrHydrogenWarmsThroughItsSplitIntoItsGas) {
  using namespace id;
  const struct {
    int gas;
    double percent, p, tFrom, tTo;
  } kIsobars[] = {{kHe, 10, 20.5, -162.5, -160.0},
                  {kHe, 1, 30.5, -150.3, -149.0},
                  {kHe, 1, 31.5, -149.6, -148.5},
                  {kHe, 5, 34, -170.5, -160},
                  {kH2, 10, 36.5, -151.5, -150.0}};
  for (const auto& [gas, percent, p, tFrom, tTo] : kIsobars) {
    SCOPED_TRACE(testing::Message() << percent << (gas == kHe ? " % helium" : " % hydrogen"));
    TComposition feed = Mixture({{kN2, 100 - percent}, {gas, percent}});
    ExpectToWarmThroughItsSplit(feed, p, tFrom, tTo, 0.1);
  }
}

// CO2 or H2S with a few per cent of helium warms through its split into its gas. Next to its dew point Soave's
// substitution from Wilson's start ends on the liquid alone, and the test of that liquid finds it unstable but leads to
// no split, where the gas of the feed's own composition lies far below the liquid and is stable: CO2 with 5 % of
// helium at 15 bar read its liquid from -28.89 C up to Soave's dew point at -28.66 C, h 260 kJ/kg under the split and
// the gas either side, and the searches by (p, h) and (p, s) met it 5.4 K colder; H2S with 5 % of helium at 17.5 bar
// from 17.8 C up to 18.91 C, 377 kJ/kg under. Where Soave's bubble point places the liquid, its test can likewise lead
// to no split: H2S with 10 % of helium at 22.5 bar read its liquid from 25.67 to 26.19 C, 295 kJ/kg under.
TEST(Flash, AHeavierCompoundWithHeliumWarmsThroughItsSplitIntoItsGas) {
  using namespace id;
  const struct {
    int heavy;
    double percent, p, tFrom, tTo;
  } kIsobars[] = {{kCO2, 5, 15, -29.0, -28.6},
                  {kCO2, 10, 17, -26.8, -25.5},
                  {kH2S, 5, 17.5, 17.3, 19.0},
                  {kH2S, 10, 22.5, 25.5, 26.4}};
  for (const auto& [heavy, percent, p, tFrom, tTo] : kIsobars) {
    SCOPED_TRACE(testing::Message() << heavy << " with " << percent << " % helium");
    TComposition feed = Mixture({{heavy, 100 - percent}, {kHe, percent}});
    ExpectToWarmThroughItsSplit(feed, p, tFrom, tTo, 0.01);
    Split split;
    EXPECT_EQ(feed.VLE_Isothermal(MixProperty::H, PerKg, p, tTo, split.Vap, split.Liq).xVapour, 1.0);
    const double t = (tFrom + tTo) / 2.0;
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01) << p << " bar, " << t << " C";
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01) << p << " bar, " << t << " C";
  }
}

// CO2 with a few per cent of helium or hydrogen splits across the step of its liquid's fugacity coefficients. Below
// the tables their pressure term takes the largest root of Soave's cubic, which steps where the cubic of the liquid,
// all but pure CO2, loses its vapour-like root: at the same temperatures whatever the share of helium. The coefficient
// of helium steps there by 0.39 in ln K, and no split held: the fluid read its liquid at 37 bar and -15.65 C, 27 kJ/kg
// over the split either side (5 % of helium), or its gas, 224 kJ/kg over it (10 %). With 1 % of the gas, whose band is
// moved onto CO2's own line, the split held on the step stood no more at the moved temperature, and the fluid read its
// liquid there: with helium at single states, 1.5 kJ/kg over the split at 27 bar and 1.7 kJ/kg under it at 43 bar, with
// hydrogen over 0.07 K at 40 bar, h falling into it by 2.5 kJ/kg. Where the moved band's edge came to lie on the step,
// the split was told in the step no more and the fluid read its liquid: with 1 % of hydrogen at 38 bar, -14.82 C, and
// at 41 bar, -9.307 C, 2.2 and 2.8 kJ/kg under the splits a millikelvin to either side.
TEST(Flash, CarbonDioxideWithHeliumOrHydrogenSplitsAcrossTheStepOfItsLiquidsCoefficients) {
  using namespace id;
  const struct {
    int gas;
    double percent, p, t;
  } kSteps[] = {{kHe, 2, 37, -15.65}, {kHe, 5, 37, -15.65}, {kHe, 10, 37, -15.65}, {kHe, 5, 44, -3.0},
                {kHe, 10, 44, -3.0},  {kHe, 5, 48, 3.25},   {kHe, 1, 27, -39.49},  {kHe, 1, 43, -5.4},
                {kH2, 1, 40, -11.13}, {kH2, 1, 38, -14.82}, {kH2, 1, 41, -9.307}};
  constexpr double kAround = 0.02;  // K
  for (const auto& [gas, percent, p, t] : kSteps) {
    SCOPED_TRACE(testing::Message() << "CO2 with " << percent << (gas == kHe ? " % helium" : " % hydrogen"));
    TComposition feed = Mixture({{kCO2, 100 - percent}, {gas, percent}});
    ExpectToWarmThroughItsSplit(feed, p, t - kAround, t + kAround, 0.005);
    const double x = feed.XptMix(PerKmol, p, t).xVapour;
    EXPECT_GT(x, 0.0) << p << " bar, " << t << " C";
    EXPECT_LT(x, 1.0) << p << " bar, " << t << " C";
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01) << p << " bar, " << t << " C";
  }
}

// Hydrogen blends at high pressure warm through their split with the hydrogen in the vapour. The test of the feed next
// to its critical point also leads to a split with its phases the wrong way about, CO2 all but alone as the "vapour"
// and the hydrogen as the "liquid", which has the less G / RT by the rules each phase then takes: CO2 with 50 % of H2
// at 100 bar passed between the two from one tenth of a kelvin to the next, x 0.21 and 0.84 by mass, h 15 kJ/kg apart.
TEST(Flash, HydrogenBlendsAtHighPressureWarmThroughTheirSplit) {
  using namespace id;
  const struct {
    Amount a, b, c;
    double p, tFrom, tTo;
  } kIsobars[] = {{{kCO2, 50}, {kH2, 50}, {kH2, 0}, 100, -47, -41},
                  {{kCO2, 50}, {kH2, 50}, {kH2, 0}, 150, -30.5, -24.5},
                  {{kCH4, 70}, {kH2, 25}, {kC2H6, 5}, 100, -83, -74}};
  for (const auto& [a, b, c, p, tFrom, tTo] : kIsobars) {
    SCOPED_TRACE(testing::Message() << a.ID << " with hydrogen");
    TComposition feed = c.kmol > 0.0 ? Mixture({a, b, c}) : Mixture({a, b});
    ExpectToWarmThroughItsSplit(feed, p, tFrom, tTo, 0.1);
    for (double t = tFrom; t <= tTo; t += 0.5) {
      Split split;
      const double x = feed.XptMix(PerKmol, p, t, split.phases()).xVapour;
      ASSERT_GT(x, 0.0);
      ASSERT_LT(x, 1.0);
      EXPECT_GT(split.Vap[kH2], split.Liq[kH2]) << p << " bar, " << t << " C";
    }
  }
}

// Below its bubble point a liquid of a light compound with a heavier one was split into the light compound all but
// alone as a vapour over a liquid of the heavier, though that vapour lay below its own boiling point: N2 with 10 % of
// propane at 10 bar read so from -174.7 C (N2 alone boils at -169.46 C there), h stepping 115 kJ/kg above its liquid,
// and propane with 37 % of SO3 at 0.1085 bar from -97 C up, where propane alone boils at -82.45 C, by both the test of
// its liquid and the split sought between Soave's points. Such a vapour forms only where it would not itself condense.
TEST(Flash, ALiquidSplitsOffNoVapourThatWouldItselfCondense) {
  using namespace id;
  const struct {
    Amount light, heavy, trace;
    double p, tFrom, tLiquidTo, tSplit;
  } kIsobars[] = {{{kN2, 90}, {kC3H8, 10}, {kN2, 0}, 10, -175, -169.5, -169},
                  {{kCH4, 80}, {kH2S, 20}, {kN2, 0}, 25, -104, -102, -100},
                  {{kC3H8, 72.85}, {kSO3, 43.34}, {kN2, 0.01}, 0.1085, -97, -88, -80}};
  for (const auto& [light, heavy, trace, p, tFrom, tLiquidTo, tSplit] : kIsobars) {
    TComposition feed = trace.kmol > 0.0 ? Mixture({light, heavy, trace}) : Mixture({light, heavy});
    Split split;
    const auto at = [&](double t) { return feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq); };
    double hBelow = -HUGE_VAL;
    for (double t = tFrom; t <= tLiquidTo + 1e-9; t += 0.5) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const FlashProperty liquid = at(t);
      EXPECT_EQ(liquid.xVapour, 0.0);
      EXPECT_GT(liquid.value, hBelow);
      hBelow = liquid.value;
    }
    // Above the light compound's boiling point the vapour stands, the heavier compound's liquid under it.
    EXPECT_GT(at(tSplit).xVapour, 0.3);
  }
}

// The flash's own dew point lies up to 2.5 K above Soave's, at which the gas already splits: there it read all gas,
// between two splits, and the enthalpy stood some 20 kJ/kg above both. At 27.5 bar the LPG has no bubble point by
// Soave's equation.
TEST(Flash, AtSoavesDewPointTheGasSplitsAsItsNeighboursDo) {
  const struct {
    TComposition (*make)();
    double p;
  } kIsobars[] = {{EthanePropane, 25},  {LiquefiedPetroleumGas, 25}, {LiquefiedPetroleumGas, 27.5},
                  {MethanePropane, 40}, {sample::DryAir, 5},         {sample::DryAir, 10}};
  constexpr double kApart = 0.02;  // K
  for (const auto& [make, p] : kIsobars) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    TComposition feed = make();
    const double dew = feed.CheckSaturationPoint(feed.TDewMix(p)).t;
    Split split;
    const auto at = [&](double t) { return feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq); };
    const FlashProperty colder = at(dew - kApart), there = at(dew), warmer = at(dew + kApart);
    EXPECT_GT(there.value, colder.value);
    EXPECT_LT(there.value, warmer.value);
    EXPECT_GT(there.xVapour, colder.xVapour);
    EXPECT_LT(there.xVapour, warmer.xVapour);
  }
}

// The flash's own bubble point of the natural gas at 1 to 3 bar lies up to 4.5 K under Soave's, farther than the band
// in which the flash tests a liquid for a split: the liquid split down to the band's edge and not beyond it, so that at
// the edge h stepped by up to 2.6 kJ/kg and the vapour fraction from 0.9 % to none, and the reversal, which searched
// the split only within the band, gave the splits beyond it another temperature.
TEST(Flash, BelowSoavesBubblePointTheLiquidSplitsOnToTheFlashsOwnBubblePoint) {
  TComposition feed = sample::NaturalGasOfSixCompounds();
  constexpr double kBand = 3.0, kApart = 0.002;  // K
  for (const double p : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const double edge = feed.CheckSaturationPoint(feed.TBubbleMix(p)).t - kBand;
    Split split;
    const auto at = [&](double t) { return feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq); };
    const FlashProperty colder = at(edge - kApart), warmer = at(edge + kApart);
    EXPECT_NEAR(warmer.value, colder.value, 0.1);  // the slope of h is 0.02 kJ/kg over the 4 mK
    EXPECT_GT(colder.xVapour, 0.0);
    EXPECT_NEAR(warmer.xVapour, colder.xVapour, 1e-3);
    for (const double t : {edge - 0.1, edge - 0.3}) {
      EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01) << t << " C";
    }
  }
}

// A liquid just above the cold edge of that band, within the reversal's resolution of a thousandth of a kelvin, lies
// below every flash that halving the way from the bubble point towards the edge tries, and was refused.
TEST(Flash, ReversalFindsALiquidJustAboveTheEdgeOfTheTestedBand) {
  const struct {
    TComposition (*make)();
    double p, belowBubble;
  } kStates[] = {
      {LiquefiedPetroleumGas, 10, 3}, {sample::AirOfFourCompounds, 20, 3}, {sample::NaturalGasOfSixCompounds, 1, 6}};
  for (const auto& [make, p, belowBubble] : kStates) {
    TComposition feed = make();
    const double t = feed.CheckSaturationPoint(feed.TBubbleMix(p)).t - belowBubble + 1e-4;
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01);
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
  }
}

// A gas just above its critical temperature dissolved in a light liquid splits the liquid from several kelvin below
// Soave's bubble point, while the liquid alone lies above the split there. A state of the split was found on the liquid
// alone, warmer, where the flash splits it too: ethane with 10 % N2 at 9 bar, from -148.1 C, came back 1.6 K warm and
// 3.7 kJ/kg over its h. A state of (p, h) or of (p, s) has that h.
TEST(Flash, ASplitBelowSoavesBubblePointGivesBackItsEnthalpyAndItsEntropy) {
  using namespace id;
  const struct {
    TComposition (*make)();
    double p;
    std::vector<double> t;
  } kIsobars[] = {
      {[] {
         return Mixture({{kC2H6, 90}, {kN2, 10}});
       },
       9,
       {-148.1, -147.0, -146.5}},
      {[] {
         return Mixture({{kC2H6, 95}, {kN2, 5}});
       },
       4.5,
       {-147.8, -146.0}},
      {[] {
         return Mixture({{kC2H6, 50}, {kC3H8, 45}, {kN2, 5}});
       },
       5,
       {-146.6, -145.4}},
  };
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (const auto& [make, p, temperatures] : kIsobars) {
    TComposition feed = make();
    for (const double t : temperatures) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t);
      ASSERT_GT(feed.XptMix(PerKmol, p, t).xVapour, 0.0) << "the state is a split";
      EXPECT_NEAR(feed.HMix(PerKg, p, feed.TMixph(PerKg, p, h).t), h, 0.01);
      EXPECT_NEAR(feed.HMixps(PerKg, p, feed.SMixph(PerKg, p, h)), h, 0.01);
      EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
    }
  }
}

// Just below its dew point air condenses a trace of its CO2, a ten-thousandth of its mass. The split's search from
// Soave's K values was pressed against the end of its range at every other state a few millikelvin apart and read
// all gas, so that x flicked between 1 and 0.9999 and h by 0.03 to 0.05 kJ/kg.
TEST(Flash, AirCondensesItsCarbonDioxideAtEveryStateBelowItsDewPoint) {
  const struct {
    double p, t;
  } kStates[] = {{5, -154.1341}, {5, -153.8561}, {5, -153.8521}, {5, -153.6761}, {5, -153.364}, {10, -150.1619}};
  constexpr double kStep = 0.002;       // K
  constexpr double kSplitNoise = 0.02;  // kJ/kg, what the split's tolerance leaves of a trace liquid's share
  TComposition air = sample::DryAir();
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    Split split;
    const auto at = [&](double t) { return air.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq); };
    const FlashProperty colder = at(t - kStep), there = at(t), warmer = at(t + kStep);
    for (const FlashProperty& state : {colder, there, warmer}) EXPECT_LT(state.xVapour, 1.0);
    EXPECT_NEAR(there.value, (colder.value + warmer.value) / 2, kSplitNoise);
  }
}

/// Flashes the feed at p from `from` to `to` in steps of `step` K, and gives `check` each state with the one colder.
template <class Check>
void AlongTheIsobar(TComposition& feed, double p, double from, double to, double step, const Check& check) {
  Split split;
  const auto at = [&](double t) { return feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq); };
  FlashProperty colder = at(from);
  for (int n = 1; from + n * step < to + step / 2; ++n) {
    const double t = from + n * step;
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const FlashProperty state = at(t);
    EXPECT_GT(state.value, colder.value);
    check(colder, state);
    colder = state;
  }
}

struct IsobarSpan {
  double p, from, to;
};

/// Along each isobar, by 0.01 K, h rises and the vapour fraction steps by no more than 1e-3.
void ExpectToSplitAsItsNeighboursDo(TComposition& feed, std::initializer_list<IsobarSpan> isobars) {
  constexpr double kXStep = 1e-3;
  for (const auto& [p, from, to] : isobars) {
    AlongTheIsobar(feed, p, from, to, 0.01, [&](const FlashProperty& colder, const FlashProperty& state) {
      EXPECT_NEAR(state.xVapour, colder.xVapour, kXStep);
    });
  }
}

// Air's CO2, a trace, has K values so small that the residual of the split falls steeply to a pole just beyond a
// vapour fraction of 1. The secant from Soave's split, sent to the end of the range by the bounds of its step, took its
// slope across that fall and crept towards the root until its limit, and Soave's split stood in: at 3 bar x fell from
// 0.9953 to 0.9696 from -181.06 to -181.05 C and h by 4.7 kJ/kg, and rose back by 0.8 kJ/kg at -180.62 C.
TEST(Flash, AirSplitsAsItsNeighboursDoWhereTheSecantCreepsTowardsTheRoot) {
  TComposition air = sample::AirOfFourCompounds();
  ExpectToSplitAsItsNeighboursDo(air, {{1, -191.9, -191.1}, {3, -181.2, -180.5}, {5, -175.0, -174.4}});
}

// The natural gas's liquid steps, as its composition crosses a surface, from a coefficient of N2 of 9.3 to one of 8.3,
// and over a band of temperature the model's split lies in that step, where the substitution of K settles on no set
// and no split has one fugacity of each compound. Soave's split stood in there, at 15 bar 11 kJ/kg above the
// equilibria beyond the band and at 20 bar 2 kJ/kg above them, h falling where the band ends.
TEST(Flash, NaturalGasSplitsAsItsNeighboursDoWhereItsLiquidsFugacitiesStep) {
  TComposition gas = sample::NaturalGasOfSixCompounds();
  ExpectToSplitAsItsNeighboursDo(
      gas, {{14.5, -109.6, -109.2}, {15, -109.15, -108.65}, {15.5, -108.7, -108.2}, {20, -106.3, -105.9}});
}

// Next to its critical point, below its dew point, the natural gas's secant can run into the trivial solution from
// Soave's start and from Wilson's, while the test of its gas leads to the model's split. Soave's split stood in, no
// equilibrium and above the gas's Gibbs energy: x fell by 0.13 over 0.01 K and h by 10.7 kJ/kg at 86.5 bar, -21.04 C,
// and over bands up to 3.2 K wide at 86.5 to 88.5 bar, from whose warm end h stepped up by 8.1 to 9.6 kJ/kg into the
// gas.
TEST(Flash, NaturalGasNextToItsCriticalPointSplitsAsItsNeighboursDo) {
  TComposition gas = sample::NaturalGasOfSixCompounds();
  ExpectToSplitAsItsNeighboursDo(gas, {{86.5, -21.1, -20.98}, {87.5, -19.42, -19.32}, {88.5, -16.95, -16.83}});
}

// Colder, at 85.5 and 86 bar, the natural gas's two roots are one, and the secant from Soave's K values and the test of
// that root end by turns on the model's split of 0.73 vapour, 6e-4 of G / RT under the root, or on a split into two
// all but equal phases within 1e-7 of it, or on the root itself, whose h lies 3.8 kJ/kg above the model's split: at
// 85.5 bar from -39.85 to -39.66 C, of 20 states 15 so. Each state's h lies on the line of its neighbours', within the
// 0.15 kJ/kg by which the model's split, whose ln f stand 2e-3 to 3e-3 apart, scatters as the secant leaves it.
TEST(Flash, NaturalGasOnItsOneRootNextToItsCriticalPointSplitsAsItsNeighboursDo) {
  constexpr double kStep = 0.01;     // K
  constexpr double kScatter = 0.15;  // kJ/kg
  const struct {
    double p, t;
  } kStates[] = {{85.5, -39.84}, {85.5, -39.81}, {85.5, -39.8}, {85.5, -39.71}, {85.5, -39.66}, {86, -39.17}};
  TComposition gas = sample::NaturalGasOfSixCompounds();
  Split split;
  const auto h = [&](double p, double t) {
    return gas.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq).value;
  };
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double line = 0.5 * (h(p, t - kStep) + h(p, t + kStep));
    EXPECT_NEAR(h(p, t), line, kScatter);
  }
}

// The natural gas at 86 bar has no split far under its one root colder than -39.27 C, where the flash ends on splits
// of all but equal phases or traces of liquid on that root, and the starts from Soave's K values spread, tried there,
// take nothing. They leave no work behind, which the searches over flashes read for their limits: counted, it moved
// CO2 95 Ar 5's vessel at 50 bar, 15 C by 1.5e-7 K. These twelve flashes take 1,353,000 of work as they stand,
// 3,194,000 counting the starts.
TEST(Flash, StartsBesideTheOneRootThatTakeNoSplitLeaveNoWorkBehind) {
  TComposition gas = sample::NaturalGasOfSixCompounds();
  const std::int64_t before = FugacityWork;
  for (int i = 0; i < 12; ++i) gas.HMix(PerKg, 86, -39.9 + 0.01 * i);
  EXPECT_LT(FugacityWork - before, 2'000'000);
}

// CO2 with 10 % N2 at 77 bar has an equilibrium of its own fugacities up to 19.04 C, 5e-3 of G / RT under its single
// root, which the secant from Soave's K values missed from 18.87 C on; above it the model has none and Soave's split
// stands. The fluid read Soave's split, its single root, or a split of all but equal phases above that root by turns,
// h jumping by up to 22 kJ/kg over 0.01 K, at 76.5 bar up to 19.5 C. Where the model's split was found, the secant's
// tolerance left it up to 1e-3 of vapour off, by turns, and at 76.5 bar, 19.374 C, its ln f too far apart to hold,
// Soave's split standing 8.6 kJ/kg above it. Amid Soave's split at 79.5 and 80.5 bar the secant could end on a split
// of all but equal phases, no deeper than the single root and no equilibrium, h 9 to 13.5 kJ/kg above its neighbours.
// Where the secant from Soave's K values ran into the trivial solution or ended on no split, Soave's split stood in by
// turns with the model's own split of 0.22 to 0.36 vapour that the other states read, at 79.5 to 83 bar, h falling by
// 1.2 to 2.8 kJ/kg. At 80 bar the model has two equilibria, of 0.29 and 0.24 vapour, and from 16.66 to 16.68 C the
// test of the liquid, where the secant ended on a trace, led to the shallower, h 4.4 kJ/kg above the states beside it;
// at 79 bar, 17.61 C, beyond the end of the model's split, the secant ended on a split whose ln f stood 3e-3 apart,
// amid Soave's split, h 3.5 kJ/kg above it. Along each isobar h rises, and the vapour fraction steps by little more
// than Soave's split does, 1e-3 each 0.01 K, where the jumps were of 0.04 to 0.6; within the model's split, whose
// residual is flat, by up to 3e-3.
TEST(Flash, CarbonDioxideWithNitrogenNextToItsCriticalPointSplitsAsItsNeighboursDo) {
  constexpr double kXStep = 2e-3, kFlatXStep = 5e-3;
  TComposition feed = Mixture({{id::kCO2, 90}, {id::kN2, 10}});
  const struct {
    IsobarSpan span;
    double step, xStep;
  } kIsobars[] = {{{77, 18.8, 19.03}, 0.01, kXStep},        {{77, 19.07, 19.45}, 0.01, kXStep},
                  {{76.5, 19.41, 19.52}, 0.01, kXStep},     {{76.5, 19.36, 19.39}, 0.001, kXStep},
                  {{79.5, 18.45, 18.6}, 0.01, kXStep},      {{80.5, 18.24, 18.45}, 0.01, kXStep},
                  {{79.5, 17.39, 17.48}, 0.01, kFlatXStep}, {{80, 17.2, 17.3}, 0.01, kFlatXStep},
                  {{83, 21.39, 21.64}, 0.01, kFlatXStep},   {{80, 16.6, 16.85}, 0.01, kXStep},
                  {{79, 17.59, 17.66}, 0.01, kXStep}};
  for (const auto& [span, step, xStep] : kIsobars) {
    AlongTheIsobar(feed, span.p, span.from, span.to, step,
                   [&](const FlashProperty& colder, const FlashProperty& state) {
                     EXPECT_NEAR(state.xVapour, colder.xVapour, xStep);
                   });
  }
}

// CO2 with 30 % N2 next to its critical point has an equilibrium of its own fugacities that ends with a depth of its
// own, 1.1e-3 of G / RT under the gas at 113 bar, 6.75 C, and 4.9e-4 at 110 bar, 8.72 C. Beyond it the test of the gas
// led to splits whose ln f stood 1e-3 to 1e-2 apart, some deeper than the gas and some all but equal to it, and the
// fluid passed between them and its gas, h falling by up to 7.2 kJ/kg over 0.01 K at each step into such a split. So it
// did where Soave's substitution ran into the trivial solution on the gas: at 108 bar from 10.92 to 10.96 C, 2.4 kJ/kg
// under the gas, and at 105 bar by turns with it near 11.84 C. Along each isobar h rises, and the vapour fraction falls
// nowhere: it rises through the split and steps up into the gas.
TEST(Flash, CarbonDioxideWithMuchNitrogenNextToItsCriticalPointSplitsOnlyWhereTheModelDoes) {
  constexpr double kXStep = 1e-3;
  TComposition feed = CarbonDioxide70Nitrogen30();
  for (const auto& [p, from, to] :
       {IsobarSpan{113, 6.7, 7.2}, IsobarSpan{110, 8.6, 9.3}, IsobarSpan{115, 5.7, 6.1}, IsobarSpan{108, 10.85, 11.3},
        IsobarSpan{105, 11.75, 11.95}, IsobarSpan{107, 11.4, 11.55}}) {
    AlongTheIsobar(feed, p, from, to, 0.01, [&](const FlashProperty& colder, const FlashProperty& state) {
      EXPECT_GT(state.xVapour, colder.xVapour - kXStep);
    });
  }
}

// CO2 with 1 % N2 at -44 C splits up to 10.65 bar with 0.4 % vapour that falls as the pressure rises. The split's
// secant, held by the bounds of its step on the way down to the split, could land on a bounded trial whose residual
// lay within the polish by chance while its fugacities were still apart; that split did not stand and the fluid read
// as its liquid, v 14 % under that of its neighbours. Each state's v lies between those of its neighbours 0.002 bar
// to either side, and it holds vapour as they do.
TEST(Flash, CarbonDioxideWithLittleNitrogenSplitsAsItsNeighboursDoBelowItsBubblePoint) {
  const struct { double co2, p, t; } kStates[] = {{99, 10.49, -44}, {99, 10.942, -43}, {98.5, 14.224, -37}};
  constexpr double kStep = 0.002;  // bar
  for (const auto& [co2, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << co2 << " % CO2, " << p << " bar, " << t << " C");
    TComposition feed = Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}});
    Split split;
    const auto at = [&](double pressure) {
      return feed.VLE_Isothermal(MixProperty::V, PerKg, pressure, t, split.Vap, split.Liq);
    };
    const FlashProperty below = at(p - kStep), state = at(p), above = at(p + kStep);
    ASSERT_GT(below.xVapour, 0.0);
    ASSERT_GT(above.xVapour, 0.0);
    EXPECT_GT(state.xVapour, above.xVapour);
    EXPECT_LT(state.xVapour, below.xVapour);
    EXPECT_LT(state.value, below.value);
    EXPECT_GT(state.value, above.value);
  }
}

// CO2 with 30 % N2 has a liquid whose coefficient of N2 steps as its N2 crosses a few per cent, and the richer
// liquid has the larger K of N2, so that each substitution of K throws the liquid across the step over a band of
// vapour fractions far wider than that of the natural gas. Soave's split of several per cent more vapour stood in
// there, and above Soave's dew point the gas, h falling by up to 22.6 kJ/kg at 40 bar where the split settled again,
// and the temperature from h came back up to 1.6 K off.
TEST(Flash, CarbonDioxideWithNitrogenSplitsAsItsNeighboursDoWhereItsLiquidsFugacitiesStep) {
  const struct { double p, from, to; } kIsobars[] = {{40, -13.6, -10.9}, {35, -23.0, -22.2}, {30, -33.8, -33.4}};
  constexpr double kStep = 0.05;   // K
  constexpr double kXStep = 0.01;  // of the vapour fraction by mass over a step: 0.003 beside the band
  constexpr double kBack = 0.01;   // K, of the temperature from h
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = CarbonDioxide70Nitrogen30();
  Split split;
  for (const auto& [p, from, to] : kIsobars) {
    double hColder = 0.0, xColder = 0.0;
    for (int n = 0; from + n * kStep < to + kStep / 2; ++n) {
      const double t = from + n * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t);
      const double x = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq).xVapour;
      if (n > 0) {
        EXPECT_GT(h, hColder);
        EXPECT_NEAR(x, xColder, kXStep);
      }
      EXPECT_NEAR(feed.TMixph(PerKg, p, h).t, t, kBack);
      hColder = h;
      xColder = x;
    }
  }
}

// In that band the split stands with its liquid on the step, and the substitution's last passes left the liquid up
// to 1e-4 of its N2 to one side or the other, which moved the vapour fraction as much: h wavered by up to 0.03 kJ/kg
// from one state to the next, and the searches of (p, h) and (p, s) refused states in the band or came back off,
// and a compressor fed at 20 bar, -44 C refused its outlet at 30 bar. The natural gas at 19.5 to 20 bar, whose
// substitution settles on either side of its step, alternated so between the split in the step and splits 0.04
// kJ/kg above it. With the liquid held on the step h rises smoothly, and each state comes back.
TEST(Flash, SplitsInAStepOfTheLiquidComeBack) {
  const auto carbonDioxide = [](double co2) { return Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}}); };
  const struct {
    TComposition feed;
    double p, t;
  } kStates[] = {{carbonDioxide(80), 30, -33.9},
                 {carbonDioxide(80), 30, -33.87},
                 {carbonDioxide(70), 35, -22.472},
                 {carbonDioxide(80), 20, -62.46},
                 {carbonDioxide(90), 40, -12.878},
                 {carbonDioxide(90), 30, -34.104},
                 {carbonDioxide(70), 25, -46.878},
                 {sample::NaturalGasOfSixCompounds(), 19.8, -105.65},
                 {sample::NaturalGasOfSixCompounds(), 19.75, -105.68},
                 {sample::NaturalGasOfSixCompounds(), 19.6, -105.55}};
  constexpr double kBack = 0.01;    // K
  constexpr double kApart = 0.002;  // K, to the states beside
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (auto [feed, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = feed.HMix(PerKg, p, t);
    EXPECT_LT(feed.HMix(PerKg, p, t - kApart), h);
    EXPECT_GT(feed.HMix(PerKg, p, t + kApart), h);
    EXPECT_NEAR(feed.TMixph(PerKg, p, h).t, t, kBack);
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, kBack);
  }
}

struct CarbonDioxideIsobar {
  TComposition feed;
  double p, from, to;
};

/// h rises at every millikelvin of each isobar from `from` to `to`, and each state comes back from its h.
void ExpectRisingBy1mKAndBack(std::span<const CarbonDioxideIsobar> isobars) {
  constexpr double kStep = 0.001;  // K
  constexpr double kBack = 0.002;  // K, of the temperature from h
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (auto [feed, p, from, to] : isobars) {
    double hColder = feed.HMix(PerKg, p, from);
    for (int n = 1; from + n * kStep < to + kStep / 2; ++n) {
      const double t = from + n * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t);
      EXPECT_GT(h, hColder);
      EXPECT_NEAR(feed.TMixph(PerKg, p, h).t, t, kBack);
      hColder = h;
    }
  }
}

// At the warm edge of that band the set of K of one side of the step comes to hold the liquid on its own side, and the
// model's equilibrium there, its liquid just off the step, takes over from the split held on it. The split at the
// step of the residual took over instead, neither the one nor the other, and h fell by up to 0.15 kJ/kg within a
// millikelvin, so that the temperature from h of a state just past the edge was that of one just under it. So it did
// where the substitution at the split settles on sets of one side of the step (30 and 40 bar, by 0.014 and 0.037).
TEST(Flash, EnthalpyRunsOnWhereTheModelsEquilibriumTakesOverFromTheSplitOnTheStep) {
  const auto carbonDioxide = [](double co2) { return Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}}); };
  const CarbonDioxideIsobar kIsobars[] = {
      {carbonDioxide(80), 45, -4.176, -4.165},     {carbonDioxide(80), 42.5, -8.342, -8.329},
      {carbonDioxide(70), 37.5, -17.456, -17.444}, {carbonDioxide(70), 35, -22.465, -22.452},
      {carbonDioxide(70), 30, -33.580, -33.566},   {carbonDioxide(90), 40, -12.758, -12.746}};
  ExpectRisingBy1mKAndBack(kIsobars);
}

// At the cold edge of the band at 15 bar the substitution at the secant's split settles on sets of one side of the
// step, and the search beside the step between them met the step itself: the split at the step of the residual stood
// in, its liquid off the step, and h fell by 0.022 kJ/kg within a millikelvin under the split held on the step.
TEST(Flash, EnthalpyRisesAtTheColdEdgeOfTheSplitOnTheStep) {
  const CarbonDioxideIsobar kIsobars[] = {{Mixture({{id::kCO2, 90}, {id::kN2, 10}}), 15, -81.590, -81.580}};
  ExpectRisingBy1mKAndBack(kIsobars);
}

// Above 0.7 of the pseudo-critical pressure a split stands by its Gibbs energy, and in the band where the liquid lies
// on the step of its coefficients each state kept the split that its own secant or chords left, ln f of N2 up to 6e-2
// apart in the phases: h stepped up and down by up to 0.11 kJ/kg from one millikelvin to the next, and the searches
// of (p, h) came back up to 0.0065 K off. Held on the step, h rises through the band, and each state comes back.
TEST(Flash, EnthalpyRisesThroughTheSplitOnTheStepNextToTheCriticalPoint) {
  const TComposition feed = Mixture({{id::kCO2, 90}, {id::kN2, 10}});
  const CarbonDioxideIsobar kIsobars[] = {{feed, 50, 3.000, 3.045}, {feed, 50, 3.440, 3.475}};
  ExpectRisingBy1mKAndBack(kIsobars);
}

// Away from the steps of the liquid's coefficients the secant stops on a residual within its tolerance, and at some
// states the K values that its last trial left were still so far from those of its phases that ln f of a compound
// stood up to 5e-3 apart between them, within what a split may stand by: the split lay a hundredth of vapour off the
// equilibrium beside it, and h fell by up to 2.5 kJ/kg within a millikelvin and rose back at the next. The settled
// split runs on with h rising, and each state comes back from its h.
TEST(Flash, EnthalpyRisesWhereTheSecantEndsOnASplitNotYetSettled) {
  const auto carbonDioxide = [](double co2) { return Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}}); };
  const CarbonDioxideIsobar kIsobars[] = {{carbonDioxide(80), 42.5, -5.190, -5.182},
                                          {carbonDioxide(70), 15, -47.096, -47.088},
                                          {carbonDioxide(70), 17.5, -43.166, -43.158}};
  ExpectRisingBy1mKAndBack(kIsobars);
}

// Amid the band single states had a secant whose trials all fell short of the root, their residuals swinging by turns
// as each substitution of K threw the liquid across the step, and Soave's split stood in, 0.8 to 4.9 kJ/kg above the
// states a millikelvin to either side. They take the split in the step as their neighbours do, with dh = T ds, whether
// it is held on the step from the secant's last trial or found by chords from there (22 bar).
TEST(Flash, StatesWhoseSecantCirclesShortOfTheStepSplitAsTheirNeighboursDo) {
  const struct {
    double co2, p, t;
  } kStates[] = {{85, 32.5, -28.084}, {85, 32.5, -28.083}, {85, 27.5, -40.032},
                 {85, 20, -62.429},   {90, 22.5, -54.357}, {90, 22, -55.908}};
  constexpr double kStep = 0.001;    // K
  constexpr double kMidway = 0.001;  // kJ/kg, from midway between the states beside: they lie 0.006 apart
  constexpr double kGibbs = 2e-4;    // kJ/kg, of dh - T ds over a step
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (const auto& [co2, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << "CO2 " << co2 << " %, " << p << " bar, " << t << " C");
    TComposition feed = Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}});
    const double h = feed.HMix(PerKg, p, t), s = feed.SMix(PerKg, p, t);
    const double hColder = feed.HMix(PerKg, p, t - kStep), sColder = feed.SMix(PerKg, p, t - kStep);
    const double hWarmer = feed.HMix(PerKg, p, t + kStep);
    EXPECT_NEAR(h, 0.5 * (hColder + hWarmer), kMidway);
    EXPECT_NEAR(h - hColder, Kelvin(t - kStep / 2) * (s - sColder), kGibbs);
  }
}

// Within half a per cent of the bubble point the split in the step of the natural gas's liquid was not taken for one,
// as the sides that tell it lay half a per cent of vapour away, and Soave's split stood above it or the liquid below
// it: at 20.05 bar h fell by 0.39 kJ/kg into the model's split at -106.26 C, and at 19.8 to 20 bar it stepped up by
// 0.8 to 1.5 kJ/kg over 0.01 K into it. The split in the step runs on from the bubble point, with dh = T ds.
TEST(Flash, TheSplitInTheStepRunsOnFromTheBubblePoint) {
  const struct {
    double p, from, to;
  } kIsobars[] = {{20.05, -106.36, -106.22}, {20, -106.47, -106.35}, {19.9, -106.74, -106.62}};
  constexpr double kStep = 0.01;     // K
  constexpr double kSteepest = 0.3;  // kJ/kg over a step: the split rises by 0.17, the liquid by 0.035
  constexpr double kGibbs = 0.002;   // kJ/kg, of dh - T ds over a step
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = sample::NaturalGasOfSixCompounds();
  for (const auto& [p, from, to] : kIsobars) {
    double hColder = feed.HMix(PerKg, p, from), sColder = feed.SMix(PerKg, p, from);
    for (int n = 1; from + n * kStep < to + kStep / 2; ++n) {
      const double t = from + n * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t), s = feed.SMix(PerKg, p, t);
      EXPECT_GT(h, hColder);
      EXPECT_LT(h - hColder, kSteepest);
      EXPECT_NEAR(h - hColder, Kelvin(t - kStep / 2) * (s - sColder), kGibbs);
      hColder = h;
      sColder = s;
    }
  }
}

// Next to the pseudo-critical point the secant also meets splits into phases a per cent or so apart, at any vapour
// fraction, whose Gibbs energy lies between those of the feed's liquid and gas roots: CH4 with 20 % C3H8 at 50 bar went
// from its liquid to 42 % vapour and back to 1 % within 0.5 K, its enthalpy falling by 1.8 kJ/kg. Above the liquid's
// energy such a split is the liquid. So it is where the secant, pressed against all vapour, leaves the split to the
// test of the gas: at 48 bar that led to one of 3 % vapour, and the fluid passed between it, its liquid and the split
// of a little vapour over hundredths of a kelvin, h falling by 1.3 kJ/kg.
TEST(Flash, TakesNoSplitIntoPhasesThatAreOneAboveTheLiquidsGibbsEnergy) {
  const struct {
    double p, from, to;
  } kIsobars[] = {{48, -69.5, -68.9}, {49, -68.7, -67.9}, {50, -67.7, -67.0}, {51, -66.7, -66.1}};
  TComposition feed = MethanePropane();
  for (const auto& [p, from, to] : kIsobars) {
    AlongTheIsobar(feed, p, from, to, 0.025, [](const FlashProperty& colder, const FlashProperty& state) {
      EXPECT_GE(state.xVapour, colder.xVapour);
      EXPECT_LT(state.xVapour, 0.1);
    });
  }
}

// Between its dew point and its critical point, below its critical pressure, air is a gas whose enthalpy rises
// steadily as it warms, with each rise over 0.05 K within a tenth of the one before. Soave's fugacities condense it
// whole over a band there, and it was taken as the model's liquid root, of 0.4 times the gas's volume and more Gibbs
// energy, up to its pseudo-critical temperature: h fell by 61 kJ/kg into the band at 32 bar and rose by 43 out of it.
// Along an isotherm Soave's bubble point also turned up amid the gas at single pressures 0.01 bar apart.
TEST(Flash, AirAboveItsDewPointStaysAGasUpToItsCriticalPoint) {
  constexpr double kStep = 0.05;
  TComposition air = sample::AirOfFourCompounds();
  Split split;
  const auto at = [&](double p, double t) {
    return air.VLE_Isothermal(MixProperty::H, PerKg, p, t, split.Vap, split.Liq);
  };
  const struct {
    double p, from, to;
  } kIsobars[] = {{30.5, -143.7, -143.3}, {32, -143.5, -141.5}, {34, -142.6, -141.5}};
  for (const auto& [p, from, to] : kIsobars) {
    std::optional<double> before, rise;
    for (int step = 0; from + step * kStep <= to + 1e-9; ++step) {
      const double t = from + step * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const FlashProperty state = at(p, t);
      EXPECT_EQ(state.xVapour, 1.0);
      if (before && rise) {
        EXPECT_NEAR(state.value - *before, *rise, 0.1 * *rise);
      }
      if (before) rise = state.value - *before;
      before = state.value;
    }
  }
  for (const double p : {32.57, 32.86, 32.91}) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const FlashProperty there = at(p, -143.2);
    EXPECT_EQ(there.xVapour, 1.0);
    EXPECT_NEAR(there.value, (at(p - 0.01, -143.2).value + at(p + 0.01, -143.2).value) / 2, 0.01);
  }
}

// A split that leaves a mere trace of one phase is the other phase alone, and its vapour fraction is exactly 0 or 1:
// it read 0.9999983 for 16 K above the dew point of methane with propane at 45 bar, and 1e-10 to 1e-40 in a subcooled
// solution.
TEST(Flash, WhereOnlyATraceWouldFormTheVapourFractionIsExactlyOneOrZero) {
  const struct {
    TComposition (*make)();
    double p, t, x;
  } kStates[] = {
      {MethanePropane, 45, 15, 1},           {MethanePropane, 1, -73.5, 1},  {EthanePropane, 1, -76, 0},
      {LiquefiedPetroleumGas, 1, -35.5, 0},  {NitrogenMethane, 44, -107, 0}, {sample::SourWater, kAtmosphere, 20, 0},
      {sample::SourWater, 5, 10, 0},         {AmmoniaWater, 2, 50, 0},       {AmmoniaCarbonDioxideWater, 1, 20, 0},
      {AmmoniaCarbonDioxideWater, 10, 40, 0}};
  for (const auto& [make, p, t, x] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = make();
    for (const Basis unit : {PerKmol, PerKg}) EXPECT_EQ(feed.XptMix(unit, p, t).xVapour, x);
  }
}

// The phase that stands for the whole where a trace of the other is left out is the feed itself: the split's own phase
// lacks what the trace took, and with enthalpies of formation of up to 1e6 kJ/kmol a few parts in ten million of a
// compound weigh. The natural gas at 80 bar, -10 C leaves a millionth of liquid; its vapour, short of 9e-7 of its
// butane, gave an energy 0.03 kJ/kg off that of the feed as a gas, which its vessel holds. A lean gas with a little
// pentane leaves a trace from its dew point down for a kelvin, across which h stepped by 0.1 kJ/kg at either end.
TEST(Flash, WhereATraceIsLeftOutThePhaseKeptIsTheFeed) {
  using enum MixPhase;
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const struct {
    TComposition (*make)();
    double p, t;
    MixPhase kept;
  } kStates[] = {{sample::NaturalGasOfSixCompounds, 80, -10, Gas},
                 {sample::NaturalGas, 20, -49.4, Gas},
                 {MethanePropane, 45, 15, Gas},
                 {MethanePropane, 1, -73.5, Gas},
                 {EthanePropane, 1, -76, Liquid},
                 {NitrogenMethane, 44, -107, Liquid}};
  for (const auto& [make, p, t, kept] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = make();
    const auto alone = [&](MixProperty property) { return feed.FluidProp(kept, property, p, t, PerKg); };
    EXPECT_NEAR(feed.HMix(PerKg, p, t), alone(MixProperty::H), 1e-6);
    EXPECT_NEAR(feed.SMix(PerKg, p, t), alone(MixProperty::S), 1e-9);
    EXPECT_NEAR(feed.VMix(PerKg, p, t), alone(MixProperty::V), 1e-12);
  }
}

// The split's phases are normalised from the K values at the vapour fraction where the secant stopped, at which y - x
// sums to within its tolerance of 0, not to 0. Taken at that fraction they missed the feed's compounds by up to 1e-5
// of a mole fraction, and with enthalpies of formation of 1e5 to 1e6 kJ/kmol h jumped by up to 0.9 kJ/kg wherever the
// secant's last step changed, while s, of far smaller absolute values, ran on: CH4/C3H8 at 5 bar fell 0.74 kJ/kg from
// -78.88 to -78.86 C as T ds rose by 0.075, the natural gas at 5 bar 0.24 kJ/kg from -104.05 to -104 C as it rose 0.21.
TEST(Flash, TheSplitHoldsTheFeedAndItsEnthalpyRisesAsTds) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const struct {
    TComposition (*make)();
    double p, t;
  } kIsobars[] = {{MethanePropane, 5, -78.96}, {sample::NaturalGasOfSixCompounds, 5, -104.2}};
  constexpr double kStep = 0.02;  // K
  const auto holdsFeed = [](TComposition& feed, double p, double t) {
    Split split;
    const double x = feed.VLE_Isothermal(MixProperty::H, PerKmol, p, t, split.Vap, split.Liq).xVapour;
    for (const int i : feed.Present()) EXPECT_NEAR(x * split.Vap[i] + (1 - x) * split.Liq[i], feed[i], 1e-12);
    return x;
  };
  // Air with a trace of liquid and the natural gas with 3 % of vapour take their split from successive substitution.
  const struct {
    TComposition (*make)();
    double p, t;
  } kSubstituted[] = {{sample::AirOfFourCompounds, 1, -190}, {sample::NaturalGasOfSixCompounds, 20, -106}};
  for (const auto& [make, p, t] : kSubstituted) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = make();
    const double x = holdsFeed(feed, p, t);
    EXPECT_GT(x, 0.02);
    EXPECT_LT(x, 0.9999);
  }
  for (const auto& [make, p, tFirst] : kIsobars) {
    TComposition feed = make();
    double hBefore = 0.0, sBefore = 0.0;
    for (int n = 0; n <= 12; ++n) {
      const double t = tFirst + n * kStep;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double x = holdsFeed(feed, p, t);
      ASSERT_GT(x, 0.1);
      ASSERT_LT(x, 0.99);
      const double h = feed.HMix(PerKg, p, t), s = feed.SMix(PerKg, p, t);
      if (n > 0) {
        EXPECT_NEAR(h - hBefore, Kelvin(t - kStep / 2) * (s - sBefore), 0.005);
      }
      hBefore = h;
      sBefore = s;
    }
  }
}

TEST(Flash, TheSplitOfANaturalGasRunsOnAsItsNitrogenPassesItsCriticalTemperature) {
  // Nitrogen's critical temperature is -147 C; the liquid's nitrogen there takes the bound of Raoult's law.
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (const double p : {2.0, 2.5, 3.0, 3.5}) {
    TComposition feed = sample::NaturalGasOfSixCompounds();
    double tBefore = -147.002, hBefore = feed.HMix(PerKg, p, tBefore),
           xBefore = feed.XptMix(PerKmol, p, tBefore).xVapour;
    for (const double t : {-147.001, -147.0, -146.999, -146.99, -146.9, -146.5, -146.0}) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t), x = feed.XptMix(PerKmol, p, t).xVapour;
      EXPECT_GT(h, hBefore);
      EXPECT_NEAR(x, xBefore, 1e-3 + 0.2 * (t - tBefore)) << "the vapour fraction steps";
      tBefore = t;
      hBefore = h;
      xBefore = x;
    }
  }
}

// Just warmer than where the liquid of the model's split of CO2 with 30 % N2 would hold a tenth of nitrogen, the
// model has no equilibrium and Soave's split stands. Its search closed onto the step of the liquid's coefficient of N2
// and went on trying it, so that the search for the temperature of an entropy there spent its work on the states it
// tried and refused them.
TEST(Flash, JustWarmerThanTheBoundedSplitOfCO2WithNitrogenItsEntropyGivesBackItsTemperature) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (const auto& [p, t] : {std::pair{8.0, -142.83}, {10.0, -143.22}}) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = CarbonDioxide70Nitrogen30();
    EXPECT_NEAR(feed.XptMix(PerKg, p, t).xVapour, 0.21, 0.01) << "Soave's split, by mass";
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
  }
}

TEST(Flash, ALiquidWhoseTrialSplitsAtAStepOfItsCoefficientsSplits) {
  // Below Soave's bubble point, -148.1 C, the tested liquid is unstable throughout, and its split's liquid lies where
  // Soave's cubic at its composition gains or loses a root.
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = Mixture({{id::kCH4, 50}, {id::kC2H6, 40}, {id::kN2, 10}});
  constexpr double p = 6.5;
  double hBefore = feed.HMix(PerKg, p, -150.0);
  for (double t = -149.97; t < -148.9; t += 0.03) {
    SCOPED_TRACE(testing::Message() << t << " C");
    const double h = feed.HMix(PerKg, p, t);
    EXPECT_GT(h, hBefore);
    EXPECT_GT(feed.XptMix(PerKmol, p, t).xVapour, 0.02);
    hBefore = h;
  }
}

// Where a trial liquid loses a root of its equation from one substitution of K to the next, the K values swing and the
// mean of the last passes comes to rest on phases of unequal fugacities. Such splits stood: CO2 with 30 % N2 at 7.5 bar
// took one with 17 % of vapour by mass by turns with Soave's split of 21 % every few hundredths of a kelvin, h
// falling by 1.5 kJ/kg, and the natural gas at 20 bar one with 2.7 % by turns with its liquid, 8 kJ/kg apart. Between
// states of equilibrium at one pressure dh = T ds.
TEST(Flash, ASplitOfUnequalFugacitiesDoesNotStand) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const struct {
    TComposition (*make)();
    double p, coldest, step;
  } kIsobars[] = {{CarbonDioxide70Nitrogen30, 7.5, -130.0, 0.05},
                  {sample::NaturalGasOfSixCompounds, 20, -106.52, 0.01}};
  constexpr int kSteps = 12;
  constexpr double kGibbs = 0.002;  // kJ/kg, of dh - T ds over a step
  for (const auto& [make, p, coldest, step] : kIsobars) {
    TComposition feed = make();
    double hBefore = 0.0, sBefore = 0.0;
    for (int n = 0; n <= kSteps; ++n) {
      const double t = coldest + n * step;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = feed.HMix(PerKg, p, t), s = feed.SMix(PerKg, p, t);
      if (n > 0) {
        EXPECT_GT(h, hBefore);
        EXPECT_NEAR(h - hBefore, Kelvin(t - step / 2) * (s - sBefore), kGibbs);
      }
      hBefore = h;
      sBefore = s;
    }
  }
}

// Over an aqueous liquid the substitutions settle the vapour fraction to their tolerance, and the phases split at it
// missed the feed by up to 3e-7 of a compound: wet syngas at 200 bar gained 0.0033 kJ/kg at 192.85 C that its entropy
// did not.
TEST(Flash, TheSplitOverWaterHoldsTheFeedAndItsEnthalpyRunsOnWithTds) {
  const ScopedValue mode(Thermodynamics, Thermo::DefaultThermo);
  const auto wetSyngas = [] { return WithWater(sample::Syngas(), 0.2); };
  const struct {
    TComposition feed;
    double p, t;
  } kStates[] = {{wetSyngas(), 200, 217.5},
                 {Mixture({{id::kN2, 40}, {id::kH2O, 60}}), 200, 266.5},
                 {AmmoniaWater(), 5, 150},
                 {AmmoniaCarbonDioxideWater(), 1, 85.5}};
  for (const auto& [feed, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition mix = feed;
    Split split;
    const double x = mix.XptDef(PerKmol, p, t, split.Vap, split.Liq).xVapour;
    ASSERT_GT(x, 0.02);
    ASSERT_LT(x, 0.98);
    for (const int i : mix.Present()) EXPECT_NEAR(x * split.Vap[i] + (1 - x) * split.Liq[i], mix[i], 1e-12);
  }
  // Water's entropy in the gas lies a little under the steam tables', so dh runs a steady 0.0016 kJ/kg above T ds.
  TComposition gas = wetSyngas();
  constexpr double kStep = 0.05;  // K
  double hBefore = 0.0, sBefore = 0.0, excessBefore = NAN;
  for (int n = 0; n <= 4; ++n) {
    const double t = 192.7 + n * kStep;
    SCOPED_TRACE(testing::Message() << "200 bar, " << t << " C");
    const double h = gas.HMix(PerKg, 200, t), s = gas.SMix(PerKg, 200, t);
    if (n > 0) {
      const double excess = h - hBefore - Kelvin(t - kStep / 2) * (s - sBefore);
      if (n > 1) {
        EXPECT_NEAR(excess, excessBefore, 5e-4);
      }
      excessBefore = excess;
    }
    hBefore = h;
    sBefore = s;
  }
}

// Above its critical pressure a mixture is one fluid, liquid below its critical temperature and gas above. One lighter
// than methane has no reference fluid in its liquid, so the two took the enthalpy and volume of two fluids there.
TEST(Flash, AboveTheCriticalPressureOnePhaseRunsOnFromLiquidIntoGas) {
  const struct {
    TComposition (*make)();
    double p;
  } kIsobars[] = {{NitrogenMethane, 50}, {NitrogenMethane, 120}, {sample::NaturalGas, 80}, {sample::DryAir, 60}};
  for (const auto& [make, p] : kIsobars) {
    TComposition feed = make();
    const double tc = Celsius(feed.PseudoCriticals().TcMix);
    // Before, 0.1 K warmer across Tc: 2.3 kJ/kg less, and a third of the volume's rise beside it. The tables are
    // linear between their rows, so at a row the slope may change by about twofold.
    for (const auto property : {MixProperty::H, MixProperty::V}) {
      double last = NAN, lastRise = NAN;
      for (double t = tc - 1; t < tc + 1; t += 0.1) {
        SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C, Tc " << tc << " C, property " << int(property));
        Split split;
        const double value = feed.VLE_Isothermal(property, PerKg, p, t, split.Vap, split.Liq).value;
        const double rise = value - last;
        if (!std::isnan(lastRise)) {
          EXPECT_GT(rise, lastRise / 2.5);
          EXPECT_LT(rise, 2.5 * lastRise);
        }
        last = value;
        lastRise = rise;
      }
    }
  }
}

// Above ten times its critical pressure the liquid's root is solved, where it took 1.01 Zc within 1e-5 Tc below Tc:
// 0.00046 m3/kg against 0.00213 on either side, and 56,000 kJ/kg more.
TEST(Flash, FarAboveTheCriticalPressureTheLiquidMeetsTheGasAtTheCriticalTemperature) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = NitrogenMethane();
  const double Tc = feed.PseudoCriticals().TcMix;
  const double p = 450;
  for (const auto property : {MixProperty::H, MixProperty::V}) {
    SCOPED_TRACE(testing::Message() << "property " << int(property));
    const double gas = feed.FluidProp(MixPhase::Gas, property, p, Celsius(Tc), PerKg);
    const double colder = feed.FluidProp(MixPhase::Liquid, property, p, Celsius(0.9999 * Tc), PerKg);
    const double within = feed.FluidProp(MixPhase::Liquid, property, p, Celsius(0.999995 * Tc), PerKg);
    EXPECT_GT(within, colder);
    EXPECT_LT(within, gas);
    EXPECT_NEAR(feed.FluidProp(MixPhase::Liquid, property, p, Celsius(Tc), PerKg), gas, 1e-9 * std::abs(gas));
  }
}

// Where the liquid takes in the reference fluid, below Tc, it still runs on across the critical pressure.
TEST(Flash, TheLiquidRunsOnAcrossTheCriticalPressure) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = NitrogenMethane();
  const PseudoCritical critical = feed.PseudoCriticals();
  const double t = Celsius(0.95 * critical.TcMix);
  for (const auto property : {MixProperty::H, MixProperty::V}) {
    const auto at = [&](double pr) {
      return feed.FluidProp(MixPhase::Liquid, property, pr * critical.pcMix, t, PerKg);
    };
    const double across = at(1 + 1e-6) - at(1 - 1e-6);
    EXPECT_LT(std::abs(across), 0.01 * std::abs(at(1.001) - at(1 - 1e-6))) << "property " << int(property);
  }
}

TEST(Flash, ACompoundAboveItsCriticalPressureIsLiquidBelowItsCriticalTemperature) {
  TComposition co2 = Pure(id::kCO2);
  Split split;
  const FlashProperty cold = co2.VLE_Isothermal(MixProperty::V, PerKg, 100, 20, split.Vap, split.Liq);
  EXPECT_EQ(cold.xVapour, 0.0);
  EXPECT_NEAR(1 / cold.value, 856, 25);  // Span and Wagner (1996)
  EXPECT_EQ(co2.XptMix(PerKg, 100, 40).xVapour, 1.0);
}

TEST(Flash, WaterIsIceBelowItsMeltingPointAndPartlySoAtIt) {
  const double melting = steam::tMelt(2);
  const struct {
    double p, t, xVapour, xIce;
  } kStates[] = {{2, -5, 0, 1}, {2, melting, 0, 0.5}, {2, 50, 0, 0}, {2, 150, 1, 0}, {0.001, -5, 1, 0}};
  for (const auto& [p, t, xVapour, xIce] : kStates) {
    const PhaseSplit water = Pure(id::kH2O).XptMix(PerKmol, p, t);
    EXPECT_EQ(water.xVapour, xVapour) << t;
    EXPECT_EQ(water.xIce, xIce) << t;
  }

  TComposition flue = sample::Flue();
  Split split;
  const PhaseSplit slush = flue.XptDef(PerKmol, 2, melting, split.Vap, split.Liq, 0.25);
  EXPECT_NEAR(slush.xIce, 0.25 * (1 - slush.xVapour), 1e-4);
  split.ExpectToHold(flue, slush.xVapour, slush.xIce);
  EXPECT_EQ(IceFraction, 0.0);
  EXPECT_EQ(flue.TpxMix(PerKmol, 2, MissingValue, 0.25).t, melting);
}

TEST(Flash, ReversalFindsTheStateOfAnEnthalpyAnEntropyOrAVolume) {
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {
      {sample::PropaneButane, 5, 60}, {sample::PropaneButane, 5, 26},     {sample::PropaneButane, 5, 0},
      {sample::DryAir, 300, 15},      {CarbonDioxideWithNitrogen, 40, 0}, {RichGas, 30, 0},
  };
  for (const auto& [make, p, t] : kStates) {
    for (const MixProperty property : {MixProperty::H, MixProperty::S, MixProperty::V}) {
      SCOPED_TRACE(testing::Message() << "property " << int(property) << ", " << p << " bar, " << t << " C");
      TComposition feed = make();
      Split split;
      const FlashProperty given = feed.VLE_Isothermal(property, PerKg, p, t, split.Vap, split.Liq);
      const double h = feed.HMix(PerKg, p, t);
      const ReversalResult found =
          feed.VLE_Reversal(property, PerKg, p, given.value, split.Vap, split.Liq, ExtraOutput::H);
      EXPECT_NEAR(found.t, t, 0.3);
      EXPECT_NEAR(found.xVapour, given.xVapour, 0.01);
      // A fuel's enthalpy is mostly heating value, which the phases hold only as exactly as they hold the feed.
      EXPECT_NEAR(ExtraOutputs.H, h, 2.0 + 1e-3 * std::abs(h));
    }
  }
}

// Between the saturation points the reversal searches the flash at (p, t) itself; where the gas has no dew point, from
// the coldest mixture up, within its allowance of work.
TEST(Flash, ReversalGivesBackTheTemperatureOfTheFlashToAHundredthOfAKelvin) {
  const auto methanePropane = [] { return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}}); };
  const auto naturalGas = [] {
    using namespace id;
    return Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}});
  };
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {{methanePropane, 20, -98},
                 {methanePropane, 20, -90},
                 {methanePropane, 20, -60},
                 {LiquefiedPetroleumGas, 10, 40},
                 {naturalGas, 110, -4},
                 // Air's gas next to its critical point, where Soave's bubble point lies amid it.
                 {sample::AirOfFourCompounds, 32.57, -143.2},
                 {sample::AirOfFourCompounds, 33.08, -143.2},
                 {sample::AirOfFourCompounds, 32, -142.5}};
  for (const auto& [make, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = make();
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01);
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
  }
}

TEST(Flash, ReversalSplitsACloseBoilingMixtureByTheLeverRule) {
  TComposition feed = PropanePropylene();
  // The flash's own band, which lies apart from Soave's saturation points: where it first splits, and where it is
  // first a gas again.
  double bubble = feed.TBubbleMix(10).t - 3.0;
  while (feed.XptMix(PerKmol, 10, bubble).xVapour == 0.0 && bubble < 30.0) bubble += 0.01;
  double dew = bubble;
  while (feed.XptMix(PerKmol, 10, dew).xVapour < 1.0 && dew < 30.0) dew += 0.01;
  ASSERT_LT(bubble, dew);
  const double h = 0.7 * feed.HMix(PerKmol, 10, bubble - 0.02) + 0.3 * feed.HMix(PerKmol, 10, dew + 0.02);
  Split split;
  const ReversalResult found = feed.VLE_Reversal(MixProperty::H, PerKmol, 10, h, split.Vap, split.Liq);
  EXPECT_NEAR(found.xVapour, 0.3, 0.005);
  EXPECT_GT(found.t, bubble);
  EXPECT_LT(found.t, dew);
}

TComposition Butanes() { return Mixture({{id::kIButane, 50}, {id::kNButane, 50}}); }
TComposition ButanesRichInNButane() { return Mixture({{id::kIButane, 10}, {id::kNButane, 90}}); }
TComposition PropyleneRichInPropylene() { return Mixture({{id::kC3H6, 90}, {id::kC3H8, 10}}); }

// Two compounds of nearly one volatility boil over a band of a few tenths of a kelvin, which the phase model can place
// apart from Soave's saturation points. Across it the vapour runs from none to all and h rises with t; above it the
// fluid is a gas, and below it a liquid. Such a liquid stood from the band's top up to Soave's bubble point, h falling
// by 426 kJ/kg there (1 bar), and where Soave's search found no bubble point the fluid passed from liquid to gas
// without a split (15 bar). Next to the critical point the band can lie a kelvin or more above the point where Soave's
// dew search ends, and the fluid was a gas from there up, through the band, 150 kJ/kg over the liquid (the butanes at
// 30 bar; 10/90 at 34.5 bar, 3.7 K above). The band of propylene with a tenth of propane is a hundredth of a kelvin
// wide.
TEST(Flash, ACloseBoilingPairSplitsAcrossItsBand) {
  const struct {
    TComposition (*make)();
    double p, from, to, step;
  } kIsobars[] = {
      {PropanePropylene, 1, -47.0, -44.5, 0.05},
      {PropanePropylene, 15, 38.0, 40.0, 0.05},
      {PropanePropylene, 25, 61.5, 63.5, 0.05},
      {Butanes, 10, 71.0, 74.0, 0.05},
      {Butanes, 30, 129.5, 131.5, 0.05},
      {ButanesRichInNButane, 34.5, 144.5, 145.5, 0.05},
      {PropyleneRichInPropylene, 10, 19.610, 19.640, 0.001},
  };
  for (const auto& [make, p, from, to, step] : kIsobars) {
    TComposition feed = make();
    double colder = 0.0, hColder = -HUGE_VAL, highest = 0.0;
    int splits = 0;
    const int steps = static_cast<int>(std::lround((to - from) / step));
    for (int i = 0; i <= steps; ++i) {
      const double t = from + step * i;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double x = feed.XptMix(PerKmol, p, t).xVapour;
      const double h = feed.HMix(PerKg, p, t);
      EXPECT_GE(x, colder);
      EXPECT_GT(h, hColder);
      // A split's enthalpy gives its temperature back: by the lever rule between Soave's points it came back amid
      // the gas (1 bar, -46.1 C: -44.89 C).
      if (x > 0.0 && x < 1.0) {
        ++splits;
        EXPECT_NEAR(feed.TMixph(PerKg, p, h).t, t, 0.01);
      }
      colder = x;
      hColder = h;
      highest = x;
    }
    EXPECT_GT(splits, 1) << p << " bar";
    EXPECT_EQ(highest, 1.0) << p << " bar";
  }
}

// Within such a band the split that the flash gives has less Gibbs energy than either root of the feed: the test of
// the liquid of propylene with a tenth of propane at 10 bar leads to a split of 2.4 % vapour above the gas root, and
// the fluid took that one, its enthalpy 130 to 215 kJ/kg under the band's own split of the gas.
TEST(Flash, ACloseBoilingPairSplitsBelowBothItsRoots) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = PropyleneRichInPropylene();
  for (const double t : {19.624, 19.626, 19.628}) {
    SCOPED_TRACE(testing::Message() << "10 bar, " << t << " C");
    Split split;
    const double x = feed.VLE_Isothermal(MixProperty::H, PerKmol, 10, t, split.Vap, split.Liq).xVapour;
    ASSERT_GT(x, 0.0);
    ASSERT_LT(x, 1.0);
    const auto g = SplitGibbsEnergy(feed, 10, t, x, split.Vap, split.Liq);
    const auto gas = SinglePhaseGibbsEnergy(feed, MixPhase::Gas, 10, t);
    const auto liquid = SinglePhaseGibbsEnergy(feed, MixPhase::Liquid, 10, t);
    ASSERT_TRUE(g && gas && liquid);
    EXPECT_LT(*g, std::min(*gas, *liquid));
  }
}

// Far above the critical point of its main compound a gas has one root, and Wilson's K values of its compounds can lie
// within a factor of two of each other there, as those of a pair of nearly one volatility do: helium with 0.1 % of CS2
// at 18.7 bar and 276 C, whose gas was taken as the liquid of such a pair (x 0, its vessel refused).
TEST(Flash, AGasFarAboveItsCriticalPointWithATraceOfAHeavierCompoundIsAGas) {
  const struct {
    int trace;
    double amount, p, t;
  } kGases[] = {{id::kCS2, 0.00106, 18.72, 276.0}, {id::kCO2, 0.0124, 3.346, 18.97}, {id::kHF, 0.00256, 3.277, 163.22}};
  for (const auto& [trace, amount, p, t] : kGases) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition feed = Mixture({{id::kHe, 1.0 - amount}, {trace, amount}});
    EXPECT_EQ(feed.XptMix(PerKmol, p, t).xVapour, 1.0);
  }
}

// The aqueous routes condense water with what dissolves in it, and keep every other compound in the gas.
TEST(Flash, RefusesAWetGasWhoseOtherCompoundsCondense) {
  const TComposition lpg = WithWater(Mixture({{id::kC3H8, 60}, {id::kNButane, 40}}), 2e-6);
  for (const Thermo route : kCallerRoutes) {
    SCOPED_TRACE(testing::Message() << "route " << int(route));
    const ScopedValue mode(Thermodynamics, route);
    TComposition gas = lpg;
    const std::string_view refusal = "Compounds other than water condense";
    EXPECT_RAISES(gas.XptMix(PerKmol, 10, 20), refusal);  // the dry gas is all liquid here
    EXPECT_RAISES(gas.HMix(PerKg, 10, 20), refusal);
    EXPECT_RAISES(gas.TDewMix(5), refusal);  // that of the water, -62 C, where the dry gas's is 29 C
    EXPECT_EQ(gas.XptMix(PerKmol, 10, 80).xVapour, 1.0);
  }
}

TEST(Flash, FindsTheSameWaterInAGasWhoseOtherCompoundsStayGaseous) {
  const TComposition wet = WithWater(sample::NaturalGas(), 1e-4);
  const struct { double p, t; } kStates[] = {{25, 15}, {70, 5}, {200, 5}, {5, -40}, {70, -40}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto& [p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << "route " << int(route) << ", " << p << " bar, " << t << " C");
      TComposition gas = wet;
      const double h = gas.HMix(PerKg, p, t);
      EXPECT_EQ(h, WithTrialsUnchecked([&] { return gas.HMix(PerKg, p, t); }));
      // The search brackets the state with -80 C, where the hydrocarbons condense.
      EXPECT_NEAR(gas.TMixph(PerKg, p, h).t, t, 0.01);
    }
    TComposition gas = wet;
    EXPECT_EQ(gas.TDewMix(70).t, WithTrialsUnchecked([&] { return gas.TDewMix(70).t; }));
  }
}

// The fast route condenses water alone, which holds for a gas but not for a solution of ammonia or hydrogen chloride.
TEST(Flash, DissolvesAmmoniaAndHydrogenChlorideInTheWaterOfTheFastRoute) {
  for (const int solute : {id::kNH3, id::kHCl}) {
    SCOPED_TRACE(solute);
    TComposition solution = Mixture({{solute, 1}, {id::kH2O, 99}});
    const auto at = [&](Thermo route) {
      const ScopedValue mode(Thermodynamics, route);
      return std::pair{solution.XptMix(PerKg, 1.01325, 20).xVapour, solution.HMix(PerKg, 1.01325, 20)};
    };
    const auto [x, h] = at(Thermo::FastThermodynamics);
    EXPECT_LT(x, 0.002);
    EXPECT_EQ(x, at(Thermo::DefaultThermo).first);
    EXPECT_NEAR(h, at(Thermo::DefaultThermo).second, 0.001);  // kJ/kg, to the tolerance of the search for the pH
  }
}

// A run with the saturated liquid's coefficients that took no stand-in for a liquid below its boiling pressure is what
// the run with its fugacities would be, step for step: the split is sought again only where one took part, and then
// from the K values that came in.
TEST(Flash, ASplitIsSoughtAgainOnlyWhereALiquidBelowItsBoilingPressureTookPart) {
  const auto neverStands = [](std::optional<double>) { return false; };
  for (const bool standIn : {false, true}) {
    PositionVector K{};
    std::vector<double> startsFrom;
    const auto search = [&] {
      startsFrom.push_back(K[0]);
      if (standIn && SaturatedLiquidCoefficients) ++SaturatedLiquidStandIns;
      K[0] = 3.0;
      return std::optional(SaturatedLiquidCoefficients ? 0.25 : 0.5);
    };
    K[0] = 2.0;
    EXPECT_EQ(SearchPastSuperheat(K, search, neverStands, Repeat::WhereStoodIn), standIn ? 0.5 : 0.25);
    EXPECT_EQ(startsFrom, std::vector<double>(standIn ? 2 : 1, 2.0)) << standIn;
    // The searches whose starts rest on more than the K values are always repeated.
    K[0] = 2.0;
    EXPECT_EQ(SearchPastSuperheat(K, search, neverStands), 0.5);
  }
}

TEST(Flash, RefusesStatesThatItCannotCompute) {
  TComposition air = sample::DryAir();
  Split split;
  EXPECT_RAISES(air.VLE_Isothermal(MixProperty::H, PerKg, 501, 20, split.Vap, split.Liq), "Pressure out of range");
  EXPECT_RAISES(air.VLE_Reversal(MixProperty::H, PerKg, 501, 0, split.Vap, split.Liq), "Pressure out of range");
  EXPECT_RAISES(air.VLE_Reversal(MixProperty::H, PerKg, 100, -5000, split.Vap, split.Liq), "Temperature out of range");
  EXPECT_RAISES(sample::SourWater().XptMix(PerKg, 1, -5), "below the ice point");
  EXPECT_RAISES(sample::Flue().TpxMix(PerKg, 1, 1.0001), "Vapour fraction out of bounds");
  EXPECT_RAISES(sample::NearlyPureSteam().TpxMix(PerKg, 250, 0.5), "above its critical pressure");
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  EXPECT_RAISES(sample::HumidAir().TpxMix(PerKmol, 1, 0.9), "Required vapour fraction too low");
  EXPECT_TRUE(FormationEnthalpyBasis);
}

// A split held with its liquid on the step of its coefficients is the split there, no equilibrium of the model by
// its making, and is not sought again from Soave's K values spread, as a split next to the critical point that is no
// equilibrium is: across CO2 90 N2 10's band at 50 bar those searches ran at every state and found nothing deeper,
// and the five flashes took 480,000 of fugacity work, against 311,000 held as they stand.
TEST(Flash, ASplitHeldOnTheStepNextToTheCriticalPointIsNotSoughtAgain) {
  TComposition feed = Mixture({{id::kCO2, 90}, {id::kN2, 10}});
  const std::int64_t before = FugacityWork;
  std::optional<double> colder;
  for (const double t : {3.0, 3.1, 3.2, 3.3, 3.4}) {
    const double h = feed.HMix(PerKg, 50, t);
    if (colder) {
      EXPECT_GT(h, *colder);
    }
    colder = h;
  }
  EXPECT_LT(FugacityWork - before, 360'000);
}

}  // namespace
}  // namespace kalvor
