/*
 * Drives the worksheet functions with gases named in cells: mixtures written component by
 * component, stored fuels edited by index, and published pure fluids. The tests follow a name from
 * its text to a composition and on to the results, and check that amounts, write counts and error
 * codes survive on the way. Mixtures belong to the active workbook, so several tests open, switch
 * and close workbooks between calls. Compound positions and stored fuels are shared state, which
 * is why some tests set them up or compare them before and after. The three fixture aliases are
 * one class and merely group the test names.
 */
#include <array>
#include <cmath>
#include <functional>
#include <set>

#include "compounds/registry.h"
#include "tests/worksheet/named_gases.h"
#include "worksheet/name_resolution.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

using CellMixtures = NamedGases;
using Atoms = NamedGases;
using GasErrors = NamedGases;

constexpr double kMethane = 12.0111 + 4 * 1.00797, kNitrogen = 2 * 14.0067;  // kg/kmol

TEST_F(CellMixtures, EveryUnitOfOneKmolWeighsTheSameAgainstThreeKmol) {
  // Each amount is 1 kmol of CH4, or 1 kmol/s for the flow units: 3600 s times 22.41 Nm3 gives
  // 80676 Nm3/h, and 3600 s times the molar mass in kg is 3.6 times that mass in t/h.
  const std::pair<const char*, double> kOneKmol[] = {
      {"[kmoles] ", 1},   {"[KMOLES/S]", 1},       {"[KMOLES/H]", 3600},        {"[KMOL/KMOL]", 1},
      {"[MOLE%]", 100},   {"[NM3]", 22.41},        {"[NM3/S]", 22.41},          {"[NM3/H]", 80676},
      {"[PPMV]", 1e6},    {"[G]", 1e3 * kMethane}, {"[G/S]", 1e3 * kMethane},   {"[MG/NM3]", 1e6 * kMethane / 22.41},
      {"[KG]", kMethane}, {"[KG/S]", kMethane},    {"[KG/H]", 3600 * kMethane}, {"[T/H]", 3.6 * kMethane}};
  int writes = SetMixData_(mix, Arg("N2"), 3, Arg("[KMOLES]"));
  EXPECT_EQ(writes, 1);
  for (const auto& [unit, amount] : kOneKmol) {
    // A write replaces the component's amount. If it added instead, the second unit would already
    // give 2 / 5 = 40 % in place of 25 %. The return value counts the successful writes to this
    // mixture, hence the running total.
    EXPECT_EQ(SetMixData_(Arg(" mix"), Arg("ch4"), amount, Arg(unit)), ++writes) << unit;
    EXPECT_NEAR(CmpGas_(mix, Arg("CH4"), Arg("[MOLE%]")), 25, 1e-3) << unit;
  }
}

TEST_F(CellMixtures, TellTheirContentInEveryUnit) {
  Build("Mix", {{"CH4", 1}, {"N2", 2.5}, {"H2O", 0.5}});
  const double dry = kMethane + 2.5 * kNitrogen, water = 0.5 * 18.0153;
  // The total is 1 + 2.5 + 0.5 = 4 kmol, so CH4 holds a quarter. The last two units give the water
  // per kg of dry gas whatever compound is asked for: 9007.65 g over 86.08 kg is about 104.6,
  // although the call names CH4.
  const std::pair<const char*, double> kContents[] = {{"[KMOL/KMOL]", 0.25},
                                                      {"[PPMV]", 250000},
                                                      {"[MG/NM3]", 250000 * kMethane / 22.41},
                                                      {"[KG/KG]", kMethane / (dry + water)},
                                                      {"[MA%]", 100 * kMethane / (dry + water)},
                                                      {"[G/KG DRY]", 1000 * water / dry},
                                                      {"[PSYCHRO]", 1000 * water / dry}};
  for (const auto& [unit, content] : kContents) {
    EXPECT_NEAR(CmpGas_(mix, Arg("CH4"), Arg(unit)), content, 1e-4 * content) << unit;
  }
  EXPECT_NEAR(MolGas_(mix), (dry + water) / 4, 1e-3);
  EXPECT_NEAR(Nm3Gas_(groningen, 0.833), 1, 0.002) << "Gasunie: 0.833 kg/Nm3";
  EXPECT_DOUBLE_EQ(kgGas_(groningen, Nm3Gas_(groningen, 7)), 7);

  PublishPure("Propane", id::kR290);
  // A pure fluid answers 1 for itself even in percent, and 0 for another compound without looking
  // at the unit.
  EXPECT_EQ(CmpGas_(Arg("Propane"), Arg("C3H8"), Arg("[MOLE%]")), 1);
  EXPECT_EQ(CmpGas_(Arg("Propane"), Arg("CH4"), Arg("any unit")), 0);
}

TEST_F(CellMixtures, TakeInACompoundThatHasNoPositionYet) {
  const TCompound& compound = Compound(80);
  // Without this guard the test would prove nothing if the compound had been placed before.
  ASSERT_EQ(compound.FlowsheetPosition, 0);
  const Arg name(compound.Name);
  EXPECT_EQ(CmpGas_(methane, name, Arg("[MA%]")), 0);
  SetMixData_(methane, name, 6, Arg("[KMOLES]"));
  // The fixture's 2 kmol of CH4 and the 6 kmol written here make 6 / 8 = 75 %.
  EXPECT_EQ(CmpGas_(methane, name, Arg("[MOLE%]")), 75);
  EXPECT_DOUBLE_EQ(MolGas_(methane), 0.25 * Compound(id::kCH4).GetMW() + 0.75 * compound.GetMW());
}

// Sixteen heavy compounds were more than the mixtures had room for, and the last of them were dropped in silence.
TEST_F(CellMixtures, HoldEveryCompoundThatTheyCanBeGivenAlsoAcrossWorkbooks) {
  const char* kHeavy[] = {"n-Heptane",     "n-Octane",     "n-Nonane",         "n-Decane",
                          "n-Undecane",    "n-Dodecane",   "n-Tridecane",      "n-Tetradecane",
                          "n-Pentadecane", "n-Hexadecane", "n-Heptadecane",    "n-Octadecane",
                          "n-Nonadecane",  "n-Eicosane",   "2-methyl pentane", "3-methyl pentane"};
  const Arg fraction("[KMOL/KMOL]"), heavy("Heavy");
  // 0.84 and sixteen times 0.01 add up to 1, so the expected molar mass is a plain weighted sum. A
  // dropped compound would shift it far beyond the tolerance.
  ASSERT_GT(SetMixData_(heavy, Arg("CH4"), 0.84, fraction), 0);
  double molarMass = 0.84 * kMethane;
  for (const char* name : kHeavy) {
    EXPECT_GT(SetMixData_(heavy, Arg(name), 0.01, fraction), 0) << name;
    molarMass += 0.01 * MolComp_(Arg(name));
  }
  EXPECT_NEAR(MolGas_(heavy), molarMass, 1e-9 * molarMass);

  // Another workbook takes every compound that has a name, in one mixture.
  KalvorWorkBookOpen_(Arg("Second"));
  const Arg all("All");
  std::set<int> IDs;
  double sum = 0.0;
  for (int k = 0; k < CompoundNameList.Count(); ++k) {
    const Arg name(CompoundNameList.Name(k));
    EXPECT_GT(SetMixData_(all, name, 1, Arg("[KMOLES]")), 0) << CompoundNameList.Name(k);
    // Several names may lead to one compound, and a repeated write replaces the amount. Each ID
    // therefore counts once, in the sum as in the divisor.
    if (IDs.insert(CompoundIdOfVariant(name)).second) sum += MolComp_(name);
  }
  EXPECT_NEAR(MolGas_(all), sum / std::ssize(IDs), 1e-9 * sum);
  KalvorWorkBookActivate_(Arg("Book"));
  // The positions taken up in the second workbook must not disturb a mixture stored in the first.
  EXPECT_NEAR(MolGas_(heavy), molarMass, 1e-9 * molarMass);
}

TEST_F(CellMixtures, ThatCannotTakeACompoundSaySoAndGiveNoResultsUntilItHasNone) {
  // Fills every flowsheet position, so that the next new compound finds none. IDs that have no
  // compound, or lead to one with a different ID, are passed over.
  for (int ID = 1; ID <= kMaxCompoundID; ++ID) {
    if (const TCompound* compound = CompoundByID(ID);
        compound != nullptr && compound->ID == ID && ID < FirstSolidCompound) {
      IncludeCompounds(std::array{ID});
    }
  }
  ASSERT_EQ(LastFlowsheetCompound, kMaxFlowsheetCompounds);
  TCompound extra;
  extra.Init(5000);
  extra.AssignCompound(Compound(id::kC2H6));
  // Set again after the copy from ethane, so that the compound keeps its own ID and counts as not
  // yet placed.
  extra.ID = 5000;
  extra.FlowsheetPosition = 0;
  CompoundNameList.Add("Extra", 5000);

  const Arg kmol("[KMOLES]"), name("Extra");
  EXPECT_EQ(SetMixData_(methane, name, 1, kmol), -10001);
  // The failure stays with the mixture: later results return the code of the failed write rather
  // than values for a gas that lacks a component. Writing the amount 0 below lifts it.
  for (const double result : {MolGas_(methane), HGas_(methane, 1, 20), LHV_(methane, Arg("[KG]"))}) {
    EXPECT_EQ(result, -10001);
  }
  EXPECT_GT(MolGas_(simpleAir), 28) << "another mixture";
  EXPECT_GT(SetMixData_(methane, name, 0, kmol), 0);
  EXPECT_EQ(MolGas_(methane), Compound(id::kCH4).GetMW());
}

TEST_F(CellMixtures, AFailedWriteGivesItsCodeAndDoesNotCount) {
  const Arg kmol("[KMOLES]");
  EXPECT_EQ(SetMixData_(methane, Arg("N2"), -1, kmol), -9999);
  EXPECT_EQ(SetMixData_(methane, Arg("N2"), std::nan(""), kmol), -10002);
  EXPECT_EQ(SetMixData_(methane, Arg("N2"), 1, Arg("KG")), -9994);
  EXPECT_EQ(SetMixData_(methane, Arg("N2"), 1, Arg(3.0)), -9993);
  EXPECT_EQ(SetMixData_(methane, Arg("Phlogiston"), 1, kmol), 0);
  EXPECT_EQ(CmpGas_(methane, Arg("CH4"), Arg("[MOLE%]")), 100);
  // The count goes from 1 to 2, so none of the five failed writes above was counted, including the
  // unknown compound that returned 0.
  EXPECT_EQ(SetMixData_(methane, Arg("N2"), 1, kmol), 2);
}

// A macro that writes a component leaves the count and the molar mass of the stored fuel as they were.
TEST_F(CellMixtures, AnEditedFuelIsWhatAMixtureOfTheSameAmountsIs) {
  const Arg fuel("Edited");
  SetFuelsName(fuel, 2);
  SetFuelsCompData(100, 2, 3);
  SetFuelsCompData(0, 2, 26);
  // The percentages now add up to 50, not 100. The fuel must still equal a mixture of 0.3 and 0.2
  // kmol, which is 60 % CH4 and 40 % N2 once normalised.
  for (const auto& [component, percent] : {std::pair{3, 0}, {1, 30}, {17, 20}}) SetFuelsCompData(percent, 2, component);
  Build("Mix", {{"CH4", 0.3}, {"N2", 0.2}});
  EXPECT_EQ(MolGas_(fuel), MolGas_(mix));
  EXPECT_EQ(HGas_(fuel, 30, 0), HGas_(mix, 30, 0));
  EXPECT_EQ(WobbeIndex_(fuel, Arg("[LHV]")), WobbeIndex_(mix, Arg("[LHV]")));
  EXPECT_EQ(MSpecOx_(Arg("KG"), fuel, air, 1.2), MSpecOx_(Arg("KG"), mix, air, 1.2));

  // Reads the stored fraction as it is, 30 % as 0.3, without normalising.
  EXPECT_EQ(CmpGasI_(fuel, 1), 0.3);
  EXPECT_EQ(CmpGasI_(fuel, 27), -9999);
  EXPECT_EQ(ZeroMix_(fuel), 0);
  EXPECT_EQ(CmpGasI_(fuel, 3), 0);
  // Zeroing leaves a trace of 1e-6 in a component that was present, while an absent one stays 0.
  // The traces keep the sum above zero, so normalising gives 1e-6 / 2e-6 = 0.5.
  EXPECT_EQ(CmpGasI_(fuel, 17), 1e-6);
  EXPECT_EQ(NormaliseMix_(fuel), 0);
  EXPECT_EQ(CmpGasI_(fuel, 17), 0.5);

  EXPECT_EQ(NormaliseMix_(mix), -9999) << "these three know only the lists";
  EXPECT_EQ(ZeroMix_(mix), -9999);
  EXPECT_EQ(CmpGasI_(mix, 1), -9997);
}

TEST_F(CellMixtures, ANumberNamesNoStoredFuel) {
  const Arg name("12");
  SetFuelsName(name, 2);
  SetFuelsCompData(100, 2, 1);
  EXPECT_EQ(CmpGasI_(Arg(12.0), 1), -9993);
  EXPECT_EQ(ZeroMix_(Arg(12.0)), -9999);
  EXPECT_EQ(NormaliseMix_(Arg(12.0)), -9999);
  // Had the number been taken as text, zeroing would have left 1e-6 here.
  EXPECT_EQ(CmpGasI_(name, 1), 1.0) << "the fuel called 12 is untouched";
}

TEST_F(CellMixtures, LiveAndDieWithTheirWorkbook) {
  const double flame = TCombLambda_(methane, air, 1.2, 15, 15, 1, 0, 0);
  EXPECT_GT(flame, 1500);
  KalvorWorkBookOpen_(Arg("Second"));
  EXPECT_EQ(MolGas_(methane), -9997);
  // The same name starts afresh in the second workbook, so its count begins at 1 and it holds
  // hydrogen alone.
  EXPECT_EQ(SetMixData_(methane, Arg("H2"), 1, Arg("[KG]")), 1);
  EXPECT_GT(TCombLambda_(methane, air, 1.2, 15, 15, 1, 0, 0), flame + 100);

  KalvorWorkBookActivate_(Arg("Book"));
  // Exact equality: the hydrogen flame computed in between must leave no trace in the first
  // workbook's result.
  EXPECT_EQ(TCombLambda_(methane, air, 1.2, 15, 15, 1, 0, 0), flame);
  KalvorWorkBookClose_(Arg("Book"));
  // With the active workbook closed a write returns 0, and reopening it under the same name does
  // not bring the mixture back.
  EXPECT_EQ(SetMixData_(methane, Arg("H2"), 1, Arg("[KG]")), 0);
  KalvorWorkBookOpen_(Arg("Book"));
  EXPECT_EQ(MolGas_(methane), -9997);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(Atoms, AreCountedInCompoundsAndInMixtures) {
  EXPECT_EQ(MolAtom_(Arg(" CL ")), 35.453);
  EXPECT_EQ(MolAtom_(Arg("na")), 22.9898);
  EXPECT_EQ(StoechAtom_(Arg("CH4"), Arg("H")), 4);
  EXPECT_EQ(StoechAtom_(Arg("CH4"), Arg("N")), 0);
  EXPECT_NEAR(MassFracAtom_(Arg("CH4"), Arg("C")), 0.7487, 1e-4);

  Build("Mix", {{"CH4", 1}, {"N2", 3}});
  // The last argument selects atoms per molecule (0) or mass fraction (1), and 2 is refused below.
  // Here 4 H atoms are spread over 4 kmol, which gives 1.
  EXPECT_DOUBLE_EQ(AtomGas_(mix, Arg("H"), 0), 1);
  EXPECT_NEAR(AtomGas_(mix, Arg("N"), 1), 3 * kNitrogen / (kMethane + 3 * kNitrogen), 1e-4);
  PublishPure("Propane", id::kR290);
  EXPECT_DOUBLE_EQ(AtomGas_(Arg("Propane"), Arg("H"), 0), 8);

  EXPECT_EQ(MolAtom_(Arg("Zn")), -9999);
  EXPECT_EQ(MolAtom_(Arg(1.0)), -9999);
  EXPECT_EQ(MassFracAtom_(nobody, Arg("C")), -9999);
  EXPECT_EQ(AtomGas_(mix, Arg("H"), 2), -9999);
}

/// One export for each way in which a name gets to a composition.
const std::function<double(KalvorVariant)> kNamedCalls[] = {
    [](auto gas) { return MolGas_(gas); },
    [](auto gas) { return CmpGas_(gas, Arg("N2"), Arg("[MA%]")); },
    [](auto gas) { return HHVSens_(gas, 2, 50, Arg("[NM3]")); },
    [](auto gas) { return WobbeIndex_(gas, Arg("[HHV]")); },
    [](auto gas) { return SGasph_(gas, 1, 42300); },
    [](auto gas) { return AcidDewPoint_(gas, 1, 5); },
    [](auto gas) { return PolyToIs_(gas, 0.9, 1, 42300, 2); },
    [](auto gas) { return HGasExpan_(1, 0.9, gas, 1, 42300, 2); },
    [](auto gas) { return AtomGas_(gas, Arg("C"), 1); },
    [](auto gas) { return O2Flue_(gas, Arg("Oxygen"), 1.1, 0, 0); },
    [](auto gas) { return MSpecFlue_(Arg("KG"), gas, Arg("Oxygen"), 1.1); },
    [](auto gas) { return NOxConv_(Arg(""), gas, Arg("Air"), 100, 5, 3); },
    [](auto gas) { return TCombLambda_(gas, Arg("Air"), 2, 15, 15, 1, 0, 0); },
};

TEST_F(GasErrors, EachWayToNameAGasGivesOneResultAndEachMistakeItsCode) {
  SetFuelsName(Arg("Empty"), 2);
  // Kept for comparison after the loop, since no call may alter the stored composition it works
  // from.
  const PositionVector stored = ResolveComposition("GroningenGas").Fractions;
  for (const auto& call : kNamedCalls) {
    SCOPED_TRACE(&call - kNamedCalls);
    const double value = call(groningen);
    // The error codes lie below -9000, so this tells a real result from a code before it serves as
    // the reference.
    EXPECT_GT(value, -9000);
    EXPECT_EQ(call(CellRange(groningen)), value);
    EXPECT_EQ(call(Arg(" groningengas+")), value);
    EXPECT_EQ(call(nobody), -9997);
    EXPECT_EQ(call(Arg(12.0)), -9993);
    EXPECT_EQ(call(Arg("Empty")), -9999);
  }
  EXPECT_EQ(ResolveComposition("GroningenGas").Fractions, stored);
  EXPECT_EQ(Thermodynamics, Thermo::DefaultThermo);
  KalvorWorkBookClose_(Arg("Book"));
  for (const auto& call : kNamedCalls) EXPECT_EQ(call(groningen), -9999);
}

TEST_F(GasErrors, KeywordsAndUnitsHaveCodesOfTheirOwn) {
  // The unit is judged before the gas: the unknown name alone would give -9997.
  EXPECT_EQ(LHV_(nobody, Arg("KG")), -9994);
  EXPECT_EQ(WobbeIndex_(groningen, Arg(1.0)), -9993);
  EXPECT_EQ(MSpecOx_(Arg("[KG]"), groningen, air, 1.2), -9992);
  EXPECT_EQ(MSpecFlue_(RawVariant(static_cast<uint16_t>(VariantType::Null), 0), groningen, air, 1.2), -9991);
  EXPECT_EQ(MSpecOx_(Arg("KG"), groningen, nobody, 1.2), -9997);
  EXPECT_EQ(HGas_(methane, -1, 20), -9997) << "a cell-built mixture leaves the earlier code";
  EXPECT_EQ(PolyToIs_(methane, 0.9, 1, HGas_(methane, 1, 20), 0), -9999);
  EXPECT_EQ(Lambda_(simpleAir, simpleAir, 1, 1), -9999);
  // These two answer an unknown name with -9999, unlike the calls in kNamedCalls, which give
  // -9997.
  EXPECT_EQ(RH_(nobody, 0, 1, 20, 0), -9999);
  EXPECT_EQ(XGasph_(nobody, 1, 20), -9999);
}

}  // namespace
}  // namespace kalvor
