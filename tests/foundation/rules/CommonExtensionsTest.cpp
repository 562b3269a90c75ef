#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/rules/common/DictionaryExtensions.h"
#include "foundation/rules/common/LinqExtensions.h"
#include "foundation/rules/common/Sequence.h"
#include "foundation/rules/common/TypeExtensions.h"

namespace {

using namespace RuleBaseSystem::Common;

struct Item {
  std::string name;
};
using ItemPtr = std::shared_ptr<Item>;

// A lazy sequence of 0..count-1 that counts how often it was asked for an element.
Sequence<int> Counting(int count, std::shared_ptr<int> pulls) {
  // The factory runs once for a walk and hands out a cursor with its own next, so a new walk
  // starts at 0 again. The pulls counter is shared by the walks and keeps growing.
  return Sequence<int>(Sequence<int>::Factory([count, pulls] {
    return Sequence<int>::Cursor([count, pulls, next = 0]() mutable -> std::optional<int> {
      // Counts before the end check, so the request that finds the end is counted too: a full walk
      // over 3 elements adds 4.
      ++*pulls;
      if (next >= count) return std::nullopt;
      return next++;
    });
  }));
}

TEST(RuleSystemIndexOfTest, FindsTheFirstEqualElement) {
  const std::vector<int> ints{3, 7, 7};
  // The value 7 stands at positions 1 and 2, and the search stops at the first.
  EXPECT_EQ(LinqExtensions::IndexOf(ints, 7), 1);
  EXPECT_EQ(LinqExtensions::IndexOf(ints, 9), -1);
  EXPECT_EQ(LinqExtensions::IndexOf(std::vector<int>{}, 7), -1);
  EXPECT_EQ(LinqExtensions::IndexOf(ints, [](int v) { return v > 5; }), 1);
  EXPECT_EQ(LinqExtensions::IndexOf(ints, [](int v) { return v > 10; }), -1);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> floats{0.5f, nan, 2.0f};
  // NaN is not equal to itself under ==, so a plain comparison would give -1 here; the search must
  // treat two NaNs as equal.
  EXPECT_EQ(LinqExtensions::IndexOf(floats, nan), 1);
  EXPECT_EQ(LinqExtensions::IndexOf(floats, 2.0f), 2);
  EXPECT_EQ(LinqExtensions::IndexOf(floats, [](float v) { return std::isnan(v); }), 1);

  // Objects compare as themselves, not by content.
  auto a = std::make_shared<Item>(Item{"a"});
  // The first element has the same content as a but is another object. The search by value
  // therefore gives 1, while the search by name below gives 0.
  const std::vector<ItemPtr> items{std::make_shared<Item>(Item{"a"}), a};
  EXPECT_EQ(LinqExtensions::IndexOf(items, a), 1);
  EXPECT_EQ(LinqExtensions::IndexOf(items, [](const ItemPtr& item) { return item->name == "a"; }), 0);
}

TEST(RuleSystemSafeFirstOrDefaultTest, GivesTheFirstMatchOrTheDefault) {
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(std::vector<ItemPtr>{}), nullptr);
  auto a = std::make_shared<Item>(Item{"A"});
  auto b = std::make_shared<Item>(Item{"B"});
  const std::vector<ItemPtr> items{a, b};
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(items), a);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(items, [](const ItemPtr& i) { return i->name == "B"; }), b);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(items, [](const ItemPtr& i) { return i->name == "C"; }), nullptr);
  // A predicate that is not given means the first element.
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(items, std::function<bool(const ItemPtr&)>()), a);
  // A miss in a list of ints gives 0, which a caller cannot tell from a found 0.
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(std::vector<int>{4, 5}, [](int v) { return v > 9; }), 0);
}

TEST(RuleSystemZipTest, EndsWithTheShorterInput) {
  const std::vector<int> three{1, 2, 3};
  const std::vector<std::string> five{"a", "b", "c", "d", "e"};
  const auto zipped = LinqExtensions::Zip(three, five, [](int n, const std::string& s) { return s + std::to_string(n); });
  EXPECT_EQ(zipped.ToVector(), (std::vector<std::string>{"a1", "b2", "c3"}));

  const auto pairs = LinqExtensions::Zip(five, three).ToVector();
  ASSERT_EQ(pairs.size(), 3u);
  // Swapping the arguments swaps the pair's members; the length is still that of the shorter
  // input.
  EXPECT_EQ(pairs[2], (std::pair<std::string, int>{"c", 3}));
}

TEST(RuleSystemZipTest, AdvancesTheSecondOnlyAfterTheFirstGaveAnElementAndRestartsEachWalk) {
  auto firstPulls = std::make_shared<int>(0);
  auto secondPulls = std::make_shared<int>(0);
  const auto zipped = LinqExtensions::Zip(Counting(3, firstPulls), Counting(10, secondPulls));
  // Building the zipped sequence asks neither input for an element; the work starts with the walk.
  EXPECT_EQ(*firstPulls, 0);
  EXPECT_EQ(zipped.ToVector().size(), 3u);
  // The first input is asked a fourth time and reports its end. The second is not asked after
  // that, so it stays at 3 and loses no element.
  EXPECT_EQ(*firstPulls, 4);
  EXPECT_EQ(*secondPulls, 3);

  const auto again = zipped.ToVector();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0], (std::pair<int, int>{0, 0}));
  // The second walk restarted both inputs and added another 4 requests to the first.
  EXPECT_EQ(*firstPulls, 8);
}

TEST(RuleSystemForEachTest, CallsTheActionInOrderWithOrWithoutTheIndex) {
  std::vector<int> seen;
  LinqExtensions::ForEach(std::vector<int>{4, 5, 6}, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));

  std::vector<std::pair<std::string, int>> indexed;
  const std::vector<ItemPtr> items{std::make_shared<Item>(Item{"x"}), std::make_shared<Item>(Item{"y"})};
  // An action with a second parameter also receives the position, counted from 0.
  LinqExtensions::ForEach(items, [&indexed](const ItemPtr& item, int index) { indexed.emplace_back(item->name, index); });
  EXPECT_EQ(indexed, (std::vector<std::pair<std::string, int>>{{"x", 0}, {"y", 1}}));

  int calls = 0;
  EXPECT_THROW(LinqExtensions::ForEach(std::vector<int>{1, 2, 3},
                                       [&calls](int v) {
                                         ++calls;
                                         if (v == 2) throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  // The exception leaves ForEach at once: 1 and 2 were visited, 3 was not.
  EXPECT_EQ(calls, 2);
}

TEST(RuleSystemWithIndexTest, NumberingCarriesOnAcrossWalksOfOneResult) {
  const std::vector<std::string> source{"a", "b"};
  const auto indexed = LinqExtensions::WithIndex(source);
  EXPECT_EQ(indexed.ToVector(), (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}}));
  // The counter belongs to the result and not to the walk, so two elements later the numbering
  // goes on at 2. Code that needs numbers from 0 must walk a result once or call WithIndex again.
  EXPECT_EQ(indexed.ToVector(), (std::vector<std::pair<int, std::string>>{{2, "a"}, {3, "b"}}));
  // A new call starts its own count.
  EXPECT_EQ(LinqExtensions::WithIndex(source).ToVector().front().first, 0);
}

TEST(RuleSystemDictionaryExtensionsTest, MissingKeysGiveTheDefaultAndStoreNothing) {
  const std::map<int, int> owned{{101, 3}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(owned, 101, 0), 3);
  // The third argument is the answer for a missing key.
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(owned, 555, 0), 0);

  auto row = std::make_shared<Item>(Item{"potion"});
  std::unordered_map<int, ItemPtr> rows{{7, row}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(rows, 7, nullptr), row);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(rows, 8, nullptr), nullptr);

  std::map<ItemPtr, ItemPtr> byObject{{row, row}};
  // The map orders its pointer keys by address, so a new object with the same text is not found.
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(byObject, std::make_shared<Item>(Item{"potion"}), nullptr), nullptr);

  std::map<int, std::vector<int>> lists{{1, {1, 2}}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrCreate(lists, 1), (std::vector<int>{1, 2}));
  EXPECT_TRUE(DictionaryExtensions::GetValueOrCreate(lists, 2).empty());
  // Asking for key 2 gave an empty list but did not add it; the map still holds just key 1.
  EXPECT_EQ(lists.size(), 1u);
}

TEST(RuleSystemTypeExtensionsTest, RecognisesTheOptionalWrapper) {
  EXPECT_TRUE(TypeExtensions::IsNullableType<std::optional<int>>());
  EXPECT_FALSE(TypeExtensions::IsNullableType<int>());
  EXPECT_FALSE(TypeExtensions::IsNullableType<std::vector<int>>());
  // The list names the type inside the optional, float, and not the optional itself.
  EXPECT_EQ(TypeExtensions::GetNullableValueTypes<std::optional<float>>(),
            (std::vector<std::type_index>{std::type_index(typeid(float))}));
  EXPECT_TRUE(TypeExtensions::GetNullableValueTypes<std::string>().empty());
}

}  // namespace
