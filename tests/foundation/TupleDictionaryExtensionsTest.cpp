/*
 * Checks the dictionary helpers that take the items of a tuple key as separate arguments and look
 * the key up by value. They are run on hashed and ordered maps with keys of one to three items. A
 * miss shows up as false, a default or a fresh value, depending on the helper.
 */
#include "foundation/collections/TupleDictionaryExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

using foundation::Tuple;
using Utility::TupleDictionaryExtensions;

TEST(TupleDictionaryExtensionsTest, ItemsFindKeysBuiltSeparately) {
  std::unordered_map<Tuple<int>, std::string> single;
  single.emplace(Tuple<int>(4), "four");
  std::unordered_map<Tuple<int, int>, std::string> pairs;
  pairs.emplace(Tuple<>::Create(10, 2), "skill 10 level 2");
  std::map<Tuple<int, int, int>, std::string> triples;
  triples.emplace(Tuple<>::Create(1, 2, 3), "one two three");

  EXPECT_TRUE(TupleDictionaryExtensions::ContainsKey(single, 4));
  EXPECT_FALSE(TupleDictionaryExtensions::ContainsKey(single, 5));
  EXPECT_TRUE(TupleDictionaryExtensions::ContainsKey(pairs, 10, 2));
  // The position of an item is part of the key, so (2, 10) does not find (10, 2).
  EXPECT_FALSE(TupleDictionaryExtensions::ContainsKey(pairs, 2, 10));
  EXPECT_TRUE(TupleDictionaryExtensions::ContainsKey(triples, 1, 2, 3));
  EXPECT_FALSE(TupleDictionaryExtensions::ContainsKey(triples, 1, 2, 4));
}

TEST(TupleDictionaryExtensionsTest, TryGetValueReportsPresenceAndClearsOnMiss) {
  std::unordered_map<Tuple<int64_t, int>, std::string> assets;
  assets.emplace(Tuple<int64_t, int>(9'000'000'000, 1), "buddy");

  // Starts with text so that both the hit and the miss below must overwrite it.
  std::string value = "stale";
  // The first item does not fit in 32 bits, so a helper that narrowed it to int would miss the
  // entry.
  EXPECT_TRUE(TupleDictionaryExtensions::TryGetValue(assets, 9'000'000'000, 1, value));
  EXPECT_EQ(value, "buddy");
  EXPECT_FALSE(TupleDictionaryExtensions::TryGetValue(assets, 9'000'000'000, 2, value));
  EXPECT_EQ(value, "");
}

TEST(TupleDictionaryExtensionsTest, GetValueOrDefaultAndCreateForEachArity) {
  std::unordered_map<Tuple<int>, int> one = {{Tuple<int>(1), 11}};
  std::unordered_map<Tuple<int, int>, int> two = {{Tuple<int, int>(1, 2), 12}};
  std::unordered_map<Tuple<int, int, int>, int> three = {{Tuple<int, int, int>(1, 2, 3), 123}};

  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(one, 1), 11);
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(one, 2), 0);
  // The argument after the key items is the default; without it an int table answers 0.
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(one, 2, -1), -1);
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(two, 1, 2), 12);
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(two, 2, 1, -1), -1);
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(three, 1, 2, 3, -1), 123);
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrDefault(three, 1, 2, 4), 0);

  std::unordered_map<Tuple<int, int>, std::shared_ptr<int>> shared;
  // On a miss a shared_ptr table yields a new object instead of null, yet the table stays empty.
  const auto created = TupleDictionaryExtensions::GetValueOrCreate(shared, 1, 1);
  EXPECT_NE(created, nullptr);
  EXPECT_TRUE(shared.empty());
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrCreate(three, 1, 2, 3), 123);
  // For a plain int the created value is 0.
  EXPECT_EQ(TupleDictionaryExtensions::GetValueOrCreate(one, 9), 0);
}

}  // namespace
