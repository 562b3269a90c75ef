/*
 * These tests drive FOrthoCamera by hand: Request or ShakeRequest arms a motion and each Proc call
 * advances it by the given seconds. A zoom changes the size of the Camera on the same object and
 * the object's local position, while a shake adds an offset to that position. Initialize comes
 * first, since the tests read master and the starting state after it.
 */
#include "sequencer/FOrthoCamera.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using sequencer::FOrthoCamera;
using sequencer::FTWEENTYPE;

class FOrthoCameraTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::Create("UICamera");
    camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    zoom = object->AddComponent<FOrthoCamera>();
    zoom->Initialize();
  }
  Vector3 Position() const { return zoom->GetSceneObject()->GetTransform()->LocalPosition(); }
  engine::Camera* camera = nullptr;
  FOrthoCamera* zoom = nullptr;
};

TEST_F(FOrthoCameraTest, AZoomEasesTheSizeToTheInverseFactorAndMovesToThePoint) {
  EXPECT_EQ(zoom->master(), camera);
  EXPECT_EQ(zoom->tweenType, FTWEENTYPE::SININ);
  const Vector3 p(3, 4, 0);
  zoom->Request(1, 2, p);
  EXPECT_TRUE(zoom->isZoomActive());
  EXPECT_TRUE(zoom->isActive());
  EXPECT_EQ(zoom->tweenType, FTWEENTYPE::EASEINOUT_QUBIC);
  EXPECT_EQ(zoom->nextSize, 0.5F);
  EXPECT_EQ(zoom->zoomSize(), 2.0F);
  zoom->Proc(0.25F);
  // The cubic in-out easing gives 4 * 0.25³ = 0.0625 at a quarter of the time, applied to the size
  // change of 1 - 0.5.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1 - 0.5F * 0.0625F);
  zoom->Proc(0.25F);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.75F);
  EXPECT_EQ(Position(), Vector3(1.5F, 2, 0));
  zoom->Proc(0.5F);
  EXPECT_FALSE(zoom->isZoomActive());
  EXPECT_EQ(camera->OrthographicSize(), 0.5F);
  EXPECT_EQ(Position(), p);

  // Already there with that factor: nothing to do.
  zoom->Request(1, 2, p);
  // The finished zoom is remembered by its factor and target, so an equal request does not start a
  // second pass.
  EXPECT_FALSE(zoom->isActive());
  // Another factor restarts from the current state.
  zoom->Request(2, 4, p);
  EXPECT_TRUE(zoom->isZoomActive());
  EXPECT_EQ(zoom->prevSize, 0.5F);
  EXPECT_EQ(zoom->prevPos, p);
}

TEST_F(FOrthoCameraTest, AShakeChangesItsOffsetAtItsOwnPaceAndEndsAtRest) {
  engine::Random::InitState(7);
  zoom->GetSceneObject()->GetTransform()->SetLocalPosition(Vector3(1, 1, 0));
  // Initialize runs again after the object is moved, and the shake is then expected around (1, 1,
  // 0).
  zoom->Initialize();
  zoom->ShakeRequest(0.5F, 0.05F);
  int changes = 0;
  Vector3 last = zoom->shakeOffect;
  float elapsed = 0;
  while (zoom->isShakeActive()) {
    zoom->Proc(0.02F);
    elapsed += 0.02F;
    if (zoom->shakeOffect.x != last.x || zoom->shakeOffect.y != last.y) ++changes;
    last = zoom->shakeOffect;
    EXPECT_EQ(zoom->shakeOffect.z, 0.0F);
    // The offset stays within a radius of 4, so its squared length is at most 16 plus rounding.
    EXPECT_LE(zoom->shakeOffect.x * zoom->shakeOffect.x + zoom->shakeOffect.y * zoom->shakeOffect.y, 16.0F + 1e-4F);
    EXPECT_EQ(Position(), Vector3(1, 1, 0) + zoom->shakeOffect);
    // Stops the loop if the shake never reports its end.
    ASSERT_LT(elapsed, 1.0F);
  }
  EXPECT_GE(changes, 5);
  EXPECT_LE(changes, 10);  // at most once per 0.05 s of the 0.5 s
  EXPECT_EQ(zoom->shakeOffect, Vector3::zero);
  EXPECT_EQ(Position(), Vector3(1, 1, 0));
}

TEST_F(FOrthoCameraTest, AShortShakeEndsAtZero) {
  zoom->ShakeRequest(0.05F, 0.01F);
  zoom->Proc(0.03F);
  EXPECT_TRUE(zoom->isShakeActive());
  EXPECT_NE(zoom->shakeOffect, Vector3::zero);
  // The two steps add up to 0.06, past the 0.05 duration, so the offset must be cleared in this
  // call.
  zoom->Proc(0.03F);
  EXPECT_FALSE(zoom->isActive());
  EXPECT_EQ(zoom->shakeOffect, Vector3::zero);
  EXPECT_EQ(Position(), Vector3::zero);
}

TEST_F(FOrthoCameraTest, AnIdleCameraLeavesThePositionAloneAndAZoomWithoutCameraOnlyMoves) {
  zoom->GetSceneObject()->GetTransform()->SetLocalPosition(Vector3(5, 0, 0));
  // With nothing active, Proc must not write its stored position over one set from elsewhere.
  zoom->Proc(0.1F);
  EXPECT_EQ(Position(), Vector3(5, 0, 0));

  auto* bare = engine::SceneObject::Create("bare")->AddComponent<FOrthoCamera>();
  bare->Initialize();
  EXPECT_EQ(bare->master(), nullptr);
  bare->Request(0.5F, 2, Vector3(2, 0, 0));
  bare->Proc(1);
  EXPECT_EQ(bare->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(2, 0, 0));
}

}  // namespace
