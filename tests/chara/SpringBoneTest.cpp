/*
 * Checks one spring bone's physics on a small rig whose tip positions can be worked out by hand.
 * Each test builds a rig, adds bones, wakes the rig and then calls the bone's methods directly.
 * UpdateSpring moves currTipPos on from prevTipPos under the force; the constraint pass then
 * applies collisions and limits and turns the bone towards its tip. The rig's manager still
 * matters, because the ground height and the collision switches are read from it.
 */
#include "chara/dynamics/SpringBone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "tests/chara/SpringTestRig.h"
#include "tests/support/EngineTest.h"

namespace {

using chara_testing::Child;
using chara_testing::SpringRig;
using Corvel::SpringBone;
using Corvel::SpringBonePivot;
using Corvel::SpringSphereCollider;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr float kDt = 1.0F / 30.0F;

class SpringBoneTest : public engine::testing::EngineTest {
 protected:
  // Order matters: the tip is moved first, then the constraints correct it and the rotation
  // follows from the corrected tip. The second argument of the constraint call is null, yet the
  // manager's ground and collision settings still take effect.
  static void StepBone(SpringBone& bone, const Vector3& force = Vector3::zero, float ratio = 1) {
    bone.UpdateSpring(kDt, force);
    bone.SatisfyConstraintsAndComputeRotation(kDt, nullptr, ratio);
  }
  static float HeadToTip(const SpringBone& bone) {
    return (bone.currTipPos - bone.GetTransform()->Position()).Magnitude();
  }
};

TEST_F(SpringBoneTest, DragKeepsTheRestOfTheLastDisplacement) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 5, 0}, 10)[0];
  bone->dragForce = 0.4F;
  rig.Wake();
  const Vector3 tip = bone->currTipPos;
  bone->prevTipPos = tip - Vector3(0, 0, 0.03F);
  // The last displacement is 0.03 and a drag of 0.4 keeps 0.6 of it, so the tip moves on by 0.018.
  // The bone is 10 long so that bringing the tip back to full length changes that figure by far
  // less than the tolerance.
  bone->UpdateSpring(kDt, Vector3::zero);
  EXPECT_NEAR(bone->currTipPos.z, 0.018F, 1e-5F);
  EXPECT_NEAR(HeadToTip(*bone), 10, 1e-4F);
}

TEST_F(SpringBoneTest, GravityDropsARestingTipByHalfGTSquared) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 5, 0}, 10)[0];
  rig.Wake();
  // 0.5 * 10 / 900 is 0.00556. This holds for the first step from rest, where there is no earlier
  // displacement to add.
  bone->UpdateSpring(kDt, Vector3(0, -10, 0));
  EXPECT_NEAR(5 - bone->currTipPos.y, 0.00556F, 1e-5F);
  EXPECT_NEAR(HeadToTip(*bone), bone->springLength, 1e-4F);
}

TEST_F(SpringBoneTest, StiffnessPullsTheTipBackToItsRestDirection) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  bone->stiffnessForce = 50;
  bone->dragForce = 0.5F;
  rig.Wake();
  bone->SetTipPos(Vector3(0, 2, 0));
  bone->prevTipPos = bone->currTipPos;
  for (int i = 0; i < 300; ++i) StepBone(*bone);
  EXPECT_NEAR((bone->currTipPos - Vector3(1, 1, 0)).Magnitude(), 0, 1e-3F);
  EXPECT_NEAR(HeadToTip(*bone), 1, 1e-4F);
}

TEST_F(SpringBoneTest, TipPlacementFromChildren) {
  SpringRig rig = SpringRig::Make();
  SceneObject* twoChildren = Child(rig.root, "two", {0, 1, 0});
  Child(twoChildren, "a", {0.2F, 0, 0});
  Child(twoChildren, "b", {0, 0.4F, 0});
  auto* twoBone = twoChildren->AddComponent<SpringBone>();
  SceneObject* withPivot = Child(rig.root, "pivoted", {0, 2, 0});
  Child(withPivot, "pivot", {0, 0, 5})->AddComponent<SpringBonePivot>();
  Child(withPivot, "tip", {0.5F, 0, 0});
  auto* pivotedBone = withPivot->AddComponent<SpringBone>();
  SceneObject* childless = Child(rig.root, "lone", {0, 3, 0});
  childless->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  auto* loneBone = childless->AddComponent<SpringBone>();
  rig.Wake();

  // The length is the mean of the two child distances, (0.2 + 0.4) / 2 = 0.3, while the direction
  // comes from the mean offset (0.1, 0.2, 0). That offset is about 0.224 long, so the two must not
  // be mixed up.
  EXPECT_NEAR(twoBone->springLength, 0.3F, 1e-5F);
  EXPECT_EQ(twoBone->currTipPos, Vector3(0, 1, 0) + Vector3(0.1F, 0.2F, 0).Normalized() * 0.3F);
  EXPECT_EQ(twoBone->BoneAxis(), Vector3(0.1F, 0.2F, 0).Normalized());
  EXPECT_EQ(pivotedBone->currTipPos, Vector3(0.5F, 2, 0));
  // With no child the tip is put 0.1 along the world's +Z, not along the turned bone's forward.
  // After the quarter turn about Y, that direction is -X in the bone's own space.
  EXPECT_EQ(loneBone->currTipPos, Vector3(0, 3, 0.1F));
  EXPECT_EQ(loneBone->BoneAxis(), Vector3(-1, 0, 0));
  EXPECT_EQ(loneBone->manager.Get(), rig.manager);
}

TEST_F(SpringBoneTest, GroundKeepsTheTipAboveItWithinHalfToFullLength) {
  struct Case {
    Vector3 euler;
    float length;  // head to tip after the hit
  };
  // Slanted into the ground: the tip swings onto it at full length. Straight down: it
  // folds back along the bone to half length.
  const Case cases[] = {{{0, 0, -60}, 0.2F}, {{0, 0, -90}, 0.1F}};
  for (const Case& c : cases) {
    engine::World::Reset();
    SpringRig rig = SpringRig::Make();
    SpringBone* bone = rig.AddChain("skirt", 1, {0, 0.1F, 0}, 0.2F)[0];
    // The bone lies along +X before this turn. At -60 degrees the tip starts at 0.1 - 0.2 * sin
    // 60, about -0.073, and at -90 degrees it starts at -0.1, so both cases begin under the
    // ground.
    bone->GetTransform()->SetLocalRotation(Quaternion::Euler(c.euler));
    rig.Wake();
    StepBone(*bone);
    EXPECT_TRUE(bone->hadCollisionWithGround) << c.euler;
    EXPECT_NEAR(HeadToTip(*bone), c.length, 1e-4F) << c.euler;
    EXPECT_GE(bone->currTipPos.y, -1e-5F) << c.euler;
    EXPECT_EQ(bone->prevTipPos, bone->currTipPos);
  }
}

TEST_F(SpringBoneTest, GroundFollowsTheManagersHeightAndSwitch) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 0.5F)[0];
  // This puts the ground above the head at y = 1, so the level tip is caught and lifted to the
  // ground height plus the bone's radius.
  rig.manager->groundHeight = 1.02F;
  rig.Wake();
  StepBone(*bone);
  EXPECT_TRUE(bone->hadCollisionWithGround);
  EXPECT_NEAR(bone->currTipPos.y, 1.02F + bone->radius, 1e-4F);
  rig.manager->collideWithGround = false;
  StepBone(*bone);
  EXPECT_FALSE(bone->hadCollisionWithGround);
}

TEST_F(SpringBoneTest, ColliderHitSkipsTheGroundForFourSteps) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  auto* sphere = Child(rig.root, "head", {1, 1.05F, 0})->AddComponent<SpringSphereCollider>();
  bone->sphereColliders = {sphere};
  rig.manager->groundHeight = -100;
  rig.Wake();
  StepBone(*bone);  // step k: the collider hits
  EXPECT_EQ(bone->collisionWithColliderFrameCount, 5);
  EXPECT_FALSE(bone->hadCollisionWithGround);
  EXPECT_EQ(bone->prevTipPos, bone->currTipPos);
  // Left enabled, the sphere could hit again and renew the count, which would hide when the ground
  // test comes back. With the count at 5, four steps pass without a ground test and the fifth
  // makes one.
  sphere->SetEnabled(false);
  rig.manager->groundHeight = 100;  // buried: any ground test hits
  for (int step = 1; step <= 4; ++step) {
    StepBone(*bone);
    EXPECT_FALSE(bone->hadCollisionWithGround) << "k+" << step;
  }
  StepBone(*bone);
  EXPECT_TRUE(bone->hadCollisionWithGround) << "k+5";
}

TEST_F(SpringBoneTest, CollisionSwitchIsReadFromTheBonesManager) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  auto* sphere = Child(rig.root, "head", {1, 1, 0})->AddComponent<SpringSphereCollider>();
  bone->sphereColliders = {sphere};
  rig.manager->enableCollision = false;
  rig.Wake();
  StepBone(*bone);
  EXPECT_EQ(bone->collisionWithColliderFrameCount, 0);
  EXPECT_TRUE(sphere->Contains(bone->currTipPos));
}

TEST_F(SpringBoneTest, AngleLimitsNeedAPivotNode) {
  SpringRig rig = SpringRig::Make();
  // Bones along -X: angle 0 of the limits is the pivot's negative right axis.
  SpringBone* limited = rig.AddChain("limited", 1, {0, 1, 0}, -1)[0];
  SpringBone* unpivoted = rig.AddChain("unpivoted", 1, {0, 1, 5}, -1)[0];
  for (SpringBone* bone : {limited, unpivoted}) {
    bone->yAngleLimits.active = true;
    bone->angularStiffness = 0;
  }
  // An active limit is ignored while pivotNode is empty, even though GetPivotTransform can still
  // return a transform then. Both bones get the same pull for a third of a second: the limited one
  // stays at y = 1 and the other falls below 0.9.
  limited->pivotNode = rig.root->GetTransform();
  rig.Wake();
  for (int i = 0; i < 10; ++i) {
    StepBone(*limited, Vector3(0, -10, 0));
    StepBone(*unpivoted, Vector3(0, -10, 0));
  }
  EXPECT_NEAR(limited->currTipPos.y, 1, 1e-4F);
  EXPECT_LT(unpivoted->currTipPos.y, 0.9F);
}

TEST_F(SpringBoneTest, SecondLimitHoldsAgainstTheSidewaysPull) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("limited", 1, {0, 1, 0}, -1)[0];
  bone->zAngleLimits = {true, -20, 20};
  bone->angularStiffness = 0;
  bone->pivotNode = rig.root->GetTransform();
  rig.Wake();
  // Angle 90 of the second limit is the pivot's -forward axis.
  for (int i = 0; i < 30; ++i) StepBone(*bone, Vector3(0, 0, -30));
  const Vector3 v = bone->currTipPos - Vector3(0, 1, 0);
  // The tip's share of -forward gives its angle by arcsine; at the maximum of 20 degrees, z is
  // about -0.342 on a bone of length 1.
  EXPECT_NEAR(std::asin(-v.z / v.Magnitude()) * 180 / 3.14159265F, 20, 1e-2F);
  EXPECT_EQ(bone->prevTipPos, bone->currTipPos);
}

TEST_F(SpringBoneTest, DynamicRatioBlendsAnimatedAndSimulatedRotations) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  rig.Wake();
  const Quaternion animated = Quaternion::Euler(0, 30, 0);
  for (float ratio : {0.0F, 1.0F, 0.5F}) {
    // The pose is set again in each pass because the step writes the blended rotation over it. The
    // move to y = 7 shows that the step also puts the bone back at its own local position.
    bone->GetTransform()->SetLocalRotation(animated);
    bone->GetTransform()->SetLocalPosition(Vector3(0, 7, 0));
    StepBone(*bone, Vector3(0, -10, 0), ratio);
    const Quaternion expected = Quaternion::Lerp(animated, bone->actualLocalRotation, ratio);
    EXPECT_NEAR(Quaternion::Angle(bone->GetTransform()->LocalRotation(), expected), 0, 0.05F) << ratio;
    EXPECT_EQ(bone->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
  }
  EXPECT_GT(Quaternion::Angle(bone->actualLocalRotation, animated), 1);
}

TEST_F(SpringBoneTest, BoneTurnsToPointAtItsTip) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  rig.Wake();
  for (int i = 0; i < 5; ++i) StepBone(*bone, Vector3(0, -10, 0));
  const Vector3 pointing = bone->GetTransform()->Rotation() * bone->BoneAxis();
  EXPECT_EQ(pointing, (bone->currTipPos - bone->GetTransform()->Position()).Normalized());
}

TEST_F(SpringBoneTest, TipThatIsNotANumberReturnsToRest) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  rig.manager->collideWithGround = false;
  rig.Wake();
  // Arithmetic with NaN gives NaN, so one stored position left unrepaired could carry it into the
  // rotation and into later steps. That is why all three are checked.
  bone->currTipPos = Vector3(NAN, 0, 0);
  StepBone(*bone);
  EXPECT_EQ(bone->currTipPos, Vector3(1, 1, 0));
  EXPECT_EQ(bone->prevTipPos, Vector3(1, 1, 0));
  EXPECT_EQ(bone->actualPrevTipPos, Vector3(1, 1, 0));
  EXPECT_FALSE(std::isnan(bone->GetTransform()->LocalRotation().w));
}

TEST_F(SpringBoneTest, DegenerateColliderResponseIsRepairedInTheSameStep) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("tassel", 1, {0, 1, 0}, 0.01F)[0];
  // The head sits inside the inflated sphere and the bone is too short to reach its surface.
  bone->sphereColliders = {Child(rig.root, "knot", {-0.12F, 1, 0})->AddComponent<SpringSphereCollider>()};
  rig.Wake();
  StepBone(*bone);
  // The tip ends at its rest position rather than on the sphere, and prevTipPos moves with it so
  // that the repair adds no speed.
  EXPECT_EQ(bone->currTipPos, Vector3(0.01F, 1, 0));
  EXPECT_EQ(bone->prevTipPos, bone->currTipPos);
  EXPECT_FALSE(std::isnan(bone->GetTransform()->LocalRotation().x));
}

TEST_F(SpringBoneTest, LengthLimitsPullTowardsTheirStartingDistance) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, 1)[0];
  SceneObject* target = Child(rig.root, "anchor", {1, 0, 0});
  bone->lengthLimitTargets = {target->GetTransform(), nullptr};
  rig.Wake();
  // Waking drops the null entry and records the starting distance, here 1 from the tip at (1, 1,
  // 0).
  EXPECT_EQ(bone->lengthLimitTargets.size(), 1u);
  EXPECT_EQ(bone->ApplyLengthLimits(kDt), bone->currTipPos);
  target->GetTransform()->SetPosition(Vector3(1, -1, 0));  // stretched by 1
  const Vector3 limited = bone->ApplyLengthLimits(kDt);
  // The distance is now 2, so a stretch of 1 pulls the tip by 0.5 / 900, about 0.00056. The result
  // is only returned: currTipPos keeps its value, which is what lets the two be compared.
  EXPECT_NEAR(bone->currTipPos.y - limited.y, 0.5F * kDt * kDt, 1e-6F);
}

TEST_F(SpringBoneTest, ToolOperations) {
  SpringRig rig = SpringRig::Make();
  SpringBone* source = rig.AddChain("a", 1, {0, 1, 0}, 1)[0];
  SpringBone* target = rig.AddChain("b", 1, {0, 2, 0}, 1)[0];
  source->windInfluence = 0.3F;
  source->zAngleLimits.active = true;
  source->zAngleLimits.max = 12;
  source->radius = 0.2F;
  source->sphereColliders = {Child(rig.root, "s", {})->AddComponent<SpringSphereCollider>()};
  source->pivotNode = rig.root->GetTransform();
  rig.Wake();
  // pivotNode is left out of the copy, so the target later falls back to the root for its pivot.
  source->CopyDynamicsPropertiesTo(*target);
  EXPECT_EQ(target->windInfluence, 0.3F);
  EXPECT_TRUE(target->zAngleLimits.active);
  EXPECT_EQ(target->zAngleLimits.max, 12);
  EXPECT_EQ(target->radius, 0.2F);
  EXPECT_EQ(target->sphereColliders.size(), 1u);
  EXPECT_FALSE(target->pivotNode);
  target->RemoveAllColliders();
  EXPECT_TRUE(target->sphereColliders.empty());

  target->SetTipPos(Vector3(0, 2, 0));  // onto the head: placed along the bone at half length
  EXPECT_EQ(target->currTipPos, Vector3(0.5F, 2, 0));
  EXPECT_EQ(target->GetPivotTransform(), rig.root->GetTransform());
}

TEST_F(SpringBoneTest, SmoothingHoldsSmallMovesAgainstItsHistory) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 0, 0}, 1)[0];
  rig.Wake();
  EXPECT_EQ(bone->ApplySmoothing(Vector3(1, 0, 0)), Vector3(1, 0, 0));  // fills the history
  // A move of 0.05 is held at the earlier value, while the move of 1 in the next call passes
  // through. The history keeps ten entries with the newest last.
  EXPECT_EQ(bone->ApplySmoothing(Vector3(1.05F, 0, 0)), Vector3(1, 0, 0));
  EXPECT_EQ(bone->ApplySmoothing(Vector3(2, 0, 0)), Vector3(2, 0, 0));
  EXPECT_EQ(bone->previousPositions.size(), 10u);
  EXPECT_EQ(bone->previousPositions[9], Vector3(2, 0, 0));
}

TEST_F(SpringBoneTest, LimitForceScalesTheLimitedComponents) {
  SpringRig rig = SpringRig::Make();
  SpringBone* bone = rig.AddChain("hair", 1, {0, 1, 0}, -1)[0];
  rig.Wake();
  const Vector3 force(1, 2, 3);
  // Without a pivot node the force comes back unchanged. With one, a limit's share is its angle
  // out of 90: 30 / 90 cuts the y pull from 2 to 0.667, and 90 / 90 leaves z at 3.
  EXPECT_EQ(bone->LimitForce(force), force);
  bone->pivotNode = rig.root->GetTransform();
  bone->yAngleLimits = {true, -30, 30};
  bone->zAngleLimits = {true, -90, 90};
  // Along the pivot's -up the y ratio (1/3) applies, along -forward the z ratio (1); x stays.
  const Vector3 limited = bone->LimitForce(force);
  EXPECT_NEAR(limited.x, 1, 1e-5F);
  EXPECT_NEAR(limited.y, 2.0F / 3, 1e-4F);
  EXPECT_NEAR(limited.z, 3, 1e-4F);
}

}  // namespace
