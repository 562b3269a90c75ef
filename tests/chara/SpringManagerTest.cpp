/*
 * Runs whole spring rigs through the manager: when it steps and by how much time, which bones it
 * takes and in what order, and how curves, animation, forces and colliders reach them. A test
 * builds a rig, wakes it so the manager gathers its bones, and calls Step() to start it; only then
 * are the force providers known and the childless bones gone. After that UpdateDynamics() runs
 * single steps by hand. The rig leaves automatic updates off, so the tests that need them switch
 * them on.
 */
#include "chara/dynamics/SpringManager.h"

#include <gtest/gtest.h>

#include "chara/dynamics/ForceVolume.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "chara/dynamics/WindVolume.h"
#include "engine/SceneObject.h"
#include "tests/chara/SpringTestRig.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using chara_testing::Child;
using chara_testing::SpringRig;
using Corvel::ForceVolume;
using Corvel::SpringBone;
using Corvel::SpringManager;
using engine::AnimationCurve;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Stands in for animation: writes a pose into a bone during the frame's update.
class PoseWriter : public engine::Behaviour {
 public:
  // May be left unset; Update() then does nothing.
  engine::Ref<engine::Transform> bone;
  Quaternion pose = Quaternion::Euler(0, 0, -25);

 protected:
  void Update() override {
    if (bone) bone->SetLocalRotation(pose);
  }
};
ENGINE_REGISTER_TYPE(PoseWriter);

class SpringManagerTest : public engine::testing::EngineTest {
 protected:
  // One horizontal bone 10 long: gravity alone drops its tip by about 0.5 g dt^2 per first step.
  static SpringRig FallingBone() {
    SpringRig rig = SpringRig::Make();
    // The long bone keeps the first step's swing tiny, so the tip falls almost straight down and
    // the simple formula holds within the tolerance.
    rig.AddChain("hair", 1, {0, 5, 0}, 10);
    rig.manager->automaticUpdates = true;
    return rig;
  }
  // Holds only for bones that start level at height 5. Positive means the tip has fallen.
  static float Drop(const SpringBone& bone) { return 5 - bone.currTipPos.y; }
};

TEST_F(SpringManagerTest, FixedRateStepsByItsTimeStepWhateverTheFrameTime) {
  SpringRig fixed = FallingBone();
  fixed.Wake();
  Step(1, 1.0F / 60);
  // The step is 1/30 s although the frame lasts 1/60 s: 0.5 * 10 / 900 is about 0.0056, while the
  // frame time would give 0.0014, well outside the tolerance.
  EXPECT_NEAR(Drop(*fixed.bones[0]), 0.5F * 10 / 900, 1e-5F);
}

TEST_F(SpringManagerTest, RateBelowOneUsesTheFramesElapsedTime) {
  for (int rate : {0, -5}) {
    // Each rate starts in a fresh world, so the rig of the previous rate plays no part.
    engine::World::Reset();
    SpringRig rig = FallingBone();
    rig.manager->simulationFrameRate = rate;
    rig.Wake();
    Step(1, 1.0F / 60);
    // At rate 0 or below there is no fixed step to derive, and the frame's 1/60 s is used: 0.5 *
    // 10 / 3600, about 0.0014.
    EXPECT_NEAR(Drop(*rig.bones[0]), 0.5F * 10 / 3600, 1e-5F) << rate;
  }
}

TEST_F(SpringManagerTest, StepsOnlyWhenAskedOrWithAutomaticUpdates) {
  SpringRig rig = FallingBone();
  rig.manager->automaticUpdates = false;
  rig.Wake();
  Step(2);
  EXPECT_EQ(Drop(*rig.bones[0]), 0);
  rig.manager->UpdateDynamics();
  EXPECT_GT(Drop(*rig.bones[0]), 0);
}

TEST_F(SpringManagerTest, AutomaticStepRunsAfterTheFramesAnimation) {
  SpringRig rig = FallingBone();
  SpringBone* bone = rig.bones[0];
  auto* writer = SceneObject::Create("animation")->AddComponent<PoseWriter>();
  writer->bone = bone->GetTransform();
  rig.Wake();
  // The first frame starts the manager and lets the spring turn the bone. If the manager ran
  // before the animation in the next frame, it would read that leftover rotation instead of the
  // pose written in the same frame.
  Step();
  rig.manager->UpdateBoneIsAnimatedStates({"hair"});
  // With ratio 0 an animated bone shows pure animation, so its final rotation can be compared
  // exactly.
  rig.manager->dynamicRatio = 0;
  Step();
  EXPECT_EQ(bone->skinAnimationLocalRotation, writer->pose);
  EXPECT_EQ(bone->GetTransform()->LocalRotation(), writer->pose);
}

TEST_F(SpringManagerTest, BonesAreOrderedByDepthAndChildlessOnesDropped) {
  SpringRig rig = SpringRig::Make();
  auto longChain = rig.AddChain("long", 3, {0, 1, 0}, 0.1F);
  auto shortChain = rig.AddChain("short", 1, {0, 2, 0}, 0.1F);
  SceneObject* lone = Child(rig.root, "lone", {0, 3, 0});
  // It has no child to serve as its tip, so it cannot be simulated.
  lone->AddComponent<SpringBone>();
  lone->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 20));
  rig.Wake();
  // Waking gathers all five bones, the childless one included, sorted by depth. Three bones share
  // the top level, so the second and third bones of the long chain come at 3 and 4.
  ASSERT_EQ(rig.manager->springBones.size(), 5u);
  EXPECT_EQ(rig.manager->springBones[4].Get(), longChain[2]);
  EXPECT_EQ(rig.manager->springBones[3].Get(), longChain[1]);

  Step();
  // The childless bone is dropped when the manager starts, so indices taken before the first frame
  // may no longer fit.
  ASSERT_EQ(rig.manager->springBones.size(), 4u);
  // Equal depths are allowed, as both chains start on the same level. What counts is that a parent
  // does not come after its child.
  for (size_t i = 1; i < rig.manager->springBones.size(); ++i)
    EXPECT_LE(SpringManager::GetObjectDepth(rig.manager->springBones[i - 1]->GetTransform()),
              SpringManager::GetObjectDepth(rig.manager->springBones[i]->GetTransform()));
  // The flags run parallel to the bone list, so they have to be sized after the childless bone is
  // gone.
  EXPECT_EQ(rig.manager->boneIsAnimatedStates, std::vector<bool>(4, false));
  rig.manager->UpdateDynamics();
  EXPECT_EQ(lone->GetTransform()->LocalRotation(), Quaternion::Euler(0, 0, 20));
  EXPECT_NE(shortChain[0]->GetTransform()->LocalRotation(), Quaternion::identity);
}

TEST_F(SpringManagerTest, ObjectDepthCountsUpToTheRoot) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* grandchild = Child(Child(root, "child", {}), "grandchild", {});
  // Null counts as 0, so a root is 1 and each level adds 1.
  EXPECT_EQ(SpringManager::GetObjectDepth(nullptr), 0);
  EXPECT_EQ(SpringManager::GetObjectDepth(root->GetTransform()), 1);
  EXPECT_EQ(SpringManager::GetObjectDepth(grandchild->GetTransform()), 3);
}

TEST_F(SpringManagerTest, TestingSwitchCapsTheSimulatedBonesButNotThePausedPass) {
  SpringRig rig = SpringRig::Make();
  for (int i = 0; i < 120; ++i) rig.AddChain("strand" + std::to_string(i), 1, {0, 5, 0.01F * i}, 1);
  rig.Wake();
  Step();
  // A static switch, so it affects every manager and outlives the rig; World::Reset() turns it off
  // again.
  SpringManager::testingEnableMaxBoneCount = true;
  rig.manager->UpdateDynamics();
  const auto& bones = rig.manager->springBones;
  ASSERT_EQ(bones.size(), 120u);
  // The cap is 100 by default, so index 99 is the last bone simulated and 100 the first one
  // skipped.
  EXPECT_GT(Drop(*bones[99]), 0);
  EXPECT_EQ(Drop(*bones[100]), 0);
  EXPECT_EQ(Drop(*bones[119]), 0);

  rig.manager->isPaused = true;
  // This bone lies beyond the cap. Its rotation still goes back to rest while paused, so the cap
  // does not apply to the paused pass, and the tips stay where they were.
  bones[119]->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  const Vector3 frozenTip = bones[0]->currTipPos;
  rig.manager->UpdateDynamics();
  EXPECT_EQ(bones[119]->GetTransform()->LocalRotation(), Quaternion::identity);
  EXPECT_EQ(bones[0]->currTipPos, frozenTip);
}

TEST_F(SpringManagerTest, TestingSwitchIsResetWithTheWorld) {
  SpringManager::testingEnableMaxBoneCount = true;
  SpringManager::testingMaxBoneCount = 3;
  engine::World::Reset();
  EXPECT_FALSE(SpringManager::testingEnableMaxBoneCount);
  EXPECT_EQ(SpringManager::testingMaxBoneCount, 100);
}

TEST_F(SpringManagerTest, CurvesShapeStiffnessAndDragAlongTheBoneList) {
  SpringRig rig = SpringRig::Make();
  auto chain = rig.AddChain("hair", 5, {0, 1, 0}, 0.1F);
  chain[2]->isUseEachBoneForceSettings = true;
  chain[2]->stiffnessForce = 7;
  rig.manager->stiffnessForce = 2;
  // The bones are spread evenly over the curve's own time range, from first key to last. Here bone
  // i of 5 reads time i / 4, so bone 1 gets 2 * 0.25 = 0.5 and bone 3 gets 1.5.
  rig.manager->stiffnessCurve = AnimationCurve::Linear(0, 0, 1, 1);
  rig.manager->dragForce = 0.8F;
  // This range starts at 2, so bone i reads time 2 + i / 2. The curve falls from 1 to 0, so bone 1
  // gets 0.8 * 0.75 = 0.6.
  rig.manager->dragCurve = AnimationCurve::Linear(2, 1, 4, 0);
  rig.Wake();
  Step();
  const float stiffness[] = {0, 0.5F, 7, 1.5F, 2};
  // Bone 2 uses its own settings and is skipped for both forces: its stiffness stays 7, not 1, and
  // its drag stays at its own 0, not 0.4.
  const float drag[] = {0.8F, 0.6F, 0, 0.2F, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(chain[i]->stiffnessForce, stiffness[i], 1e-5F) << i;
    EXPECT_NEAR(chain[i]->dragForce, drag[i], 1e-5F) << i;
  }
}

TEST_F(SpringManagerTest, CurvesWithoutKeysLeaveTheBonesValues) {
  SpringRig rig = SpringRig::Make();
  auto chain = rig.AddChain("hair", 2, {0, 1, 0}, 0.1F);
  chain[0]->stiffnessForce = 0.3F;
  chain[1]->dragForce = 0.9F;
  // Large values on purpose: without keys in the curves they must not reach the bones, not even as
  // plain constants.
  rig.manager->stiffnessForce = 5;
  rig.manager->dragForce = 5;
  rig.Wake();
  Step();
  EXPECT_EQ(chain[0]->stiffnessForce, 0.3F);
  EXPECT_EQ(chain[1]->dragForce, 0.9F);
  // The curve has keys this time, so it is the name that stops the update: "radius" is not one the
  // method writes, and the bone keeps 0.05.
  rig.manager->UpdateParameter("radius", 3, AnimationCurve::Linear(0, 1, 1, 1));
  EXPECT_EQ(chain[0]->radius, 0.05F);
}

TEST_F(SpringManagerTest, AnimatedBonesUseTheDynamicRatio) {
  SpringRig rig = SpringRig::Make();
  auto chain = rig.AddChain("hair", 2, {0, 1, 0}, 1);
  rig.Wake();
  Step();
  // Names are matched whole and with their case, so "HAIR" finds nothing, and "hair1" below marks
  // only the second bone.
  rig.manager->UpdateBoneIsAnimatedStates({"nothing", "HAIR"});
  EXPECT_EQ(rig.manager->boneIsAnimatedStates, std::vector<bool>(2, false));
  rig.manager->UpdateBoneIsAnimatedStates({"hair1"});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(rig.manager->boneIsAnimatedStates, (std::vector<bool>{false, true}));

  rig.manager->dynamicRatio = 0;
  const Quaternion animated = Quaternion::Euler(10, 0, 0);
  chain[1]->GetTransform()->SetLocalRotation(animated);
  rig.manager->UpdateDynamics();
  EXPECT_EQ(chain[1]->GetTransform()->LocalRotation(), animated);
  // The first bone is not marked as animated, so the ratio of 0 does not hold it and it still
  // springs.
  EXPECT_NE(chain[0]->GetTransform()->LocalRotation(), Quaternion::identity);
}

TEST_F(SpringManagerTest, ForceProvidersAreTakenWhenTheManagerStarts) {
  auto* early = SceneObject::Create("early")->AddComponent<ForceVolume>();
  early->strength = 2;
  // Disabled but present when the manager starts, so it is on the list and begins to count as soon
  // as it is enabled.
  auto* disabled = SceneObject::Create("disabled")->AddComponent<ForceVolume>();
  disabled->SetEnabled(false);
  SpringRig rig = SpringRig::Make();
  rig.AddChain("hair", 1, {0, 1, 0}, 1);
  rig.Wake();
  EXPECT_EQ(rig.manager->GetSumOfForcesOnBone(*rig.bones[0]), Vector3(0, -10, 0));  // not started yet
  Step();
  SceneObject::Create("late")->AddComponent<ForceVolume>()->strength = 5;
  // Only gravity and the early volume count. The late one, with strength 5, was created after the
  // providers were gathered and is not picked up.
  EXPECT_EQ(rig.manager->GetSumOfForcesOnBone(*rig.bones[0]), Vector3(0, -10, 2));
  disabled->SetEnabled(true);
  // The default strength of 0.01 is added without another start, so whether a provider is enabled
  // is looked up on every call.
  EXPECT_EQ(rig.manager->GetSumOfForcesOnBone(*rig.bones[0]), Vector3(0, -10, 2.01F));
  // The list still refers to the destroyed volume, and the sum has to pass over it instead of
  // reading it.
  engine::DestroyImmediate(early->GetSceneObject());
  EXPECT_EQ(rig.manager->GetSumOfForcesOnBone(*rig.bones[0]), Vector3(0, -10, 0.01F));
}

TEST_F(SpringManagerTest, ColliderCleanUpDropsDestroyedSpheresAndCapsules) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  rig.Wake();
  auto* sphere = Child(rig.root, "s", {})->AddComponent<Corvel::SpringSphereCollider>();
  auto* capsule = Child(rig.root, "c", {})->AddComponent<Corvel::SpringCapsuleCollider>();
  auto* kept = Child(rig.root, "k", {})->AddComponent<Corvel::SpringCapsuleCollider>();
  bone->sphereColliders = {sphere};
  bone->capsuleColliders = {capsule, kept};
  // Destroyed at once, not at the end of the frame, so the bone's references are already dead when
  // the lists are tidied.
  engine::DestroyImmediate(sphere->GetSceneObject());
  engine::DestroyImmediate(capsule->GetSceneObject());
  rig.manager->CleanUpBoneColliders();
  EXPECT_TRUE(bone->sphereColliders.empty());
  ASSERT_EQ(bone->capsuleColliders.size(), 1u);
  EXPECT_EQ(bone->capsuleColliders[0].Get(), kept);
}

TEST_F(SpringManagerTest, AdditionalCollidersAreTestedByEveryBone) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  // The tip starts at about (1, 1, 0) and the capsule spans y 0.8 to 1.2 around it, so the first
  // step must hit. The bone's own lists stay empty, which leaves the manager's extra list as the
  // source of the hit.
  auto* body = Child(rig.root, "body", {1, 0.8F, 0})->AddComponent<Corvel::SpringCapsuleCollider>();
  rig.manager->additionalColliders = {body};
  rig.Wake();
  Step();
  rig.manager->UpdateDynamics();
  // The count is set to 5 by a hit, so it is not the number of collisions.
  EXPECT_EQ(bone->collisionWithColliderFrameCount, 5);
}

TEST_F(SpringManagerTest, AStepAllocatesNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  SpringRig rig = SpringRig::Make();
  for (int i = 0; i < 4; ++i) rig.AddChain("strand" + std::to_string(i), 5, {0.2F * i, 1.5F, 0}, 0.1F);
  auto* capsule = Child(rig.root, "arm", {0, 1, 0})->AddComponent<Corvel::SpringCapsuleCollider>();
  auto* sphere = Child(rig.root, "head", {0, 1.6F, 0})->AddComponent<Corvel::SpringSphereCollider>();
  auto* panel = Child(rig.root, "back", {0, 1.2F, -0.1F})->AddComponent<Corvel::SpringPanelCollider>();
  // Each bone gets every collider type, a pivot and an angle limit, so the measured steps also
  // pass through those branches; an allocation in a branch that isn't reached would go unnoticed.
  for (SpringBone* bone : rig.bones) {
    bone->capsuleColliders = {capsule};
    bone->sphereColliders = {sphere};
    bone->panelColliders = {panel};
    bone->pivotNode = rig.root->GetTransform();
    bone->yAngleLimits = {true, -40, 40};
  }
  rig.manager->additionalColliders = {capsule};
  SceneObject::Create("wind")->AddComponent<Corvel::WindVolume>()->weight = 1;
  rig.Wake();
  // Starting up may allocate, so it has to be over before the probe is created.
  Step(3);
  engine::testing::AllocationProbe probe;
  // Only the stepping happens between creating the probe and reading it. Anything else placed
  // here, such as building a string, would be counted too.
  for (int i = 0; i < 10; ++i) rig.manager->UpdateDynamics();
  EXPECT_EQ(probe.Allocated(), 0u);
}

}  // namespace
