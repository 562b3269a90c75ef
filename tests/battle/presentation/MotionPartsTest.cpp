// The motion parts: root travel absorbed into the actor, the balancer's modes and lock, the
// ground clamp and the field ring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/KeepInsideRing.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/MapField.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "foundation/geometry/XYZFlags.h"
#include "foundation/transform/MimicTransform.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

using engine::Vector3;
using Utility::XYZFlags;

// Drives one hand-built actor frame by frame and checks where travel, root height, mode changes
// and the field limit leave it. The fixture hangs three model nodes under the actor; tests move a
// node or the actor itself, step the engine and read the actor's local position. Travel of the
// offset node reaches the actor through the absorber, while the balancer turns the animated root's
// rise into actor height. The balancer gets its model through the absorber, so the absorber must
// be initialized first. Waits and locks are counted in frames of a sixtieth of a second.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MotionPartsTest : public testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    hero = Make(Data(ActorType::Player, "hero"));
    model = std::make_shared<ActorModel>();
    auto node = [this](const char* name) {
      auto* t = engine::SceneObject::Create(name)->GetTransform();
      t->SetParent(hero->GetTransform(), false);
      return t;
    };
    // The three nodes play separate parts: the absorber follows `_moveOffset`, the balancer
    // measures the height of `_moveJointRoot`, and `_jointRoot` is the skeleton that copies that
    // root through the mimic.
    model->_moveOffset = node("MOVE_OFFSET");
    model->_moveJointRoot = node("MoveJointRoot");
    model->_jointRoot = node("JointRoot");
    mimic = model->_jointRoot->GetSceneObject()->AddComponent<Utility::MimicTransform>();
    mimic->_target = model->_moveJointRoot;
    // Copying starts on three axes. AbsorbRoot drops Y, since the actor itself then rises and a
    // skeleton that copied Y too would show the rise twice.
    mimic->_mimicPosition = XYZFlags::XYZ;
    model->_mimic = mimic;
    absorb = hero->GetSceneObject()->AddComponent<AbsorbMotionOffset>();
    absorb->Initialize(hero->GetTransform(), model);
    balancer = hero->GetSceneObject()->AddComponent<MotionBalancer>();
    // One frame runs before the test body, so the frame counts in the tests start after it.
    Step(1);
  }
  Vector3 At() const { return hero->GetTransform()->LocalPosition(); }
  void Place(Vector3 p) { hero->GetTransform()->SetLocalPosition(p); }
  // Moves the move-offset node by `delta` before each of `frames` frames.
  void Travel(Vector3 delta, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The delta adds to where the node already is, so travel accumulates over frames and over
      // calls instead of starting from the origin again.
      model->_moveOffset->SetLocalPosition(model->_moveOffset->LocalPosition() + delta);
      Step(1);
    }
  }
  // X and Z are fixed but not zero, so a test can tell copied axes from axes left alone.
  void RootAt(float height) { model->_moveJointRoot->SetLocalPosition({0.3f, height, 0.2f}); }

  Actor* hero = nullptr;
  std::shared_ptr<ActorModel> model;
  Utility::MimicTransform* mimic = nullptr;
  AbsorbMotionOffset* absorb = nullptr;
  MotionBalancer* balancer = nullptr;
};

// --- offset absorption -----------------------------------------------------------------------

TEST_F(MotionPartsTest, RootTravelReachesTheActorFromTheSecondFrameTurnedByItsRotation) {
  // A quarter turn about Y maps local +Z to world +X, so forward travel of the node must show up
  // as X on the actor.
  hero->GetTransform()->SetEulerAngles({0, 90, 0});
  absorb->ActiveAbsorbPosition();
  Travel({0, 0, 1});
  ExpectNear(At(), {0, 0, 0});  // skipped
  Travel({0, 0, 1});
  ExpectNear(At(), {0, 0, 0});  // the base is recorded
  // The base was recorded with the node at z = 2. Three more frames add (0, 1.5, 3) in the node's
  // space, which the actor's rotation turns into (3, 1.5, 0).
  Travel({0, 0.5f, 1}, 3);
  ExpectNear(At(), {3, 1.5f, 0});
  Travel({0, 0, 1});
  ExpectNear(At(), {4, 1.5f, 0});
}

TEST_F(MotionPartsTest, SwitchingOnWhileOnTakesThePendingTravelOnceAndRestartsTheWait) {
  absorb->SetActive(true);
  // Two of the four frames go to the wait and the base, so two units arrive.
  Travel({1, 0, 0}, 4);
  ExpectNear(At(), {2, 0, 0});
  model->_moveOffset->SetLocalPosition(model->_moveOffset->LocalPosition() + Vector3(0.5f, 0, 0));
  absorb->SetActive(true);
  ExpectNear(At(), {2.5f, 0, 0});  // the pending half, at once
  EXPECT_TRUE(absorb->active());
  Travel({1, 0, 0}, 2);
  ExpectNear(At(), {2.5f, 0, 0});  // the wait and the new base
  // The node stands at 6.5 when the new base is recorded; two more frames take it to 8.5, and the
  // actor gains 2 on top of its 2.5.
  Travel({1, 0, 0}, 2);
  ExpectNear(At(), {4.5f, 0, 0});
}

TEST_F(MotionPartsTest, SwitchingOffTakesTheLastTravelOnceAndOffWhileOffDoesNothing) {
  // The absorber is already off here, so this call must not start a run or take travel.
  absorb->SetActive(false);
  Travel({1, 0, 0}, 3);
  ExpectNear(At(), {0, 0, 0});
  absorb->SetActive(true);
  Travel({1, 0, 0}, 3);
  ExpectNear(At(), {1, 0, 0});
  // This move is made without a frame after it, so the switch-off itself has to collect it.
  model->_moveOffset->SetLocalPosition(model->_moveOffset->LocalPosition() + Vector3(0, 0, 2));
  absorb->DeactiveAbsorbPosition();
  ExpectNear(At(), {1, 0, 2});
  absorb->DeactiveAbsorbPosition();
  Travel({1, 0, 0}, 3);
  ExpectNear(At(), {1, 0, 2});
  EXPECT_FALSE(absorb->active());
}

// A new motion puts the node back at its start; a run switched off again before its base was
// recorded must not take that jump back as travel.
TEST_F(MotionPartsTest, ARunEndedBeforeItsBaseIsRecordedMovesNothing) {
  absorb->SetActive(true);
  Travel({1, 0, 0}, 6);
  absorb->SetActive(false);
  ExpectNear(At(), {4, 0, 0});
  // The node jumps from 6 back to 0. Measured against the old run's last position, that would be
  // travel of -6 and would drag the actor from 4 to -2.
  model->_moveOffset->SetLocalPosition({});
  absorb->SetActive(true);
  absorb->SetActive(false);
  ExpectNear(At(), {4, 0, 0});
  absorb->SetActive(true);
  // One frame covers just the skipped half of the wait, so no base exists yet when the run is
  // restarted.
  Step(1);
  absorb->SetActive(true);
  ExpectNear(At(), {4, 0, 0});
}

// Off and past its wait the absorber is left out of the frame's calls; a run switched off during
// its wait still records its base when the wait ends, and switching on calls it again.
TEST_F(MotionPartsTest, AnAbsorberOffIsNotCalledYetARunSwitchedOffDuringItsWaitRecordsItsBase) {
  // Asks the engine whether the absorber's Update is left out of the frame, which its position
  // alone could not show.
  const auto suspended = [this] { return engine::IsUpdateHookSuspended(*absorb, engine::UpdateHook::Update); };
  EXPECT_TRUE(suspended());
  absorb->SetActive(true);
  absorb->SetActive(false);
  EXPECT_FALSE(suspended());
  model->_moveOffset->SetLocalPosition({0.5f, 0, 0});
  Step(1);
  // The first frame of the wait passes without recording; the second one stores 0.5, and then the
  // hook is suspended.
  ExpectNear(absorb->motionPosition(), {0, 0, 0});
  Step(1);
  ExpectNear(absorb->motionPosition(), {0.5f, 0, 0});
  EXPECT_TRUE(suspended());
  Travel({1, 0, 0}, 2);
  ExpectNear(At(), {0, 0, 0});
  absorb->SetActive(true);
  Travel({1, 0, 0}, 4);
  ExpectNear(At(), {2, 0, 0});
}

TEST_F(MotionPartsTest, WithoutAModelOrOffsetNodeNothingMoves) {
  auto* bare = Make(Data(ActorType::Enemy, "bare"))->GetSceneObject()->AddComponent<AbsorbMotionOffset>();
  // The model exists but its offset node was never set. Three frames outlast the two-frame wait,
  // so the frame that would first measure travel is covered too.
  bare->Initialize(bare->GetTransform(), std::make_shared<ActorModel>());
  bare->SetActive(true);
  Step(3);
  bare->SetActive(false);
  ExpectNear(bare->GetTransform()->LocalPosition(), {0, 0, 0});
}

// --- balancer --------------------------------------------------------------------------------

TEST_F(MotionPartsTest, AbsorbRootLiftsTheActorByTheRootsRiseWhileTheSkeletonCopiesXAndZ) {
  RootAt(0.5f);
  // This frame lets the skeleton copy height 0.5 while Y is still mimicked; that is the height it
  // keeps once Y is dropped.
  Step(1);
  balancer->SetMode(BalancerMode::AbsorbRoot);
  EXPECT_EQ(mimic->_mimicPosition, XYZFlags::X | XYZFlags::Z);
  EXPECT_FALSE(balancer->gravity().enable());
  EXPECT_EQ(balancer->startHeight(), 0.5f);
  RootAt(1.5f);
  Step(1);
  ExpectNear(At(), {0, 1, 0});
  ExpectNear(model->_jointRoot->LocalPosition(), {0.3f, 0.5f, 0.2f});
  RootAt(1.25f);
  // The root is held at 1.25 for three frames and the actor stays at 1.25 - 0.5 = 0.75, so a rise
  // counts once, not once per frame.
  Step(3);
  ExpectNear(At(), {0, 0.75f, 0});

  // Asked again, nothing is recorded anew and the time in the mode runs on.
  const float time = balancer->timeInMode();
  balancer->SetMode(BalancerMode::AbsorbRoot);
  EXPECT_EQ(balancer->startHeight(), 0.5f);
  EXPECT_EQ(balancer->timeInMode(), time);
  RootAt(2.25f);
  Step(1);
  ExpectNear(At(), {0, 1.75f, 0});
}

TEST_F(MotionPartsTest, NormalAndZeroGravityRestoreAllAxesOnlyOnceTheLockHasPassed) {
  struct Case {
    BalancerMode mode;
    bool gravityAfter;
  };
  for (const Case c : {Case{BalancerMode::Normal, true}, Case{BalancerMode::ZeroGravity, false}}) {
    balancer->SetMode(BalancerMode::AbsorbRoot);
    Step(1);
    // The mode changes at once, but the copied axes and gravity follow after the lock, which ends
    // somewhere between 8 and 10 frames.
    balancer->SetMode(c.mode);
    EXPECT_EQ(balancer->mode(), c.mode);
    Step(8);  // 0.133 s
    EXPECT_EQ(mimic->_mimicPosition, XYZFlags::X | XYZFlags::Z) << static_cast<int>(c.mode);
    EXPECT_FALSE(balancer->gravity().enable());
    Step(2);
    EXPECT_EQ(mimic->_mimicPosition, XYZFlags::XYZ);
    EXPECT_EQ(balancer->gravity().enable(), c.gravityAfter);
  }
}

TEST_F(MotionPartsTest, TheLockRunsOnTheBattleClock) {
  BattleTime::SetBattleSpeed(2);
  // A new battle speed takes effect at the end of a frame, so one must pass before the lock is
  // started.
  Step(1);
  balancer->SetMode(BalancerMode::AbsorbRoot);
  balancer->SetMode(BalancerMode::Normal);
  // On the engine clock five frames are just 0.083 s, too short for the lock to pass.
  Step(5);  // 0.167 s of battle time
  EXPECT_EQ(mimic->_mimicPosition, XYZFlags::XYZ);
}

TEST_F(MotionPartsTest, ResetNormalFromZeroGravityClampsToTheGroundAndRestartsTheLock) {
  balancer->SetMode(BalancerMode::ZeroGravity);
  // Twelve frames, 0.2 s, outlast the first lock, so the later wait can only come from the
  // restart.
  Step(12);
  Place({1, -2, 3});
  balancer->SetMode(BalancerMode::ResetNormal);
  ExpectNear(At(), {1, 0, 3});
  EXPECT_EQ(balancer->mode(), BalancerMode::Normal);
  EXPECT_EQ(balancer->timeInMode(), 0.0f);
  Step(8);
  EXPECT_FALSE(balancer->gravity().enable()) << "off until the lock has passed";
  Step(2);
  EXPECT_TRUE(balancer->gravity().enable());
  // Above the ground nothing is clamped; the mode asked again keeps its time.
  Place({1, 4, 3});
  const float time = balancer->timeInMode();
  balancer->SetMode(BalancerMode::ResetNormal);
  ExpectNear(At(), {1, 4, 3});
  EXPECT_EQ(balancer->timeInMode(), time);
}

TEST_F(MotionPartsTest, WithoutAMoveJointRootAbsorbRootRecordsAndMovesNothing) {
  model->_moveJointRoot.Reset();
  // Set outright so that the check below shows AbsorbRoot left the axes alone when there is no
  // root to measure.
  mimic->_mimicPosition = XYZFlags::XYZ;
  balancer->SetMode(BalancerMode::AbsorbRoot);
  EXPECT_EQ(balancer->mode(), BalancerMode::AbsorbRoot);
  EXPECT_EQ(mimic->_mimicPosition, XYZFlags::XYZ);
  EXPECT_EQ(balancer->startHeight(), 0.0f);
  Step(5);
  ExpectNear(At(), {0, 0, 0});
}

// The balancer reads its model through the actor's absorber as the absorbers are now: one
// destroyed is no longer read, one added is read from the next frame on.
TEST_F(MotionPartsTest, AbsorbRootReadsTheModelOfTheAbsorberThatIsThereNow) {
  RootAt(0.5f);
  balancer->SetMode(BalancerMode::AbsorbRoot);
  RootAt(1.0f);
  Step(1);
  ExpectNear(At(), {0, 0.5f, 0});

  engine::DestroyImmediate(absorb);
  // Height 2.0 must go unread. Had it been recorded, the new model's 1.25 would lower the actor by
  // 0.75 instead of raising it by 0.25.
  RootAt(2.0f);
  Step(2);
  ExpectNear(At(), {0, 0.5f, 0});

  auto other = std::make_shared<ActorModel>();
  other->_moveJointRoot = engine::SceneObject::Create("OtherRoot")->GetTransform();
  other->_moveJointRoot->SetLocalPosition({0, 1.25f, 0});
  hero->GetSceneObject()->AddComponent<AbsorbMotionOffset>()->Initialize(hero->GetTransform(), other);
  Step(1);
  ExpectNear(At(), {0, 0.75f, 0});  // from the height recorded last, 1.0
  other->_moveJointRoot->SetLocalPosition({0, 2.25f, 0});
  Step(1);
  ExpectNear(At(), {0, 1.75f, 0});
}

TEST_F(MotionPartsTest, AModeOutsideTheEnumerationIsIgnored) {
  balancer->SetMode(BalancerMode::ZeroGravity);
  Step(3);
  const float time = balancer->timeInMode();
  for (int value : {4, -1, 99}) balancer->SetMode(static_cast<BalancerMode>(value));
  EXPECT_EQ(balancer->mode(), BalancerMode::ZeroGravity);
  EXPECT_EQ(balancer->timeInMode(), time);
}

// --- the field ring --------------------------------------------------------------------------

TEST_F(MotionPartsTest, TheRingPutsActorsOnOrPastTheCircleBackOnItAndLeavesTheOthers) {
  auto* battle = engine::SceneObject::Create("Battle")->AddComponent<BattleManager>();
  auto* field = engine::SceneObject::Create("Field")->AddComponent<MapField>();
  battle->SetMapObject(field);
  hero->GetSceneObject()->AddComponent<ActorParts::KeepInsideRing>();
  struct Case {
    float radius;
    Vector3 from;
    Vector3 to;
  };
  for (const Case c : {Case{20, {25, 3, 0}, {20, 3, 0}}, Case{20, {12, 1, 16}, {12, 1, 16}},
                       Case{20, {3, -1, 4}, {3, -1, 4}}, Case{20, {0, 0, -30}, {0, 0, -20}},
                       Case{10, {6, 2, 8}, {6, 2, 8}}, Case{10, {9, 0, 12}, {6, 0, 8}}}) {
    // The radius changes between frames after the ring was added, so the ring has to use the
    // field's current value. Distance is taken on X and Z and height is kept: (9, 0, 12) lies 15
    // out, so radius 10 scales it by 2/3 to (6, 0, 8).
    field->FIELD_RADIUS = c.radius;
    Place(c.from);
    Step(1);
    ExpectNear(At(), c.to);
  }
}

}  // namespace
}  // namespace Battle
