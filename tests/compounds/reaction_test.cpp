/*
 * Checks the table of gas reactions against element balances, published enthalpies and published
 * equilibrium constants, then the upper limit of the constant and a failed calculation.
 * Temperatures are passed in Celsius, so rows in kelvin are converted first. The last test also
 * reads the global switch Thermodynamics.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "compounds/compound.h"
#include "compounds/data/gas_reactions.h"
#include "compounds/elements.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/units.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

TEST(GasReactions, AreNumberedInOrderAndBalanceEveryElement) {
  ASSERT_EQ(GasReactions.size(), 36u);
  for (const TReaction& reaction : GasReactions) {
    // Comparing addresses proves that Number is the reaction's own index in the table.
    EXPECT_EQ(&GasReactions.at(reaction.Number), &reaction);
    for (int element = 0; element < kElementCount; ++element) {
      int atoms = 0;
      // The coefficients are signed, so atoms consumed and formed must cancel.
      reaction.ForEachTerm([&](int ID, int nu) { atoms += nu * Compound(ID).ElementCount[element]; });
      EXPECT_EQ(atoms, 0) << "reaction " << reaction.Number << ", element " << element;
    }
  }
}

TEST(GasReactions, HaveThePublishedEnthalpies) {  // NIST-JANAF enthalpies of formation, kJ/kmol at 25 C
  const struct {
    int number;
    double dH, tolerance;
  } kRows[] = {{0, 0, 0},          {1, -41170, 100},   {2, -91800, 700},  {3, 206170, 300},
               {19, -184620, 300}, {23, -483650, 100}, {24, -565990, 300}};
  for (const auto& [number, dH, tolerance] : kRows)
    EXPECT_NEAR(GasReactions[number].dHReac(25), dH, tolerance) << number;
}

TEST(GasReactions, HaveThePublishedEquilibriumConstants) {  // log10 Kp from the NIST-JANAF tables
  const struct {
    int number;
    double T, log10Kp;
  } kRows[] = {{0, 700, 0.0}, {1, 700, 0.973}, {1, 1000, 0.158}, {2, 700, -4.044}, {3, 1000, 1.418}, {23, 1500, 11.45}};
  for (const auto& [number, T, log10Kp] : kRows) {
    // 0.06 in log10 lets Kp differ by about 15 %.
    EXPECT_NEAR(std::log10(GasReactions[number].KpReac(Celsius(T))), log10Kp, 0.06) << number << " at " << T << " K";
  }
}

TEST(GasReactions, CapTheConstantAndRaiseForAnUnknownCompound) {
  // ln Kp is held at 70 here, a Kp of about 2.5e30.
  EXPECT_DOUBLE_EQ(reaction::kCOOxidation->KpReac(25), std::exp(70.0));

  const TReaction unknown{99, {id::kH2, 40, id::kHe, id::kHe}, {-1, 1, 0, 0}};
  EXPECT_RAISES(unknown.KpReac(25), "Compound ID");
  // After the exception the switch must still read its default, or later calculations would run
  // with another setting.
  EXPECT_EQ(Thermodynamics, Thermo::DefaultThermo);
}

}  // namespace
}  // namespace kalvor
