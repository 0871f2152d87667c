/*
 * Follows one small list through insertion, lookup and deletion, then through indices out of
 * bounds.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

TEST(StringList, KeepsItsOrderFindsTheFirstAndChecksIndices) {
  TStringList<int> list;
  list.Add("Air", 1);
  list.Add("AIR", 2);
  list.Insert(0, "Gas", 3);
  // The order is now Gas, Air, AIR with values 3, 1, 2.
  EXPECT_EQ(*list.Find("air"), 1);
  // Delete hands back the removed value, and AIR moves down to index 1.
  EXPECT_EQ(list.Delete(1), 1);
  EXPECT_EQ(list.IndexOf("air"), 1);
  EXPECT_EQ(list.Find(" air"), nullptr);
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list.Delete(-1), std::out_of_range);
  EXPECT_THROW(list.Insert(3, "", 0), std::out_of_range);
}

}  // namespace
}  // namespace kalvor
