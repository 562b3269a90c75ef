/*
 * Pins down the numeric edge cases of the Mathf helpers: rounding, integer conversion, tolerance,
 * interpolation, angles, damping and powers of two. Families with many inputs use case tables with
 * a shared test body, and the rest are direct checks. Exact comparison is used where the very
 * value matters, such as signed zero, and a tolerance where float error is expected. The damping
 * tests carry a velocity from call to call, as a game loop would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct RoundCase {
  float input;
  float expected;
};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.input << " -> " << c.expected; }

class MathfRoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MathfRoundTest, RoundsHalfToEvenAndKeepsTheSignOfZero) {
  const RoundCase& c = GetParam();
  float r = Mathf::Round(c.input);
  EXPECT_EQ(r, c.expected) << "Round(" << c.input << ")";
  // Since -0.0 == 0.0 is true, the comparison above cannot see a lost sign; signbit can.
  EXPECT_EQ(std::signbit(r), std::signbit(c.expected)) << "sign of Round(" << c.input << ")";
  EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int32_t>(c.expected));
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The inputs 0.49999997 and
// 16777215 defeat the shortcut of adding 0.5 and flooring: in float arithmetic the sums round up
// to 1 and 16777216.
INSTANTIATE_TEST_SUITE_P(Cases, MathfRoundTest,
                         ::testing::Values(RoundCase{0.5F, 0.0F}, RoundCase{1.5F, 2.0F},
                                           RoundCase{2.5F, 2.0F}, RoundCase{3.5F, 4.0F},
                                           RoundCase{-0.5F, -0.0F}, RoundCase{-1.5F, -2.0F},
                                           RoundCase{-2.5F, -2.0F}, RoundCase{-0.4F, -0.0F},
                                           RoundCase{0.49999997F, 0.0F},
                                           RoundCase{2.5000002F, 3.0F}, RoundCase{-2.6F, -3.0F},
                                           RoundCase{7.0F, 7.0F},
                                           RoundCase{16777215.0F, 16777215.0F}));

TEST(MathfTest, FloatToIntConversionsFloorCeilAndSaturateLikeTheRuntime) {
  // Flooring goes toward negative infinity, where a plain cast would truncate -0.5 to 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5F), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5F), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.9999F), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.0001F), 3);
  // Out of range and NaN give the runtime's integer-indefinite value, not undefined behaviour.
  EXPECT_EQ(Mathf::RoundToInt(3e9F), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::quiet_NaN()),
            std::numeric_limits<int32_t>::min());
  // This input is exactly the lowest int32_t, so it is a valid conversion that happens to equal
  // the out-of-range result.
  EXPECT_EQ(Mathf::RoundToInt(-2147483648.0F), std::numeric_limits<int32_t>::min());
}

TEST(MathfTest, ApproximatelyUsesARelativeToleranceWithATinyAbsoluteFloor) {
  // The tolerance grows with the operands: near 1 a gap of 5e-7 passes and 1e-5 fails, while near
  // a million a gap of 0.5 passes and 2 fails.
  EXPECT_TRUE(Mathf::Approximately(1.0F, 1.0F + 5e-7F));
  EXPECT_FALSE(Mathf::Approximately(1.0F, 1.00001F));
  EXPECT_TRUE(Mathf::Approximately(1000000.0F, 1000000.5F));
  EXPECT_FALSE(Mathf::Approximately(1000000.0F, 1000002.0F));
  // Near zero only the denormal floor is left: 1e-10 is not "approximately" 0.
  EXPECT_FALSE(Mathf::Approximately(0.0F, 1e-10F));
  EXPECT_TRUE(Mathf::Approximately(0.0F, Mathf::Epsilon));
  EXPECT_TRUE(Mathf::Approximately(0.0F, -0.0F));
  // NaN is never close to anything, so the test must come out false rather than slip through a
  // negated comparison.
  EXPECT_FALSE(Mathf::Approximately(0.0F, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45F);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0F), 1.0F);
  // Negative zero also counts as positive, so the answer must come from a comparison and not from
  // the sign bit.
  EXPECT_EQ(Mathf::Sign(-0.0F), 1.0F);
  EXPECT_EQ(Mathf::Sign(-3.0F), -1.0F);
  EXPECT_EQ(Mathf::Sign(2.0F), 1.0F);
}

TEST(MathfTest, LerpClampsButLerpUnclampedExtrapolates) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(10.0F, 20.0F, 0.25F), 12.5F);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10.0F, 20.0F, 2.0F), 20.0F);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10.0F, 20.0F, -1.0F), 10.0F);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0F, 20.0F, 2.0F), 30.0F);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0F, 20.0F, 15.0F), 0.5F);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0F, 20.0F, 30.0F), 1.0F);
  // A range of zero width would divide 0 by 0; the result has to be 0 instead of NaN.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0F, 5.0F, 5.0F), 0.0F);
  EXPECT_EQ(Mathf::Clamp(5, 1, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 1, 3), 1);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5F), 1.0F);
}

// One input pair with the expected results of both functions, since Repeat has period length and
// PingPong has twice that.
struct RepeatCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};
void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << "t=" << c.t << " length=" << c.length;
}

class MathfRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(MathfRepeatTest, RepeatWrapsAndPingPongBounces) {
  const RepeatCase& c = GetParam();
  EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5F) << "Repeat(" << c.t << ")";
  EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5F) << "PingPong(" << c.t << ")";
}

// With length 3, t = 4 wraps to 1 but bounces back to 2. Negative t continues the same pattern: -1
// wraps to 2, not -1, and bounces to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathfRepeatTest,
    ::testing::Values(RepeatCase{0.0F, 3.0F, 0.0F, 0.0F}, RepeatCase{1.0F, 3.0F, 1.0F, 1.0F},
                      RepeatCase{3.0F, 3.0F, 0.0F, 3.0F}, RepeatCase{4.0F, 3.0F, 1.0F, 2.0F},
                      RepeatCase{5.5F, 3.0F, 2.5F, 0.5F}, RepeatCase{6.0F, 3.0F, 0.0F, 0.0F},
                      RepeatCase{-1.0F, 3.0F, 2.0F, 1.0F}, RepeatCase{-4.0F, 3.0F, 2.0F, 2.0F}));

struct AngleCase {
  float current;
  float target;
  float delta;
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.current << " -> " << c.target; }

class MathfDeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

// The difference is wrapped into a range above -180 and up to 180. From 350 to 10 the raw -340
// becomes 20.
TEST_P(MathfDeltaAngleTest, TakesTheShortWayRound) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4F)
      << c.current << " -> " << c.target;
}

// Exactly half a turn comes out as +180 in both directions, while 181 flips to -179. Several full
// turns vanish: from -10 to 1090 is 1100 degrees, which leaves 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathfDeltaAngleTest,
    ::testing::Values(AngleCase{10.0F, 30.0F, 20.0F}, AngleCase{350.0F, 10.0F, 20.0F},
                      AngleCase{10.0F, 350.0F, -20.0F}, AngleCase{0.0F, 180.0F, 180.0F},
                      AngleCase{0.0F, 181.0F, -179.0F}, AngleCase{0.0F, -180.0F, 180.0F},
                      AngleCase{720.0F, 0.0F, 0.0F}, AngleCase{-10.0F, 1090.0F, 20.0F}));

TEST(MathfTest, AngleHelpersWrapThroughZero) {
  // The result is 350 plus half of the 20 degree gap, and it stays 360 rather than wrapping to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350.0F, 10.0F, 0.5F), 360.0F, 1e-4F);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0F, 10.0F, 5.0F), 355.0F, 1e-4F);
  // Within reach the exact target comes back, not its equivalent angle.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0F, 10.0F, 50.0F), 10.0F);
}

TEST(MathfTest, MoveTowardsStopsOnTheTargetInsteadOfOvershooting) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0F, 10.0F, 3.0F), 3.0F);
  // Only 1 unit remains, less than the step of 3, so the target itself is returned.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0F, 10.0F, 3.0F), 10.0F);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0F, 0.0F, 3.0F), 7.0F);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0F, 0.0F, 3.0F), 0.0F);
  // A negative step moves away.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0F, 10.0F, -1.0F), 4.0F);
}

TEST(MathfTest, SmoothStepEasesBetweenTheEnds) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.0F), 0.0F);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.5F), 5.0F);
  // The curve is t * t * (3 - 2t): for 0.25 that is 0.0625 * 2.5 = 0.15625, times 10. A factor of
  // 3 is clamped and gives the end value.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.25F), 1.5625F);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 3.0F), 10.0F);
}

// The velocity is passed by reference and updated by each call, so the same variable must go into
// the next one.
TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
  float velocity = 0.0F;
  float value = 0.0F;
  float previous = value;
  // Ten seconds of 60 Hz frames; the value may never pass the target or move backwards on any of
  // them.
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0F, velocity, 0.3F, 1.0F / 60.0F);
    ASSERT_LE(value, 10.0F);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0F, 1e-3F);

  // The velocity left over from the first run would push the second one, so both are reset. The
  // longer overload takes the speed limit before the frame time.
  velocity = 0.0F;
  value = 0.0F;
  for (int frame = 0; frame < 60; ++frame)
    value = Mathf::SmoothDamp(value, 100.0F, velocity, 0.1F, 5.0F, 1.0F / 60.0F);
  // One second at no more than 5 units per second.
  EXPECT_LE(value, 5.0F + 1e-3F);
  // The lower bound shows that the value really travels close to the limit, as a value stuck at 0
  // would satisfy the upper one.
  EXPECT_GT(value, 4.0F);
}

// Deriving a velocity divides by the frame time, so a paused frame could produce NaN, which would
// then spread to later frames through the carried velocity. Off target, both value and velocity
// must stay as they were.
TEST(MathfTest, SmoothDampWithAZeroFrameTimeStaysFinite) {
  float velocity = 0.0F;
  EXPECT_EQ(Mathf::SmoothDamp(3.0F, 3.0F, velocity, 0.5F, 0.0F), 3.0F);
  EXPECT_FALSE(std::isnan(velocity));
  velocity = 2.0F;
  EXPECT_EQ(Mathf::SmoothDamp(1.0F, 3.0F, velocity, 0.5F, 0.0F), 1.0F);
  EXPECT_EQ(velocity, 2.0F);
}

TEST(MathfTest, SmoothDampAngleGoesTheShortWay) {
  float velocity = 0.0F;
  float angle = 350.0F;
  for (int frame = 0; frame < 10; ++frame) {
    angle = Mathf::SmoothDampAngle(angle, 10.0F, velocity, 0.2F, Mathf::Infinity, 1.0F / 60.0F);
  }
  // The short way rises from 350 through 360, so the angle grows; heading for 10 as a plain number
  // would make it fall.
  EXPECT_GT(angle, 350.0F);
}

struct PowerCase {
  int32_t value;
  int32_t next;
  int32_t closest;
  bool isPower;
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.value; }

class MathfPowerOfTwoTest : public ::testing::TestWithParam<PowerCase> {};

// Zero counts as a power of two and maps to itself, which is what the test v & (v - 1) == 0 also
// yields.
TEST_P(MathfPowerOfTwoTest, MatchesTheEnginesUnsignedBitTricks) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
}

// Ties go to the larger power: 6 is 2 away from both 4 and 8 and gives 8. For 5 the lower power is
// nearer, so next and closest differ.
INSTANTIATE_TEST_SUITE_P(Cases, MathfPowerOfTwoTest,
                         ::testing::Values(PowerCase{0, 0, 0, true}, PowerCase{1, 1, 1, true},
                                           PowerCase{2, 2, 2, true}, PowerCase{3, 4, 4, false},
                                           PowerCase{5, 8, 4, false}, PowerCase{6, 8, 8, false},
                                           PowerCase{100, 128, 128, false},
                                           PowerCase{1024, 1024, 1024, true},
                                           PowerCase{1025, 2048, 1024, false}));

TEST(MathfTest, MinMaxOfListsAndIntAbsAtTheLimit) {
  EXPECT_EQ(Mathf::Max({3.0F, 9.0F, -1.0F}), 9.0F);
  EXPECT_EQ(Mathf::Min({3, 9, -1}), -1);
  // An empty list returns 0. The type is spelled out because bare braces would not say whether
  // floats or ints are meant.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0F);
  // The positive counterpart 2147483648 does not fit in int32_t, so the lowest value comes back
  // unchanged and still negative.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0F)));
}

}  // namespace
}  // namespace engine
