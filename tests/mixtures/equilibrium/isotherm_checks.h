// What the tests of the flash ask of the states along an isotherm: the states themselves, and that the searches by
// (p, h), (p, s) and the vessel give a state back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "compounds/compound_ids.h"
#include "mixtures/composition/temporary.h"
#include "tests/mixtures/test_mixtures.h"

namespace kalvor {

/// The flash's answer at p on an isotherm: vapour fraction (kg/kg), h in kJ/kg and v in m3/kg.
struct IsothermState {
  double p, x, h, v;
};

/// The states of the isotherm t, in C, from pFrom to pTo in steps of `step`, in bar.
inline std::vector<IsothermState> StatesAlong(TComposition& feed, double t, double pFrom, double pTo, double step) {
  std::vector<IsothermState> states;
  const int steps = static_cast<int>(std::lround((pTo - pFrom) / step));
  for (int i = 0; i <= steps; ++i) {
    const double p = pFrom + step * i;
    const TemporaryPhases split(feed);
    const double h = feed.VLE_Isothermal(MixProperty::H, Basis::PerKg, p, t, *split.Vap, *split.Liq).value;
    const FlashProperty v = feed.VLE_Isothermal(MixProperty::V, Basis::PerKg, p, t, *split.Vap, *split.Liq);
    states.push_back({p, v.xVapour, h, v.value});
  }
  return states;
}

/// Expects the volume of each state to lie under the one before it, by less than the part `vStep` of it, and h within
/// `hStep` kJ/kg of it, as where the fluid is compressed by steps along one phase or one split.
inline void ExpectCompressedSmoothly(const std::vector<IsothermState>& states, double hStep, double vStep) {
  for (std::size_t i = 1; i < states.size(); ++i) {
    const IsothermState &below = states[i - 1], &state = states[i];
    SCOPED_TRACE(testing::Message() << state.p << " bar");
    EXPECT_NEAR(state.h, below.h, hStep);
    EXPECT_LT(state.v, below.v);
    EXPECT_GT(state.v, (1.0 - vStep) * below.v);
  }
}

/// Expects the searches by (p, h) and (p, s) to find t again within 0.01 K, and the vessel at t to find p within 1e-4
/// of it.
inline void ExpectSearchesGiveBack(TComposition& feed, double p, double t) {
  EXPECT_NEAR(feed.TMixph(Basis::PerKg, p, feed.HMix(Basis::PerKg, p, t)).t, t, 0.01);
  EXPECT_NEAR(feed.TMixps(Basis::PerKg, p, feed.SMix(Basis::PerKg, p, t)).t, t, 0.01);
  MixState state{p, t};
  const double v = feed.VMix(Basis::PerKg, state, StateKey::Temperature);
  EXPECT_NEAR(feed.pvtMix(Basis::PerKg, v, t).p, p, 1e-4 * p);
}

/// CO2 with `percent` % (mole) of another compound.
inline TComposition CarbonDioxideWith(int other, double percent) {
  return Mixture({{id::kCO2, 100 - percent}, {other, percent}});
}

/// What every state of CO2 with another compound along a walk or in a round trip must be: its liquid alone, far above
/// the flash's own bubble pressure, or a split below it.
enum class Expected { Liquid, Split };

/// An isotherm of CO2 with `percent` % of another compound at t, C, from pFrom to pTo, bar.
struct CarbonDioxideIsotherm {
  int other;
  double percent, t, pFrom, pTo;
};

/// Walks each isotherm by `step` bar, wholly above the flash's bubble pressure for a liquid and a bar or more below it
/// for a split: every state is the phase expected, and the fluid is compressed smoothly (`ExpectCompressedSmoothly`).
inline void ExpectIsothermsCompressed(std::span<const CarbonDioxideIsotherm> isotherms, Expected phase, double step,
                                      double hStep, double vStep) {
  for (const auto& [other, percent, t, pFrom, pTo] : isotherms) {
    TComposition feed = CarbonDioxideWith(other, percent);
    const double pBubble = feed.pBubbleMix(t).p;
    if (phase == Expected::Liquid) {
      ASSERT_LT(pBubble, pFrom);
    } else {
      ASSERT_GT(pBubble, pTo + 1.0);
    }
    SCOPED_TRACE(testing::Message() << percent << " % of " << other << ", " << t << " C");
    const auto states = StatesAlong(feed, t, pFrom, pTo, step);
    for (const IsothermState& state : states) {
      EXPECT_EQ(state.x > 0.0, phase == Expected::Split) << state.p << " bar, x " << state.x;
    }
    ExpectCompressedSmoothly(states, hStep, vStep);
  }
}

/// A state of CO2 with `percent` % of another compound at p, bar, and t, C.
struct CarbonDioxideState {
  int other;
  double percent, p, t;
};

/// Expects each state to be the phase expected, and the searches to give it back (`ExpectSearchesGiveBack`).
inline void ExpectStatesGivenBack(std::span<const CarbonDioxideState> states, Expected phase) {
  for (const auto& [other, percent, p, t] : states) {
    SCOPED_TRACE(testing::Message() << percent << " % of " << other << ", " << p << " bar, " << t << " C");
    TComposition feed = CarbonDioxideWith(other, percent);
    ASSERT_EQ(feed.XptMix(Basis::PerKmol, p, t).xVapour > 0.0, phase == Expected::Split);
    ExpectSearchesGiveBack(feed, p, t);
  }
}

}  // namespace kalvor
