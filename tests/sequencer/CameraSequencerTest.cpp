// The camera sequencer: targets by key, relative moves, constraints, look-at and the aspect
// rule of the field of view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "sequencer/CameraSequencer.h"
#include "sequencer/CutScene.h"
#include "sequencer/Director.h"
#include "tests/support/EngineTest.h"

namespace sequencer {
namespace {

// Compares by distance, since rotated positions and angles carry float rounding that an exact
// comparison would trip over.
bool Near(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).Magnitude() < 1e-4F; }

class CameraSequencerTest : public engine::testing::EngineTest {
 protected:
  // Lens, sequencer and director share one object, and a step runs before the test body. The
  // director is handed a plain pointer to scene, which the fixture keeps alive through TearDown.
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::SceneObject::Create("camera");
    lens = object->AddComponent<engine::Camera>();
    sequencer = object->AddComponent<CameraSequencer>();
    director = object->AddComponent<Director>();
    Step();
    scene = std::make_unique<CutScene>();
    scene->time = 10;
  }
  void TearDown() override {
    // The resolution outlives the test, and the aspect test ends at 1024x768, so it is put back
    // for the tests that follow.
    engine::Screen::SetResolution(1920, 1080, true);
    EngineTest::TearDown();
  }
  // Playing, so the sequencer runs its late step.
  void Play() { ASSERT_TRUE(director->Play(scene.get(), 0)); }

  engine::SceneObject* object = nullptr;
  engine::Camera* lens = nullptr;
  CameraSequencer* sequencer = nullptr;
  Director* director = nullptr;
  std::unique_ptr<CutScene> scene;
};

TEST_F(CameraSequencerTest, TheScreensAspectPicksTheFieldOfViewType) {
  scene->fieldOfView16 = FieldOfViewType::Plus5;
  scene->fieldOfView2 = FieldOfViewType::Plus10;
  scene->fieldOfView4 = FieldOfViewType::Minus10;
  struct Case {
    int width, height;
    float target;
  };
  // The types scale by percent, not by degrees: 60 becomes 63 with Plus5, 66 with Plus10 and 54
  // with Minus10. The screens have aspects of about 1.78, 2.17 and 1.33, which select
  // fieldOfView16, fieldOfView2 and fieldOfView4 in turn.
  for (const Case& c : {Case{1920, 1080, 63}, Case{2340, 1080, 66}, Case{1024, 768, 54}}) {
    engine::Screen::SetResolution(c.width, c.height, true);
    Play();
    sequencer->SetFieldOfView(60);
    EXPECT_NEAR(sequencer->fieldOfView.Target(), c.target, 1e-3) << c.width << "x" << c.height;
  }
  // The loop left the screen at 1024x768, so fieldOfView4 is the member that counts here.
  scene->fieldOfView4 = static_cast<FieldOfViewType>(11);
  Play();
  sequencer->SetFieldOfView(60);
  EXPECT_FLOAT_EQ(sequencer->fieldOfView.Target(), 60) << "a value outside the types changes nothing";
}

TEST_F(CameraSequencerTest, PositionsFollowATargetWithItsRotation) {
  auto* target = engine::SceneObject::Create("Pivot");
  target->GetTransform()->SetPosition(engine::Vector3(10, 0, 0));
  target->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
  Play();
  sequencer->SetPositionTarget("name:Pivot");
  sequencer->SetPosition(engine::Vector3(1, 2, 3));
  // The half turn about y makes (1, 2, 3) into (-1, 2, -3), and the pivot at x = 10 brings that to
  // (9, 2, -3).
  EXPECT_TRUE(Near(sequencer->position.Target(), engine::Vector3(9, 2, -3)));
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->Position(), engine::Vector3(9, 2, -3)));
  // The target moves: the camera follows in the late step.
  target->GetTransform()->SetPosition(engine::Vector3(0, 0, 0));
  // No new position is set: the stored offset is applied to the pivot's new place, the origin,
  // which gives (-1, 2, -3).
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->Position(), engine::Vector3(-1, 2, -3)));
  // Destroyed: the offset becomes absolute at the next event.
  engine::DestroyImmediate(target);
  sequencer->SetPosition(engine::Vector3(1, 2, 3));
  EXPECT_TRUE(Near(sequencer->position.Target(), engine::Vector3(1, 2, 3)));
}

TEST_F(CameraSequencerTest, PositionConstraintsHoldTheCameraWhereItIs) {
  object->GetTransform()->SetPosition(engine::Vector3(5, 6, 7));
  Play();
  sequencer->SetConstraints(BodyConstraints::FreezePosition);
  // The goal is stored although the camera may not move, and it takes effect once the constraint
  // is relaxed.
  sequencer->SetPosition(engine::Vector3(-1, -2, -3));
  Step(3);
  EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(5, 6, 7));
  // Replaces the earlier constraint instead of adding to it. X and z are free to reach -1 and -3,
  // while y stays at 6.
  sequencer->SetConstraints(BodyConstraints::FreezePositionY);
  Step();
  EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(-1, 6, -3));
}

TEST_F(CameraSequencerTest, LookAtTurnsTheCameraExceptAtItsOwnPosition) {
  Play();
  sequencer->SetPosition(engine::Vector3(0, 0, 0));
  sequencer->SetLookAt(engine::Vector3(0, 0, 0));
  // Set by hand after both points coincide. The direction to look in has no length, so this yaw of
  // 45 must survive the step.
  object->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->EulerAngles(), engine::Vector3(0, 45, 0))) << "nowhere to look: unchanged";
  sequencer->SetLookAt(engine::Vector3(10, 0, 0));
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->Forward(), engine::Vector3(1, 0, 0)));
  // Rotation constraints keep the yaw of the frame before.
  sequencer->SetConstraints(BodyConstraints::FreezeRotationY);
  // Without the constraint the camera would turn from +x to +z.
  sequencer->SetLookAt(engine::Vector3(0, 0, 10));
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->Forward(), engine::Vector3(1, 0, 0)));
}

TEST_F(CameraSequencerTest, AnEmptyLookAtKeyTurnsLookAtOffAndTheRotationTakesOver) {
  Play();
  sequencer->SetLookAt(engine::Vector3(10, 0, 0));
  // Given while look-at is still on; the roll of 30 shows once look-at no longer decides the
  // rotation.
  sequencer->SetRotation(engine::Vector3(0, 0, 30));
  sequencer->SetLookAtTarget("");
  EXPECT_FALSE(sequencer->lookAt);
  EXPECT_FALSE(sequencer->LookAtTarget());
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->LocalEulerAngles(), engine::Vector3(0, 0, 30)));
  EXPECT_FLOAT_EQ(lens->FieldOfView(), sequencer->fieldOfView.Current()) << "the camera takes the field of view";
}

TEST_F(CameraSequencerTest, CachedTargetsAreKeptWhileActiveAndLookedUpAgainOnceNot) {
  auto* first = engine::SceneObject::Create("Mark");
  Play();
  sequencer->SetLookAtTarget("name:Mark");
  EXPECT_EQ(sequencer->lookAtTarget.Get(), first);
  EXPECT_TRUE(sequencer->lookAt);
  // After the rename a search for "Mark" finds nothing, so getting the same object back shows that
  // the cache answered.
  first->SetName("Renamed");
  sequencer->SetLookAtTarget("name:Mark");
  EXPECT_EQ(sequencer->lookAtTarget.Get(), first) << "found through the cache";
  auto* second = engine::SceneObject::Create("Mark");
  // An inactive object does not satisfy the cache, so the key is searched again and the second
  // "Mark" is found.
  first->SetActive(false);
  sequencer->SetLookAtTarget("name:Mark");
  EXPECT_EQ(sequencer->lookAtTarget.Get(), second) << "a deactivated one is looked up again";
  sequencer->Reset();
  EXPECT_FALSE(sequencer->lookAtTarget);
  EXPECT_FALSE(sequencer->lookAt);
  // Reset clears the look-at state but leaves the list of cameras filled.
  ASSERT_EQ(sequencer->cameras().size(), 1u);
  sequencer->SetPositionTarget("name:Nothing");
  EXPECT_FALSE(sequencer->positionTarget);
}

TEST_F(CameraSequencerTest, SpeedLimitsBoundTheMovePerSecond) {
  // The timer reports half a second per step, so at a speed of 2 a step covers 2 * 0.5 = 1 unit of
  // the 10 to go.
  sequencer->SetTimer([] { return 0.5F; });
  Play();
  sequencer->SetMoveSpeed(2);
  sequencer->SetPosition(engine::Vector3(10, 0, 0));
  Step();
  EXPECT_TRUE(Near(object->GetTransform()->Position(), engine::Vector3(1, 0, 0)));
}

}  // namespace
}  // namespace sequencer
