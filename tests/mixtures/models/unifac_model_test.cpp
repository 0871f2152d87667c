/*
 * Checks the Unifac model through its fugacity coefficients, which are read here as activity
 * coefficients: against a textbook mixture, a pure liquid and a compound without group data.
 */
#include "mixtures/models/unifac_model.h"

#include <gtest/gtest.h>

#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr int kAcetone = 138;

PositionVector Gammas(TComposition liquid, double T) {
  return pmUniFac->CalcFugCoefs(liquid, MixPhase::Liquid, 1.0, T, nullptr);
}

// Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids, the worked example of section 8-10.
TEST(UnifacModel, ReproducesTheTextbookExampleOfAcetoneInPentane) {
  const PositionVector gamma = Gammas(Mixture({{kAcetone, 0.047}, {id::kNPentane, 0.953}}), 307.0);
  // Acetone is looked up by its number to find its position, while pentane's id serves as the
  // position directly.
  EXPECT_NEAR(gamma[FindCmp(kAcetone)], 4.99, 0.005);
  EXPECT_NEAR(gamma[id::kNPentane], 1.005, 0.0005);
}

TEST(UnifacModel, APureLiquidIsIdealAndAGasHasNoGroups) {
  // A pure liquid has nothing to deviate from, so its coefficient is 1.
  EXPECT_NEAR(Gammas(Pure(id::kIButane), 250.0)[id::kIButane], 1.0, 1e-12);
  EXPECT_RAISES(Gammas(Mixture({{id::kH2O, 0.9}, {id::kCO2, 0.1}}), 300.0),
                "No Unifac data available for compound: CO2");
}

}  // namespace
}  // namespace kalvor
