/*
 * Checks how ActiveTouchCollider builds colliders on a character's joints from a data asset, picks
 * one joint for a screen point by raycast, and writes the colliders back to the asset. The fixture
 * lines up its joints on the camera's axis, so one ray through the screen centre can meet them
 * all, and priority and distance decide the answer. The root starts inactive: a test first fills
 * the data and hands it over, then activates the root, which makes the component build its
 * colliders. Changing the data afterwards has no effect on the colliders until
 * AssembleCollidersFromData runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/animation/ActiveRenderers.h"
#include "chara/animation/ActiveTouchCollider.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/Application.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using BaseSystem::Collider::BoxGeometry;
using BaseSystem::Collider::CapsuleGeometry;
using BaseSystem::Collider::SphereGeometry;

// A character whose joints stand on the line of sight of a camera at (0, 1, -5) looking along +z:
// the chest nearest, then the body, then the right forearm.
class ActiveTouchColliderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::SceneObject::Create("chara");
    // Kept inactive so that the component is not enabled before a test has set its data asset.
    root->SetActive(false);
    root->AddComponent<ActiveRenderers>();
    touch = root->AddComponent<ActiveTouchCollider>();
    // From the camera at z -5 the origins lie 4, 5, 5.5 and 21 units away, so the last one is out
    // of the 20-unit reach.
    for (auto [name, z] : {std::pair{"joint_Chest", -1.0F}, std::pair{"joint_Body", 0.0F}, std::pair{"joint_Arm2_R", 0.5F},
                           std::pair{"joint_Far", 16.0F}}) {
      engine::SceneObject* joint = engine::SceneObject::Create(name);
      joint->GetTransform()->SetParent(root->GetTransform());
      joint->GetTransform()->SetLocalPosition({0, 1, z});
    }
    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 1, -5});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60);
  }

  static engine::Vector3 Centre() {
    return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2, 0};
  }
  std::string Touched() const { return Touched(Centre()); }
  std::string Touched(engine::Vector3 screen) const {
    auto hit = touch->CheckHitByRaycast(screen, camera);
    // An empty name stands for no hit, which works because the fixture's joints all have names.
    return hit ? hit->transform->GetSceneObject()->Name() : "";
  }
  // The true argument includes inactive objects, so a collider that was only switched off would
  // still be counted.
  size_t LiveColliders() const { return root->GetComponentsInChildren<engine::Collider>(true).size(); }

  engine::SceneObject* root = nullptr;
  ActiveTouchCollider* touch = nullptr;
  engine::Camera* camera = nullptr;
  ActiveTouchColliderData data;
};

TEST_F(ActiveTouchColliderTest, LowestPriorityWinsThenTheJointNearestTheCamera) {
  data.boxJoints = {TouchBoxJointData("joint_Chest", 1, {{0, 0, 0}, {0.3F, 0.3F, 0.3F}}),
                    TouchBoxJointData("joint_Body", 1, {{0, 0, 0}, {0.3F, 0.3F, 0.3F}})};
  data.capsuleJoints = {TouchCapsuleJointData("joint_Arm2_R", 0, {{0, 0, 0}, 0.05F, 0.25F, CapsuleGeometry::Direction::AxisX})};
  // Would win on priority, but lies beyond 20 units along the ray.
  data.sphereJoints = {TouchSphereJointData("joint_Far", -1, {{0, 0, 0}, 0.3F})};
  touch->SetDataAsset(&data);
  root->SetActive(true);
  // The forearm is the farthest of the three joints in reach, yet its priority 0 beats the 1 of
  // the chest and the body.
  EXPECT_EQ(Touched(), "joint_Arm2_R");
  auto hit = touch->CheckHitByRaycast(Centre(), camera);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distanceFromCamera, 5.5F);  // to the joint's origin, not the hit point
  EXPECT_EQ(hit->priority, 0);

  // The component reads the asset through the pointer it was given, but its colliders stay as
  // built until they are assembled again. Chest and body now tie on priority 1, and the chest wins
  // at 4 units against 5.
  data.capsuleJoints.clear();
  touch->AssembleCollidersFromData();
  EXPECT_EQ(Touched(), "joint_Chest");
  EXPECT_EQ(Touched({10, 10, 0}), "");
  EXPECT_FALSE(touch->CheckHitByRaycast(Centre(), nullptr));

  // Only joint_Far is left. Its empty answer shows that the ray's reach ruled it out before, and
  // not its priority.
  data.boxJoints.clear();
  touch->AssembleCollidersFromData();
  EXPECT_EQ(Touched(), "");
}

TEST_F(ActiveTouchColliderTest, WithoutADataAssetTheAuthoredCollidersAnswerNearestJointFirst) {
  for (const char* joint : {"joint_Chest", "joint_Body"})
    ActiveTouchCollider::FindChildRecursive(root->GetTransform(), joint)
        ->GetSceneObject()
        ->AddComponent<engine::SphereCollider>()
        ->SetRadius(0.2F);
  root->SetActive(true);
  // The list holds only joints whose colliders the component built, so authored colliders take
  // part in the raycast without appearing here.
  EXPECT_TRUE(touch->ColliderAttachedJoints().empty());
  EXPECT_EQ(Touched(), "joint_Chest");
  EXPECT_EQ(LiveColliders(), 2U);
  touch->SetEnabled(false);
  // Removal takes effect during a step, so counting without one would not show whether the
  // authored colliders survive.
  Step();
  EXPECT_EQ(LiveColliders(), 2U);  // not this component's to remove
}

TEST_F(ActiveTouchColliderTest, CollidersLiveOnlyWhileEnabled) {
  data.SetDefaultParams();
  touch->SetDataAsset(&data);
  root->SetActive(true);
  // joint_Head and joint_Arm2_L are not in this skeleton.
  EXPECT_EQ(touch->SphereColliders().size(), 0U);
  // The default data has two capsules, but only the right forearm's joint exists here. An entry
  // whose joint is not found is skipped without stopping the others.
  EXPECT_EQ(touch->CapsuleColliders().size(), 1U);
  EXPECT_EQ(touch->BoxColliders().size(), 2U);
  EXPECT_EQ(LiveColliders(), 3U);
  for (const auto& context : touch->BoxColliders()) EXPECT_TRUE(context.collider->Enabled());

  touch->SetEnabled(false);
  // The component drops its own lists at once, while the collider components themselves are gone
  // only after the next step.
  EXPECT_TRUE(touch->ColliderAttachedJoints().empty());
  Step();
  EXPECT_EQ(LiveColliders(), 0U);
  EXPECT_EQ(Touched(), "");

  touch->SetEnabled(true);
  EXPECT_EQ(LiveColliders(), 3U);
  // Destroying the component cleans up like disabling it does, so no collider stays behind on the
  // joints.
  engine::Destroy(touch);
  Step();
  EXPECT_EQ(LiveColliders(), 0U);
}

TEST_F(ActiveTouchColliderTest, TwoEntriesForOneJointMakeTwoColliders) {
  data.sphereJoints = {TouchSphereJointData("joint_Body", 2, {{0, 0, 0}, 0.1F}),
                       TouchSphereJointData("joint_Body", 1, {{0, 0.2F, 0}, 0.1F})};
  touch->SetDataAsset(&data);
  root->SetActive(true);
  EXPECT_EQ(touch->ColliderAttachedJoints().size(), 2U);
  // The joint is listed once per collider and not once per joint, so the list may hold the same
  // object twice.
  EXPECT_EQ(touch->ColliderAttachedJoints()[0].Get(), touch->ColliderAttachedJoints()[1].Get());
  EXPECT_EQ(touch->ColliderAttachedJoints()[0]->GetComponentsInChildren<engine::SphereCollider>(true).size(), 2U);
}

TEST_F(ActiveTouchColliderTest, SaveToDataAssetRewritesTheListsFromTheColliders) {
  // With no asset set there is nothing to write to, and the call answers null.
  EXPECT_EQ(touch->SaveToDataAsset(), nullptr);
  data.sphereJoints = {TouchSphereJointData("joint_Missing", 1, {{0, 0, 0}, 0.1F}),
                       TouchSphereJointData("joint_Body", 3, {{0, 0, 0}, 0.1F})};
  data.boxJoints = {TouchBoxJointData("joint_Chest", 1, {{0, 0.1F, 0}, {0.2F, 0.2F, 0.2F}})};
  touch->SetDataAsset(&data);
  root->SetActive(true);
  // Index 0 is joint_Body although it is the second entry in the data, because joint_Missing got
  // no collider.
  touch->SphereColliders().at(0).collider->SetRadius(0.25F);  // adjusted by hand
  ASSERT_EQ(touch->SaveToDataAsset(), &data);
  // Saving replaces the lists instead of merging into them: the entry for joint_Missing is lost,
  // while the priority 3 and the radius changed by hand are kept.
  ASSERT_EQ(data.sphereJoints.size(), 1U);
  EXPECT_EQ(data.sphereJoints[0].jointName, "joint_Body");
  EXPECT_EQ(data.sphereJoints[0].priority, 3);
  EXPECT_FLOAT_EQ(data.sphereJoints[0].collider.radius, 0.25F);
  ASSERT_EQ(data.boxJoints.size(), 1U);
  EXPECT_FLOAT_EQ(data.boxJoints[0].collider.center.y, 0.1F);
  EXPECT_TRUE(data.capsuleJoints.empty());
}

TEST_F(ActiveTouchColliderTest, CollidersSitInJointLocalSpaceUnderTheJointsScale) {
  engine::Transform* body = ActiveTouchCollider::FindChildRecursive(root->GetTransform(), "joint_Body");
  ASSERT_NE(body, nullptr);
  body->SetLocalScale({2, 2, 2});
  data.sphereJoints = {TouchSphereJointData("joint_Body", 0, {{0.2F, 0, 0}, 0.1F})};  // world: centre x 0.4, radius 0.2
  touch->SetDataAsset(&data);
  root->SetActive(true);
  // The screen point of world x on the body's plane, 5 units away: half the width + x / tan(30°) / 5 × half the height.
  auto at = [](float x) {
    const engine::Vector3 c = Centre();
    // Both axes are scaled by half the height, since the 60° field of view is vertical. For x 0.4
    // this gives 0.4 / 0.57735 / 5, about 0.139 of half the height, to the right of the centre.
    return engine::Vector3(c.x + x / 0.57735F / 5 * c.y, c.y, 0);
  };
  EXPECT_EQ(Touched(at(0.4F)), "joint_Body");
  // The scaled sphere covers x 0.2 to 0.6. Without the joint's scale it would cover 0.1 to 0.3,
  // and this point and the one before would miss.
  EXPECT_EQ(Touched(at(0.55F)), "joint_Body");
  EXPECT_EQ(Touched(at(0.65F)), "");
  EXPECT_EQ(Touched(at(0.1F)), "");
}

class ActiveTouchColliderDataTest : public engine::testing::EngineTest {};

TEST_F(ActiveTouchColliderDataTest, DefaultLayoutAndJointDataRoundTrip) {
  ActiveTouchColliderData data;
  data.SetDefaultParams();
  ASSERT_EQ(data.sphereJoints.size(), 1U);
  EXPECT_EQ(data.sphereJoints[0].jointName, "joint_Head");
  EXPECT_FLOAT_EQ(data.sphereJoints[0].collider.radius, 0.12F);
  ASSERT_EQ(data.capsuleJoints.size(), 2U);
  EXPECT_EQ(data.capsuleJoints[1].jointName, "joint_Arm2_L");
  EXPECT_EQ(data.capsuleJoints[1].priority, 0);
  EXPECT_FLOAT_EQ(data.capsuleJoints[1].collider.center.x, -0.1F);
  EXPECT_EQ(data.capsuleJoints[1].collider.direction, CapsuleGeometry::Direction::AxisX);
  ASSERT_EQ(data.boxJoints.size(), 2U);
  EXPECT_EQ(data.boxJoints[0].jointName, "joint_Chest");
  EXPECT_FLOAT_EQ(data.boxJoints[0].collider.size.x, 0.25F);

  const nlohmann::json j = data.capsuleJoints[0];
  TouchCapsuleJointData back;
  from_json(j, back);
  EXPECT_EQ(back.jointName, "joint_Arm2_R");
  EXPECT_FLOAT_EQ(back.collider.height, 0.25F);
  // Another kind of collider is ignored.
  engine::SceneObject* object = engine::SceneObject::Create("x");
  auto* sphere = object->AddComponent<engine::SphereCollider>();
  // A capsule's values are offered to a sphere, whose radius must stay at the 0.5 it was created
  // with.
  back.WriteParamsToCollider(sphere);
  EXPECT_FLOAT_EQ(sphere->Radius(), 0.5F);
  engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace Corvel
