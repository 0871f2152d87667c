// A light compound all but alone as a vapour over a heavier liquid, above the light compound's own boiling point.
#include <gtest/gtest.h>

#include <cmath>

#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "tests/mixtures/test_mixtures.h"

namespace kalvor {
namespace {

using enum Basis;

// Above its own boiling point a light compound splits off as a vapour of nearly itself alone, over a liquid of the
// heavier compound. The phase model has a second split there, of the same vapour over a liquid rich in the light
// compound, of more Gibbs energy, and the flash passed between the two as it warmed: N2 with 10 % of propane at 10 bar
// took the second at states from -168.05 to -165.0 C, h up to 109 kJ/kg under the first; CO2 with 10 % of methanol
// at 10 bar 262 kJ/kg under it, methane with 20 % of H2S at 25 bar 185, methane with 40 % of CO2 at 20 bar 92,
// propane with 50 % of ethanol at 10 bar 103. The search by enthalpy met the other split's temperature, up to 6.8 K
// off. The vapour stands over the heavier liquid, h rises as the fluid warms, and the search gives the state back.
// Methane with 20 % of H2S at 20 bar was its liquid in patches of 0.02 K about -103.5 C, 201 kJ/kg under that split,
// and with 10 % at 15 bar at most states from -113.6 to -112.55 C, 292 kJ/kg under it, where the test found the
// liquid unstable and the search from its trial ended on no split.
TEST(Flash, ALightVapourStandsOverTheHeavierLiquidAsTheFluidWarms) {
  using namespace id;
  const struct {
    Amount light, heavy;
    double p, tFrom, tTo, step;  // bar, C, C, K
  } kIsobars[] = {
      {{kN2, 90}, {kC3H8, 10}, 10, -169.0, -164.0, 0.05},  {{kCO2, 90}, {kMethanol, 10}, 10, -37.5, -34.5, 0.05},
      {{kCH4, 80}, {kH2S, 20}, 25, -96.0, -93.0, 0.05},    {{kCH4, 80}, {kH2S, 20}, 20, -103.56, -103.46, 0.005},
      {{kCH4, 90}, {kH2S, 10}, 15, -113.6, -112.5, 0.05},  {{kCH4, 60}, {kCO2, 40}, 20, -94.5, -92.5, 0.05},
      {{kC3H8, 50}, {kEthanol, 50}, 10, 44.5, 46.5, 0.05},
  };
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  for (const auto& [light, heavy, p, tFrom, tTo, step] : kIsobars) {
    TComposition feed = Mixture({light, heavy});
    TComposition Vap, Liq;
    double hColder = -HUGE_VAL;
    for (int i = 0; tFrom + i * step <= tTo + 1e-9; ++i) {
      const double t = tFrom + i * step;
      SCOPED_TRACE(testing::Message() << light.ID << " with " << heavy.ID << ", " << p << " bar, " << t << " C");
      const FlashProperty flash = feed.VLE_Isothermal(MixProperty::H, PerKg, p, t, Vap, Liq);
      ASSERT_GT(flash.xVapour, 0.0);
      ASSERT_LT(flash.xVapour, 1.0);
      EXPECT_LT(Liq[light.ID], feed[light.ID] / 3.0) << "the liquid is the heavier compound's";
      EXPECT_GT(flash.value, hColder);
      hColder = flash.value;
    }
    const double t = (tFrom + tTo) / 2.0;
    EXPECT_NEAR(feed.TMixph(PerKg, p, feed.HMix(PerKg, p, t)).t, t, 0.01) << light.ID << " at " << t << " C";
  }
}

// Where the split over a liquid rich in the light compound is the deeper, the split over the heavier liquid does not
// stand in for a split of the liquid that the search missed: methane with 20 % of H2S at 17.5 bar splits over a liquid
// of 80 % methane up to -108.72 C, 0.002 under the split over the H2S in G / RT at -108.85 C, and took that split
// there from -108.875 to -108.815 C, 152 kJ/kg over its neighbours.
TEST(Flash, TheSplitOverTheHeavierLiquidStandsOnlyWhereNoLiquidRichInTheLightCompoundForms) {
  using namespace id;
  constexpr double kP = 17.5, kFrom = -109.0, kTo = -108.76, kStep = 0.005;  // bar, C, C, K
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition feed = Mixture({{kCH4, 80}, {kH2S, 20}});
  TComposition Vap, Liq;
  for (int i = 0; kFrom + i * kStep <= kTo + 1e-9; ++i) {
    const double t = kFrom + i * kStep;
    feed.VLE_Isothermal(MixProperty::H, PerKg, kP, t, Vap, Liq);
    EXPECT_GT(Liq[kCH4], feed[kCH4] / 3.0) << t << " C: the split over the H2S";
  }
}

}  // namespace
}  // namespace kalvor
