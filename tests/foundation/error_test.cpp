/*
 * Checks how errors are raised and reported: the text and routine path that an exception carries,
 * the pile of active routines behind that path, and the range checks that raise such errors. A
 * helper enters a chosen number of routine levels and runs an action in the innermost, so each
 * test can fix the depth at which something happens. The pile is shared state, which has to be
 * back at zero after an exception too.
 */
#include "foundation/error.h"

#include <array>

#include "foundation/output_writer.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

KALVOR_UNIT("TESTS");

// Each call registers one level through the macro, so the action runs with `depth` levels more on
// the pile than the caller had.
template <class Action>
void Nested(int depth, const Action& action) {
  KALVOR_ROUTINE("Nested");
  depth > 1 ? Nested(depth - 1, action) : action();
}

TEST(Error, NamesTheRoutineTheDetailsAndThePath) {
  try {
    Nested(2, [] { throw ESimError("X", {"a", "EMPTY", "", "empty", " EMPTY"}); });
    FAIL();
  } catch (const ESimError& error) {
    EXPECT_STREQ(error.what(), "X");
    // Details that read "EMPTY" in either case are left out, while a blank one and " EMPTY" stay:
    // the comparison does not trim.
    const std::vector<std::string> lines = {"\r\nESimException raised in routine: Nested\r\n\r\nX",
                                            "a",
                                            "",
                                            " EMPTY",
                                            "\r\n\r\nError path:\r\n-----------------------------------",
                                            "Nested    (TESTS )",
                                            "Nested    (TESTS )",
                                            "TInteger.SetValue    (SIMUTILS )"};
    EXPECT_EQ(error.Lines(), lines);
  }
  EXPECT_EQ(IPile, 0);
}

TEST(Pile, RefusesTheSixtiethLevelAndUnwindsToZero) {
  Nested(59, [] { EXPECT_EQ(IPile, 59); });
  EXPECT_RAISES(Nested(60, [] {}), "Pile overflow in PileUp. IPile =         60.");
  EXPECT_EQ(IPile, 0);
}

TEST(Pile, LetsARangeCheckRunOnceForEachCallChain) {
  const auto chain = [] {
    EXPECT_TRUE(FirstCheckInChain(PileFlag::Pressure));
    // The level below has its own first check of temperature, as each flag is tracked apart. Its
    // refused pressure check still counts, so the third level is refused too.
    Nested(1, [] {
      EXPECT_FALSE(FirstCheckInChain(PileFlag::Pressure));
      EXPECT_TRUE(FirstCheckInChain(PileFlag::Temperature));
      Nested(1, [] { EXPECT_FALSE(FirstCheckInChain(PileFlag::Pressure)); });
    });
    Nested(2, [] { EXPECT_TRUE(FirstCheckInChain(PileFlag::Pressure)) << "a level between made no check"; });
  };
  // A check made outside any routine leaves no mark: the chain that follows still gets its first
  // check.
  EXPECT_TRUE(FirstCheckInChain(PileFlag::Pressure)) << "outside any routine";
  Nested(1, chain);
  Nested(1, chain);
}

TEST(RangeCheck, IncludesTheBoundsAndRefusesNaN) {
  GeneralIntRangeCheck("n", 5, 1, 5);
  GeneralRangeCheck("x", 1.0, 1.0, 2.0);
  EXPECT_RAISES(GeneralIntRangeCheck("n", 6, 1, 5),
                "GeneralIntRangeCheck\r\n\r\nINTEGER RANGE CHECK\nn\nValue =            6 ");
  EXPECT_RAISES(GeneralRangeCheck("x", 0.5, 1.0, 2.0), "Value =             0.500000 ");
  EXPECT_RAISES(GeneralRangeCheck("x", kNaN, 1.0, 2.0), "REAL VARIABLE RANGE CHECK");
}

TEST(Error, ListToLinesPadsAndCuts) {
  const std::vector<std::string> list = {"a", "b", "c", "d"};
  std::array<std::string, 3> lines;
  ListToLines(lines, list);
  EXPECT_EQ(lines.back(), "c");
  // The padding is the same word that an error's lines leave out.
  ListToLines(lines, std::span(list).first(1));
  EXPECT_EQ(lines, (std::array<std::string, 3>{"a", "EMPTY", "EMPTY"}));
}

TEST(OutputWriter, HasNoWindow) { EXPECT_RAISES(WriteLine("%d", {1}, 0, 0, 10, "B"), "WinOut window not assigned."); }

}  // namespace
}  // namespace kalvor
