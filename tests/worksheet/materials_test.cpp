/*
 * Pins four material property functions to expected values at single temperatures, then runs them
 * over a list of grades and over arguments that name no grade.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kalvor/kalvor.h"
#include "tests/support/variants.h"

namespace kalvor {
namespace {

TEST(Materials, InterpolateAndExtendTheirTables) {
  const Arg titanium("Ti");
  // Neither the lower case nor the trailing blank keeps the grade from being found.
  EXPECT_NEAR(LambdaCM_(Arg("st37.8 "), 150), 55.5, 1e-12);
  EXPECT_NEAR(CpCM_(CellRange(titanium), 100), (0.513 + 0.576) / 2, 1e-12);
  EXPECT_NEAR(LinExpanCM_(Arg("St35.8"), 50), 11.85, 1e-12);
  EXPECT_EQ(DensityCM_(Arg("10CrMo910"), 20), 7840.0);
  // Density falls with the cube of the linear expansion from 20 C: 400 K at 12.8e-6 per K stretch
  // lengths by 1.00512, so 7850 becomes about 7730.6.
  EXPECT_NEAR(DensityCM_(Arg("H I"), 420), 7850 / std::pow(1 + 400 * 12.8e-6, 3), 1e-9);
}

TEST(Materials, EveryGradeHasAllFourPropertiesAndNothingElseHasAny) {
  for (const auto property : {LambdaCM_, CpCM_, LinExpanCM_, DensityCM_}) {
    for (const char* grade : {"St35.8",         "St37.8", "St45.8",    "St42.8",     "H I",     "H II",
                              "15Mo3",          "16Mo5",  "13CrMo44",  "10CrMo910",  "14MoV63", "X20CrMoV121",
                              "X8CrNiMoNb1616", "Al",     "AlMg1SiCu", "AlMg1Si0,5", "Cu",      "CuNi10Fe1Mn",
                              "CuNi30Mn1Fe",    "CuSn4",  "CuAl8Fe3",  "Ti"}) {
      EXPECT_GT(property(Arg(grade), 200), 0.0) << grade;
    }
    EXPECT_EQ(property(Arg("Steel"), 20), -9999.0);
    EXPECT_EQ(property(Arg(35.8), 20), -9999.0);
  }
}

}  // namespace
}  // namespace kalvor
