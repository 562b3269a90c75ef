/*
 * Checks tuples of one to three items: equality, ordering, hashing, use as map keys and text.
 * Tuples are mostly built with Tuple<>::Create, which takes the item types from its arguments, so
 * int and int64_t items give different kinds. Equality between kinds is simply false, while
 * ordering them throws. Custom comparers see the items boxed in std::any, and a small subclass of
 * the base gives access to its protected helpers.
 */
#include "foundation/collections/Tuple.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using foundation::ITuple;
using foundation::Tuple;

TEST(TupleTest, EqualityIsItemByItemAndOnlyWithinOneKind) {
  const auto pair = Tuple<>::Create(1, 2);
  EXPECT_TRUE(pair.Equals(Tuple<>::Create(1, 2)));
  EXPECT_TRUE(pair == Tuple<>::Create(1, 2));
  EXPECT_FALSE(pair.Equals(Tuple<>::Create(2, 1)));
  EXPECT_FALSE(pair.Equals(Tuple<>::Create(1)));
  // Same values, other item types: another kind.
  EXPECT_FALSE(pair.Equals(Tuple<>::Create(int64_t{1}, 2)));
}

TEST(TupleTest, ThreeItemTuplesDifferingInTheLastItemOrderByIt) {
  const auto low = Tuple<>::Create(1, std::string("a"), 5);
  const auto high = Tuple<>::Create(1, std::string("a"), 6);
  // The first two items tie, so just the last one, 5 against 6, can decide.
  EXPECT_FALSE(low.Equals(high));
  EXPECT_LT(low.CompareTo(high), 0);
  EXPECT_GT(high.CompareTo(low), 0);
  EXPECT_LT(low, high);
}

TEST(TupleTest, CompareToIsLexicographic) {
  struct Case {
    Tuple<int, int> other;
    int sign;
  };
  // Against (1, 3) the first items tie and 2 < 3 gives a negative result. Against (0, 9) the first
  // item settles it, 1 > 0, and the 9 is not looked at.
  const Tuple<int, int> subject(1, 2);
  const std::vector<Case> cases = {
      {Tuple<int, int>(1, 3), -1}, {Tuple<int, int>(1, 2), 0}, {Tuple<int, int>(1, 1), 1},
      {Tuple<int, int>(0, 9), 1},  {Tuple<int, int>(2, 0), -1},
  };
  for (const auto& c : cases) {
    const int order = subject.CompareTo(c.other);
    // Folds the result to -1, 0 or 1, so the test depends on the sign and not on the size of the
    // number.
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.other.item1() << "," << c.other.item2();
    EXPECT_EQ((subject <=> c.other) < 0, c.sign < 0);
  }
}

TEST(TupleTest, CompareToAnotherKindIsATypeError) {
  const auto pair = Tuple<>::Create(1, 2);
  const auto text = Tuple<>::Create(std::string("x"));
  const auto wider = Tuple<>::Create(int64_t{1}, 2);
  for (const ITuple* other : std::vector<const ITuple*>{&text, &wider}) {
    // EXPECT_THROW would check the exception type but not its message, hence the try block.
    try {
      pair.CompareTo(*other);
      // Without this line a call that does not throw would let the test pass.
      ADD_FAILURE() << "expected a type error";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Type Error");
    }
  }
}

TEST(TupleTest, GivenComparersReceiveTheItemsInOrder) {
  // The casts throw unless the boxed item is an int, so this comparer fits int tuples only. 11 and
  // 1 share the last digit, as do 22 and 2, but 23 and 2 do not.
  const auto byLastDigit = [](const std::any& x, const std::any& y) {
    return std::any_cast<int>(x) % 10 == std::any_cast<int>(y) % 10;
  };
  EXPECT_TRUE(Tuple<>::Create(11, 22).Equals(Tuple<>::Create(1, 2), byLastDigit));
  EXPECT_FALSE(Tuple<>::Create(11, 23).Equals(Tuple<>::Create(1, 2), byLastDigit));

  std::vector<std::pair<int, int>> compared;
  const auto reversed = [&](const std::any& x, const std::any& y) {
    compared.emplace_back(std::any_cast<int>(x), std::any_cast<int>(y));
    return std::any_cast<int>(y) - std::any_cast<int>(x);
  };
  // The first pair gives 1 - 1 = 0, so the comparison moves on; the second gives 3 - 2 = 1, which
  // puts the smaller tuple after the larger.
  EXPECT_GT(Tuple<>::Create(1, 2).CompareTo(Tuple<>::Create(1, 3), reversed), 0);
  // The record also shows the sides: the item of the tuple being called comes first, that of the
  // argument second.
  EXPECT_EQ(compared, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}}));
}

TEST(TupleTest, ThreeItemTupleEqualsAMatchingThreeElementArray) {
  const auto triple = Tuple<>::Create(1, 2, std::string("c"));
  struct Case {
    const char* name;
    std::vector<std::any> array;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"matching", {1, 2, std::string("c")}, true},
      {"different item", {1, 2, std::string("d")}, false},
      {"shorter", {1, 2}, false},
      {"longer", {1, 2, std::string("c"), 4}, false},
      {"other item type", {int64_t{1}, 2, std::string("c")}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(triple.Equals(c.array), c.equal) << c.name;

  const auto anything = [](const std::any&, const std::any&) { return true; };
  // None of the zeros matches an item, so the result comes from the given comparer and not from
  // the items' own equality.
  EXPECT_TRUE(triple.Equals(std::vector<std::any>{0, 0, 0}, anything));
}

// A constant hash keeps the rule that equal keys hash alike, but puts all keys in one bucket. A
// hashed lookup then finds its entry by comparing keys in turn, which makes correct equality
// essential.
TEST(TupleTest, EveryTupleHashesToZero) {
  const auto a = Tuple<>::Create(1, 2);
  const auto b = Tuple<>::Create(7, 9);
  EXPECT_EQ(a.GetHashCode(), 0);
  EXPECT_EQ(b.GetHashCode(), 0);
  const std::hash<Tuple<int, int>> hash;
  EXPECT_EQ(hash(a), 0u);
  EXPECT_EQ(hash(b), 0u);
}

TEST(TupleTest, KeysOfHashedAndOrderedTablesFindByValue) {
  std::unordered_map<Tuple<int64_t, int>, std::string> assets;
  assets.emplace(Tuple<int64_t, int>(5'000'000'000, 1), "a");
  // Shares its first item with the entry above, so the lookup below must compare the second item
  // to find the right one.
  assets.emplace(Tuple<int64_t, int>(5'000'000'000, 2), "b");
  EXPECT_EQ(assets.at(Tuple<>::Create(int64_t{5'000'000'000}, 2)), "b");
  EXPECT_EQ(assets.count(Tuple<>::Create(int64_t{5}, 2)), 0u);

  std::map<Tuple<int, int>, int> ordered = {{Tuple<int, int>(2, 0), 0}, {Tuple<int, int>(1, 5), 1}};
  // Map order follows CompareTo's order and not insertion: (1, 5) comes before (2, 0) because 1 <
  // 2.
  EXPECT_EQ(ordered.begin()->first, Tuple<>::Create(1, 5));
}

TEST(TupleTest, ObjectItemsCompareByIdentity) {
  struct Row {
    int id;
  };
  // Both rows hold id 1 but live at different addresses, and pointer items compare by address.
  Row first{1}, sameValue{1};
  const auto key = Tuple<>::Create(&first, &first);
  EXPECT_TRUE(key.Equals(Tuple<>::Create(&first, &first)));
  EXPECT_FALSE(key.Equals(Tuple<>::Create(&first, &sameValue)));
}

TEST(TupleTest, LengthAndItems) {
  const auto one = Tuple<>::Create(std::string("x"));
  const auto three = Tuple<>::Create('a', 2.5, std::string("z"));
  EXPECT_EQ(one.Length(), 1);
  EXPECT_EQ(Tuple<>::Create(1, 2).Length(), 2);
  EXPECT_EQ(three.Length(), 3);
  EXPECT_EQ(one.item1(), "x");
  EXPECT_EQ(three.item2(), 2.5);
  EXPECT_EQ(three.item3(), "z");
  EXPECT_NE(three.ToString().find("Tuple"), std::string::npos);
}

// Reaches the protected helpers of the base.
class ProbeTuple : public foundation::TupleBase {
 public:
  // The text is wrapped as std::string on purpose; a bare literal would be stored as a const char
  // pointer and the cast in the test would throw.
  ProbeTuple() : TupleBase({std::any(1), std::any(std::string("two"))}) {}
  using TupleBase::operator[];
  using TupleBase::ToString;
  using TupleBase::CompareTo;
  using TupleBase::Equals;
  // These overrides give fixed answers; the test below works with the base's indexer and its
  // static text helper.
  int Length() const override { return 2; }
  int CompareTo(const ITuple&, const foundation::ItemComparer&) const override { return 0; }
  bool Equals(const ITuple&, const foundation::ItemEqualityComparer&) const override { return false; }
  // Alone, this override would hide the base's ToString that takes a list of texts; the using
  // declaration above keeps it reachable.
  std::string ToString() const override { return "probe"; }
};

TEST(TupleTest, BaseIndexerAndItemText) {
  const ProbeTuple probe;
  EXPECT_EQ(std::any_cast<int>(probe[0]), 1);
  EXPECT_EQ(std::any_cast<std::string>(probe[1]), "two");
  EXPECT_THROW(probe[2], std::out_of_range);
  // A negative index throws as well; it does not count from the end.
  EXPECT_THROW(probe[-1], std::out_of_range);
  EXPECT_EQ(ProbeTuple::ToString(std::vector<std::string>{"1", "2"}), "[Tuple (1, 2)]");
}

}  // namespace
