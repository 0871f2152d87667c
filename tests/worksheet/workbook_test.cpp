/*
 * Checks the state that worksheet functions share between calls: the workbooks with their lists,
 * the resolved compositions, the error codes and the collected messages. List functions name no
 * workbook and act on the active one, so the order of opening, activating and closing decides what
 * is read. Name resolution is checked by address, so an equal copy of a composition would not
 * pass. List functions report failure by a negative number, whereas a failed resolution raises and
 * leaves its code in ErrorValue.
 */
#include "worksheet/workbook.h"

#include <cmath>
#include <functional>
#include <iterator>

#include "mixtures/composition/composition.h"
#include "tests/support/errors.h"
#include "tests/support/open_workbook.h"
#include "worksheet/error_value.h"
#include "worksheet/name_resolution.h"

namespace kalvor {
namespace {

using Workbooks = OpenWorkbook;
using Names = OpenWorkbook;
using ListFunctions = OpenWorkbook;
using Texts = std::vector<std::string>;

TEST_F(Workbooks, EachHasItsOwnListsAndOnlyTheActiveOneCloses) {
  SetFuelsName(Arg("Biogas"), 2);
  KalvorWorkBookOpen_(Arg(" Book"));
  EXPECT_EQ(GetFuelsCount_(), 1) << "a leading blank names another workbook";
  // Opening a name that is already open, in whatever case, leaves " Book" active. The close that
  // follows therefore names an inactive workbook and does nothing, without a message.
  KalvorWorkBookOpen_(Arg("BOOK"));
  KalvorWorkBookClose_(Arg("Book"));
  EXPECT_EQ(Workbook().Name, " Book");

  // Book still has its two fuels here. An unknown name leaves the active workbook as it was, and
  // deactivating does not take it away either. The percent sign must reach the message unchanged,
  // not as a format.
  KalvorWorkBookActivate_(Arg("book"));
  KalvorWorkBookActivate_(Arg("100%d"));
  KalvorWorkBookDeactivate_(Arg("book"));
  EXPECT_EQ(GetFuelsCount_(), 2);
  SetActivated(Arg("book"));
  EXPECT_EQ(IsActivated(Arg("Book")), 1);
  EXPECT_EQ(IsActivated(Arg(" Book")), 0);

  // Book is active now, so this close takes effect. No other workbook steps in, although " Book"
  // is still open: the count is -1 until one is activated.
  KalvorWorkBookClose_(Arg("Book"));
  EXPECT_EQ(GetFuelsCount_(), -1);
  EXPECT_EQ(IsActivated(Arg("Book")), 0);
  KalvorWorkBookOpen_(RawVariant(static_cast<uint16_t>(VariantType::Null), 0));
  EXPECT_EQ(messages.texts, (Texts{"100%d Not found.", "Error in opening workbook "}));
}

// 0x7F00 is not zero as a whole, but its low byte is, so it switches messages off.
TEST_F(Workbooks, OnlyTheLowByteOfAFlagCounts) {
  EnableErrorMessage(0x7F00);
  EXPECT_FALSE(ErrorMessageSwitch);
  EnableErrorMessage(0x00FF);
  EXPECT_TRUE(ErrorMessageSwitch);
}

TEST_F(Names, ATextACellAndASignedNameFindTheSameComposition) {
  const TComposition* air = Workbook().Oxidants[0].object.get();
  for (const char* name : {"Air", " aIR ", "AIR+", "air-"}) {
    const Arg text(name);
    EXPECT_EQ(&ResolveComposition(text), air) << name;
    EXPECT_EQ(&ResolveComposition(CellRange(text)), air) << name;
  }
  // The key ends at the last sign, not the first: a trailing plus protects the hyphen in the name,
  // and without it the hyphen itself is taken for the sign.
  EXPECT_EQ(StreamKey("flue-gas+"), "FLUE-GAS");
  EXPECT_EQ(StreamKey("flue-gas"), "FLUE");

  SetFuelsName(Arg("air"), 2);
  EXPECT_EQ(&ResolveComposition("Air"), Workbook().Fuels[1].object.get()) << "a fuel comes first, even an empty one";
  // Once a mixture has the name, it comes before the fuel and the oxidant, but only for a name
  // without a sign; "Air+" passes it by.
  const TComposition* mixture = GetMixComposition(Arg("air "), true);
  EXPECT_EQ(&ResolveComposition("Air"), mixture);
  EXPECT_NE(&ResolveComposition("Air+"), mixture);
}

TEST_F(Names, AFailureLeavesItsCodeAndItsKeyword) {
  const TGenKalvorForExcelWorkBook& book = Workbook();
  const struct {
    const CompositionList* last;
    double code;
    const char* keyword;
  } kCases[] = {{&book.Fuels, -9995, "FuelNotFound"},
                {&book.Oxidants, -9996, "OxidantNotFound"},
                {&book.InvisibleGases, -9997, "CompositionNotFound"},
                {&book.SepFactors, -9997, "SepFacNotFound"}};
  for (const auto& [last, code, keyword] : kCases) {
    // The last list searched chooses the code and the keyword. "+Air" fails even among the
    // oxidants, which hold Air, because nothing stands before its sign.
    const Lists lists = {&book.Mixtures, last};
    EXPECT_RAISES(GetServerComposition(lists, "+Air"), "Error in GetServerComposition");
    EXPECT_EQ(ErrorValue(), code);
    EXPECT_EQ(ErrorName, keyword);
    // With true as third argument a miss returns null instead of raising, and the error value then
    // reads -9999.
    EXPECT_EQ(GetServerComposition(lists, "+Air", true), nullptr);
    EXPECT_EQ(ErrorValue(), -9999);
  }
  EXPECT_RAISES(ResolveComposition(Arg(1.0)), "Error in GetServerComposition");
  EXPECT_EQ(ErrorValue(), -9993);
}

TEST_F(ListFunctions, ANewWorkbookHoldsTheStandardGases) {
  EXPECT_EQ(TextResult(GetFuelsName_, 1), "GroningenGas");
  EXPECT_EQ(TextResult(GetOxidantsName_, 3), "WaterVapour");
  EXPECT_NEAR(GetFuelsCompData_(1, 1), 81.29, 0.01);
  EXPECT_NEAR(GetFuelsCompData_(1, 26), 0.01, 1e-5);
  EXPECT_EQ(GetOxidantsCompData_(2, 1), 100);
  EXPECT_EQ(GetFactorsCount_(), 0);
  EXPECT_EQ(GetAirPressure_(), 1.01325);

  // Indices run from 1 to 3 here. INT32_MIN is included because taking 1 from it overflows.
  for (const int index : {0, 4, INT32_MIN}) EXPECT_EQ(TextResult(GetOxidantsName_, index), "NON-EXISTENT");
  EXPECT_EQ(GetOxidantsCompData_(2, 9), -1);
  EXPECT_EQ(GetFuelsCompData_(1, 27), -9999);
  EXPECT_EQ(SetFactorsCompData(5, 1, 1), -1);
}

TEST_F(ListFunctions, TheLastComponentNormalisesAFuelButNoFactors) {
  EXPECT_EQ(SetFuelsName(Arg("ignored"), 1), 0);
  // An index beyond the end appends, so 7 becomes entry 2. Fuel names are trimmed and put in
  // capitals; factor names are only trimmed.
  SetFuelsName(Arg(" biogas"), 7);
  SetFactorsName(Arg(" Scrubber"), 1);
  EXPECT_EQ(TextResult(GetFuelsName_, 2), "BIOGAS");
  EXPECT_EQ(TextResult(GetFactorsName_, 1), "Scrubber");
  for (const auto& [component, value] : {std::pair{1, 30.0}, {13, 20.0}, {26, 0.0}}) {
    // Read before each write, this shows that the 30 stays unscaled while the entry is being
    // filled. Writing component 26 then scales the sum of 50 to 100, so that 20 becomes 40, while
    // the factor stays 20.
    EXPECT_EQ(GetFuelsCompData_(2, 1), component == 1 ? 0 : 30);
    EXPECT_EQ(SetFuelsCompData(value, 2, component), 0);
    EXPECT_EQ(SetFactorsCompData(value, 1, component), 0);
  }
  EXPECT_DOUBLE_EQ(GetFuelsCompData_(2, 13), 40);
  EXPECT_DOUBLE_EQ(GetFactorsCompData_(1, 13), 20);
}

// Each of these was stored, and no function could use it: a listed name ends at a sign, the first of two names hides
// the second, a separator that takes out 150 % has no outlet, and no air is made of 250 % humidity.
TEST_F(ListFunctions, RefuseWhatNoFunctionCouldUseEachWithItsCode) {
  SetFactorsName(Arg("Scrubber"), 1);
  SetFactorsCompData(40, 1, 22);
  // The rows run in order and depend on it: each refused name still takes the next index, so fuels
  // 2, 3 and 4 follow one another.
  const std::pair<std::function<int32_t()>, int32_t> kCases[] = {
      {[] { return SetFuelsName(Arg("My-Fuel"), 2); }, -10003},
      {[] { return SetFuelsName(Arg("Fuel+2"), 3); }, -10003},
      {[] { return SetOxidantsName(Arg("Ox-Rich"), 4); }, -10003},
      {[] { return SetFactorsName(Arg("Sep-1"), 2); }, -10003},
      {[] { return SetFuelsName(Arg(" groningengas"), 4); }, -10004},
      {[] { return SetOxidantsName(Arg("AIR"), 5); }, -10004},
      {[] { return SetFactorsName(Arg("scrubber"), 3); }, -10004},
      {[] { return SetFactorsCompData(150, 1, 22); }, -10005},
      {[] { return SetFactorsCompData(-20, 1, 22); }, -10005},
      {[] { return SetFactorsCompData(std::nan(""), 1, 22); }, -10005},
      {[] { return SetAirPressure_(-5); }, -10006},
      {[] { return SetAirPressure_(300); }, -10006},
      {[] { return SetAirTemperature_(-400); }, -10006},
      {[] { return SetAirTemperature_(150); }, -10006},
      {[] { return SetAirRH_(250); }, -10006},
      {[] { return SetAirRH_(0); }, -10006},
      {[] { return SetAirRH_(std::nan("")); }, -10006},
  };
  for (size_t k = 0; k < std::size(kCases); ++k) EXPECT_EQ(kCases[k].first(), kCases[k].second) << k;
  // A refused name keeps its place, so that a list written entry by entry keeps the indices of what follows it.
  EXPECT_EQ(GetFuelsCount_(), 4);
  EXPECT_EQ(GetOxidantsCount_(), 5);
  EXPECT_EQ(GetFactorsCount_(), 3);
  EXPECT_EQ(SetFuelsName(Arg("FuelC"), 5), 0);
  EXPECT_EQ(SetFuelsCompData(100, 5, 1), 0);
  EXPECT_EQ(TextResult(GetFuelsName_, 5), "FUELC");
  EXPECT_DOUBLE_EQ(GetFuelsCompData_(5, 1), 100);
  SetMixData_(Arg("Methane"), Arg("CH4"), 1, Arg("[KMOLES]"));
  EXPECT_EQ(LHV_(Arg("FuelC"), Arg("[KG]")), LHV_(Arg("Methane"), Arg("[KG]")));
  // Refused values leave the stored ones untouched.
  EXPECT_DOUBLE_EQ(GetFactorsCompData_(1, 22), 40);
  EXPECT_EQ(GetAirPressure_(), 1.01325);
  EXPECT_EQ(GetAirTemperature_(), 15);
  EXPECT_EQ(GetAirRH_(), 60);

  // What lies at the ends of the ranges is taken.
  for (const double value : {0.0, 100.0}) EXPECT_EQ(SetFactorsCompData(value, 1, 22), 0);
  // Humidity includes its upper end but not 0, which is refused above; a factor takes both ends.
  EXPECT_EQ(SetAirRH_(100), 0);
  EXPECT_EQ(SetAirPressure_(0.01), 0);
}

// The 25 written in one workbook outlives its closing and shows in the next, unlike added entries,
// which belong to their own workbook.
TEST_F(ListFunctions, TheStandardGasesAreSharedByAllWorkbooks) {
  SetOxidantsCompData(25, 1, 1);
  KalvorWorkBookClose_(Arg("Book"));
  KalvorWorkBookOpen_(Arg("Other"));
  EXPECT_EQ(GetOxidantsCompData_(1, 1), 25);
}

}  // namespace
}  // namespace kalvor
