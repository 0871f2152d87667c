/*
 * Checks the tables that hand out compounds by ID, by flowsheet position and by name: what a
 * filled slot gives, what a free one gives and which indices are refused. The tables are shared by
 * all the tests, so a test that registers a compound of its own must let it be destroyed, which
 * frees its slots for the next.
 */
#include "compounds/registry.h"

#include <gtest/gtest.h>

#include "compounds/compound.h"
#include "tests/support/errors.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

TEST(Registry, FindsCompoundsByIdPositionAndName) {
  EXPECT_EQ(CompoundAtPosition(id::kCO2), CompoundByID(id::kCO2));
  EXPECT_EQ(FindCmp(id::kH2O), 12);
  EXPECT_EQ(CompoundNameList.Find("c7h8"), id::kToluene);
  EXPECT_NEAR(CompoundMolarMass(id::kCO2), 12.0111 + 2 * 15.9994, 1e-12);
  EXPECT_EQ(AllCompounds[0], &GenericCompound());
  EXPECT_EQ(AllCompounds[id::kSiO2], CompoundByID(id::kSiO2));

  // IDs 0 and kMaxCompoundID lie inside the range but hold no compound, so they yield null or zero
  // and raise nothing.
  for (const int unused : {0, 50, kMaxCompoundID}) {
    EXPECT_EQ(CompoundByID(unused), nullptr);
    EXPECT_EQ(FindCmp(unused), 0);
    EXPECT_EQ(CompoundMolarMass(unused), 0.0);
  }
  EXPECT_EQ(CompoundAtPosition(0), nullptr);
  EXPECT_EQ(AllCompounds[30000], nullptr);
  // The search by name ignores case but does not trim a leading blank.
  EXPECT_FALSE(CompoundNameList.Find(" C7H8"));
}

TEST(Registry, RefusesWhatLiesOutside) {
  for (const int id : {-1, kMaxCompoundID + 1}) EXPECT_RAISES(CompoundByID(id), "INTEGER RANGE CHECK");
  for (const int position : {-1, kMaxFlowsheetCompounds + 1})
    EXPECT_RAISES(CompoundAtPosition(position), "INTEGER RANGE CHECK");
  EXPECT_RAISES(AllCompounds[30001], "INTEGER RANGE CHECK");
  // Unlike CompoundByID, which returns null here, Compound raises for a free ID.
  EXPECT_RAISES(Compound(50), "does not represent a valid compound");
  EXPECT_RAISES(FindCmp(id::kSiO2), "Compound SiO2 not included as flowsheet compound.");
}

TEST(Registry, KeepsTheFirstCompoundOfAnId) {
  const TCompound* methane = CompoundByID(id::kCH4);
  const MessageLog log;
  // The refused temporary dies within this statement, and its destructor must not clear the slot
  // that methane holds.
  EXPECT_RAISES(TCompound().Init(id::kCH4), "ERROR IN TGENCOMPOUND.INIT CONSTRUCTOR.");
  EXPECT_EQ(log.texts, std::vector<std::string>{"A Compound with ID =   28 is already instanciated."});
  EXPECT_EQ(CompoundByID(id::kCH4), methane);
}

TEST(Registry, ForgetsADestroyedCompoundButNotTheOneItCopied) {
  {
    TCompound copy;
    copy.Init(5000);
    copy.AssignCompound(Compound(id::kCO2));
    PlaceInFlowsheet(copy, kMaxFlowsheetCompounds);
    EXPECT_EQ(CompoundByID(5000), &copy);
  }
  EXPECT_EQ(CompoundByID(5000), nullptr);
  EXPECT_EQ(CompoundAtPosition(kMaxFlowsheetCompounds), nullptr);
  EXPECT_NE(CompoundByID(id::kCO2), nullptr);
}

}  // namespace
}  // namespace kalvor
