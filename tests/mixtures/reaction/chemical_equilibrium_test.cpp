/*
 * Checks equilibrium compositions against values solved by hand and against the mass action law,
 * and counts the atoms, which reactions may move between compounds but not create. Isothermal
 * cases attach their reactions to a copy of the feed; rich flames start from fuel and air and are
 * given no reactions. The last tests cover refused lists and one passed through a copy and a
 * stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/block_stream.h"
#include "foundation/units.h"
#include "mixtures/reaction/reactions_list.h"
#include "mixtures/reaction/rich_combustion.h"
#include "tests/mixtures/reaction/atoms.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using namespace id;
using namespace reaction;
using Reactions = std::vector<const TReaction*>;

// Takes the feed by value, so the caller's mixture gets no reaction list; every reaction shares
// the one deviation.
TComposition Equilibrium(TComposition feed, const Reactions& reactions, double p, double t, double deviation = 0) {
  feed.SetReactionsList(reactions, std::vector(reactions.size(), deviation));
  return feed.EquilibrateIsothermal(p, t);
}

// Sums nu ln(p y), with partial pressures in place of fugacities, so it equals ln Kp only for an
// ideal gas. A reacting compound absent from the gas would make it infinite.
double LnMassActionRatio(const TComposition& gas, const TReaction& reaction, double p) {
  double sum = 0.0;
  reaction.ForEachTerm([&](int ID, int nu) { sum += nu * std::log(p * gas[ID]); });
  return sum;
}

TEST(ChemicalEquilibrium, OfTheShiftReaction) {
  // With Kp = 9.4 at 700 K (NIST-JANAF), equal amounts of CO and steam convert to sqrt(Kp) / (1 + sqrt(Kp)) = 0.754.
  const TComposition feed = Mixture({{kCO, 1}, {kH2O, 1}, {kN2, 2}});
  for (const double deviation : {0.0, 30.0}) {
    // The gas is colder by the deviation, so both passes must use the constant of 700 K, the
    // second at 670 + 30.
    const TComposition gas = Equilibrium(feed, {kWaterGasShift}, 1, Celsius(700) - deviation, deviation);
    // The shift keeps the number of kmol: H2 becomes 0.754 of the quarter that was CO, 0.1885, and
    // N2 stays at 2 of 4.
    EXPECT_NEAR(gas[kH2], 0.754 / 4, 3e-4);
    EXPECT_NEAR(gas[kN2], 0.5, 1e-12);
    ExpectSameAtoms(gas, feed);
  }
}

TEST(ChemicalEquilibrium, OfSteamReforming) {
  // CH4 + 3 H2O at 1000 K and 20 bar, solved by hand with the NIST-JANAF constants 26.2 bar^2 and 1.44.
  const TComposition feed = Mixture({{kCH4, 1}, {kH2O, 3}});
  const TComposition gas = Equilibrium(feed, {kMethaneReforming, kWaterGasShift}, 20, Celsius(1000));
  // Reforming 0.546 of the methane leaves 0.454 kmol in 4 + 2 * 0.546 = 5.092, a fraction of
  // 0.0892.
  EXPECT_NEAR(gas[kCH4], 0.0892, 0.002);
  EXPECT_NEAR(gas[kH2], 0.3869, 0.004);
  ExpectSameAtoms(gas, feed);
}

TEST(ChemicalEquilibrium, OfARichFlameHoldsForEveryReaction) {
  const TComposition fuel = Mixture({{kCH4, 85}, {kC3H8, 5}, {kH2S, 2}, {kN2, 8}});
  const TComposition air = Mixture({{kN2, 78}, {kO2, 21}, {kAr, 1}});
  for (const double Lambda : {0.1, 0.4, 0.9}) {
    for (const double t : {900.0, 1600.0}) {
      SCOPED_TRACE(testing::Message() << "Lambda " << Lambda << ", " << t << " C");
      const auto gas = fuel.CombustionProducts(air, Lambda, 5, t);
      ExpectSameAtoms(*gas, Premixed(fuel, air, fuel.mSpecOx(air, Basis::PerKmol, Lambda)));
      for (const TReaction* reaction : {kMethaneReforming, kWaterGasShift, kAmmoniaSynthesis, kCOSHydrolysis}) {
        EXPECT_NEAR(LnMassActionRatio(*gas, *reaction, 5), std::log(reaction->KpReac(t)), 1e-3) << reaction->Number;
      }
    }
  }
  EXPECT_THROW(Pure(kC2H2).CombustionProducts(air, 0, 1, 1000), ETooLittleHydrogen);
}

TEST(ChemicalEquilibrium, UsesFugacitiesInADenseGas) {
  // Dense ammonia has a fugacity coefficient well below 1, so more of it forms than an ideal gas would hold.
  const TComposition feed = Mixture({{kN2, 1}, {kH2, 3}});
  const TComposition gas = Equilibrium(feed, {kAmmoniaSynthesis}, 480, 300);
  // An ideal gas would just meet ln Kp; 0.5 more asks for a ratio over 1.65 times the constant.
  EXPECT_GT(LnMassActionRatio(gas, *kAmmoniaSynthesis, 480), std::log(kAmmoniaSynthesis->KpReac(300)) + 0.5);
  ExpectSameAtoms(gas, feed);
}

TEST(ReactionsList, RefusesWhatCannotBeSolved) {
  TComposition feed = sample::Syngas();
  EXPECT_RAISES(feed.EquilibrateIsothermal(1, 500), "reaction list has not yet been set");
  // Twenty-two copies of one reaction are refused for their number, two for the repeat, so the
  // count is checked first.
  EXPECT_RAISES(Equilibrium(feed, Reactions(22, kWaterGasShift), 1, 500), "Number of reac. out of bounds");
  EXPECT_RAISES(feed.SetReactionsList(Reactions{kWaterGasShift}, std::array{0.0, 0.0}), "No of Equil. Dev. temps");
  EXPECT_RAISES(Equilibrium(feed, {kWaterGasShift, kWaterGasShift}, 1, 500), "more than once");
  EXPECT_RAISES(Equilibrium(feed, {kMethaneReforming, kCOOxidation}, 1, 500), "System underdetermined.");
  EXPECT_EQ(Equilibrium(feed, {&GasReactions[0]}, 1, 500).Fractions, feed.Fractions);
}

TEST(ReactionsList, SurvivesCopyingAndAStream) {
  TReactionsList original, copy, loaded;
  // The deviations differ, so that swapping or losing them on the way would show in the fractions,
  // which must agree exactly.
  original.SetReactions(Reactions{kWaterGasShift, kMethaneReforming}, std::array{10.0, -20.0});
  copy.AssignDataBlock(original);
  TBlockStream stream;
  copy.Store(stream);
  loaded.Load(stream);
  const TComposition feed = sample::Syngas();
  EXPECT_EQ(loaded.Equilibrate(feed, 10, 800).Fractions, original.Equilibrate(feed, 10, 800).Fractions);
}

}  // namespace
}  // namespace kalvor
