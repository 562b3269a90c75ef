#include "battle/actors/SpareList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Battle::testing {
namespace {

using Held = std::vector<std::shared_ptr<int>>;

// A use's entries go when the use ends; the larger room of two uses, one begun inside the other,
// is what the next use gets, emptied.
TEST(SpareListTest, EntriesGoWithTheUseAndTheLargerRoomOfNestedUsesPassesOn) {
  struct Nested {};
  std::weak_ptr<int> outerEntry;
  std::weak_ptr<int> innerEntry;
  {
    SpareList<Held, Nested> outer;
    outer->reserve(4);
    outer->push_back(std::make_shared<int>(1));
    outerEntry = outer->back();
    {
      SpareList<Held, Nested> inner;
      EXPECT_EQ(inner->capacity(), 0u) << "the outer use holds the room";
      inner->reserve(16);
      inner->push_back(std::make_shared<int>(2));
      innerEntry = inner->back();
    }
    EXPECT_TRUE(innerEntry.expired());
    EXPECT_FALSE(outerEntry.expired());
  }
  EXPECT_TRUE(outerEntry.expired());
  {
    SpareList<Held, Nested> next;
    EXPECT_TRUE(next->empty());
    EXPECT_GE(next->capacity(), 16u);
  }
  // The smaller outer room was let go, not kept beside the larger: a use inside this one finds none.
  SpareList<Held, Nested> again;
  SpareList<Held, Nested> beside;
  EXPECT_GE(again->capacity(), 16u);
  EXPECT_EQ(beside->capacity(), 0u);
}

// Each kind of use keeps a room of its own.
TEST(SpareListTest, UsesOfAnotherKindKeepTheirOwnRoom) {
  struct Big {};
  struct Small {};
  { SpareList<Held, Big> big; big->reserve(32); }
  { SpareList<Held, Small> small; small->reserve(2); }
  SpareList<Held, Big> big;
  SpareList<Held, Small> small;
  EXPECT_GE(big->capacity(), 32u);
  EXPECT_GE(small->capacity(), 2u);
  EXPECT_LT(small->capacity(), 32u);
}

}  // namespace
}  // namespace Battle::testing
