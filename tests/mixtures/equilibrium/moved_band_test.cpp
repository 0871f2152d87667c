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
// read its gas at 113.4 C from 91.9 to 93.2 bar, 480 kJ/kg over its split of 0.5 % vapour.
TEST(Flash, ANearlyPureFluidWithAPerCentOfNitrogenSplitsAsItsNeighboursDoBelowItsCriticalPressure) {
  const struct {
    int compound;
    double nitrogen;                // mol %
    double pFrom, pTo;              // bar
    std::vector<double> isotherms;  // C
  } kFluids[] = {{id::kNH3, 1.0, 103.0, 105.5, {120.9, 121.9, 122.9}},
                 {id::kSO2, 1.0, 70.2, 74.0, {148.5, 149.0}},
                 {id::kNH3, 1.0, 97.7, 98.1, {110.5}},
                 {id::kNH3, 1.0, 95.3, 96.3, {111.0}},
                 {id::kNH3, 1.0, 90.2, 92.2, {112.0}},
                 {id::kNH3, 0.5, 91.5, 93.5, {113.4}}};
  constexpr double kStep = 0.1;  // bar
  for (const auto& [compound, nitrogen, pFrom, pTo, isotherms] : kFluids) {
    TComposition feed = Mixture({{compound, 100.0 - nitrogen}, {id::kN2, nitrogen}});
    for (const double t : isotherms) {
      SCOPED_TRACE(testing::Message() << compound << " with " << nitrogen << " % N2, " << t << " C");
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

}  // namespace
}  // namespace kalvor
