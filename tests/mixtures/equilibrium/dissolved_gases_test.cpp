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

// The searches by (p, h), (p, s) and the vessel find such a split, where Soave's bubble point would place a liquid.
TEST(Flash, ASplitOfCarbonDioxideWithALightGasFarBelowSoavesBubblePointGivesBackItsState) {
  constexpr CarbonDioxideState kStates[] = {
      {id::kAr, 5, 40, -50}, {id::kAr, 5, 50.1, -10}, {id::kAr, 10, 45, -50},
      {id::kO2, 5, 40, -30}, {id::kCH4, 10, 45, -10}, {id::kCO, 5, 45, -50},
  };
  ExpectStatesGivenBack(kStates, Expected::Split);
}

}  // namespace
}  // namespace kalvor
