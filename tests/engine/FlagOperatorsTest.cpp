/*
 * Checks the operators ENGINE_FLAG_OPERATORS gives a scoped enum, over an unsigned 8-bit and a
 * signed 32-bit type; the static_assert checks fail at build time, the compound assignments at run
 * time.
 */
#include "engine/FlagOperators.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

enum class Small : std::uint8_t { None = 0, A = 1, B = 2, High = 0x80 };
ENGINE_FLAG_OPERATORS(Small)

enum class Signed : std::int32_t { None = 0, A = 1, B = 2, All = -1 };
ENGINE_FLAG_OPERATORS(Signed)

TEST(FlagOperators, CombineAndTestWithinTheUnderlyingWidth) {
  static_assert((Small::A | Small::B) == static_cast<Small>(3));
  static_assert(~Small::A == static_cast<Small>(0xFE));  // stays within eight bits
  static_assert(HasFlags(Small::A | Small::High, Small::High));
  // Every bit asked for must be present: 1 holds only part of 3.
  static_assert(!HasFlags(Small::A, Small::A | Small::B));
  static_assert(HasFlags(Small::A, Small::None));
  static_assert(HasFlags(Signed::All, Signed::A | Signed::B));
  // Clearing bit 0 of -1 leaves -2, sign bit kept.
  static_assert((Signed::All & ~Signed::A) == static_cast<Signed>(-2));

  Small s = Small::None;
  s |= Small::B;
  s ^= Small::High;
  EXPECT_EQ(s, Small::B | Small::High);
  s &= ~Small::B;
  EXPECT_EQ(s, Small::High);
  // High is set here, so toggling clears it.
  s ^= Small::High;
  EXPECT_EQ(s, Small::None);
}

}  // namespace
