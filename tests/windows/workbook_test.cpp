/*
 * Calls the worksheet functions through the exports of the loaded DLL, with variants and cell
 * ranges as arguments. The tests cover which workbook a mixture belongs to, values known from
 * publications, and the codes that tell one mistake from another.
 */
#include <gtest/gtest.h>

#include "tests/support/variants.h"
#include "tests/windows/dll.h"

namespace kalvor {
namespace {

// The members are built before the constructor's body runs, so the DLL is loaded by the time the
// workbook is opened.
class DllWorkbook : public testing::Test {
 protected:
  // The DLL is unloaded with whatever workbooks are still open.
  DllWorkbook() { DLL_EXPORT(dll, KalvorWorkBookOpen_)(Arg("Book")); }

  const Dll dll;
  const Arg gas{"GroningenGas"}, air{"Air"};
};

TEST_F(DllWorkbook, AMixtureIsBuiltAndBurntAndStaysWithItsWorkbook) {
  const Arg mix("Biogas");
  const auto molarMass = DLL_EXPORT(dll, MolGas_);
  EXPECT_EQ(DLL_EXPORT(dll, SetMixData_)(mix, Arg("CH4"), 60, Arg("[MOLE%]")), 1);
  EXPECT_EQ(DLL_EXPORT(dll, SetMixData_)(CellRange(mix), Arg("CO2"), 40, Arg("[MOLE%]")), 2);
  // 0.6 of CH4 with 4 atoms of H each gives 2.4; CO2 adds none.
  EXPECT_DOUBLE_EQ(DLL_EXPORT(dll, AtomGas_)(mix, Arg("H"), 0), 2.4);
  // 0.6 kmol of CH4 needs 1.2 kmol of O2, so 0.6 is left at 1.5. The flue gas is 1 CO2 + 1.2 H2O +
  // 0.6 O2 = 2.8 kmol.
  EXPECT_NEAR(DLL_EXPORT(dll, O2Flue_)(mix, Arg("Oxygen"), 1.5, 0, 0), 100 * 0.6 / 2.8, 1e-9);

  DLL_EXPORT(dll, KalvorWorkBookOpen_)(Arg("Second"));
  // Opening the second workbook made it the active one, and the name is unknown there.
  EXPECT_EQ(molarMass(mix), -9997);
  DLL_EXPORT(dll, KalvorWorkBookActivate_)(Arg("Book"));
  EXPECT_NEAR(molarMass(mix), 0.6 * 16.043 + 0.4 * 44.010, 1e-3);
  // Case does not matter in a name, and it ends at the plus.
  EXPECT_EQ(molarMass(Arg("air+")), molarMass(CellRange(air)));
  DLL_EXPORT(dll, KalvorWorkBookClose_)(Arg("Book"));
  // The second workbook is still open, yet the code is not that of an unknown name.
  EXPECT_EQ(molarMass(mix), -9999);
}

TEST_F(DllWorkbook, GivesPublishedValues) {  // Gasunie; ASHRAE chart 1
  EXPECT_NEAR(DLL_EXPORT(dll, LHV_)(gas, Arg("[NM3]")), 31670, 60);
  EXPECT_NEAR(DLL_EXPORT(dll, WobbeIndex_)(gas, Arg("[HHV]")), 43700, 220);
  EXPECT_EQ(DLL_EXPORT(dll, SetAirComposition)(1.01325, 25, 50), -1);
  EXPECT_NEAR(DLL_EXPORT(dll, TGasWetBulb_)(air, 1.01325, 25), 17.9, 0.1);
  const double O2 = DLL_EXPORT(dll, O2Flue_)(gas, air, 1.2, 0, 0);
  EXPECT_NEAR(DLL_EXPORT(dll, LambdaO2_)(gas, air, O2, 0, 0), 1.2, 1e-4);
}

TEST_F(DllWorkbook, EachMistakeHasItsCode) {
  const auto demand = DLL_EXPORT(dll, MSpecOx_);
  EXPECT_EQ(demand(RawVariant(static_cast<uint16_t>(VariantType::Null), 0), gas, air, 1.2), -9991);
  // This function takes its unit bare, while LHV_ below takes it in brackets and refuses the bare
  // one.
  EXPECT_EQ(demand(Arg("[KG]"), gas, air, 1.2), -9992);
  EXPECT_EQ(demand(Arg("KG"), Arg(1.0), air, 1.2), -9993);
  EXPECT_EQ(DLL_EXPORT(dll, LHV_)(gas, Arg("KG")), -9994);
  EXPECT_EQ(demand(Arg("KG"), gas, Arg("Nobody"), 1.2), -9997);
  EXPECT_EQ(DLL_EXPORT(dll, SetMixData_)(Arg("Empty"), Arg("N2"), -1, Arg("[KG]")), -9999);
  EXPECT_EQ(DLL_EXPORT(dll, HGas_)(Arg("Empty"), 1, 20), -9999);
}

}  // namespace
}  // namespace kalvor
