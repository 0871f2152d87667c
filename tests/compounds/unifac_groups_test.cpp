/*
 * Checks the UNIFAC tables of subgroups and interaction parameters, then the groups assigned to
 * the database compounds. The second test takes each compound's group counts, turns them into
 * atoms through a table of its own and compares the sum with the compound's formula, so a wrong
 * count or a missing group shows up as a wrong formula.
 */
#include "compounds/solution/unifac_groups.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "compounds/registry.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

TEST(UnifacGroups, TablesAreComplete) {
  for (int k = 1; k <= kUNIFACSubgroups; ++k) EXPECT_EQ(UNIFACGroups(k).SubGroup, k);
  int parameters = 0;
  for (int m = 1; m <= kUNIFACMainGroups; ++m) {
    // Adds 1 for each parameter that is not zero, so one lost from the table or added to it
    // changes the total.
    for (int n = 1; n <= kUNIFACMainGroups; ++n) parameters += UNIFACInteractions(m, n) != 0.0;
  }
  EXPECT_EQ(parameters, 1140);
  // The parameters are not symmetric, so the order of the two main groups matters.
  EXPECT_EQ(UNIFACInteractions(1, 7), 1318);
  EXPECT_EQ(UNIFACInteractions(7, 1), 300);

  // The search ignores case and surrounding blanks and returns the first match.
  EXPECT_EQ(FindUNIFACGroup(" cho ")->SubGroup, 20);  // Subgroup 26 has the same name.
  EXPECT_EQ(FindUNIFACGroup("CH5"), nullptr);
  EXPECT_RAISES(UNIFACGroups(109), "INTEGER RANGE CHECK");
  EXPECT_RAISES(InitUNIFACInteractions(1, 51, std::array{1.0}), "INTEGER RANGE CHECK");
}

TEST(UnifacGroups, GroupsOfEveryCompoundAddUpToItsFormula) {
  using CHO = std::array<int, 3>;
  // Atoms of C, H and O in each group; other elements are not compared. A compound that uses a
  // group absent from this map makes at() throw, so a new group needs an entry.
  const std::map<std::string_view, CHO> kAtoms = {
      {"CH3", {1, 3, 0}},   {"CH2", {1, 2, 0}},  {"CH", {1, 1, 0}},    {"C", {1, 0, 0}},     {"CH2=CH", {2, 3, 0}},
      {"CH=CH", {2, 2, 0}}, {"ACH", {1, 1, 0}},  {"AC", {1, 0, 0}},    {"ACCH3", {2, 3, 0}}, {"ACCH2", {2, 2, 0}},
      {"ACCH", {2, 1, 0}},  {"OH", {0, 1, 1}},   {"CH3OH", {1, 4, 1}}, {"H2O", {0, 2, 1}},   {"CH3CO", {2, 3, 1}},
      {"CH3O", {1, 3, 1}},  {"CH2O", {1, 2, 1}}, {"COOH", {1, 1, 2}},  {"HCOOH", {1, 2, 2}}, {"CS2", {1, 0, 0}},
  };
  int assigned = 0;
  for (int ID = 1; ID <= kLastDBCompound; ++ID) {
    const TCompound* compound = CompoundByID(ID);
    if (compound == nullptr || !compound->HasUnifacData) continue;
    ++assigned;
    CHO atoms{};
    for (int k = 1; k <= kUNIFACSubgroups; ++k) {
      if (compound->UnifacGroupCounts[k] == 0) continue;
      // Heptane, for example, has 2 CH3 and 5 CH2: 2 + 5 = 7 C and 6 + 10 = 16 H.
      for (int e = 0; e < 3; ++e) atoms[e] += compound->UnifacGroupCounts[k] * kAtoms.at(UNIFACGroups(k).Name)[e];
    }
    const auto& formula = compound->ElementCount;
    EXPECT_EQ(atoms, (CHO{formula[element::kC], formula[element::kH], formula[element::kO]})) << compound->Name;
  }
  // Compounds without group data are skipped above, so this count keeps lost data from passing
  // unnoticed.
  EXPECT_EQ(assigned, 83);
  EXPECT_FALSE(Compound(id::kC2H6).HasUnifacData);
  EXPECT_NEAR(Compound(id::kNHeptane).UnifacR, 2 * 0.9011 + 5 * 0.6744, 1e-12);
  EXPECT_NEAR(Compound(id::kNHeptane).UnifacQ, 2 * 0.848 + 5 * 0.54, 1e-12);
}

}  // namespace
}  // namespace kalvor
