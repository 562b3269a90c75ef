#include <gtest/gtest.h>

#include "sequencer/FMath.h"

namespace {

using FUtility::FMath;
using FUtility::FTWEENTYPE;

TEST(FMathTest, EasingsMeetTheirEndsAndOnlyLerpClamps) {
  for (int type = 0; type < 18; ++type) {
    SCOPED_TRACE(type);
    EXPECT_NEAR(FMath::Tween(static_cast<FTWEENTYPE>(type), 2, 10, 0), 2, 1e-5);
    EXPECT_NEAR(FMath::Tween(static_cast<FTWEENTYPE>(type), 2, 10, 1), 10, 1e-4);
  }
  EXPECT_FLOAT_EQ(FMath::Lerp(0, 10, 1.5F), 10);
  EXPECT_FLOAT_EQ(FMath::EaseInQuad(0, 10, 2), 40);
  // Outside the table nothing moves.
  EXPECT_FLOAT_EQ(FMath::Tween(static_cast<FTWEENTYPE>(18), 3, 9, 0.5F), 3);
  EXPECT_FLOAT_EQ(FMath::Tween(static_cast<FTWEENTYPE>(-1), 3, 9, 0.5F), 3);
}

TEST(FMathTest, TheQuadraticEaseOutMovesEachComponentOnItsOwn) {
  // −c·t·(t − 2) + from: at a quarter of the way, 7/16 of the change.
  EXPECT_FLOAT_EQ(FMath::EaseOutQuad(0, 16, 0.25F), 7);
  const engine::Vector3 at = FMath::TweenVec3(FTWEENTYPE::EASEOUT_QUAD, {0, 0, 4}, {16, 760, 4}, 0.25F);
  EXPECT_FLOAT_EQ(at.x, 7);
  EXPECT_FLOAT_EQ(at.y, 332.5F);
  EXPECT_FLOAT_EQ(at.z, 4);
  // The in-out form takes its second branch at the middle.
  EXPECT_FLOAT_EQ(FMath::EaseInOutQuad(0, 10, 0.5F), 5);
  EXPECT_FLOAT_EQ(FMath::EaseInOutBack(0, 10, 0.5F), 5);
}

}  // namespace
