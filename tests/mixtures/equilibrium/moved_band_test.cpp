// The band of two phases of a fluid of nearly one compound, moved onto that compound's own saturation line: along an
// isotherm the fluid splits as its neighbours do, its vapour falling as the pressure rises.
#include <gtest/gtest.h>

#include <vector>

#include "tests/mixtures/equilibrium/isotherm_checks.h"

namespace kalvor {
namespace {

// Ammonia with 1 % N2 has Soave's dew point 1.3 K under ammonia's line at 95 bar and 1.55 K at 104.9 bar, where the dew
// search ends short of it, still on the line's root. Held to 1.5 K there, the band was left the model's from 103.4 bar
// on, 4.6 K under the line, and the fluid read its gas or a split of far more vapour between the moved band's splits:
// at 121.9 C its gas from 103.4 to 104.9 bar, between splits of 44 % vapour at 103.3 bar and 29 % at 105 bar, h 210
// kJ/kg over them; at 120.9 C a split of 100 % falling to 58 % there, between splits of 27 % and 18 %. So did sulphur
// dioxide with 1 % N2 from 70.5 to 73.6 bar, its vapour halved there, at 148.5 C all gone at 73.6 bar and 3.3 % again
// at 73.7 bar.
// Colder, the moved split of ammonia can lie on a step of its liquid's coefficient of N2, which no equilibrium of the
// model crosses: with 1 % N2 it read its liquid at 110.5 C from 97.87 to 97.95 bar, at 111 C from 95.5 to 95.8 bar
// and at 112 C from 90.4 to 91.9 bar, its vapour rising from nothing to 12 % as p rose out of it; with 0.5 % N2 it
// read its gas at 113.4 C from 91.9 to 93.2 bar, 480 kJ/kg over its split of 0.5 % vapour. Below the Lee-Kesler
// tables the step is larger, N2's coefficient from 23.9 to 32.0 at 110.5 C and 85.1 bar, CH4's by 0.26 in ln K. The
// fluid with 1 % N2 read its liquid there from 85.01 to 85.14 bar, 168 kJ/kg under the splits beside it, and at
// 112.3 C from 88.9 to 89.6 bar; with 0.5 % N2 its gas at 113.7 C from 90.9 to 91.4 bar; with 1 % CH4 at 112.2 C its
// liquid at 86.7 to 86.8 and 87.1 to 87.8 bar and its gas from 87.9 to 88.3 bar; and where the test of the liquid
// below Soave's bubble point met the step, its liquid at single states (0.5 % N2 at 109 C, 85.6 bar). Tested on the
// model's own band at t, it read its liquid at 112.4 C from 85.8 to 86.7 bar, between moved splits.
TEST(Flash, ANearlyPureFluidWithAPerCentOfALightGasSplitsAsItsNeighboursDoBelowItsCriticalPressure) {
  const struct {
    int compound;
    int gas;
    double share;                   // mol % of the gas
    double pFrom, pTo;              // bar
    std::vector<double> isotherms;  // C
  } kFluids[] = {{id::kNH3, id::kN2, 1.0, 103.0, 105.5, {120.9, 121.9, 122.9}},
                 {id::kSO2, id::kN2, 1.0, 70.2, 74.0, {148.5, 149.0}},
                 {id::kNH3, id::kN2, 1.0, 97.7, 98.1, {110.5}},
                 {id::kNH3, id::kN2, 1.0, 95.3, 96.3, {111.0}},
                 {id::kNH3, id::kN2, 1.0, 90.2, 92.2, {112.0}},
                 {id::kNH3, id::kN2, 0.5, 91.5, 93.5, {113.4}},
                 {id::kNH3, id::kN2, 1.0, 84.9, 85.3, {110.5}},
                 {id::kNH3, id::kN2, 1.0, 88.5, 90.0, {112.3}},
                 {id::kNH3, id::kN2, 0.5, 90.5, 91.8, {113.7}},
                 {id::kNH3, id::kN2, 0.5, 85.3, 85.9, {109.0}},
                 {id::kNH3, id::kN2, 0.5, 84.5, 87.0, {111.5, 112.4}},
                 {id::kNH3, id::kCH4, 1.0, 85.4, 86.1, {109.0, 111.0}},
                 {id::kNH3, id::kCH4, 1.0, 86.5, 88.5, {112.2}},
                 {id::kNH3, id::kCH4, 0.5, 86.5, 88.8, {113.8}}};
  constexpr double kStep = 0.1;  // bar
  for (const auto& [compound, gas, share, pFrom, pTo, isotherms] : kFluids) {
    TComposition feed = Mixture({{compound, 100.0 - share}, {gas, share}});
    for (const double t : isotherms) {
      SCOPED_TRACE(testing::Message() << compound << " with " << share << " % of " << gas << ", " << t << " C");
      const auto states = StatesAlong(feed, t, pFrom, pTo, kStep);
      for (std::size_t i = 0; i < states.size(); ++i) {
        const IsothermState& state = states[i];
        SCOPED_TRACE(testing::Message() << state.p << " bar");
        EXPECT_GT(state.x, 0.0);
        EXPECT_LT(state.x, 1.0);
        if (i == 0) continue;
        // The vapour condenses as the fluid is compressed, and with it h and v fall.
        EXPECT_LT(state.x, states[i - 1].x);
        EXPECT_LT(state.h, states[i - 1].h);
        EXPECT_LT(state.v, states[i - 1].v);
      }
    }
  }
}

// Ammonia with 0.5 % CH4 is a liquid at 114.8 to 118 C up to 95.2 bar, placed on its band moved onto ammonia's line.
// From 95.3 bar Soave's dew search fails outright, and the fluid kept the model's own band, which split its liquid
// into anything up to all vapour, as at 115 C a split of 1.4 % vapour at 95.4 bar between liquids at 95.2 and 95.8 bar.
TEST(Flash, ANearlyPureLiquidStaysItsLiquidWhereSoavesDewSearchFails) {
  TComposition feed = Mixture({{id::kNH3, 99.5}, {id::kCH4, 0.5}});
  for (const double t : {114.8, 115.0, 116.0, 117.5}) {
    SCOPED_TRACE(testing::Message() << t << " C");
    const auto states = StatesAlong(feed, t, 95.0, 95.8, 0.1);
    for (const IsothermState& state : states) EXPECT_EQ(state.x, 0.0) << state.p << " bar";
    ExpectCompressedSmoothly(states, 0.5, 1e-3);
  }
}

// Ammonia with 0.5 % N2 splits on its moved band up to 115.7 C at 86.4 bar, under Soave's bubble point (115.85 C),
// where the flash is the gas already. The searches by (p, h) and (p, s) placed the value between Soave's points, which
// lie 0.05 K apart, and the lever rule there gave a split that the flash takes for the gas: the h of 112.7 C came back
// at 115.88 C and the s of 112.1 C at 85.3 bar at 115.15 C.
TEST(Flash, ANearlyPureFluidSplitUnderSoavesBubblePointComesBack) {
  TComposition feed = Mixture({{id::kNH3, 99.5}, {id::kN2, 0.5}});
  const struct {
    double p, t;  // bar, C
  } kStates[] = {{86.4, 112.7}, {85.3, 112.1}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double x = feed.XptMix(Basis::PerKmol, p, t).xVapour;
    ASSERT_GT(x, 0.0);
    ASSERT_LT(x, 1.0);
    ExpectSearchesGiveBack(feed, p, t);
  }
}

// At the foot of its moved band the liquid of ammonia with a light gas is unstable, and the split found there, all but
// the liquid, need not hold: that liquid is the fluid, not its gas. With 0.5 % N2 at 93.1 bar it read its gas from
// 113.315 to 113.327 C, s 1.2 kJ/kg K over the liquid below and the split of 0.06 % vapour above, and the searches by
// (p, s) and (p, h) that crossed that sliver stopped in it: the s of 115.8 C came back 2.5 K colder, and with 1 % CH4
// the h of 111.4 C at 90.6 bar 0.47 K colder.
TEST(Flash, ANearlyPureFluidIsItsLiquidAtTheFootOfItsMovedBand) {
  TComposition withN2 = Mixture({{id::kNH3, 99.5}, {id::kN2, 0.5}});
  for (const double t : {113.316, 113.32, 113.326}) {
    EXPECT_EQ(withN2.XptMix(Basis::PerKmol, 93.1, t).xVapour, 0.0) << t << " C";
  }
  TComposition withCH4 = Mixture({{id::kNH3, 99.0}, {id::kCH4, 1.0}});
  const struct {
    TComposition* feed;
    double p, t;  // bar, C
  } kStates[] = {{&withN2, 93.1, 115.8}, {&withN2, 93.4, 115.9}, {&withCH4, 90.6, 111.4}};
  for (const auto& [feed, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    ExpectSearchesGiveBack(*feed, p, t);
  }
}

}  // namespace
}  // namespace kalvor
