// CO2 with a few per cent of argon, oxygen or methane, as from oxyfuel firing or capture: below the bubble pressure of
// the flash's own fugacities the liquid splits, along the whole isotherm, however far Soave's bubble point lies above.
#include <gtest/gtest.h>

#include <cmath>

#include "mixtures/composition/temporary.h"
#include "tests/mixtures/test_mixtures.h"

namespace kalvor {
namespace {

using enum Basis;

struct Isotherm {
  int gas;
  double percent, t, pFrom, pTo;
};

// Each span crosses a pressure from which the liquid was taken untested below its bubble pressure: CO2 with 5 % of
// argon at -10 C from 46.8 bar, 6 K under Soave's bubble point, and again at 50 to 50.2 bar, where Soave's search finds
// none (split from 50.25 bar, v 23 % over the liquid's), up to 58.97 bar; at -50 C from 23.2 bar up to 49.87 bar; with
// 5 % of oxygen from 46.4 bar at -10 C and from 22.4 bar at -50 C; CO2 90 with methane 10 at -10 C from 41.75 bar.
constexpr Isotherm kIsotherms[] = {
    {id::kAr, 5, -10, 46.5, 51},   {id::kAr, 5, -50, 22.8, 23.6},   {id::kO2, 5, -10, 46.1, 46.7},
    {id::kO2, 5, -50, 22.1, 22.7}, {id::kCH4, 10, -10, 41.5, 42.0},
};

TComposition CarbonDioxideWith(int gas, double percent) { return Mixture({{id::kCO2, 100 - percent}, {gas, percent}}); }

TEST(Flash, CarbonDioxideWithALightGasSplitsBelowTheFlashsOwnBubblePressure) {
  constexpr double kStep = 0.05;  // bar
  // The split's h falls by some 0.05 kJ/kg and its v by 0.2 % over a step; a liquid amid it stood 3.6 to 6 kJ/kg under.
  constexpr double kHStep = 0.25, kVStep = 0.01;
  for (const auto& [gas, percent, t, pFrom, pTo] : kIsotherms) {
    TComposition feed = CarbonDioxideWith(gas, percent);
    const double pBubble = feed.pBubbleMix(t).p;
    ASSERT_GT(pBubble, pTo + 1.0);
    double hBelow = NAN, vBelow = NAN;
    const int steps = static_cast<int>(std::lround((pTo - pFrom) / kStep));
    for (int i = 0; i <= steps; ++i) {
      const double p = pFrom + kStep * i;
      SCOPED_TRACE(testing::Message() << percent << " % of " << gas << ", " << p << " bar, " << t << " C");
      const TemporaryPhases split(feed);
      const double h = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, *split.Vap, *split.Liq).value;
      const FlashProperty v = feed.VLE_Isothermal(MixProperty::V, PerKg, p, t, *split.Vap, *split.Liq);
      EXPECT_GT(v.xVapour, 0.0);
      if (i > 0) {
        EXPECT_NEAR(h, hBelow, kHStep);
        EXPECT_LT(v.value, vBelow);
        EXPECT_GT(v.value, (1.0 - kVStep) * vBelow);
      }
      hBelow = h;
      vBelow = v.value;
    }
  }
}

// The searches by (p, h), (p, s) and the vessel find such a split, where Soave's bubble point would place a liquid.
TEST(Flash, ASplitOfCarbonDioxideWithALightGasFarBelowSoavesBubblePointGivesBackItsState) {
  const struct {
    int gas;
    double percent, p, t;
  } kStates[] = {
      {id::kAr, 5, 40, -50}, {id::kAr, 5, 50.1, -10}, {id::kAr, 10, 45, -50},
      {id::kO2, 5, 40, -30}, {id::kCH4, 10, 45, -10}, {id::kCO, 5, 45, -50},
  };
  for (const auto& [gas, percent, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << percent << " % of " << gas << ", " << p << " bar, " << t << " C");
    TComposition feed = CarbonDioxideWith(gas, percent);
    ASSERT_GT(feed.XptMix(PerKmol, p, t).xVapour, 0.0) << "the state is a split";
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01);
    EXPECT_NEAR(feed.TMixps(PerKg, p, feed.SMix(PerKg, p, t)).t, t, 0.01);
    MixState state{p, t};
    const double v = feed.VMix(PerKg, state, StateKey::Temperature);
    EXPECT_NEAR(feed.pvtMix(PerKg, v, t).p, p, 1e-4 * p);
  }
}

}  // namespace
}  // namespace kalvor
