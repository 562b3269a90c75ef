#include "foundation/utility/CountedInBeing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Counted : foundation::CountedInBeing<Counted> {
  virtual ~Counted() = default;
};
struct Derived : Counted {};
struct Other : foundation::CountedInBeing<Other> {};

// A count that missed a copy or a derived object would answer "none" while one is in being,
// and a look-up that could find it would not be made.
TEST(CountedInBeingTest, EveryObjectOfTheTypeCountsCopiesAndDerivedOnesIncludedAndOnlyItsOwn) {
  EXPECT_FALSE(Counted::AnyInBeing());
  {
    std::optional<Derived> derived;
    derived.emplace();
    EXPECT_TRUE(Counted::AnyInBeing());
    EXPECT_FALSE(Other::AnyInBeing());
    std::vector<Counted> copies(2);
    copies.push_back(copies.front());  // copied, and moved as the list grows
    derived.reset();
    EXPECT_TRUE(Counted::AnyInBeing());
    copies.front() = copies.back();  // an assignment makes no new object
    copies.clear();
    EXPECT_FALSE(Counted::AnyInBeing());
  }
  EXPECT_FALSE(Counted::AnyInBeing());
}

}  // namespace
