/*
 * Checks the helpers that work in the horizontal plane, where height is ignored when a direction
 * is computed. The rotation helper is compared with the quaternion turn about up, and the look-at
 * helpers must turn a transform without pitching it.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/math/VectorXZ.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorXZTest, DropsTheHeightBeforeNormalising) {
  // Height goes first, so the length is sqrt(9 + 16) = 5, not one that includes the 10.
  ExpectNear(NormalizedXZ({3, 10, 4}), {0.6f, 0, 0.8f});
  ExpectNear(NormalizedXZ({0, 5, 0}), {0, 0, 0});
  EXPECT_FLOAT_EQ(SqrMagnitudeXZ({3, 10, 4}), 25.0f);
}

TEST(VectorXZTest, RotatesAboutTheUpAxisTurningForwardTowardRight) {
  struct Case {
    Vector3 v;
    float degrees;
    Vector3 expected;
  };
  // The second case keeps its height of 2 while right turns to back.
  for (const Case& c : {Case{{0, 0, 1}, 90, {1, 0, 0}}, Case{{1, 2, 0}, 90, {0, 2, -1}},
                        Case{{0, 0, 1}, -90, {-1, 0, 0}}, Case{{1, 0, 1}, 180, {-1, 0, -1}}}) {
    ExpectNear(RotateAroundY(c.v, c.degrees), c.expected);
    // The same turn as the engine's rotation about y.
    ExpectNear(RotateAroundY(c.v, c.degrees), Quaternion::AngleAxis(c.degrees, Vector3::up) * c.v);
  }
}

class LookAtXZTest : public testing::EngineTest {};

TEST_F(LookAtXZTest, TurnsTowardThePointAtItsOwnHeight) {
  auto* object = SceneObject::Create("looker");
  Transform& t = *object->GetTransform();
  t.SetPosition({0, 1, 0});
  // The target is 8 higher, yet the direction is (5, 0, 0), so forward stays level.
  LookAtXZ(t, {5, 9, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
  ExpectNear(LookRotationXZ({0, 0, 0}, {0, 7, 3}) * Vector3(0, 0, 1), {0, 0, 1});
  // Straight above: no horizontal direction, no turn.
  ExpectNear(LookRotationXZ({0, 0, 0}, {0, 7, 0}) * Vector3(0, 0, 1), {0, 0, 1});
}

}  // namespace
}  // namespace engine
