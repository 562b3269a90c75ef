/*
 * Checks Transform's turns about a world point and about own or world axes, through the resulting
 * position and forward vector.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TransformRotateTest : public testing::EngineTest {};

TEST_F(TransformRotateTest, RotateAroundTurnsPositionAndRotationAboutTheWorldPoint) {
  Transform* t = SceneObject::Create("spinner")->GetTransform();
  t->SetPosition({2, 0, 0});
  t->RotateAround({1, 0, 0}, {0, 1, 0}, 90);
  // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1); adding the pivot back gives (1, 0,
  // -1).
  EXPECT_EQ(t->Position(), Vector3(1, 0, -1));
  EXPECT_EQ(t->Forward(), Vector3(1, 0, 0));
}

TEST_F(TransformRotateTest, AxisAngleRotationTakesOwnOrWorldAxes) {
  Transform* parent = SceneObject::Create("parent")->GetTransform();
  parent->SetRotation(Quaternion::Euler(0, 0, 90));  // own x now points along world y
  Transform* t = SceneObject::Create("child")->GetTransform();
  t->SetParent(parent, false);
  t->Rotate({0, 1, 0}, 90, true);  // about own y (world -x)
  EXPECT_EQ(t->Forward(), Vector3(0, 1, 0));
  // Undoes the first turn but keeps the parent's, so forward is world z again before the second.
  t->SetLocalRotation(Quaternion::identity);
  t->Rotate({0, 1, 0}, 90, false);  // about world y
  EXPECT_EQ(t->Forward(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace engine
