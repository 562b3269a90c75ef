/*
 * Checks the two look-ups of DictionaryExtensions on hashed and ordered maps. GetValueOrDefault
 * answers with the stored value, else the given default, else a value-initialised one.
 * GetValueOrCreate makes a new object for an absent key but leaves the map as it was, so a caller
 * who wants to keep that object has to store it.
 */
#include "foundation/collections/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Utility::DictionaryExtensions;

TEST(DictionaryExtensionsTest, GetValueOrDefaultReadsStoredValueOrTheDefault) {
  const std::unordered_map<int, int> empty;
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(empty, 1, 42), 42);
  // Without a default argument an absent int key reads as 0; further down, a string reads as empty
  // and a bool as false.
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(empty, 1), 0);

  const std::unordered_map<int, int> counts = {{1, 42}, {2, 7}};
  // A stored value equal to the default is still the stored value; a present key wins over any default.
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(counts, 1, 42), 42);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(counts, 2, 42), 7);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(counts, 3, -1), -1);
}

enum class FailureReason { Unknown = 0, Cancelled = 1, Network = 2 };

TEST(DictionaryExtensionsTest, GetValueOrDefaultWorksForOrderedAndEnumKeyedMaps) {
  const std::map<FailureReason, std::string> texts = {{FailureReason::Cancelled, "cancelled"}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(texts, FailureReason::Cancelled, "?"), "cancelled");
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(texts, FailureReason::Network, "?"), "?");
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(texts, FailureReason::Network), "");

  const std::map<int, bool> flags = {{3, true}};
  EXPECT_FALSE(DictionaryExtensions::GetValueOrDefault(flags, 4));
  EXPECT_TRUE(DictionaryExtensions::GetValueOrDefault(flags, 3));
}

// The non-empty initial members let a test tell a default-constructed Deck from an empty one.
struct Deck {
  std::vector<int> members = {0, 0, 0};
};

TEST(DictionaryExtensionsTest, GetValueOrCreateMakesAFreshValueWithoutAddingIt) {
  std::unordered_map<int, std::shared_ptr<Deck>> decks;
  auto stored = std::make_shared<Deck>();
  decks.emplace(1, stored);

  EXPECT_EQ(DictionaryExtensions::GetValueOrCreate(decks, 1), stored);
  const auto first = DictionaryExtensions::GetValueOrCreate(decks, 2);
  const auto second = DictionaryExtensions::GetValueOrCreate(decks, 2);
  ASSERT_NE(first, nullptr);
  // Two look-ups of the absent key 2 give two different objects, which shows that the first was
  // not stored. The map still has its single entry afterwards.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->members.size(), 3u);
  EXPECT_EQ(decks.size(), 1u);

  // The map is const and holds Deck by value, so the created object can only come back as a result
  // of its own.
  const std::map<int, Deck> byValue;
  EXPECT_EQ(DictionaryExtensions::GetValueOrCreate(byValue, 5).members, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(byValue.empty());
}

}  // namespace
