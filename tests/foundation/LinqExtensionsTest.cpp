/*
 * Checks the sequence helpers of LinqExtensions, the comparer built from a function, and the
 * merging of JSON objects. IndexOf, ForEach and SafeFirstOrDefault give their result at once,
 * while WithIndex, Zip, Trim and Distinct return sequences that the tests walk afterwards, mostly
 * through Collect, which turns a walk into a plain vector to compare. Several tests change the
 * source between building a sequence and walking it, or walk it twice, because each walk has to
 * read the source afresh.
 */
#include "foundation/collections/LinqExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Utility::LinqExtensions;

// Copies a walk of the range into a vector of T (by default, the type the range yields).
template <class T = void, class R>
auto Collect(R&& range) {
  using Element = std::conditional_t<std::is_void_v<T>, std::remove_cvref_t<decltype(*std::ranges::begin(range))>, T>;
  // Each element is converted to Element explicitly, so naming T, as in Collect<IndexedWord>,
  // turns pairs that refer to a source into pairs owning their values, which compare directly with
  // the expected vector.
  std::vector<Element> out;
  for (auto&& element : range) out.push_back(Element(element));
  return out;
}

using IndexedWord = std::pair<int, std::string>;

struct IndexOfCase {
  std::vector<int> source;
  int wanted;
  int expected;
};

TEST(LinqExtensionsTest, IndexOfFindsFirstMatchOrMinusOne) {
  const std::vector<IndexOfCase> cases = {
      {{}, 1, -1},            // empty
      {{2, 3, 4}, 9, -1},     // nothing matches
      {{5, 3, 4}, 5, 0},      // match at the start
      {{1, 7, 2, 7}, 7, 1},   // first of two matches
      {{1, 2, 3}, 3, 2},      // match at the end
  };
  for (const auto& c : cases) {
    // Each row goes through both overloads, by predicate and by value, which must give the same
    // position.
    EXPECT_EQ(LinqExtensions::IndexOf(c.source, [&](int x) { return x == c.wanted; }), c.expected) << c.wanted;
    EXPECT_EQ(LinqExtensions::IndexOf(c.source, c.wanted), c.expected) << c.wanted;
  }
}

TEST(LinqExtensionsTest, IndexOfByValueUsesTheElementsEquality) {
  // A list has no random access, so the position has to be counted during the walk. The literal
  // "cd" is compared with the strings as it is.
  const std::list<std::string> names = {"ab", "cd", "ef"};
  EXPECT_EQ(LinqExtensions::IndexOf(names, "cd"), 1);
  EXPECT_EQ(LinqExtensions::IndexOf(names, std::string("x")), -1);

  // Status compares only with an int and cannot be made from one implicitly, so this works only if
  // IndexOf applies the element's own == to the value as passed.
  struct Status {
    int id;
    std::string label;
    bool operator==(int otherId) const { return id == otherId; }
  };
  const std::vector<Status> statuses = {{4, "a"}, {9, "b"}};
  EXPECT_EQ(LinqExtensions::IndexOf(statuses, 9), 1);
}

TEST(LinqExtensionsTest, ForEachVisitsInOrderWithPositions) {
  const std::vector<std::string> words = {"x", "y", "z"};
  std::string seen;
  LinqExtensions::ForEach(words, [&](const std::string& w) { seen += w; });
  EXPECT_EQ(seen, "xyz");

  std::vector<std::pair<std::string, int>> withPositions;
  // An action with a second parameter also receives the position, counted from 0.
  LinqExtensions::ForEach(words, [&](const std::string& w, int i) { withPositions.emplace_back(w, i); });
  EXPECT_EQ(withPositions, (std::vector<std::pair<std::string, int>>{{"x", 0}, {"y", 1}, {"z", 2}}));
}

TEST(LinqExtensionsTest, ActionFailurePropagatesAndStopsTheWalk) {
  const std::vector<int> values = {1, 2, 3};
  int visited = 0;
  EXPECT_THROW(LinqExtensions::ForEach(values,
                                       [&](int v) {
                                         // Counting before the throw makes the failing element
                                         // count too: 1 and 2 are visited, 3 is never reached,
                                         // hence 2.
                                         ++visited;
                                         if (v == 2) throw std::runtime_error("boom");
                                       }),
               std::runtime_error);
  EXPECT_EQ(visited, 2);
}

TEST(LinqExtensionsTest, SafeFirstOrDefaultFallsBackToTheDefault) {
  const std::vector<const char*> noTexts;
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(noTexts), nullptr);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(noTexts, [](const char*) { return true; }), nullptr);

  const std::vector<int> numbers = {7, 8};
  // When nothing matches, the result is the element type's default, so for int a 0 cannot be told
  // apart from a 0 that was found.
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers, [](int x) { return x > 100; }), 0);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers, [](int x) { return x > 7; }), 8);

  // The default of an optional is the empty one, not an optional holding 0.
  const std::vector<std::optional<int>> maybe;
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(maybe), std::nullopt);
}

// A missing predicate can arrive as a literal nullptr, an empty std::function or a null function
// pointer. Calling any of these would throw or be undefined, so each has to be recognised before
// use and treated as no filter.
TEST(LinqExtensionsTest, SafeFirstOrDefaultWithNullPredicateTakesTheFirst) {
  const std::vector<int> numbers = {7, 8};
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers), 7);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers, nullptr), 7);
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers, std::function<bool(int)>()), 7);
  bool (*noPredicate)(int) = nullptr;
  EXPECT_EQ(LinqExtensions::SafeFirstOrDefault(numbers, noPredicate), 7);
}

TEST(LinqExtensionsTest, WithIndexPairsPositionsAndReWalksItsSource) {
  std::vector<std::string> words = {"a", "b"};
  auto indexed = LinqExtensions::WithIndex(words);
  EXPECT_EQ(Collect<IndexedWord>(indexed), (std::vector<IndexedWord>{{0, "a"}, {1, "b"}}));

  // The push may reallocate the vector, so the sequence has to fetch its iterators when a walk
  // begins, not when it is built. Seeing three elements also shows that it refers to words instead
  // of holding a copy.
  words.push_back("c");
  EXPECT_EQ(Collect(indexed).size(), 3u);

  // The pairs refer to the source's elements.
  for (auto [index, word] : indexed) word += std::to_string(index);
  EXPECT_EQ(words, (std::vector<std::string>{"a0", "b1", "c2"}));
}

TEST(LinqExtensionsTest, ZipEndsWithTheShorterSequence) {
  const std::vector<int> three = {1, 2, 3};
  const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  EXPECT_EQ(Collect<IndexedWord>(LinqExtensions::Zip(three, five)),
            (std::vector<IndexedWord>{{1, "a"}, {2, "b"}, {3, "c"}}));
  // The shorter sequence ends the walk whichever side it is on, and an empty one leaves no pairs
  // at all.
  EXPECT_EQ(Collect(LinqExtensions::Zip(five, three)).size(), 3u);
  EXPECT_TRUE(Collect(LinqExtensions::Zip(three, std::vector<int>())).empty());

  // The second vector is a temporary that is gone by the time sums is walked on the next line, so
  // the sequence must keep it itself. Its 40 has no partner and is dropped.
  auto sums = LinqExtensions::Zip(three, std::vector<int>{10, 20, 30, 40}, [](int a, int b) { return a + b; });
  EXPECT_EQ(Collect(sums), (std::vector<int>{11, 22, 33}));
}

TEST(LinqExtensionsTest, LazyOperationsDoNothingUntilWalked) {
  std::vector<int> values = {1, 2};
  int calls = 0;
  // Both callbacks share one counter, which must still be 0 after the two sequences are built.
  auto zipped = LinqExtensions::Zip(values, values, [&](int a, int b) {
    ++calls;
    return a * b;
  });
  auto distinct = LinqExtensions::Distinct(values, [&](int v) {
    ++calls;
    return v;
  });
  EXPECT_EQ(calls, 0);

  // Replaced after both sequences were built: the walks must see 3, 4, 5 and so yield 9, 16, 25
  // instead of 1 and 4.
  values = {3, 4, 5};
  EXPECT_EQ(Collect(zipped), (std::vector<int>{9, 16, 25}));
  EXPECT_EQ(Collect(distinct), (std::vector<int>{3, 4, 5}));
}

// None has the value 0, which is what a value-initialised Kind holds, so Trim drops it just as it
// drops a null pointer or a zero.
enum class Kind { None = 0, Fire = 1, Water = 2 };

TEST(LinqExtensionsTest, TrimDropsDefaultValues) {
  int a = 1, b = 2;
  const std::vector<int*> pointers = {&a, nullptr, &b, nullptr};
  EXPECT_EQ(Collect(LinqExtensions::Trim(pointers)), (std::vector<int*>{&a, &b}));
  EXPECT_EQ(Collect(LinqExtensions::Trim(std::vector<int>{0, 1, 0, 2})), (std::vector<int>{1, 2}));
  EXPECT_EQ(Collect(LinqExtensions::Trim(std::vector<Kind>{Kind::Fire, Kind::None, Kind::Water})),
            (std::vector<Kind>{Kind::Fire, Kind::Water}));
  EXPECT_TRUE(Collect(LinqExtensions::Trim(std::vector<double>{0.0, 0.0})).empty());
}

TEST(LinqExtensionsTest, DistinctByKeyKeepsTheFirstOfEachGroupInOrder) {
  const std::vector<std::pair<int, std::string>> rows = {{1, "x"}, {2, "y"}, {1, "z"}};
  // A function of one argument supplies a key. Rows 1 "x" and 1 "z" share the key 1, so only the
  // earlier one survives.
  auto distinct = LinqExtensions::Distinct(rows, [](const std::pair<int, std::string>& row) { return row.first; });
  const std::vector<std::pair<int, std::string>> expected = {{1, "x"}, {2, "y"}};
  EXPECT_EQ(Collect(distinct), expected);
  // A second walk starts with nothing kept.
  EXPECT_EQ(Collect(distinct), expected);
}

TEST(LinqExtensionsTest, DistinctByKeyTreatsNullKeysAsEqual) {
  // Rows 1 and 3 both have an empty key. They count as one group, so row 3 is dropped while row 2
  // keeps its place.
  const std::vector<std::pair<int, std::optional<int>>> rows = {{1, std::nullopt}, {2, 5}, {3, std::nullopt}};
  auto byKey = LinqExtensions::Distinct(rows, [](const auto& row) { return row.second; });
  EXPECT_EQ(Collect(byKey), (std::vector<std::pair<int, std::optional<int>>>{{1, std::nullopt}, {2, 5}}));
}

TEST(LinqExtensionsTest, DistinctByComparisonUsesTheFunction) {
  const std::vector<int> values = {11, 21, 12, 31, 22, 3};
  // A function of two arguments is taken as the equality itself, not as a key. By last digit, 21
  // and 31 equal 11, and 22 equals 12, which leaves 11, 12 and 3.
  auto sameLastDigit = LinqExtensions::Distinct(values, [](int x, int y) { return x % 10 == y % 10; });
  EXPECT_EQ(Collect(sameLastDigit), (std::vector<int>{11, 12, 3}));
}

TEST(LinqExtensionsTest, LambdaEqualityComparerHashesEverythingToZero) {
  // Equal values must have equal hashes, yet the comparer cannot tell which values an arbitrary
  // function treats as equal: "ab" and "cd" are equal here but would normally hash differently. A
  // constant hash keeps that rule, at the price of putting everything in one bucket.
  Utility::LambdaEqualityComparer<std::string> sameLength(
      [](const std::string& x, const std::string& y) { return x.size() == y.size(); });
  EXPECT_TRUE(sameLength.Equals("ab", "cd"));
  EXPECT_FALSE(sameLength.Equals("ab", "c"));
  EXPECT_EQ(sameLength.GetHashCode("ab"), 0);
  EXPECT_EQ(sameLength.GetHashCode("something else"), 0);
}

TEST(LinqExtensionsTest, MergeCopiesSourceKeysReplacingExistingOnes) {
  // An ordered_json keeps insertion order, so the dump checks positions as well: "a" is replaced
  // whole but stays first, "b" is untouched, and the new "c" goes to the end.
  auto target = nlohmann::ordered_json::parse(R"({"a": 1, "b": {"n": 2}})");
  const auto source = nlohmann::ordered_json::parse(R"({"c": 3, "a": [9]})");
  LinqExtensions::Merge(target, &source);
  EXPECT_EQ(target.dump(), R"({"a":[9],"b":{"n":2},"c":3})");
}

TEST(LinqExtensionsTest, MergeOfNothingOrItselfLeavesTheTarget) {
  const auto original = nlohmann::ordered_json::parse(R"({"a": 1, "b": 2})");
  auto target = original;
  LinqExtensions::Merge(target, nullptr);
  EXPECT_EQ(target, original);
  // Source and target are the same object here, so the merge must not be upset by writing to what
  // it is reading.
  LinqExtensions::Merge(target, &target);
  EXPECT_EQ(target, original);
  // This is a valid pointer to a JSON null, unlike the null pointer above; having no keys, it must
  // also change nothing.
  const nlohmann::ordered_json notADictionary = nullptr;
  LinqExtensions::Merge(target, &notADictionary);
  EXPECT_EQ(target, original);

  // A default-constructed value is JSON null, not an object, so the merge has to turn it into one
  // to hold the keys.
  nlohmann::ordered_json empty;
  LinqExtensions::Merge(empty, &original);
  EXPECT_EQ(empty, original);
}

}  // namespace

namespace {

TEST(LinqExtensionsTest, LazySequencesWorkWithStandardRangeAlgorithms) {
  // Trimmed, this is 3, 4, 3, which holds two 3s; the distinct values are 0, 3 and 4, with the
  // zero kept.
  const std::vector<int> values = {0, 3, 0, 4, 3};
  EXPECT_EQ(std::ranges::count(LinqExtensions::Trim(values), 3), 2);
  EXPECT_EQ(std::ranges::distance(LinqExtensions::Distinct(values, [](int v) { return v; })), 3);
  // The sequence is named because find_if on a temporary range generally returns a dangling marker
  // instead of an iterator that can be dereferenced.
  auto indexed = LinqExtensions::WithIndex(values);
  auto found = std::ranges::find_if(indexed, [](const auto& pair) { return pair.second == 4; });
  EXPECT_EQ((*found).first, 3);
}

}  // namespace
