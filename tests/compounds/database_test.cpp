// The built-in compounds: that all are there, and that their data agree with each other and with the literature.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compounds/database/database_loading.h"
#include "compounds/database/formula.h"
#include "compounds/database/kernel_data.h"
#include "compounds/database/solid_data.h"
#include "compounds/elements.h"
#include "compounds/eos/pc_saft_model.h"
#include "compounds/kinds/database_compound.h"
#include "compounds/kinds/kernel_compound.h"
#include "compounds/kinds/solid_compound.h"
#include "compounds/records/records.h"
#include "compounds/registry.h"
#include "compounds/start_up.h"
#include "compounds/switches.h"
#include "foundation/block_stream.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "tests/support/errors.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

std::vector<const TCompound*> Fluids() {
  std::vector<const TCompound*> fluids;
  for (int compound = 1; compound <= kLastDBCompound; ++compound) {
    // IDs have gaps, hence the null check. Sodium hydroxide is left out because it is modelled as
    // a solid and has no vapour pressure or ideal-gas data to test.
    if (CompoundByID(compound) != nullptr && compound != id::kNaOH) fluids.push_back(CompoundByID(compound));
  }
  return fluids;
}

/// For tests that add to the registries: leaves the library as it is after loading.
class ChangedDatabase : public testing::Test {
  void TearDown() override {
    // The stop is needed first: starting a library that is already loaded does nothing and would
    // leave the test's additions in place.
    StopCompounds();
    StartCompounds();
  }
};

TEST(Database, HoldsEveryCompoundUnderItsIDAndName) {
  for (int compound = 0; compound <= kMaxCompoundID; ++compound) {
    // These ranges are the whole stock, 38 + 89 + 19 compounds; an ID outside them must give null.
    // Adding a compound means changing them here.
    const bool kernel = compound >= 1 && compound <= 38;
    const bool database = compound >= 55 && compound <= 143;
    const bool solid = compound >= 10001 && compound <= 10019;
    const TCompound* found = CompoundByID(compound);
    ASSERT_EQ(found != nullptr, kernel || database || solid) << compound;
    if (found == nullptr) continue;
    EXPECT_EQ(found->ID, compound);
    // A kernel compound's position in the flowsheet equals its ID, and 0 means that it has none.
    EXPECT_EQ(found->FlowsheetPosition, kernel ? compound : 0);
    // The name list holds the database compounds alone, so looking up a kernel or solid name finds
    // nothing, read here as 0.
    EXPECT_EQ(CompoundNameList.Find(found->Name).value_or(0), database ? compound : 0) << found->Name;
  }
}

TEST(Database, MolarMassesFollowFromTheFormulas) {  // CRC Handbook; between them they hold every element in use
  const Row<double> kMasses[] = {
      {id::kHe, 4.003},     {id::kAr, 39.948},     {id::kNe, 20.180},     {id::kHF, 20.006},     {id::kHCN, 27.025},
      {id::kNaOH, 39.997},  {68, 282.547},         {id::kGlycol, 62.068}, {id::kAl2O3, 101.961}, {id::kNa2SiO3, 122.06},
      {id::kFeS2, 119.975}, {id::kCaCl2, 110.984}, {id::kMgCO3, 84.314}};
  for (const auto& [compound, mass] : kMasses) EXPECT_NEAR(Compound(compound).GetMW(), mass, 2e-4 * mass) << compound;
}

TEST(Database, VapourPressureIsOneAtmosphereAtTheBoilingPoint) {
  for (const TCompound* fluid : Fluids()) {
    if (fluid->ID < id::kCH4 || fluid->ID == id::kC2H2) continue;  // Acetylene sublimes.
    // Soave's equation is 10 % high for two pentadienes, whose critical points are estimates.
    const double tolerance = fluid->ID == 84 || fluid->ID == 85 ? 0.11 : 0.07;
    // `Tb` is in kelvin while `pSat` takes Celsius.
    EXPECT_NEAR(fluid->pSat(Celsius(fluid->Tb)) / kAtmosphere, 1.0, tolerance) << fluid->Name;
  }
}

TEST(Database, StoredVapourPressureCurvesPassThroughTheBoilingPoint) {
  for (const TCompound* fluid : Fluids()) {
    // CO2 sublimes at its Tb, and the curve of S2 only fills its place.
    if (fluid->VPType == VapourPressureType::None || fluid->ID == id::kCO2 || fluid->ID == id::kS2) continue;
    // The qualified call goes to the base model's stored curve even where the compound's own model
    // overrides `pSat`, for example with an equation of state. This one takes kelvin, so `Tb` goes
    // in as it is.
    const double p = fluid->PhaseModel->TPC_PhaseModel::pSat(*fluid, fluid->Tb);
    EXPECT_NEAR(p / kAtmosphere, 1.0, fluid->ID == id::kNO2 ? 0.05 : 0.015) << fluid->Name;
    // The curve has to reach past the boiling point, or the check above would test an
    // extrapolation.
    EXPECT_GT(fluid->VPTMax, fluid->Tb) << fluid->Name;
  }
}

TEST(Database, HeatingValuesMatchISO6976) {  // ISO 6976:2016, gross, at 25 C, kJ/kmol
  const Row<double> kGross[] = {{id::kH2, 285830},        {id::kCH4, 890580},      {id::kC3H8, 2219170},
                                {id::kNHeptane, 4853430}, {id::kBenzene, 3301430}, {id::kMethanol, 764090}};
  for (const auto& [compound, gross] : kGross) {
    const TCompound& fuel = Compound(compound);
    EXPECT_NEAR(fuel.HHVC(Basis::PerKmol), gross, 1e-3 * gross) << fuel.Name;
  }
  EXPECT_NEAR(Compound(id::kCH4).LHVC(Basis::PerKg), 50030.0, 50.0);
  // An unknown basis gives zero here and does not raise.
  EXPECT_EQ(Compound(id::kCH4).LHVC(static_cast<Basis>(2)), 0.0);
}

TEST(Database, GreenhouseGasesPCSAFTSetsAndPlaceholderRecordsAreLoaded) {
  int greenhouseGases = 0, pcSaftSets = 0;
  for (const TCompound* fluid : Fluids()) {
    // The flags count as 0 or 1, so the sums are the numbers of compounds that carry the data.
    greenhouseGases += fluid->HasGWP;
    pcSaftSets += fluid->HasPCSAFTData;
  }
  EXPECT_EQ(greenhouseGases, 3);
  // The warming potential, 21 per kg of CO2, is kept per mole: 21 x 16.043 / 44.010 is about 7.66.
  EXPECT_NEAR(Compound(id::kCH4).MolarGWP, 21 * 16.043 / 44.010, 1e-3);
  EXPECT_EQ(pcSaftSets, 40);
  EXPECT_EQ(Compound(id::kCH4).PCSAFTSigma, 3.7039);
  // Single entries from deep inside the tables: a row lost or shifted on loading would put another
  // number in their place.
  EXPECT_EQ(PCSAFTModel->a[5][1], 83.318604809);
  EXPECT_EQ(PCSAFTModel->b[6][0], -355.602356122);
  EXPECT_EQ(HeliumCleanRecord.GetCompoundData(id::kHe), 1.0);
  EXPECT_EQ(AshFuelRecord.AshAmount.GetCompoundData(id::kSiO2), 1.0);
}

TEST(IdealGas, EnthalpyAndEntropyAreTheIntegralsOfTheHeatCapacity) {
  for (const TCompound* gas : Fluids()) {
    for (const double T : {220.0, 900.0}) {
      const double cp = gas->CpGasId(T), dT = 0.01;
      // dH/dT = cp, and below T dS/dT = cp at constant pressure. Enthalpy, entropy and heat
      // capacity must therefore come from the same coefficients, on both sides of 298.15 K.
      EXPECT_NEAR((gas->HGasId(T + dT) - gas->HGasId(T - dT)) / (2 * dT), cp, 1e-6 * cp) << gas->Name;
      EXPECT_NEAR(T * (gas->SGasId(1, T + dT) - gas->SGasId(1, T - dT)) / (2 * dT), cp, 1e-6 * cp) << gas->Name;
    }
    // At constant temperature G rises by R T ln(p2 / p1), here 8.31445 x 500 x ln 10, about 9572
    // kJ/kmol, the same for every ideal gas.
    EXPECT_NEAR(gas->GGasId(10, 500) - gas->GGasId(1, 500), 8.31445 * 500 * std::log(10.0), 1e-6) << gas->Name;
    // Coefficient sets may change at 298.15 K; the two need not meet exactly there, but the step
    // has to stay under 2 %.
    EXPECT_NEAR(gas->CpGasId(298.149) / gas->CpGasId(298.15), 1.0, 0.02) << gas->Name;
  }
}

TEST(IdealGas, HeatCapacitiesMatchJANAF) {
  const struct {
    int compound;
    double T, cp;
  } kPoints[] = {{id::kN2, 1000, 32.697},  {id::kO2, 1000, 34.870}, {id::kCO2, 200, 32.359},
                 {id::kCO2, 1000, 54.308}, {id::kCH4, 500, 46.342}, {id::kH2O, 1000, 41.268}};
  for (const auto& [compound, T, cp] : kPoints) EXPECT_NEAR(Compound(compound).CpGasId(T), cp, 0.02 * cp) << compound;
}

TEST(IdealGas, ZeroPointFollowsTheFormationSwitch) {
  for (const int reference : {id::kHe, id::kAr, id::kNe, id::kO2, id::kN2, id::kHCl, id::kHF, id::kSO2, id::kCO2}) {
    // With the formation switch on, these gases have their zero at 0 C and one atmosphere. This
    // part relies on the switch being on when the test starts.
    EXPECT_NEAR(Compound(reference).HGasId(kZeroCelsius), 0.0, 0.1) << reference;
    EXPECT_NEAR(Compound(reference).SGasId(kAtmosphere, kZeroCelsius), 0.0, 0.001) << reference;
  }
  // With the switch off, every fluid has its zero at 25 C instead. The switch is global, so the
  // guard has to put it back for the tests that follow.
  const ScopedValue off(FormationEnthalpyBasis, false);
  for (const TCompound* gas : Fluids()) {
    EXPECT_NEAR(gas->HGasId(298.15), 0.0, 1e-4) << gas->Name;
    EXPECT_NEAR(gas->SGasId(kAtmosphere, 298.15), 0.0, 1e-5) << gas->Name;
  }
}

TEST(IdealGas, FormationDataGiveThePublishedReactions) {  // JANAF at 25 C
  const auto H = [](int gas) { return Compound(gas).HGasId(298.15); };
  const auto S = [](int gas) { return Compound(gas).SGasId(kAtmosphere, 298.15); };
  // H2 and Cl2 need not be zero at 25 C, so the whole reaction is formed. In a balanced one the
  // zero points of the elements cancel, leaving 2 x -92310 kJ/kmol for H2 + Cl2 = 2 HCl.
  EXPECT_NEAR(2 * H(id::kHCl) - H(id::kH2) - H(id::kCl2), -184620, 50);
  // The published absolute entropies give 373.802 - 353.759 = 20.043 kJ/(kmol K).
  EXPECT_NEAR(2 * S(id::kHCl) - S(id::kH2) - S(id::kCl2), 2 * 186.901 - 130.680 - 223.079, 0.2);
  EXPECT_NEAR(2 * S(id::kNH3) - 3 * S(id::kH2) - S(id::kN2), 2 * 192.774 - 3 * 130.680 - 191.609, 0.3);
  // Each CH2 of a normal alkane takes the same step in the entropy of formation.
  EXPECT_NEAR(Compound(id::kNHexane).Sf, (Compound(id::kNPentane).Sf + Compound(id::kNHeptane).Sf) / 2, 1.0);
}

TEST(KernelData, HeatCapacityRangesAndMissingRows) {
  // The boundary belongs to the upper range: 298.15 K takes the upper set, 298.14 K the lower one.
  EXPECT_EQ(Comp_CpCoef(id::kH2O, 298.15)[0], 31.783);
  EXPECT_EQ(Comp_CpCoef(id::kH2O, 298.14)[0], 33.08);
  // S2 has one set for its whole range. The range begins at 148.15 K, and just below it the lookup
  // raises.
  EXPECT_EQ(Comp_CpCoef(id::kS2, 148.15), Comp_CpCoef(id::kS2, 1000));
  EXPECT_RAISES(Comp_CpCoef(id::kS2, 148), "Problem compound id=    7");
  // A compound without a row gives zeros whatever the temperature, where one with a row raises
  // outside its range. Callers cannot tell missing data by an error.
  EXPECT_EQ(Comp_CpCoef(99, -500), CoefficientSet{});
  EXPECT_EQ(Comp_CritData(39).Tc, 0.0);
  EXPECT_EQ(Comp_DifCompData(id::kNe).D0, 0.0);
  EXPECT_EQ(Comp_dHVapData(id::kN2).dHvb, 5632.02);

  const TCompound& water = Compound(id::kH2O);
  EXPECT_EQ(water.CpCoef(0, 298.15), 31.783);
  // An index outside the coefficients gives zero, so sums over a longer range of indices need no
  // check of their own.
  EXPECT_EQ(water.CpCoef(5, 300), 0.0);
  EXPECT_EQ(water.CpCoef(-1, 300), 0.0);
  CoefficientSet sum{};
  // `SetCpCoefs` adds to what is already there, so the caller must start from zeros. It takes the
  // sets below 298.15 K, as water's 33.08 shows.
  water.SetCpCoefs(sum);
  Compound(id::kN2).SetCpCoefs(sum);
  EXPECT_DOUBLE_EQ(sum[0], 33.08 + 29.1);
}

TEST(SodiumHydroxide, IsAnIncompressibleSolidWithItsFormationValues) {
  const auto& solid = dynamic_cast<const TKernelElectrolyte&>(Compound(id::kNaOH));
  const ScopedValue off(FormationEnthalpyBasis, false);
  // Without the formation basis, the heat of formation is set off against a fixed reference:
  // -426800 + 479874.3 = 53074.3 kJ/kmol at 25 C.
  EXPECT_NEAR(solid.HSolid(kAtmosphere, 25), -426800 + 479874.3, 1e-3);
  // Asked at 50 bar on purpose: the entropy of an incompressible solid does not depend on
  // pressure.
  EXPECT_NEAR(solid.SSolid(50, 25), -159.49 + 156.524, 1e-5);
  // At constant temperature dG = v dp. Ten bar add 18.8 kJ/kmol, which is a molar volume of
  // 0.00188 m3/kmol per bar's 10 kJ, or 0.0188 m3/kmol in all.
  EXPECT_NEAR(solid.Gpts(Basis::PerKmol, 11, 80) - solid.Gpts(Basis::PerKmol, 1, 80), 18.8, 1e-9);
  // S = -dG/dT, taken over one degree around 80 C, hence the lower temperature first.
  EXPECT_NEAR(solid.GSolid(1, 79.5) - solid.GSolid(1, 80.5), solid.SSolid(1, 80), 1e-4);
  EXPECT_DOUBLE_EQ(solid.Hpts(Basis::PerKg, 1, 80) * solid.GetMW(), solid.HSolid(1, 80));
}

TEST(Solids, TheStableOxidesAndCarbonatesAreZeroAtZeroCelsius) {
  const double T = kZeroCelsius, T0 = 298.15;
  for (const int reference : {id::kSiO2, id::kAl2O3, id::kNa2SiO3, id::kFe2O3, id::kCaCO3, id::kMgCO3}) {
    const auto& solid = dynamic_cast<const TSolidCompound&>(Compound(reference));
    const auto &h = solid.HCoefs, &s = solid.SCoefs;
    // The step from 25 C to 0 C, written out from the coefficients as a T + b T^2 + c / T.
    // Together with the heat of formation and its correction it has to come to zero.
    const double dh = h[0] * (T - T0) + h[1] * (T * T - T0 * T0) + h[2] * (1 / T - 1 / T0);
    // The entropy's coefficients belong to other terms than the enthalpy's: ln T, T and 1 / T^2.
    const double ds = s[0] * std::log(T / T0) + s[1] * (T - T0) + s[2] * (1 / (T * T) - 1 / (T0 * T0));
    EXPECT_NEAR(solid.Hf + solid.HRefCorrection + dh, 0.0, 0.01) << solid.Name;
    EXPECT_NEAR(solid.Sf + solid.SRefCorrection + ds, 0.0, 2e-4) << solid.Name;
  }
  EXPECT_NEAR(1 / Comp_VSolid(id::kFe), 7870, 10);
  // The ID just past the last solid gives zero and does not raise.
  EXPECT_EQ(Comp_VSolid(10020), 0.0);
  const ScopedValue off(FormationEnthalpyBasis, false);
  EXPECT_EQ(Comp_SolidFormationData(id::kSiO2).Hf, 0.0);
}

TEST_F(ChangedDatabase, LoadingRefusesAListedNameAndABadFormula) {
  constexpr Formula kHeptane = "C7H16";
  TDBCompound added;
  const int next = added.InitNext();
  EXPECT_EQ(next, kLastDBCompound + 1);

  MessageLog messages;
  // The name is compared without regard to case, so this one clashes with the listed n-heptane.
  // The refusal both raises and logs one message.
  EXPECT_RAISES(InitDBData1(next, "N-HEPTANE", kHeptane.Elements(), kHeptane.Counts()), "Given Name = N-HEPTANE");
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_RAISES(InitDBData1(id::kN2, "New", kHeptane.Elements(), kHeptane.Counts()), "no database compound");
  const std::uint8_t kNoElement[] = {18};
  EXPECT_RAISES(InitDBData1(next, "New", kNoElement, kHeptane.Counts()), "RANGE CHECK");
  // None of the refused calls may leave a trace: the current compound and the 89 names are as
  // before, and the same ID can still be filled below.
  EXPECT_EQ(CurrentDBCompoundID, kLastDBCompound);
  EXPECT_EQ(CompoundNameList.Count(), 89);

  InitDBData1(next, "New", kHeptane.Elements(), kHeptane.Counts());
  // No ID is passed: the data go to the compound that `InitDBData1` made current, so the two calls
  // must come in this order.
  InitDBData2({371.58, 540.14, 27.41, 0.263, 0.35, 0});
  EXPECT_EQ(CompoundNameList.Find("new"), next);
  // The critical volume is not given but follows from Zc R Tc / pc: 0.263 x 83.145 x 540.14 /
  // 27.41, about 430.9 cm3/mol.
  EXPECT_NEAR(added.GetVCrit(), 430.92, 0.005);
}

TEST_F(ChangedDatabase, CopiesKeepTheirIdealGasData) {
  const TCompound& toluene = Compound(id::kToluene);
  TDBCompound assigned, loaded;
  assigned.InitNext();
  loaded.InitNext();
  assigned.AssignCompound(toluene);
  TBlockStream stream;
  // An unqualified call, so it stores the record of toluene's own class, with the ideal-gas data
  // that a plain `TCompound` record would lack.
  toluene.Store(stream);
  loaded.Load(stream);
  EXPECT_EQ(assigned.GGasId(2, 500), toluene.GGasId(2, 500));
  EXPECT_EQ(loaded.GGasId(2, 500), toluene.GGasId(2, 500));
  EXPECT_EQ(loaded.CpGasId(500), toluene.CpGasId(500));

  TKernelCompound shifted;
  shifted.Init(id::kR744);
  shifted.AssignCompound(Compound(id::kCO2));
  shifted.RefEnthalpy = 100.0;
  shifted.RefEntropy = 1.0;
  // G = H - T S, and both references are taken off: 100 less from the enthalpy and 250 x 1 more
  // from the entropy.
  EXPECT_NEAR(shifted.GGasId(2, 250), Compound(id::kCO2).GGasId(2, 250) - 100.0 + 250.0, 1e-8);
}

TEST_F(ChangedDatabase, StartsOnceAndStopsWithoutRemains) {
  const TCompound* before = CompoundByID(id::kN2);
  StartCompounds();
  // The same address as before shows that the second start left the loaded compounds alone instead
  // of building new ones.
  EXPECT_EQ(CompoundByID(id::kN2), before);
  // The fixture stops the library once more after the test, so `StopCompounds` has to bear being
  // called when nothing is loaded.
  StopCompounds();
  EXPECT_TRUE(Fluids().empty());
  EXPECT_EQ(CompoundAtPosition(id::kN2), nullptr);
  EXPECT_EQ(CompoundNameList.Count(), 0);
}

}  // namespace
}  // namespace kalvor
