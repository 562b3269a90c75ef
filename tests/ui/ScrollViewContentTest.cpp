/*
 * Checks typed look-ups over a list of shared items: stepping from one item to a neighbour with
 * wrap-around, and casting a selection to a wanted type. The shared list has a weapon among
 * characters, so a neighbour or a selected entry can be of the wrong type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ScrollViewContent.h"

namespace {

using BaseSystem::UI::ScrollViewContent;

struct Item {
  virtual ~Item() = default;
  explicit Item(int id) : id(id) {}
  int id;
};
struct Character : Item {
  using Item::Item;
};
struct Weapon : Item {
  using Item::Item;
};

class ScrollViewContentTest : public ::testing::Test {
 protected:
  std::vector<std::shared_ptr<Item>> data{std::make_shared<Character>(0), std::make_shared<Character>(1),
                                          std::make_shared<Weapon>(2), std::make_shared<Character>(3)};
};

TEST_F(ScrollViewContentTest, AroundContentWrapsForAnyOffset) {
  struct Case {
    int from;
    int offset;
    int expected;
  };
  // With four items the index is (from + offset) mod 4, made non-negative: 0 - 9 leaves -1, hence
  // 3. The sum 3 + 2147483647 exceeds int, yet must give 2.
  for (const Case& c : {Case{3, 1, 0}, Case{0, -1, 3}, Case{1, 0, 1}, Case{1, 2, 3}, Case{0, 4, 0}, Case{0, 9, 1},
                        Case{0, -9, 3}, Case{1, -6, 3}, Case{0, -2147483647 - 1, 0}, Case{3, 2147483647, 2}}) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.offset);
    auto got = ScrollViewContent::GetAroundContent<Item>(data, data[static_cast<size_t>(c.from)], c.offset);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->id, c.expected);
  }
}

TEST_F(ScrollViewContentTest, AroundContentIsNoneForAStrangerOrAnotherType) {
  // Same id as data[0] but another object, so it is not found.
  EXPECT_EQ(ScrollViewContent::GetAroundContent<Item>(data, std::make_shared<Item>(0), 1), nullptr);
  // The neighbour is the weapon; the search does not go on to the character at index 3.
  EXPECT_EQ(ScrollViewContent::GetAroundContent<Character>(data, data[1], 1), nullptr);
  EXPECT_EQ(ScrollViewContent::GetAroundContent<Weapon>(data, data[1], 1)->id, 2);
  EXPECT_EQ(ScrollViewContent::GetAroundContent<Item>({}, data[0], 1), nullptr);
}

TEST_F(ScrollViewContentTest, SelectedContentsKeepTheirOrderAndTheirGaps) {
  std::vector<std::shared_ptr<Item>> selected{data[3], data[2], data[0]};
  EXPECT_EQ(ScrollViewContent::GetSelectedContent<Character>(selected)->id, 3);
  // Only the first selected entry is tried, so the weapon in second place does not count.
  EXPECT_EQ(ScrollViewContent::GetSelectedContent<Weapon>(selected), nullptr);
  auto typed = ScrollViewContent::GetSelectedContents<Character>(selected);
  ASSERT_TRUE(typed.has_value());
  ASSERT_EQ(typed->size(), 3U);
  EXPECT_EQ((*typed)[0]->id, 3);
  EXPECT_EQ((*typed)[1], nullptr);
  EXPECT_EQ((*typed)[2]->id, 0);
  EXPECT_EQ(ScrollViewContent::GetSelectedContent<Item>(std::vector<std::shared_ptr<Item>>{}), nullptr);
  EXPECT_FALSE(ScrollViewContent::GetSelectedContents<Item>(std::vector<std::shared_ptr<Item>>{}).has_value());
}

}  // namespace
