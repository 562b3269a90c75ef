/*
 * Checks the float and integer vector types: tolerant equality, normalising, products, angles,
 * interpolation, conversions and index checks. Many float results are compared with operator==,
 * which itself allows a small squared distance, so the first test fixes that limit for the others.
 * Degenerate input such as a zero vector is expected to give a defined value instead of NaN, while
 * bad indices and integer division by zero throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// Looser than operator==: each component may be off by the tolerance on its own, so the default
// lets through a squared distance of up to about 3e-10.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(VectorTest, EqualityAllowsASquaredDistanceBelowOneETenOnly) {
  // |d|^2 = 0.9e-10: equal. |d|^2 = 1.21e-10: not equal.
  EXPECT_TRUE(Vector3(1.0F, 2.0F, 3.0F) == Vector3(1.0F + 9.4e-6F, 2.0F, 3.0F));
  EXPECT_FALSE(Vector3(1.0F, 2.0F, 3.0F) == Vector3(1.0F + 1.1e-5F, 2.0F, 3.0F));
  EXPECT_TRUE(Vector3(0.0F, 0.0F, 0.0F) != Vector3(0.0F, 0.0F, 2e-5F));
  // Both components count towards the limit: 2 * (6e-6)^2 = 7.2e-11 is below 1e-10, while 8e-6
  // gives 1.28e-10 and fails.
  EXPECT_TRUE(Vector2(5.0F, 5.0F) == Vector2(5.0F + 6e-6F, 5.0F - 6e-6F));
  EXPECT_FALSE(Vector2(5.0F, 5.0F) == Vector2(5.0F + 8e-6F, 5.0F - 8e-6F));
  EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000009F));
  EXPECT_FALSE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.00002F));
  // NaN never compares equal.
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Vector3(nan, 0, 0) == Vector3(nan, 0, 0));
}

TEST(VectorTest, NormalizedIsZeroForTinyVectors) {
  ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6F, 0.0F, 0.8F});
  // Too short to give a reliable direction, so the result is zero. The next line, at 1.1e-5, is
  // just long enough; the cut-off lies between the two.
  EXPECT_EQ(Vector3(1e-6F, 0, 0).Normalized(), Vector3::zero);
  EXPECT_FLOAT_EQ(Vector3(1.1e-5F, 0, 0).Normalized().x, 1.0F);
  EXPECT_EQ(Vector2(0, 1e-6F).Normalized(), Vector2::zero);
  Vector4 v(0, 0, 0, 2);
  v.Normalize();
  EXPECT_EQ(v, Vector4(0, 0, 0, 1));
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
  // The operand order matters, since swapping negates the result. Here x = 1 * 1 - 0 * 0 = 1,
  // which is right.
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0F);
}

TEST(VectorTest, AnglesAreInDegreesAndSignedByAxis) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0F, 1e-4F);
  EXPECT_NEAR(Vector3::Angle(Vector3(1, 1, 0), Vector3::right), 45.0F, 1e-4F);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0F, 1e-4F);
  // A zero vector has no direction; the angle is defined as 0.
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0F);
  // The sign depends on the axis: forward to right is positive about up, the same sense as
  // positive yaw.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0F, 1e-4F);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0F, 1e-4F);
  // In 2D, counter-clockwise is positive, and Perpendicular below turns that way too: (x, y)
  // becomes (-y, x).
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0F, 1e-4F);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0F, 1e-4F);
  EXPECT_EQ(Vector2::Perpendicular(Vector2(2, 1)), Vector2(-1, 2));
}

TEST(VectorTest, MoveTowardsLandsOnTheTargetWhenTheStepReachesIt) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0F), Vector3(3, 0, 0));
  // The remaining distance of 1 is less than the step of 3, so the result is the target itself.
  EXPECT_EQ(Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3.0F), Vector3(10, 0, 0));
  // The distance is 5, so a step of 2.5 covers half of it.
  ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(3, 4, 0), 2.5F), {1.5F, 2.0F, 0.0F});
  // A negative step moves away from the target.
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(1, 0), -2.0F), Vector2(-2, 0));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4(0, 0, 0, 1), 5.0F), Vector4(0, 0, 0, 1));
}

TEST(VectorTest, LerpClampsAndLerpUnclampedDoesNot) {
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 0.5F), Vector3(1, 2, 3));
  // t is clamped to 1 here; the unclamped form below follows the line backwards for t = -1.
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 3.0F), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(2, 4, 6), -1.0F), Vector3(-2, -4, -6));
  EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, -1.0F), Vector2::zero);
}

TEST(VectorTest, ProjectionsReflectionAndClamping) {
  // The length of the second vector cancels out: 8 / 4 * 2 = 4.
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
  // A zero normal defines no plane, so nothing is taken away.
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero), Vector3(3, 4, 5));
  // v - 2 * dot(v, n) * n with a dot product of -1 turns y from -1 to 1.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0F), {0.0F, 3.0F, 4.0F});
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0F), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0F);
}

TEST(VectorTest, SmoothDampSettlesOnTheTarget) {
  // State that SmoothDamp updates by reference; the same variable has to go into each frame's call
  // or the motion loses its speed.
  Vector3 velocity;
  Vector3 position;
  const Vector3 target(4, -2, 1);
  // 600 frames of 1/60 s make 10 seconds, 40 times the smooth time of 0.25.
  for (int frame = 0; frame < 600; ++frame) {
    position =
        Vector3::SmoothDamp(position, target, velocity, 0.25F, Mathf::Infinity, 1.0F / 60.0F);
  }
  ExpectNear(position, target, 1e-3F);
  Vector2 velocity2;
  // A frame time of 0 must not turn the velocity into NaN.
  EXPECT_EQ(Vector2::SmoothDamp(Vector2::one, Vector2::one, velocity2, 0.3F, Mathf::Infinity, 0.0F),
            Vector2::one);
  EXPECT_EQ(velocity2, Vector2::zero);
}

TEST(VectorTest, ConversionsDropOrZeroTheMissingComponents) {
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  // w becomes 0, so the converted vector acts as a direction when multiplied by a matrix.
  EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
  EXPECT_EQ(Vector2(Vector2Int(3, -4)), Vector2(3, -4));
  EXPECT_EQ(Vector3(Vector3Int(3, -4, 5)), Vector3(3, -4, 5));
  EXPECT_EQ(Vector2Int(Vector3Int(3, -4, 5)), Vector2Int(3, -4));
  // Keeps this conversion usable in constant expressions; it fails at compile time otherwise.
  static_assert(Vector3(Vector2(1, 2)).z == 0.0F);
}

TEST(VectorTest, IndexOperatorReadsWritesAndRejectsBadIndices) {
  Vector3 v(1, 2, 3);
  v[2] = 9;
  EXPECT_EQ(v[0], 1.0F);
  EXPECT_EQ(v.z, 9.0F);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  Vector3Int cell(1, 2, 3);
  EXPECT_EQ(cell[1], 2);
  EXPECT_THROW(cell[3], std::out_of_range);
}

TEST(VectorTest, IntVectorsWrapOnOverflowAndRoundLikeMathf) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  // Signed overflow is undefined for plain C++ integers, so wrapping is a promise of the vector
  // operators that has to be kept on purpose.
  EXPECT_EQ(Vector2Int(max, 0) + Vector2Int(1, 0),
            Vector2Int(std::numeric_limits<int32_t>::min(), 0));
  EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
  // Division truncates towards zero: -7 / 2 is -3, not -4.
  EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));
  EXPECT_THROW(Vector2Int(1, 1) / 0, std::domain_error);
  EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0F);
  EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(1, 1, 1), Vector3Int(1, 4, 5)), 5.0F);
  // Ties go to the even neighbour: 2.5 to 2 and -1.5 to -2.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5F, -1.5F)), Vector2Int(2, -2));
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5F, 1.9F, 2.0F)), Vector3Int(-1, 1, 2));
  EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5F, 1.1F, 2.0F)), Vector3Int(0, 2, 2));
  Vector2Int clamped(10, -10);
  // Components are clamped separately: 10 comes down to 5 and -10 up to 0.
  clamped.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
  EXPECT_EQ(clamped, Vector2Int(5, 0));
}

}  // namespace
}  // namespace engine
