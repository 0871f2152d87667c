// CO2 with a few per cent of argon, oxygen or methane, as from oxyfuel firing or capture: below the bubble pressure of
// the flash's own fugacities the liquid splits, along the whole isotherm, however far Soave's bubble point lies above.
#include <gtest/gtest.h>

#include "tests/mixtures/equilibrium/isotherm_checks.h"

namespace kalvor {
namespace {

// Each span crosses a pressure from which the liquid was taken untested below its bubble pressure: CO2 with 5 % of
// argon at -10 C from 46.8 bar, 6 K under Soave's bubble point, and again at 50 to 50.2 bar, where Soave's search finds
// none (split from 50.25 bar, v 23 % over the liquid's), up to 58.97 bar; at -50 C from 23.2 bar up to 49.87 bar; with
// 5 % of oxygen from 46.4 bar at -10 C and from 22.4 bar at -50 C; CO2 90 with methane 10 at -10 C from 41.75 bar.
TEST(Flash, CarbonDioxideWithALightGasSplitsBelowTheFlashsOwnBubblePressure) {
  constexpr CarbonDioxideIsotherm kIsotherms[] = {
      {id::kAr, 5, -10, 46.5, 51},   {id::kAr, 5, -50, 22.8, 23.6},   {id::kO2, 5, -10, 46.1, 46.7},
      {id::kO2, 5, -50, 22.1, 22.7}, {id::kCH4, 10, -10, 41.5, 42.0},
  };
  constexpr double kStep = 0.05;  // bar
  // The split's h falls by some 0.05 kJ/kg and its v by 0.2 % over a step; a liquid amid it stood 3.6 to 6 kJ/kg under.
  constexpr double kHStep = 0.25, kVStep = 0.01;
  ExpectIsothermsCompressed(kIsotherms, Expected::Split, kStep, kHStep, kVStep);
}

// So does CO2 with 1 % of such a gas, a fluid of nearly one compound: with argon at -30 C it read its liquid from
// 18.8 bar, 3.4 K under Soave's bubble point, up to its bubble pressure at 23.32 bar, x 0.023 and h 5.3 kJ/kg over
// it; with CO from 21.4 bar up to 29.50 bar, and with oxygen from 18.7 bar up to 22.02 bar.
TEST(Flash, CarbonDioxideWithOnePercentOfALightGasSplitsBelowItsBubblePressure) {
  constexpr CarbonDioxideIsotherm kIsotherms[] = {
      {id::kAr, 1, -30, 18.5, 22.3}, {id::kCO, 1, -30, 21.0, 28.0}, {id::kO2, 1, -30, 18.5, 21.0}};
  ExpectIsothermsCompressed(kIsotherms, Expected::Split, 0.05, 0.25, 0.01);
}

// Where Soave's search finds no bubble pressure at the state or beside it, the bubble pressure a little colder, which
// lies under the state's own, still places the liquid below it: CO2 with 5 % of methane at 0 C, where no bubble
// pressure is found from -2.5 to 1.5 C, read its liquid from 44.65 to 45.25 bar, between splits of 10 and 8.6 %
// vapour, h 19 kJ/kg under them. The flash boils it at 48.8 bar.
TEST(Flash, CarbonDioxideWithALightGasSplitsWhereNoBubblePressureIsFoundBesideIt) {
  TComposition feed = CarbonDioxideWith(id::kCH4, 5);
  const auto states = StatesAlong(feed, 0.0, 44.4, 45.5, 0.05);
  for (const IsothermState& state : states) EXPECT_GT(state.x, 0.0) << state.p << " bar";
  ExpectCompressedSmoothly(states, 0.5, 0.01);
}

// The searches by (p, h), (p, s) and the vessel find such a split, where Soave's bubble point would place a liquid.
TEST(Flash, ASplitOfCarbonDioxideWithALightGasFarBelowSoavesBubblePointGivesBackItsState) {
  constexpr CarbonDioxideState kStates[] = {
      {id::kAr, 5, 40, -50}, {id::kAr, 5, 50.1, -10}, {id::kAr, 10, 45, -50},
      {id::kO2, 5, 40, -30}, {id::kCH4, 10, 45, -10}, {id::kCO, 5, 45, -50},
      {id::kCH4, 5, 45, 0},  {id::kAr, 1, 20, -30},   {id::kCO, 1, 25, -30},
  };
  ExpectStatesGivenBack(kStates, Expected::Split);
}

}  // namespace
}  // namespace kalvor
