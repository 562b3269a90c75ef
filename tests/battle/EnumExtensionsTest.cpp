/*
 * Pins down the flag arithmetic and the enumeration of declared values in EnumExtensions, using
 * two battle enumerations and a local one of another width. The enumeration tests mostly go
 * through one helper that copies the yielded values into a vector, so comparing vectors checks
 * order and duplicates as well as membership.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/flow/EnumExtensions.h"

namespace {

using Battle::ActorType;
using Battle::EnumExtensions;
using Battle::StatusAilments;
using S = StatusAilments;

// One byte wide, so its values take the failing conversion path.
enum class Narrow : int8_t { None = 0, A = 1, B = 2 };

template <class E>
std::vector<E> Collect(E set, bool ignoreDefault) {
  std::vector<E> out;
  for (E value : EnumExtensions::GetPrimitives(set, ignoreDefault)) out.push_back(value);
  return out;
}

TEST(EnumExtensionsTest, HasTestsThatEveryBitOfTheSecondValueIsSet) {
  struct Case {
    S a;
    S b;
    bool expected;
  };
  // An empty second value asks for no bits, so even None has None.
  for (const Case& c : {Case{S::Sleep | S::Stun, S::Stun, true}, Case{S::Stun, S::Sleep | S::Stun, false},
                        Case{S::Poison, S::None, true}, Case{S::None, S::None, true}, Case{S::All, S::DamageTaken, true},
                        Case{S::Drain, S::All, false}})
    EXPECT_EQ(EnumExtensions::Has(c.a, c.b), c.expected) << static_cast<int32_t>(c.a) << " has " << static_cast<int32_t>(c.b);
  EXPECT_TRUE(EnumExtensions::Has(ActorType::Enemy, ActorType::Boss));
  EXPECT_FALSE(EnumExtensions::Has(ActorType::Zako, ActorType::Enemy));
}

TEST(EnumExtensionsTest, AddSubAndIs) {
  EXPECT_EQ(EnumExtensions::Sub(S::Sleep | S::Stun, S::Stun), S::Sleep);
  EXPECT_EQ(EnumExtensions::Sub(S::Sleep, S::Stun), S::Sleep);
  EXPECT_EQ(EnumExtensions::Add(S::None, S::Stun), S::Stun);
  // Enemy is the union of Zako and Boss, which is why Zako alone lacks Enemy above.
  EXPECT_EQ(EnumExtensions::Add(ActorType::Zako, ActorType::Boss), ActorType::Enemy);
  EXPECT_TRUE(EnumExtensions::Is(S::Stun, S::Stun));
  EXPECT_FALSE(EnumExtensions::Is(S::Stun, S::Sleep));
  EXPECT_FALSE(EnumExtensions::Is(S::Poison, ActorType::Player)) << "same number, other enumeration";
}

TEST(EnumExtensionsTest, EnumerationsOfAnotherWidthFailTheConversion) {
  // Starting from 7 shows that the failed call itself writes the zeros.
  int32_t ai = 7, bi = 7;
  EXPECT_FALSE(EnumExtensions::TryParseToInt(Narrow::A, Narrow::B, ai, bi));
  EXPECT_EQ(ai, 0);
  EXPECT_EQ(bi, 0);
  // By bits alone this would be true, since None asks for nothing; the failed conversion decides
  // first.
  EXPECT_FALSE(EnumExtensions::Has(Narrow::A, Narrow::None));
  EXPECT_EQ(EnumExtensions::Add(Narrow::A, Narrow::B), Narrow::None);
  // Plain arithmetic would give 1 & ~2 = 1, that is A; None shows the fallback.
  EXPECT_EQ(EnumExtensions::Sub(Narrow::A, Narrow::B), Narrow::None);
}

TEST(EnumExtensionsTest, PrimitivesComeInAscendingUnsignedOrder) {
  EXPECT_EQ(Collect(S::Sleep | S::Stun, true), (std::vector<S>{S::Stun, S::Sleep}));
  EXPECT_EQ(Collect(S::Sleep | S::Stun, false), (std::vector<S>{S::None, S::Stun, S::Sleep}));
  EXPECT_EQ(Collect(S::None, true), std::vector<S>{});

  const std::vector<S> all = Collect(S::All, true);
  // Stops the test on a wrong count, because the indexing below needs at least two elements.
  ASSERT_EQ(all.size(), 19u) << "every single ailment and the mask";
  EXPECT_EQ(all.front(), S::Poison);
  EXPECT_EQ(all[all.size() - 2], S::DamageTaken);
  EXPECT_EQ(all.back(), S::All) << "all bits set reads as the largest unsigned value";

  EXPECT_EQ(Collect(ActorType::Enemy, true), (std::vector<ActorType>{ActorType::Zako, ActorType::Boss, ActorType::Enemy}))
      << "composite declared values come with their bits";
}

TEST(EnumExtensionsTest, EnumeratingAgainStartsOver) {
  // One range object is walked twice, so begin() must not use up shared state.
  const auto primitives = EnumExtensions::GetPrimitives(S::Poison | S::Seal, true);
  std::vector<S> first(primitives.begin(), primitives.end());
  std::vector<S> second(primitives.begin(), primitives.end());
  EXPECT_EQ(first, (std::vector<S>{S::Poison, S::Seal}));
  EXPECT_EQ(second, first);
}

}  // namespace
