/*
 * Checks DictionarylyPairList, which keeps its pairs in a list and answers look-ups from a
 * dictionary view of that list. The view is built when a look-up first needs it, and Add and
 * SetValue keep both in step. Changes made straight through list() bypass the view, so once it
 * exists UpdateDictionary has to follow them. Keys keep the order in which they were added.
 */
#include "foundation/collections/DictionarylyPairList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/collections/IntSpritePairList.h"

namespace {

using foundation::DictionarylyPair;
using foundation::DictionarylyPairList;

class DictionarylyPairListTest : public ::testing::Test {
 protected:
  DictionarylyPairList<int, std::string> pairs;
};

TEST_F(DictionarylyPairListTest, AddedPairsReadLikeADictionary) {
  pairs.Add(1, "x");
  EXPECT_EQ(pairs[1], "x");
  EXPECT_EQ(pairs.Count(), 1);
  EXPECT_FALSE(pairs.ContainsKey(2));
  // Reading an absent key gives an empty string and does not throw.
  EXPECT_EQ(pairs[2], "");

  // Starts with text in it to show that a failed TryGetValue overwrites the output with a default
  // value.
  std::string value = "stale";
  EXPECT_FALSE(pairs.TryGetValue(2, value));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(pairs.TryGetValue(1, value));
  EXPECT_EQ(value, "x");
}

TEST_F(DictionarylyPairListTest, SetValueChangesListAndViewTogether) {
  pairs.Add(1, "x");
  EXPECT_TRUE(pairs.SetValue(1, "y"));
  EXPECT_EQ(pairs[1], "y");
  EXPECT_EQ(pairs.list().at(0).Value, "y");

  // SetValue only changes pairs that are present; for key 3 it reports false and adds nothing.
  EXPECT_FALSE(pairs.SetValue(3, "z"));
  EXPECT_EQ(pairs.Count(), 1);
  EXPECT_FALSE(pairs.ContainsKey(3));
}

TEST_F(DictionarylyPairListTest, SetValueBeforeTheViewExistsIsSeenByIt) {
  pairs.list().push_back({1, "x"});
  EXPECT_TRUE(pairs.SetValue(1, "y"));
  EXPECT_EQ(pairs.dictionary().at(1), "y");
}

TEST_F(DictionarylyPairListTest, SetOrAddValueAppendsAbsentKeys) {
  pairs.Add(1, "x");
  pairs.Add(DictionarylyPair<int, std::string>{7, "q"});
  pairs.SetOrAddValue(4, "w");
  // Key 1 is present, so its value changes in place and it stays first in Keys; only the absent
  // key 4 is appended.
  pairs.SetOrAddValue(1, "v");
  EXPECT_EQ(pairs.Keys(), (std::vector<int>{1, 7, 4}));
  EXPECT_EQ(pairs.Values(), (std::vector<std::string>{"v", "q", "w"}));
  EXPECT_EQ(pairs[4], "w");
}

TEST_F(DictionarylyPairListTest, ClearThenAddStartsOver) {
  pairs.Add(1, "x");
  pairs.Add(2, "y");
  pairs.Clear();
  EXPECT_EQ(pairs.Count(), 0);
  EXPECT_FALSE(pairs.ContainsKey(2));
  pairs.Add(1, "x");
  EXPECT_EQ(pairs[1], "x");
  EXPECT_EQ(pairs.dictionary().size(), 1u);
}

TEST_F(DictionarylyPairListTest, DirectListChangesNeedUpdateDictionary) {
  pairs.Add(1, "x");
  pairs.list().push_back({2, "y"});
  // The view does not notice the pair pushed straight into the list until it is rebuilt.
  EXPECT_FALSE(pairs.ContainsKey(2));
  pairs.UpdateDictionary();
  EXPECT_EQ(pairs[2], "y");
}

TEST_F(DictionarylyPairListTest, LoadedListsBuildTheirViewOnFirstLookUp) {
  // As after reading the settings: only the list is there.
  pairs.list() = {{5, "five"}, {6, "six"}, {5, "again"}};
  EXPECT_EQ(pairs[6], "six");
  // Repeated keys read the first pair, the one SetValue changes.
  EXPECT_EQ(pairs[5], "five");
  EXPECT_TRUE(pairs.SetValue(5, "changed"));
  EXPECT_EQ(pairs[5], "changed");
}

TEST_F(DictionarylyPairListTest, AddingAPresentKeyIsAProgrammingError) {
  pairs.Add(1, "x");
  EXPECT_THROW(pairs.Add(1, "y"), std::invalid_argument);
  // The throw leaves the list as it was: one pair, still with the first value.
  EXPECT_EQ(pairs.Count(), 1);
  EXPECT_EQ(pairs[1], "x");
}

TEST(IntSpritePairListTest, MissingNumbersReadAsNoSprite) {
  foundation::IntSpritePairList sprites;
  // The stored sprite is null, so reading key 3 cannot be told from reading a missing key;
  // ContainsKey can tell them apart.
  sprites.Add(3, nullptr);
  EXPECT_TRUE(sprites.ContainsKey(3));
  EXPECT_FALSE(sprites[4]);
  EXPECT_EQ(sprites.Count(), 1);
}

}  // namespace
