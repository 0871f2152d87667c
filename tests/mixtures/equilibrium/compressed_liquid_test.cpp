// Liquids compressed above their bubble pressure toward the critical pressure of their main compound: CO2 with a
// few per cent of an alcohol, and HCN with a trace of a light gas. They stay the liquid, their volume falling as the
// pressure rises.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/mixtures/equilibrium/isotherm_checks.h"

namespace kalvor {
namespace {

// Each span starts below 0.7 of the feed's pseudo-critical pressure, from which the flash tests the liquid, and ends
// just under CO2's critical pressure. The test split the liquid there into CO2 all but alone as a vapour over the
// alcohol, a vapour that CO2 alone would condense: with 10 % of methanol at -30 C from 55.30 bar, v 5.3 times and h
// 67.85 kJ/kg over the liquid's, and the split's h fell to 494 kJ/kg under the liquid at 73 bar; with 5 % of methanol
// at -42 C from 56.5 bar, with 10 % at -10 C from 52.5 bar, with 10 % of ethanol at -30 C from 50 bar.
TEST(Flash, CarbonDioxideWithAnAlcoholStaysItsLiquidUpToCarbonDioxidesCriticalPressure) {
  constexpr CarbonDioxideIsotherm kIsotherms[] = {
      {id::kMethanol, 10, -30, 52.0, 73.5},
      {id::kMethanol, 5, -42, 51.0, 73.5},
      {id::kMethanol, 10, -10, 52.0, 73.5},
      {id::kEthanol, 10, -30, 49.0, 73.5},
  };
  constexpr double kStep = 0.05;  // bar
  // The liquid's h rises by some 0.002 kJ/kg over a step and its v falls by some 0.001 %.
  constexpr double kHStep = 0.05, kVStep = 0.001;
  ExpectIsothermsCompressed(kIsotherms, Expected::Liquid, kStep, kHStep, kVStep);
}

// The searches by (p, h), (p, s) and the vessel give such a liquid back, where they met a split of another state.
TEST(Flash, TheCompressedLiquidOfCarbonDioxideWithAnAlcoholGivesBackItsState) {
  constexpr CarbonDioxideState kStates[] = {
      {id::kMethanol, 10, 60, -40}, {id::kMethanol, 10, 70, -20}, {id::kMethanol, 5, 65, -30},
      {id::kEthanol, 10, 60, -30},  {id::kEthanol, 20, 70, -10},
  };
  ExpectStatesGivenBack(kStates, Expected::Liquid);
}

// HCN with 0.1 % of a light gas just below HCN's critical temperature, from a few bar above its bubble pressure up to
// HCN's critical pressure. The phase model's saturation of HCN lies well above HCN's own there, and from 0.7 of the
// feed's pseudo-critical pressure, where the flash tests the liquid, the model's gas root has the less Gibbs energy:
// the fluid was its gas from 49.5 to 52.75 bar at 172.17 C, h 290 kJ/kg over the liquid below and above.
TEST(Flash, HydrogenCyanideWithATraceOfALightGasStaysItsLiquidUpToItsCriticalPressure) {
  struct Isotherm {
    int other;
    double t, pFrom, pTo;
  };
  constexpr Isotherm kIsotherms[] = {
      {id::kC2H6, 172.17, 46.0, 54.0},
      {id::kN2, 172.17, 46.0, 54.0},
      {id::kCO2, 172.17, 46.0, 54.0},
      {id::kC2H6, 174.4, 47.5, 54.0},
  };
  constexpr double kStep = 0.25;  // bar
  // The liquid's h falls by some 0.5 to 0.8 kJ/kg over a step and its v by some 0.1 %.
  constexpr double kHStep = 1.0, kVStep = 0.005;
  for (const auto& [other, t, pFrom, pTo] : kIsotherms) {
    SCOPED_TRACE(testing::Message() << "0.1 % of " << other << ", " << t << " C");
    TComposition feed = Mixture({{id::kHCN, 99.9}, {other, 0.1}});
    ASSERT_LT(feed.pBubbleMix(t).p, pFrom);
    const auto states = StatesAlong(feed, t, pFrom, pTo, kStep);
    for (const IsothermState& state : states) EXPECT_EQ(state.x, 0.0) << state.p << " bar";
    ExpectCompressedSmoothly(states, kHStep, kVStep);
  }
}

// Such a fluid above its own bubble pressure, where the phase model still has its band: the flash tested the liquid
// within a few kelvins of Soave's bubble point and kept the model's split, into up to 80 % vapour that condensed again
// as the pressure rose (HCN with 0.1 % N2 at 160.84 C from 47.2 to 49.6 bar, h 242 kJ/kg over the liquid beside it;
// with 0.1 % CO2 at 100.84 C at 13.8 bar), and Soave's dew point placed the gas untested amid the liquid (HCN with
// 0.1 % N2 at 177.84 C, 52.6 to 52.8 bar; H2S with 0.1 % CH4 at 96.62 C, 88 bar, h 105 kJ/kg over its neighbours).
TEST(Flash, ANearlyPureLiquidWithATraceOfALightGasDoesNotBoilAboveItsBubblePressure) {
  struct Isotherm {
    int compound, other;
    double t, pFrom, pTo;
  };
  constexpr Isotherm kIsotherms[] = {
      {id::kHCN, id::kN2, 160.84, 40.0, 52.0},  {id::kHCN, id::kC2H6, 165.84, 42.0, 53.0},
      {id::kHCN, id::kCO2, 100.84, 12.0, 16.0}, {id::kHCN, id::kN2, 177.84, 50.0, 53.5},
      {id::kH2S, id::kCH4, 96.62, 86.0, 89.5},  {id::kHCN, id::kCO2, 181.84, 53.1, 54.6},
      {id::kHCN, id::kN2, 179.84, 51.5, 54.6},
  };
  constexpr double kStep = 0.1;  // bar
  // The liquid's h falls by under 0.3 kJ/kg over a step and its v by under 0.2 %.
  constexpr double kHStep = 1.0, kVStep = 0.005;
  for (const auto& [compound, other, t, pFrom, pTo] : kIsotherms) {
    SCOPED_TRACE(testing::Message() << compound << " with 0.1 % of " << other << ", " << t << " C");
    TComposition feed = Mixture({{compound, 99.9}, {other, 0.1}});
    ASSERT_LT(feed.pBubbleMix(t).p, pFrom);
    const auto states = StatesAlong(feed, t, pFrom, pTo, kStep);
    for (const IsothermState& state : states) EXPECT_EQ(state.x, 0.0) << state.p << " bar";
    ExpectCompressedSmoothly(states, kHStep, kVStep);
  }
}

// Below the phase model's saturation pressure its liquid keeps the compressibility factor of the saturated liquid, and
// the share of the compound's own properties takes off the model's liquid of that compound alone, at the same reduced
// state. Each was held at its own reduced saturation pressure, which a trace of gas moves: HCN with 0.1 % N2 at
// 160.84 C from 47.8885 bar down, HCN alone from 47.8844 bar, and between them the fluid's volume fell 8 times as fast
// as beside them (at 100.84 C 74 times), so that its isentropic exponent over 0.5 % of the pressure read 30 for 35, and
// at 100.84 and 130.84 C was refused. Each span holds the step and 0.2 bar either side of it.
TEST(Flash, ANearlyPureLiquidIsCompressedSteadilyThroughThePhaseModelsSaturationPressure) {
  struct Isotherm {
    int other;
    double t, pFrom, pTo;
  };
  constexpr Isotherm kIsotherms[] = {
      {id::kN2, 160.84, 47.7, 48.1},    {id::kN2, 100.84, 13.8, 14.2},    {id::kN2, 130.84, 26.9, 27.3},
      {id::kC2H6, 130.84, 26.75, 27.1}, {id::kCO2, 160.84, 47.45, 47.85},
  };
  constexpr double kStep = 0.005;  // bar
  // The liquid's volume falls by some 2e-6 of itself over a step, and its slope changes by a few per cent over 0.4 bar;
  // where the model holds the liquid, the trace's part of the volume grows as 1/p, and the slope bends by 11 % where
  // that begins at 100.84 C.
  constexpr double kSlopeChange = 0.25;
  for (const auto& [other, t, pFrom, pTo] : kIsotherms) {
    SCOPED_TRACE(testing::Message() << "0.1 % of " << other << ", " << t << " C");
    TComposition feed = Mixture({{id::kHCN, 99.9}, {other, 0.1}});
    const auto states = StatesAlong(feed, t, pFrom, pTo, kStep);
    for (std::size_t i = 2; i < states.size(); ++i) {
      EXPECT_EQ(states[i].x, 0.0) << states[i].p << " bar";
      const double slope = states[i].v - states[i - 1].v, before = states[i - 1].v - states[i - 2].v;
      EXPECT_NEAR(slope, before, kSlopeChange * std::abs(before)) << states[i].p << " bar";
    }
    // The exponent is given, and runs on through the span as a straight line would, within a few per cent.
    double kappa[3] = {};
    bool given = true;
    for (int i = 0; i < 3; ++i) {
      const double p = pFrom + (pTo - pFrom) * i / 2.0;
      EXPECT_NO_THROW(kappa[i] = feed.KappaMix(p, t)) << p << " bar";
      given = given && kappa[i] > 0.0;
    }
    const double atEnds = (kappa[0] + kappa[2]) / 2.0;
    if (given) {
      EXPECT_NEAR(kappa[1], atEnds, 0.03 * atEnds);
    }
  }
}

}  // namespace
}  // namespace kalvor
