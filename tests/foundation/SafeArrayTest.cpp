/*
 * Checks an array wrapper that tolerates bad indexes: a read outside the range gives element 0,
 * and a write there is dropped. Wrappers share the underlying vector, so a write through one shows
 * in its copies and in the caller's shared_ptr.
 */
#include "foundation/collections/SafeArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using foundation::SafeArray;

TEST(SafeArrayTest, OutOfRangeReadsGiveTheFirstElement) {
  const SafeArray<std::string> array(std::vector<std::string>{"a", "b", "c"});
  struct Case {
    int index;
    const char* expected;
  };
  // Index 3 equals the length and is the first one past the end; -1 checks that a negative index
  // gets the same fallback.
  for (const Case& c : {Case{0, "a"}, Case{2, "c"}, Case{3, "a"}, Case{-1, "a"}, Case{1000, "a"}}) {
    EXPECT_EQ(array[c.index], c.expected) << c.index;
  }
  EXPECT_EQ(array.Length(), 3);
}

TEST(SafeArrayTest, WritesReachTheSharedArrayAndOutOfRangeOnesAreDropped) {
  auto shared = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
  SafeArray<std::string> array = shared;
  array.Set(5, "x");
  array.Set(-1, "x");
  EXPECT_EQ(*shared, (std::vector<std::string>{"a", "b", "c"}));
  array.Set(1, "y");
  EXPECT_EQ(*shared, (std::vector<std::string>{"a", "y", "c"}));

  // Copies wrap the same array.
  SafeArray<std::string> copy = array;
  copy.Set(2, "z");
  EXPECT_EQ(array[2], "z");
}

TEST(SafeArrayTest, EnumeratesInIndexOrder) {
  const SafeArray<int> array(std::vector<int>{3, 1, 2});
  std::vector<int> seen(array.begin(), array.end());
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

  const SafeArray<int> unset;
  EXPECT_EQ(unset.begin(), unset.end());
  EXPECT_EQ(unset.Length(), 0);
}

TEST(SafeArrayTest, ReadingWithoutElementsIsAProgrammingError) {
  const SafeArray<int> unset;
  const SafeArray<int> empty(std::vector<int>{});
  // The fallback to element 0 needs an element to exist, so an unset and an empty array both throw
  // here.
  EXPECT_THROW(unset[0], std::out_of_range);
  EXPECT_THROW(empty[0], std::out_of_range);
  SafeArray<int> writable;
  writable.Set(0, 1);  // dropped, not a failure
  EXPECT_EQ(writable.Length(), 0);
}

}  // namespace
