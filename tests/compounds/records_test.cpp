/*
 * Builds gas, solids and fuel records from compounds and amounts, and checks their fractions, mean
 * molar masses, heating values and conversions between mass and molar basis. A fuel record carries
 * its ash as a solids record. The last two tests count the kmol of each element, in a fuel and in
 * a mixture of gas and fuel.
 */
#include "compounds/records/records.h"

#include <gtest/gtest.h>

#include "compounds/records/atomic_composition.h"
#include "compounds/records/root_composition.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using fuel_element::kAsh;
using fuel_element::kCarbon;
using fuel_element::kMoisture;

constexpr double kMassO2 = 31.9988, kMassN2 = 28.0134, kMassC = 12.0111, kMassWater = 18.01534, kMassSilica = 60.0848;

TCleanCompRecord Air(Basis basis) {
  TCleanCompRecord air;
  air.InitData({id::kO2, id::kN2}, {21, 79}, basis, true);
  return air;
}

TEST(Records, NormaliseOnEitherBasisAndKeepTheirAmounts) {
  TCleanCompRecord molar = Air(Basis::PerKmol);
  EXPECT_DOUBLE_EQ(molar.Fraction[id::kO2], 0.21);
  EXPECT_EQ(molar.GetCompoundData(id::kN2), 79);
  EXPECT_NEAR(molar.MeanMolarMass(), 0.21 * kMassO2 + 0.79 * kMassN2, 1e-9);
  // By mass the mean is harmonic: 1 / (0.21 / 32.0 + 0.79 / 28.0) = 28.77.
  EXPECT_NEAR(Air(Basis::PerKg).MeanMolarMass(), 1 / (0.21 / kMassO2 + 0.79 / kMassN2), 1e-9);

  // Amounts of 79 and 79 must give halves without a separate call to normalise.
  molar.SetCompoundData(id::kO2, 79);
  EXPECT_NEAR(molar.MeanMolarMass(), 0.5 * (kMassO2 + kMassN2), 1e-9);
}

TEST(Records, AConvertedRecordHoldsTheSameMatterOnItsNewBasis) {
  // The second conversion must change nothing. Amounts are divided by molar mass, not rescaled: 21
  // kg becomes 0.656 kmol.
  TCleanCompRecord kmol = Air(Basis::PerKg).MolarData(false).MolarData(false);
  EXPECT_EQ(kmol.Basis, Basis::PerKmol);
  EXPECT_NEAR(kmol.GetCompoundData(id::kO2), 21 / kMassO2, 1e-12);
  EXPECT_NEAR(kmol.MeanMolarMass(), 28.766, 5e-4);

  TFuelCompRecord coal;
  coal.InitData({kCarbon, kAsh}, {0.9, 0.1}, 0, FuelState::Dry, {id::kSiO2, id::kCaO}, {3, 1}, Basis::PerKg, false);
  const TFuelCompRecord back = coal.MolarData(true).MassData(true);
  EXPECT_NEAR(back.GetFuelData(kAsh), 0.1, 1e-12);
  // Ash given as 3 to 1 comes back per unit of ash, not scaled by its 0.1 share of the fuel.
  EXPECT_NEAR(back.AshAmount.GetCompoundData(id::kSiO2), 0.75, 1e-12);
  EXPECT_NEAR(back.AshAmount.Amountkmol(), 0.75 / kMassSilica + 0.25 / 56.0794, 1e-9);
}

TEST(Records, AFuelDerivesTheHeatingValueThatWasNotGiven) {
  TFuelCompRecord fuel;
  fuel.InitData({kCarbon, kMoisture}, {0.9, 0.1}, 30000, FuelState::Dry, {id::kSiO2}, {1}, Basis::PerKg, true);
  // 27000 from the dry part less 245 for the moisture gives 26755. The next record starts from
  // that and must return to 30000, though its amounts are molar.
  EXPECT_NEAR(fuel.HeatingValueWet, 0.9 * 30000 - 245, 1e-8);
  fuel.InitData({kCarbon, kMoisture}, {0.9 / kMassC, 0.1 / kMassWater}, 26755, FuelState::AsReceived, {id::kSiO2}, {1},
                Basis::PerKmol, false);
  EXPECT_NEAR(fuel.HeatingValueDry, 30000, 1e-8);
}

TEST(Records, RefuseWhatTheyCannotHold) {
  TCleanCompRecord clean;
  TSolidsCompRecord solids;
  TFuelCompRecord fuel;
  EXPECT_RAISES(clean.InitData({id::kO2, id::kN2}, {1}, Basis::PerKmol, true),
                "ERROR IN TCLEANCOMPRECORD.INITDATA CONSTRUCTOR");
  EXPECT_RAISES(clean.SetCompoundData(50, 1), "ERROR IN TCLEANCOMPRECORD.SETCOMPOUNDDATA METHOD");
  EXPECT_RAISES(solids.GetCompoundData(-1), "ERROR IN TSOLIDSCOMPRECORD.GETCOMPOUNDDATA METHOD");
  EXPECT_THROW(clean.SetCompoundData(id::kSiO2, 1), ESimError);
  EXPECT_THROW(solids.SetCompoundData(id::kO2, 1), ESimError);
  EXPECT_THROW(fuel.SetFuelData(LastFuelElement + 1, 1), ESimError);

  // So small a total counts as empty, and neither normalising nor converting may divide by it.
  clean.SetCompoundData(id::kO2, 1e-13);
  EXPECT_RAISES(clean.SelfNormalise(false), "ERROR IN TCLEANCOMPRECORD.SELFNORMALISE");
  EXPECT_RAISES(clean.MolarData(false), "ERROR IN TCLEANCOMPRECORD.MOLARDATA METHOD");
  // An empty ash list is refused even for pure carbon, and the error comes from the solids record.
  EXPECT_RAISES(fuel.InitData({kCarbon}, {1}, 0, FuelState::Dry, {}, {}, Basis::PerKg, true),
                "ERROR IN TSOLIDSCOMPRECORD.MASSDATA METHOD");
}

TEST(AtomicComposition, CountsTheAtomsOfAFuelAndItsAsh) {
  TFuelCompRecord fuel;
  // Without a kAsh share the iron counts with its own 0.1; the silica below is scaled by the ash
  // share.
  fuel.InitData({kCarbon, kMoisture}, {0.8, 0.1}, 0, FuelState::Dry, {id::kFe}, {0.1}, Basis::PerKg, false);
  const TAtomicComposition withSolidsBeside = FuelCompAtomicComposition(fuel);
  EXPECT_NEAR(withSolidsBeside.Amount[element::kC], 0.8 / kMassC, 1e-12);
  EXPECT_NEAR(withSolidsBeside.Amount[element::kH], 0.2 / kMassWater, 1e-12);
  EXPECT_NEAR(withSolidsBeside.Amount[element::kFe], 0.1 / 55.847, 1e-12);

  fuel.InitData({kCarbon, kAsh}, {0.9, 0.1}, 0, FuelState::Dry, {id::kSiO2}, {1}, Basis::PerKg, true);
  EXPECT_NEAR(FuelCompAtomicComposition(fuel).Amount[element::kSi], 0.1 / kMassSilica, 1e-12);
}

TEST(AtomicComposition, WeighsGasAndFuelByTheirMoleFractions) {
  struct DustyCarbonDioxide : TRootComposition {
    TDirtyCompRecord GetDirty() const override {
      TDirtyCompRecord record{CompoundAsCleanRecord(id::kCO2), AshFuelRecord};
      // The fraction is by mass: 60.08 / (60.08 + 132.03) = 0.313.
      record.SetFuelFraction(kMassSilica / (kMassSilica + 3 * 44.0099));  // one kmol in four
      return record;
    }
  };
  const TAtomicComposition atoms = CompositionAtomicComposition(DustyCarbonDioxide());
  EXPECT_NEAR(atoms.Amount[element::kC], 0.75, 1e-9);
  EXPECT_NEAR(atoms.Amount[element::kSi], 0.25, 1e-9);
  // Both compounds hold two oxygen atoms, so this sum is 2 for any split.
  EXPECT_NEAR(atoms.Amount[element::kO], 2.0, 1e-9);
}

}  // namespace
}  // namespace kalvor
