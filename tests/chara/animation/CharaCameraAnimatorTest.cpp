/*
 * Checks how CharaCameraAnimator moves the scene's camera, either from keyed channels or from a
 * rig of child objects. The fixture provides a tagged main camera and an empty character that
 * receives the component under test. Each test first runs Step(1, 0), so that the component starts
 * and looks up its camera and rig without time passing. Changes to the rig or the settings that
 * start-up should see must therefore come before that step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/animation/CharaCameraAnimator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "tests/chara/animation/FakeSyncSource.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kFrame30 = 1.0F / 30.0F;

class CharaCameraAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera_ = cameraObject->AddComponent<engine::Camera>();
    chara_ = engine::SceneObject::Create("chara");
  }

  // 30 frames: position (2, 4, 6) throughout, field of view 40 at frame 0 and 20 at frame 30.
  static std::unique_ptr<CharaCameraAnimation> MakeAnimation(bool fieldOfViewKeys = true) {
    auto animation = std::make_unique<CharaCameraAnimation>();
    animation->SetFrameCountAndRate(30, 30);
    animation->positionChannel =
        AnimationChannelVector3(std::vector<KeyFrame<Vector3>>{{0, Vector3(2, 4, 6)}, {30, Vector3(2, 4, 6)}});
    // The value falls by 20 over 30 frames, so 0.5 s (frame 15) reads 30 and 0.75 s reads 25.
    // Leaving these keys out makes the animation invalid.
    if (fieldOfViewKeys) animation->fieldOfViewChannel = AnimationChannelFloat(std::vector<KeyFrame<float>>{{0, 40}, {30, 20}});
    return animation;
  }

  CharaCameraAnimator* AddAnimator() {
    auto* animator = chara_->AddComponent<CharaCameraAnimator>();
    animator->enableAnimation = true;
    return animator;
  }

  engine::Transform* AddChild(const char* name, engine::Transform* parent) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(parent);
    return child->GetTransform();
  }

  engine::Camera* camera_ = nullptr;
  engine::SceneObject* chara_ = nullptr;
};

TEST_F(CharaCameraAnimatorTest, KeyedPlacementWithPositionScaleAndFieldOfView) {
  auto* animator = AddAnimator();
  // The scale multiplies the keyed position: (2, 4, 6) * 0.5 = (1, 2, 3).
  animator->positionScale = 0.5F;
  auto animation = MakeAnimation();
  Step(1, 0);
  EXPECT_EQ(animator->targetCamera.Get(), camera_) << "the main camera is found";
  ASSERT_TRUE(animator->PlayAnimation(animation.get()));
  Step(15, kFrame30);
  EXPECT_EQ(camera_->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(camera_->FieldOfView(), 30.0F);
  // With the 15 steps before, this would come to 1.5 s, but the unsynched clock halts at 30 frames
  // / 30 per second = 1 s.
  Step(30, kFrame30);
  EXPECT_FLOAT_EQ(animator->animationTrack.currentTime, 1.0F) << "a free clock stops at the length";
  const float before = animator->animationTrack.currentTime;
  // Playing the animation that is already current must not rewind it, so the clock stays at the
  // end.
  animator->PlayAnimation(animation.get());
  EXPECT_EQ(animator->animationTrack.currentTime, before);
}

TEST_F(CharaCameraAnimatorTest, RollTurnsAgainstTheViewAxis) {
  auto* animator = AddAnimator();
  auto animation = MakeAnimation();
  // Both keys hold 10, so the roll is the same at whatever time the single step reaches. It
  // arrives at the camera with its sign turned, as -10 degrees about forward.
  animation->rollChannel = AnimationChannelFloat(std::vector<KeyFrame<float>>{{0, 10}, {30, 10}});
  Step(1, 0);
  animator->PlayAnimation(animation.get());
  Step(1, kFrame30);
  const Quaternion expected = Quaternion::AngleAxis(-10, Vector3::forward);
  EXPECT_NEAR(Quaternion::Angle(camera_->GetTransform()->Rotation(), expected), 0.0F, 0.01F);
}

TEST_F(CharaCameraAnimatorTest, NothingMovesWithoutFieldOfViewKeysOrWhenDisabled) {
  auto* animator = AddAnimator();
  auto animation = MakeAnimation(false);
  // Position keys alone are not enough. The getters still answer with 27 and 0, but the player
  // leaves the camera at the origin with its own field of view of 60.
  EXPECT_FALSE(animation->IsValid());
  EXPECT_FLOAT_EQ(animation->GetFieldOfViewAtTime(0.5F), 27.0F);
  EXPECT_FLOAT_EQ(animation->GetRollAtTime(0.5F), 0.0F);
  Step(1, 0);
  animator->PlayAnimation(animation.get());
  Step(3, kFrame30);
  EXPECT_EQ(camera_->GetTransform()->Position(), Vector3::zero);
  EXPECT_FLOAT_EQ(camera_->FieldOfView(), 60.0F);

  // This animation is valid, so only the cleared flag can be what holds the camera still.
  auto valid = MakeAnimation();
  animator->PlayAnimation(valid.get());
  animator->enableAnimation = false;
  Step(3, kFrame30);
  EXPECT_EQ(camera_->GetTransform()->Position(), Vector3::zero);
}

TEST_F(CharaCameraAnimatorTest, SynchedClockFollowsTheSkinBeyondItsLength) {
  auto* animator = AddAnimator();
  auto animation = MakeAnimation();
  auto source = std::make_shared<testing::FakeSyncSource>();
  Step(1, 0);
  animator->PlaySynchedAnimation(animation.get(), source);
  source->time = 0.75F;
  Step(1, kFrame30);
  EXPECT_FLOAT_EQ(camera_->FieldOfView(), 25.0F);
  // 1.25 s is frame 37.5, which wraps to 7.5 and gives 40 - 20 * 7.5 / 30 = 35. Only the lookup
  // wraps: the clock itself keeps the source's 1.25, without the stop at the length that a free
  // clock has.
  source->time = 1.25F;
  Step(1, kFrame30);
  EXPECT_FLOAT_EQ(animator->animationTrack.currentTime, 1.25F);
  EXPECT_FLOAT_EQ(camera_->FieldOfView(), 35.0F) << "time lookups wrap at the frame count";
}

TEST_F(CharaCameraAnimatorTest, ChildRigPlacesTheCameraAndAims) {
  engine::Transform* rig = AddChild("rig", chara_->GetTransform());
  engine::Transform* rigCamera = AddChild("Chara01:Camera1", rig);
  engine::Transform* aim = AddChild("camera1_aim", rig);
  // Camera and aim lie on one line along z at the same height, so the expected view direction is
  // exactly (0, 0, 1).
  rigCamera->SetPosition(Vector3(0, 1, -5));
  aim->SetPosition(Vector3(0, 1, 5));
  auto* animator = AddAnimator();
  animator->useChildCamera = true;
  auto animation = MakeAnimation();
  Step(1, 0);
  EXPECT_TRUE(animator->useChildCamera) << "names match ignoring case and namespace";
  animator->PlayAnimation(animation.get());
  Step(1, kFrame30);
  // The keys say (2, 4, 6), so this position can only have come from the rig.
  EXPECT_EQ(camera_->GetTransform()->Position(), Vector3(0, 1, -5));
  EXPECT_EQ(camera_->GetTransform()->Forward(), Vector3(0, 0, 1));
  EXPECT_LT(camera_->FieldOfView(), 40.0F) << "the field of view still comes from the keys";

  // Without the aim, the turned-round rig camera alone decides.
  engine::Transform* cam = engine::SceneObject::Create("other")->GetTransform();
  // The rig camera was never rotated, yet the result looks along -z: without an aim its
  // orientation is applied turned half round.
  CharaCameraAnimator::AlignCameraToChildObjects(cam, rigCamera, nullptr);
  EXPECT_EQ(cam->Forward(), Vector3(0, 0, -1));
}

TEST_F(CharaCameraAnimatorTest, MissingAimObjectFallsBackToTheKeysForGood) {
  engine::Transform* rigCamera = AddChild("camera1", chara_->GetTransform());
  // Chosen to differ from the keyed (2, 4, 6), so that the final position tells which source was
  // used.
  rigCamera->SetPosition(Vector3(9, 9, 9));
  auto* animator = AddAnimator();
  animator->useChildCamera = true;
  auto animation = MakeAnimation();
  Step(1, 0);
  EXPECT_FALSE(animator->useChildCamera);
  // The aim arrives after start-up has cleared the flag. The lookup isn't repeated on play or
  // step, so the keys stay in charge.
  AddChild("camera1_aim", chara_->GetTransform());
  animator->PlayAnimation(animation.get());
  Step(1, kFrame30);
  EXPECT_FALSE(animator->useChildCamera);
  EXPECT_EQ(camera_->GetTransform()->Position(), Vector3(2, 4, 6));
}

TEST_F(CharaCameraAnimatorTest, WithoutAMainCameraTheFirstCameraIsDriven) {
  camera_->GetSceneObject()->SetTag("Untagged");
  auto* animator = AddAnimator();
  Step(1, 0);
  EXPECT_EQ(animator->targetCamera.Get(), camera_);
  // The only camera goes away after it was acquired. The play and the step must get through
  // without a target, and a new search has nothing to find.
  engine::DestroyImmediate(camera_->GetSceneObject());
  auto animation = MakeAnimation();
  animator->PlayAnimation(animation.get());
  Step(1, kFrame30);
  EXPECT_FALSE(animator->AcquireCamera());
}

}  // namespace
}  // namespace Corvel
