/*
 * Tests mixtures of solid minerals, from published properties to input and joining. Enthalpy and
 * entropy are checked by their slopes against the heat capacity. Amounts go in by mass between
 * StartInput and CloseInput, are normalised, and can then be turned into mole fractions. Bad
 * amounts must raise an error that names the compound.
 */
#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

TEST(Solids, HaveThePublishedHeatCapacityAndDensity) {  // CRC Handbook, 25 C
  EXPECT_NEAR(CpSolid(PureSand, kKmol, 25.0), 44.4, 0.2);
  EXPECT_NEAR(CpSolid(PureLimestone, kKmol, 25.0), 82.0, 1.0);
  // The density is asked at 500 C and must still be the one for 25 C.
  EXPECT_NEAR(1.0 / VSolid(PureLimestone, kKg, 500.0), 2710.0, 15.0);
  EXPECT_RAISES(CpSolid(nullptr, kKg, 25.0), "ERROR IN CpSOLID FUNCTION");
}

TEST(Solids, EnthalpyAndEntropyIntegrateTheHeatCapacity) {
  const TSolidsComposition ash = ReactiveAsh();
  for (const double t : {0.0, 25.0, 900.0}) {
    const double cp = ash.CpSolid(kKg, t);
    EXPECT_NEAR(ash.HSolid(kKg, t + 0.5) - ash.HSolid(kKg, t - 0.5), cp, 1e-5);
    // As ds = cp dT / T, the slope of the entropy is multiplied by the absolute temperature.
    EXPECT_NEAR((ash.SSolid(kKg, t + 0.5) - ash.SSolid(kKg, t - 0.5)) * Kelvin(t), cp, 1e-5);
  }
}

TEST(Solids, WithoutAmountsStandForTheStandardAsh) {
  TSolidsComposition solids;
  EXPECT_RAISES(solids.MW(), "no solids composition given");
  // The sum found is zero, and from here on the solids have the properties of the standard ash.
  EXPECT_EQ(solids.SelfNormalise(), 0.0);
  EXPECT_DOUBLE_EQ(solids.MW(), StandardAsh->MW());

  solids.StartInput(kKg);
  EXPECT_FALSE(solids.Input({}, {}));
  // The listed fractions of the standard ash add up to 1.000091, so each is divided by that.
  EXPECT_DOUBLE_EQ(solids.GetComp(id::kAl2O3), 0.1565 / 1.000091);
}

TEST(Solids, TakeMassesAsInputAndRefuseBadOnes) {
  const std::array IDs = {id::kSiO2, id::kCaO, id::kFe};
  TSolidsComposition solids;
  EXPECT_RAISES(solids.Input(IDs, std::array{1.0}), "not opened for input");
  solids.StartInput(kKmol);
  EXPECT_RAISES(solids.Input(IDs, std::array{1.0, -1.0}), "Problem compound is:  CaO .");
  EXPECT_RAISES(solids.Normalise(*PureSand), "Invalid unnormalised solids composition");
  // The refused input leaves the solids open, so this needs no new StartInput. Iron has no amount
  // in the shorter list and is not counted below.
  EXPECT_TRUE(solids.Input(IDs, std::array{3.0, 1.0}));
  solids.CloseInput();
  // 3 / (3 + 1), a mass fraction even though the input was opened with kKmol.
  EXPECT_EQ(solids.GetComp(id::kSiO2), 0.75);
  EXPECT_EQ(solids.Count, 2);
  solids.CalcMoleFractions();
  // Lime has 0.01783 kmol against 0.04993 of silica, so its share goes from 0.25 by mass to 0.263
  // by mole.
  EXPECT_NEAR(solids.GetComp(id::kCaO), (1 / 56.08) / (1 / 56.08 + 3 / 60.085), 1e-5);

  EXPECT_RAISES(solids.SetComp(id::kCO2, 1.0), "INTEGER RANGE CHECK");
  solids.SetComp(id::kFe, kNaN);
  EXPECT_RAISES(solids.SelfNormalise(), "Composition for solid compound Fe:");
}

TEST(Solids, JoinWithThemselves) {
  TSolidsComposition solids(*PureSand);
  // The sand is read before it is overwritten, and the null is skipped, so the sum is 2.
  EXPECT_EQ(solids.Join(std::array<const TGenComposition*, 3>{&solids, nullptr, PureLime}), 2.0);
  EXPECT_EQ(solids.GetComp(id::kSiO2), 0.5);
  EXPECT_EQ(solids.GetComp(id::kCaO), 0.5);
}

}  // namespace
}  // namespace kalvor
