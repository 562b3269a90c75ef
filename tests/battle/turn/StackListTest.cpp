#include "battle/turn/StackList.h"

#include <gtest/gtest.h>

#include <vector>

namespace Battle {
namespace {

using Small = StackList<int, 4>;

std::vector<int> Items(const Small& list) { return {list.begin(), list.end()}; }

// Around the room: in place, the step to the heap, and well past it; then emptied and filled
// again, as a plan reuses none of its lists but the same code path takes both.
TEST(StackListTest, HoldsItsItemsInOrderInAndPastItsRoomAndAfterAClear) {
  for (int length : {0, 1, 3, 4, 5, 8, 13}) {
    Small list;
    std::vector<int> expected;
    for (int i = 0; i < length; ++i) {
      list.push_back(i * 7);
      expected.push_back(i * 7);
      ASSERT_EQ(list.size(), expected.size()) << "length " << length << ", at " << i;
    }
    EXPECT_EQ(Items(list), expected) << "length " << length;
    EXPECT_EQ(list.empty(), length == 0);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]) << "length " << length;

    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    for (int i = 0; i < length; ++i) list.push_back(-i);
    std::vector<int> again;
    for (int i = 0; i < length; ++i) again.push_back(-i);
    EXPECT_EQ(Items(list), again) << "refilled to " << length;
  }
}

}  // namespace
}  // namespace Battle
