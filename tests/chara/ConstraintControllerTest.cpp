/*
 * Runs the constraint rules on small hierarchies of scene objects. A rule names one constrained
 * object and its targets. The controller takes aim, orient and point rules in separate vectors
 * and, at the first Step, merges them into one ordered list, so a test fills the vectors before
 * stepping. Some tests call Apply, Initialize or ComputeAimRotation on a rule directly to check
 * its arithmetic without a controller. The last tests cover small components that steer their own
 * object on each Step.
 */
#include "chara/dynamics/ConstraintController.h"

#include <gtest/gtest.h>

#include <memory>

#include "chara/dynamics/AlignPositionToObject.h"
#include "chara/dynamics/ConstrainRotation.h"
#include "chara/dynamics/LookAt.h"
#include "chara/dynamics/MatchVectorToObjects.h"
#include "chara/dynamics/TransformLimitController.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using chara_testing::SameRotation;
using Corvel::AimConstraint;
using Corvel::ConstraintController;
using Corvel::IConstraint;
using Corvel::OrientConstraint;
using Corvel::PointConstraint;
using Corvel::TransformLimitController;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Adds builders for the two rule kinds that several tests need. Both return shared pointers
// because the controller's list is compared by identity, not by content.
class ConstraintControllerTest : public chara_testing::RigTest {
 protected:
  // Weights and axes keep their defaults here; a test that needs particular values sets them
  // afterwards.
  static std::shared_ptr<AimConstraint> Aim(SceneObject* bone, std::vector<SceneObject*> targets) {
    auto aim = std::make_shared<AimConstraint>();
    aim->constrainedObject = T(bone);
    for (SceneObject* target : targets) aim->targets.emplace_back(T(target));
    return aim;
  }
  static std::shared_ptr<TransformLimitController::TransformLimits> Limit(SceneObject* bone) {
    auto limit = std::make_shared<TransformLimitController::TransformLimits>();
    limit->target = T(bone);
    return limit;
  }
};

TEST_F(ConstraintControllerTest, ListPutsEveryLimitFirstAndRepeatsTheLimitOfAConstrainedBone) {
  SceneObject* rig = Node("rig");
  SceneObject* a = Node("A", rig, {0, 1, 0});
  SceneObject* b = Node("B", rig);
  SceneObject* c = Node("C", rig);
  SceneObject* target = Node("target", rig, {0, 1, 2});
  auto* limits = rig->AddComponent<TransformLimitController>();
  // A is both limited and aimed, B is only oriented and C is only limited, so each combination
  // appears once.
  limits->limits = {Limit(a), Limit(c)};
  auto* controller = rig->AddComponent<ConstraintController>();
  auto aim = Aim(a, {target});
  auto orient = std::make_shared<OrientConstraint>();
  orient->constrainedObject = T(b);
  orient->targets.emplace_back(T(target));
  controller->aimConstraints = {aim};
  controller->orientConstraints = {orient};
  // The vectors have to be filled by now, since this Step builds the list from them.
  Step();

  // Both limits come first in their own order. The limit of A then follows the aim on A again,
  // because the aim may have turned the bone out of its range. B has no limit, so nothing follows
  // orient, and C is not constrained, so its limit is not repeated. The repeated entry is the same
  // object, not a copy.
  const std::vector<std::shared_ptr<IConstraint>> expected{limits->limits[0], limits->limits[1], aim,
                                                           limits->limits[0], orient};
  EXPECT_EQ(controller->constraints, expected);
  // The test never assigns limitController: the controller finds the component on its own object.
  EXPECT_EQ(controller->limitController.Get(), limits);
}

TEST_F(ConstraintControllerTest, WithoutLimitControllerTheListHoldsOnlyTheConstraintsAimThenOrientThenPoint) {
  SceneObject* rig = Node("rig");
  SceneObject* target = Node("target", rig, {0, 0, 1});
  auto* controller = rig->AddComponent<ConstraintController>();
  auto point = std::make_shared<PointConstraint>();
  point->constrainedObject = T(Node("p", rig));
  auto orient = std::make_shared<OrientConstraint>();
  orient->constrainedObject = T(Node("o", rig));
  auto aim = Aim(Node("a", rig), {target});
  // The vectors are assigned in the reverse of the expected order, so the result can only come
  // from the kind of rule. Orient and point have no targets and are listed all the same.
  controller->pointConstraints = {point};
  controller->orientConstraints = {orient};
  controller->aimConstraints = {aim};
  Step();
  const std::vector<std::shared_ptr<IConstraint>> expected{aim, orient, point};
  EXPECT_EQ(controller->constraints, expected);
}

// The bone sits at (1, 0, 0), so the direction is the weighted sum minus that point. Weights
// 0.5/0.5 give (1, 0, 2) - (1, 0, 0) = (0, 0, 2), straight forward. Weights 1/1 give (2, 0, 4) -
// (1, 0, 0) = (1, 0, 4); a mean would have given forward again. Weights therefore have to add up
// to 1 for the bone to aim between its targets.
TEST_F(ConstraintControllerTest, AimPointIsTheWeightedSumOfTheTargetsNotTheirMean) {
  SceneObject* rig = Node("rig");
  SceneObject* bone = Node("bone", rig, {1, 0, 0});
  SceneObject* t1 = Node("t1", rig, {2, 0, 2});
  SceneObject* t2 = Node("t2", rig, {0, 0, 2});
  auto aim = Aim(bone, {t1, t2});
  aim->aimVector = Vector3::forward;
  aim->upVector = Vector3::up;

  struct Case {
    float w1, w2;
    Vector3 direction;
  };
  const Case cases[] = {
      {0.5f, 0.5f, Vector3::forward},                        // midpoint (1, 0, 2)
      {1, 1, Vector3(1, 0, 4).Normalized()},                 // sum (2, 0, 4)
      {1, 0, Vector3(1, 0, 2).Normalized()},                 // first target alone
  };
  for (const Case& c : cases) {
    aim->targetWeights = {c.w1, c.w2};
    // Neither Initialize nor Apply has run, so this is the bare aim without any start pose mixed
    // in.
    EXPECT_TRUE(Near(aim->ComputeAimRotation() * Vector3::forward, c.direction)) << c.w1 << "/" << c.w2;
  }
}

TEST_F(ConstraintControllerTest, InitializeEvensOutWeightsOfTheWrongLengthOnly) {
  SceneObject* rig = Node("rig");
  SceneObject* bone = Node("bone", rig);
  auto aim = Aim(bone, {Node("t1", rig, {0, 0, 1}), Node("t2", rig, {1, 0, 1}), Node("t3", rig, {0, 1, 1})});
  // One weight for three targets: the list is replaced by 1/3 each, and the old value is not kept
  // for the first target.
  aim->targetWeights = {1};
  aim->Initialize();
  EXPECT_EQ(aim->targetWeights, std::vector<float>(3, 1.0f / 3));

  // Three weights for three targets fit, so uneven values survive a second Initialize.
  aim->targetWeights = {0.2f, 0.3f, 0.5f};
  aim->Initialize();
  EXPECT_EQ(aim->targetWeights, (std::vector<float>{0.2f, 0.3f, 0.5f}));
}

TEST_F(ConstraintControllerTest, AimKeepsTheStartPoseAndThenTurnsByTheChangeOfTheAim) {
  // The turned rig and the authored pose make the bone's rotation differ from the bare aim. The
  // rule has to remember that difference at start, or the bone would snap to the target on the
  // first update.
  SceneObject* rig = Node("rig", nullptr, {0, 0, 0}, Quaternion::Euler(0, 30, 0));
  const Quaternion authored = Quaternion::Euler(10, 20, 30);
  SceneObject* bone = Node("bone", rig, {0, 1, 0}, authored);
  SceneObject* target = Node("target", nullptr, {3, 1, 0});
  auto* controller = rig->AddComponent<ConstraintController>();
  controller->aimConstraints = {Aim(bone, {target})};
  Step();
  EXPECT_TRUE(SameRotation(T(bone)->LocalRotation(), authored)) << "start leaves the pose";

  // With the target still in place the change of the aim is zero, so repeated updates must not add
  // up to a drift.
  controller->UpdateConstraints();
  EXPECT_TRUE(SameRotation(T(bone)->LocalRotation(), authored)) << "nothing moved";

  // The target swings a quarter turn about the bone: so does the bone.
  const Quaternion before = T(bone)->Rotation();
  // Seen from the bone at (0, 1, 0), the target moves from (3, 0, 0) to (0, 0, 3), from +X to +Z,
  // which is a turn of -90 degrees about Y.
  T(target)->SetPosition({0, 1, 3});
  controller->UpdateConstraints();
  // The turn stands on the left of the product because it happens in world space; the bone's own
  // pose is kept beneath it.
  EXPECT_TRUE(SameRotation(T(bone)->Rotation(), Quaternion::Euler(0, -90, 0) * before));
}

TEST_F(ConstraintControllerTest, ControllerAppliesItselfAfterAnimationOnlyWhenAskedTo) {
  SceneObject* rig = Node("rig");
  SceneObject* object = Node("object", rig);
  SceneObject* target = Node("target", rig, {0, 2, 0});
  auto* controller = rig->AddComponent<ConstraintController>();
  auto point = std::make_shared<PointConstraint>();
  point->constrainedObject = T(object);
  point->targets.emplace_back(T(target));
  controller->pointConstraints = {point};
  Step();
  // The rule is in place, yet the object stays at the origin: with updateAutomatically unset, the
  // owner has to call UpdateConstraints itself.
  EXPECT_TRUE(Near(T(object)->Position(), Vector3::zero));
  controller->updateAutomatically = true;
  Step();
  EXPECT_TRUE(Near(T(object)->Position(), {0, 2, 0}));
}

TEST_F(ConstraintControllerTest, OrientFollowsOnlyTheFirstTargetAndKeepsItsPlace) {
  SceneObject* rig = Node("rig");
  SceneObject* object = Node("object", rig, {1, 2, 3});
  auto orient = std::make_shared<OrientConstraint>();
  orient->constrainedObject = T(object);
  // Each target has its own angle and place. A mean of the angles would give 80 instead of 40, and
  // a copied position would move the object away from (1, 2, 3).
  for (float y : {40.0f, 80.0f, 120.0f})
    orient->targets.emplace_back(T(Node("t", rig, {y, 0, 0}, Quaternion::Euler(0, y, 0))));
  orient->Apply();
  EXPECT_TRUE(SameRotation(T(object)->Rotation(), Quaternion::Euler(0, 40, 0)));
  EXPECT_TRUE(Near(T(object)->Position(), {1, 2, 3}));
}

TEST_F(ConstraintControllerTest, PointTakesThePlainMeanAndIgnoresRulesWithoutObjectOrTargets) {
  SceneObject* rig = Node("rig");
  SceneObject* object = Node("object", rig, {5, 5, 5});
  PointConstraint point;
  point.constrainedObject = T(object);
  // An empty target list has no mean, so Apply has to leave the object where it is instead of
  // dividing by zero.
  point.Apply();
  EXPECT_TRUE(Near(T(object)->Position(), {5, 5, 5})) << "no targets";

  point.targets = {T(Node("a", rig, {0, 0, 0})), T(Node("b", rig, {2, 4, 0})), T(Node("c", rig, {1, 2, 3}))};
  // Per axis the mean is (0+2+1)/3 = 1, (0+4+2)/3 = 2 and (0+0+3)/3 = 1. The object's old place
  // (5, 5, 5) plays no part.
  point.Apply();
  EXPECT_TRUE(Near(T(object)->Position(), {1, 2, 1}));

  // Reaching the end of the test is the check here: a rule without a constrained object must
  // return before it touches one.
  PointConstraint orphan;
  orphan.targets = point.targets;
  orphan.Apply();  // nothing to move
  OrientConstraint orphanOrient;
  orphanOrient.Apply();
}

TEST_F(ConstraintControllerTest, ObjectIsConstrainedOnlyAsTheMovedObjectNotAsATarget) {
  SceneObject* rig = Node("rig");
  SceneObject* moved = Node("moved", rig);
  SceneObject* aimed = Node("aimed", rig);
  SceneObject* target = Node("target", rig, {0, 0, 1});
  auto* controller = rig->AddComponent<ConstraintController>();
  auto point = std::make_shared<PointConstraint>();
  point->constrainedObject = T(moved);
  point->targets.emplace_back(T(target));
  controller->pointConstraints = {point};
  controller->aimConstraints = {Aim(aimed, {target})};
  // No Step has run since the rules were assigned, so the answer cannot rest on the list built at
  // start.
  EXPECT_TRUE(controller->IsObjectConstrained(T(moved)));
  EXPECT_TRUE(controller->IsObjectConstrained(T(aimed)));
  EXPECT_FALSE(controller->IsObjectConstrained(T(target)));
  EXPECT_FALSE(controller->IsObjectConstrained(nullptr));
}

TEST_F(ConstraintControllerTest, AimDependenciesFollowAncestorsTargetsAndTheAimsThatMoveThem) {
  SceneObject* rig = Node("rig");
  SceneObject* spine = Node("spine", rig);
  SceneObject* head = Node("head", spine, {0, 1, 0});
  SceneObject* eyeTarget = Node("eyeTarget", rig, {0, 1, 2});
  SceneObject* handle = Node("handle", rig, {0, 1, 3});
  SceneObject* up = Node("up", rig, {0, 5, 0});
  auto* controller = rig->AddComponent<ConstraintController>();
  auto headAim = Aim(head, {eyeTarget});
  headAim->worldUpObject = T(up);
  auto targetAim = Aim(eyeTarget, {handle});  // the head's target is itself aimed
  controller->aimConstraints = {headAim, targetAim};

  // The order is the head's ancestors from the nearest up, then the world up object, then the
  // target, then what the target's own aim reads. The handle is not a target of headAim; it enters
  // only because targetAim moves eyeTarget. The rig is also the parent of eyeTarget and up, but is
  // listed once.
  const std::vector<engine::Transform*> expected{T(spine), T(rig), T(up), T(eyeTarget), T(handle)};
  EXPECT_EQ(headAim->FindDependencies(), expected);

  // The two aims read each other's moved bone one way only.
  ConstraintController::ConstraintWithDependencies headPair(headAim), targetPair(targetAim);
  const ConstraintController::DependencyComparer comparer;
  // A result of 1 sorts the first argument later. The head reads eyeTarget, which targetAim moves,
  // so the head has to be applied second or it would aim at the target's old place.
  EXPECT_EQ(comparer.Compare(headPair, targetPair), 1);
  EXPECT_EQ(comparer.Compare(targetPair, headPair), -1);

  // Two rules that read each other's bones cannot be ordered.
  auto pointOnHead = std::make_shared<PointConstraint>();
  pointOnHead->constrainedObject = T(eyeTarget);
  pointOnHead->targets.emplace_back(T(head));
  ConstraintController::ConstraintWithDependencies pointPair(pointOnHead);
  // The point rule moves eyeTarget to the head, while the head's aim reads eyeTarget. Each would
  // have to come after the other, so the comparer returns 0.
  EXPECT_EQ(comparer.Compare(headPair, pointPair), 0);
}

TEST_F(ConstraintControllerTest, LookAtPointsTheChosenAxisAtTheOffsetPointOfTheTarget) {
  // The quarter turn makes the target's own Z point along world +X, so an offset of (0, 0, 1)
  // lands on (1, 0, 5). Without the turn it would land on (0, 0, 6), and the direction would not
  // change.
  SceneObject* target = Node("target", nullptr, {0, 0, 5}, Quaternion::Euler(0, 90, 0));
  struct Case {
    Corvel::LookAt::LookAxis axis;
    Vector3 offset;
    Vector3 aimPoint;
  };
  const Case cases[] = {
      {Corvel::LookAt::LookAxis::Z, Vector3::zero, {0, 0, 5}},
      {Corvel::LookAt::LookAxis::Z, {0, 0, 1}, {1, 0, 5}},  // one unit along the target's own Z
      {Corvel::LookAt::LookAxis::Y, {0, 0, 1}, {1, 0, 5}},
      {Corvel::LookAt::LookAxis::X, Vector3::zero, {0, 0, 5}},  // X adds no turn: Z still aims
  };
  for (const Case& c : cases) {
    // The looker stands at the origin, so the normalized aim point is also the expected direction.
    SceneObject* looker = Node("looker", nullptr, {0, 0, 0});
    auto* look = looker->AddComponent<Corvel::LookAt>();
    look->lookAxis = c.axis;
    look->target = T(target);
    look->targetOffset = c.offset;
    Step();
    const Vector3 axis = c.axis == Corvel::LookAt::LookAxis::Y ? T(looker)->Up() : T(looker)->Forward();
    EXPECT_TRUE(Near(axis, c.aimPoint.Normalized())) << static_cast<int>(c.axis);
    // Removed at once, so that only the current case's looker is alive during the next Step.
    engine::DestroyImmediate(looker);
  }
}

TEST_F(ConstraintControllerTest, LookAtWithAnUpTargetRollsTowardIt) {
  SceneObject* looker = Node("looker");
  auto* look = looker->AddComponent<Corvel::LookAt>();
  look->target = T(Node("target", nullptr, {0, 0, 5}));
  // The up target lies on +X, at a right angle to the view along +Z, so up can match its direction
  // exactly.
  look->upTarget = T(Node("up", nullptr, {3, 0, 0}));
  Step();
  EXPECT_TRUE(Near(T(looker)->Forward(), Vector3::forward));
  EXPECT_TRUE(Near(T(looker)->Up(), Vector3::right));
}

TEST_F(ConstraintControllerTest, MatchVectorToObjectsLaysItsUpAlongTheLineAndStaysInPlace) {
  SceneObject* rig = Node("rig");
  SceneObject* object = Node("object", rig, {0, 1, 0});
  auto* match = object->AddComponent<Corvel::MatchVectorToObjects>();
  match->object1 = T(Node("from", rig, {0, 0, 0}));
  match->object2 = T(Node("to", rig, {0, 1, 1}));
  Step();
  // The line runs from (0, 0, 0) to (0, 1, 1), so up tilts 45 degrees in the YZ plane. Only the
  // direction between the two objects counts, which is why the object can stay at (0, 1, 0).
  EXPECT_TRUE(Near(T(object)->Up(), Vector3(0, 1, 1).Normalized()));
  EXPECT_TRUE(Near(T(object)->Right(), Vector3::right)) << "right axis kept";
  EXPECT_TRUE(Near(T(object)->LocalPosition(), {0, 1, 0}));
}

TEST_F(ConstraintControllerTest, SmallFollowersCopyRotationAndPosition) {
  SceneObject* target = Node("target", nullptr, {1, 2, 3}, Quaternion::Euler(0, 45, 0));
  SceneObject* follower = Node("follower");
  // The two components share one object, each writing its own part of the transform, so neither
  // may undo the other's result.
  follower->AddComponent<Corvel::ConstrainRotation>()->target = T(target);
  follower->AddComponent<Corvel::AlignPositionToObject>()->target = T(target);
  Step();
  EXPECT_TRUE(SameRotation(T(follower)->Rotation(), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(Near(T(follower)->Position(), {1, 2, 3}));
}

}  // namespace
