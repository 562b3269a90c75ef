// Actor movement and turning: walks, the back step, homing and swings on the battle clock, the
// range tests, and the canvas and node helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/ActorMotionServices.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorMoveUtility.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/TransformUtility.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/Application.h"
#include "engine/UpdateHooks.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "sequencer/FTweenPosition.h"
#include "sequencer/FTweenRotation.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

using engine::Vector3;

// The default tolerance of a thousandth absorbs the rounding that builds up over dozens of frame
// steps. One frame of the six-unit, one-second walks below covers 0.1, so a result that is off by
// a whole frame still fails.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Starts a homing run of `mover` towards `target` from its own Update, once armed.
class HomingStarter : public engine::Behaviour {
 public:
  ActorMove* mover = nullptr;
  engine::Transform* target = nullptr;
  bool armed = false;

 protected:
  void Update() override {
    // Speed 6 matches the distances the test expects. Clearing armed right after makes this a
    // one-shot start, as otherwise each later Update would begin the run again.
    if (armed) mover->homingMove().StartHoming(mover->GetTransform(), target, 6.0f, 0.5f, false, nullptr, 0.0f);
    armed = false;
  }
};

class ActorMoveTest : public testing::ActorFixture {
 protected:
  // A mover with its parts, standing at `at` (its home position too), of body radius `radius`.
  Actor* MakeAt(ActorType type, const std::string& name, Vector3 at, float radius = 1.0f) {
    Actor* actor = Make(Data(type, name));
    auto recipe = std::make_unique<ActorModelRecipe>();
    recipe->bodyData.rangeRadius = radius;
    auto assets = std::make_shared<ActorAssets>();
    assets->recipe = recipe.get();
    // The assets keep just a raw pointer to the recipe, so the fixture takes ownership here.
    // Moving the unique_ptr leaves the recipe at the same address, which keeps the pointer taken
    // above valid.
    recipes.push_back(std::move(recipe));
    actor->Initialize(Data(type, name), assets);
    actor->GetTransform()->SetLocalPosition(at);
    // Kept equal to the start position because the facing after a back step is worked out from the
    // enemies' home positions, not from where they stand.
    actor->firstPosition = at;
    actor->GetSceneObject()->AddComponent<ActorMove>();
    actor->GetSceneObject()->AddComponent<ActorSwing>();
    return actor;
  }
  static ActorMove* Move(Actor* a) { return a->GetComponent<ActorMove>(); }
  static ActorSwing* Swing(Actor* a) { return a->GetComponent<ActorSwing>(); }
  static Vector3 At(Actor* a) { return a->GetTransform()->LocalPosition(); }
  static float Yaw(Actor* a) { return a->GetTransform()->EulerAngles().y; }
  static void SetYaw(Actor* a, float yaw) { a->GetTransform()->SetEulerAngles({0, yaw, 0}); }
  // Puts the target straight ahead, turned `degrees` to the right of the actor's facing.
  static void PlaceAt(Actor* self, Actor* target, float degrees, float distance = 5.0f) {
    // Sine goes to x and cosine to z because yaw 0 looks along +z and a positive yaw turns towards
    // +x. The sum needs no wrapping: a facing of 350 with an offset of 20.1 gives 370.1, and sine
    // and cosine treat that as 10.1.
    const float yaw = (Yaw(self) + degrees) * engine::Mathf::Deg2Rad;
    target->GetTransform()->SetLocalPosition(At(self) + Vector3(std::sin(yaw), 0, std::cos(yaw)) * distance);
  }
  // The frame stepped here still runs at the old speed, so callers get the doubled speed from
  // their next Step on. A test that has a walk under way must count this frame at speed 1.
  void SpeedUp() {
    BattleTime::SetBattleSpeed(2);
    Step();
  }

  // Owns the recipes that the actors' assets point to, so they stay valid until the fixture itself
  // is destroyed.
  std::vector<std::unique_ptr<ActorModelRecipe>> recipes;
};

TEST_F(ActorMoveTest, AWalkMovesOnlyOnTheGroundFacingItsWayAndFinishesOnce) {
  struct Case {
    bool easing;
    float halfway;  // x after half the time
  };
  // The eased walk is the quartic ease-out: 1 - (1 - 0.5)^4 of the way at half time.
  for (const Case c : {Case{false, 3.0f}, Case{true, 6.0f * 0.9375f}}) {
    Actor* hero = MakeAt(ActorType::Player, "hero", {0, 3, 0});
    int finished = 0;
    // Start and end carry heights of 10 and -4 while the hero stands at 3. The checks below want 3
    // throughout, so both heights must be ignored.
    Move(hero)->CommonMove({0, 10, 0}, {6, -4, 0}, c.easing, [&finished](sequencer::FTween*) { ++finished; }, 1.0f);
    ExpectNear(hero->GetTransform()->Forward(), {1, 0, 0});
    Step(30);
    // Thirty frames of 1/60 s are half of the one-second walk. The linear case is then at 3, and
    // the eased one at 6 * 0.9375 = 5.625.
    ExpectNear(At(hero), {c.halfway, 3, 0});
    // This makes 61 frames, one more than the walk needs, so rounding in the summed frame times
    // cannot leave it just short of its end. The extra frame also shows that the finish callback
    // does not fire again.
    Step(31);
    ExpectNear(At(hero), {6, 3, 0});
    EXPECT_EQ(finished, 1) << "easing " << c.easing;
    // The stored target is flattened to height 0. It holds neither the -4 that was passed in nor
    // the height of 3 the hero keeps.
    ExpectNear(Move(hero)->TargetPosition(), {6, 0, 0});
  }
}

TEST_F(ActorMoveTest, ASpeedChangeMidWalkSpeedsTheRunningTweensAndTheOnesMadeLater) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  Move(hero)->CommonMove({0, 0, 0}, {6, 0, 0}, false, nullptr, 1.0f);
  Step(30);
  ExpectNear(At(hero), {3, 0, 0});
  SpeedUp();  // this frame still runs at 1
  ExpectNear(At(hero), {3.1f, 0, 0});
  Step(5);
  // The frame inside SpeedUp added 0.1 to reach 3.1, and five frames at 0.2 add 1.0 more.
  ExpectNear(At(hero), {4.1f, 0, 0});  // 0.2 a frame at speed 2
  // The turning tween has not been played here, yet it must take the new speed too, or a turn
  // started later would run at the old one.
  EXPECT_EQ(Swing(hero)->moveRotationTween()->speed, 2.0f);

  // Built after the speed change, so its tweens have to pick up the current battle speed on their
  // own instead of through a change notice.
  Actor* late = MakeAt(ActorType::Enemy, "late", {0, 0, 0});
  EXPECT_EQ(Move(late)->movePositionTween()->speed, 2.0f);
  EXPECT_EQ(Swing(late)->moveRotationTween()->speed, 2.0f);
  // A 0.1 s turn now takes three frames.
  Swing(late)->SetRotationTween({0, 90, 0}, ActorSwing::SWING_TIME_DEFAULT);
  // At speed 2 a frame counts as 1/30 s. Two frames give 0.067 s, short of the 0.1 s turn, and the
  // third completes it. At speed 1 the same turn would take six.
  Step(2);
  EXPECT_TRUE(Swing(late)->busy());
  Step(1);
  EXPECT_FALSE(Swing(late)->busy());
  EXPECT_NEAR(Yaw(late), 90.0f, 1e-3f);
}

TEST_F(ActorMoveTest, TheBackStepStopsHomingSilentlyTakesTheDefaultFormAndIdlesFacingTheOpponents) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  // The two enemies mirror each other in x, so their mean lies straight ahead at (0, 0, 8). The
  // final facing check relies on this: looking at either enemy alone from the end point would give
  // a forward x of about 0.33 in size, not 0.
  Actor* left = MakeAt(ActorType::Enemy, "left", {-4, 0, 8});
  Actor* right = MakeAt(ActorType::Enemy, "right", {4, 0, 8});
  hero->SetTarget(right, true);
  auto* weaponObject = engine::SceneObject::Create("weapon");
  weaponObject->GetTransform()->SetParent(hero->GetTransform(), false);
  auto* weapon = weaponObject->AddComponent<ActorWeapon>();
  weapon->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, WeaponForm::Short);
  hero->GetSceneObject()->AddComponent<ActorFormChanger>();
  Step(1);
  // Leaves the default Short form on purpose, so that finding Short again after the back step
  // proves that the step changed it.
  weapon->SetForm(WeaponForm::Long);
  int homed = 0;
  Move(hero)->homingMove().StartHoming(hero->GetTransform(), left->GetTransform(), 1.0f, 0.5f, false,
                                       [&homed] { ++homed; }, 0.0f);
  // Without a run in progress, the checks that the back step ends homing and skips its callback
  // would pass without testing anything.
  ASSERT_TRUE(Move(hero)->isHoming());

  // The height of 5 is ignored, as the hero ends at y 0. The step has to end the homing run first,
  // since two movers writing the same position would pull against each other.
  Move(hero)->StepTo({0, 5, -3.5f});
  EXPECT_FALSE(Move(hero)->isHoming());
  EXPECT_EQ(homed, 0);
  EXPECT_EQ(weapon->form(), WeaponForm::Short);
  EXPECT_EQ(hero->anime()->lastPlayState(), MotionState::BackStep);
  ExpectNear(hero->GetTransform()->Forward(), {0, 0, -1});  // the walk faces its way

  // Forty frames are 0.667 s, inside the 0.7 s step. The three that follow bring it to 0.717 s,
  // just past the end, when the idle motion and the new facing must be in place.
  Step(40);
  EXPECT_EQ(hero->anime()->lastPlayState(), MotionState::BackStep) << "0.7 s not yet over";
  Step(3);
  ExpectNear(At(hero), {0, 0, -3.5f});
  EXPECT_EQ(hero->anime()->lastPlayState(), MotionState::Idle);
  // Towards the mean of the enemies' homes.
  ExpectNear(hero->GetTransform()->Forward(), {0, 0, 1});
}

TEST_F(ActorMoveTest, HomingRunsOnTheBattleClockAndACancelledScriptStopsItSilently) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 10});
  SpeedUp();
  int homed = 0;
  Move(hero)->homingMove().StartHoming(hero->GetTransform(), enemy->GetTransform(), 6.0f, 0.5f, false,
                                       [&homed] { ++homed; }, 0.0f);
  Step(5);
  // The expression comes to 1.0: five frames, each 6 units a second times 2/60 s. A run that
  // ignored the battle speed would reach just 0.5.
  ExpectNear(At(hero), {0, 0, 5 * 6.0f * 2 / 60});
  // The target can be swapped while a run is under way, and the run's other settings need not be
  // given again.
  Move(hero)->SetHomingTarget(hero->GetTransform());
  EXPECT_EQ(Move(hero)->homingMove().target(), hero->GetTransform());
  // Cancelling a script must end the run without the arrival callback, because the mover has not
  // arrived. Otherwise whatever waits for the arrival would go on after the cancel.
  hero->events()->onCancelScript().Invoke(nullptr);
  EXPECT_FALSE(Move(hero)->isHoming());
  EXPECT_EQ(homed, 0);
}

// Between runs the mover is left out of the frame's calls; a run started from ahead of its place
// in the frame is stepped in that same frame, one started from outside it from the next, and a
// run that ends leaves it out again.
TEST_F(ActorMoveTest, AnIdleMoverIsNotCalledAndEveryNewRunIsSteppedAsBefore) {
  // Created ahead of the hero so that its Update comes before the mover's in the frame. That order
  // is what lets the mover take its first step in the very frame the run is started.
  auto* starter = engine::SceneObject::Create("starter")->AddComponent<HomingStarter>();
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 10});
  SpeedUp();
  // Gives the new mover frames in which to find that it has nothing to do and suspend its Update
  // hook.
  Step(2);
  const auto idle = [hero] { return engine::IsUpdateHookSuspended(*Move(hero), engine::UpdateHook::Update); };
  EXPECT_TRUE(idle());
  starter->mover = Move(hero);
  starter->target = enemy->GetTransform();
  starter->armed = true;
  Step(1);
  // One frame at speed 2 covers 6 * 2/60 = 0.2. A result of 0 would mean that the resumed mover
  // missed the frame in which the run began.
  ExpectNear(At(hero), {0, 0, 6.0f * 2 / 60});
  Step(4);
  ExpectNear(At(hero), {0, 0, 5 * 6.0f * 2 / 60});
  // Sixty frames could cover 12 units, more than the 10 between the two actors, so the run is sure
  // to reach its stopping distance within them.
  Step(60);
  EXPECT_FALSE(Move(hero)->isHoming());
  EXPECT_TRUE(idle());
  // Read back instead of computed, so the next check measures just the step of the second run,
  // wherever the first one stopped.
  const Vector3 stop = At(hero);
  // The first run has already ended under a value of 0.5 in this place. Passing -1.0 lets the
  // mover go closer, so there is still way to cover and the step after it can be measured.
  Move(hero)->homingMove().StartHoming(hero->GetTransform(), enemy->GetTransform(), 6.0f, -1.0f, false, nullptr,
                                       0.0f);
  // Starting the run must resume the hook at once, before any frame passes. If it stayed
  // suspended, nothing would call the mover again.
  EXPECT_FALSE(idle());
  Step(1);
  ExpectNear(At(hero), {0, 0, stop.z + 6.0f * 2 / 60});
}

TEST_F(ActorMoveTest, TheAttackPositionIsTheTargetsRadiusPlusTheRangeTowardsTheActorAtItsHeight) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {3, 2, 4}, 1.0f);
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 0}, 2.5f);
  // Radius 2.5 plus range 0.5 puts the spot 3 units from the enemy. On the ground the hero is 5
  // away in direction (0.6, 0.8), which gives x 1.8 and z 2.4, with the hero's own height of 2.
  // The hero's radius is not added; with it the result would be (2.4, 2, 3.2).
  ExpectNear(Move(hero)->CalcAttackPosition(*enemy, 0.5f), {1.8f, 2, 2.4f});
}

TEST_F(ActorMoveTest, AllStopHaltsTheWalkWhereItIs) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  int finished = 0;
  Move(hero)->CommonMove({0, 0, 0}, {6, 0, 0}, false, [&finished](sequencer::FTween*) { ++finished; }, 1.0f);
  Step(10);
  Move(hero)->AllStop();
  Step(60);
  // Ten frames at 0.1 each reach 1.0. The sixty that follow would have finished the walk, so both
  // the position and the silent callback show that it was stopped and not merely delayed.
  ExpectNear(At(hero), {1, 0, 0});
  EXPECT_EQ(finished, 0);
}

// --- turning ---------------------------------------------------------------------------------

TEST_F(ActorMoveTest, TheAutomaticSwingTurnsFromTwentyDegreesOnlyWhileHoming) {
  // The limit itself counts as a turn, in both directions. Exactly 20 can be tested here because
  // the angle is passed straight in, with no trigonometry to round it.
  for (const auto& [diff, turns] : std::vector<std::pair<float, bool>>{{20.0f, true}, {-20.0f, true}, {19.9f, false}})
    EXPECT_EQ(ActorSwing::ShouldSwing(diff), turns) << diff;
  struct Case {
    float offset;
    bool turns;
  };
  // The offsets keep 0.1 degree away from the limit, since PlaceAt goes through sine and cosine
  // and could land on either side of 20.
  for (const Case c : {Case{20.1f, true}, Case{-25.0f, true}, Case{19.9f, false}, Case{-19.9f, false},
                       Case{170.0f, true}}) {
    Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 0});
    Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
    // A facing of 350 makes positive offsets cross zero: 20.1 leads to a yaw of 10.1. A plain
    // subtraction of yaws would see a difference of about 340 there.
    SetYaw(enemy, 350.0f);
    PlaceAt(enemy, hero, c.offset);
    enemy->SetTarget(hero, true);
    Step(3);
    EXPECT_NEAR(Yaw(enemy), 350.0f, 1e-3f) << "not homing";
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*Swing(enemy), engine::UpdateHook::Update)) << "nothing to do";
    Swing(enemy)->SetHoming(true);
    Step(1);
    EXPECT_EQ(Swing(enemy)->busy(), c.turns) << c.offset;
    // With the frame above this makes eight, enough for the started turn to end.
    Step(7);
    const float expected = c.turns ? 350.0f + c.offset : 350.0f;
    // Compared as an angle difference because the yaw may read 10.1 where the sum gives 370.1.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(enemy), expected), 0.0f, 1e-2f) << c.offset;
    // Takes the finished pair out of play, as the next pass builds a new pair at the same spot
    // while this one still exists.
    enemy->GetSceneObject()->SetActive(false);
    hero->GetSceneObject()->SetActive(false);
  }
}

TEST_F(ActorMoveTest, LookatTargetSnapsASmallTurnAndTweensALargeOne) {
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 0});
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  Swing(enemy)->LookatTarget();
  EXPECT_NEAR(Yaw(enemy), 0.0f, 1e-3f) << "no target, no turn";
  enemy->SetTarget(hero, true);
  PlaceAt(enemy, hero, 10.0f);
  Swing(enemy)->LookatTarget();
  // Checked before any frame is stepped, so a turn of 10 degrees must be applied inside the call
  // itself, without a tween.
  EXPECT_NEAR(Yaw(enemy), 10.0f, 1e-3f);
  EXPECT_FALSE(Swing(enemy)->busy());
  PlaceAt(enemy, hero, -45.0f);
  Swing(enemy)->LookatTarget();
  EXPECT_TRUE(Swing(enemy)->busy());
  Step(7);
  // The enemy already faces 10 from the snap, so 45 to the left is -35, which reads as 325.
  EXPECT_NEAR(Yaw(enemy), 325.0f, 1e-2f);
  EXPECT_TRUE(Swing(enemy)->canSwingMotion());
  EXPECT_FALSE(Swing(hero)->canSwingMotion());
}

TEST_F(ActorMoveTest, TheLookatTweenTurnsTheShortWayAcrossZero) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  SetYaw(hero, 350.0f);
  Swing(hero)->SetLookatTween({0, 0, 0}, 0.2f);
  EXPECT_FALSE(Swing(hero)->busy()) << "a point on the actor has no direction";
  const float ten = 10.0f * engine::Mathf::Deg2Rad;
  // A point one unit away at yaw 10, which is 20 degrees from 350 by the short way.
  Swing(hero)->SetLookatTween({std::sin(ten), 0, std::cos(ten)}, 0.2f);
  Step(6);
  // Six of the twelve frames in 0.2 s cover 10 of the 20 degrees, from 350 to 0. Blending the raw
  // numbers 350 and 10 would pass through 180 instead. The angle difference accepts both 0 and 360
  // as north.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(hero), 0.0f), 0.0f, 1e-2f) << "half way is north, not south";
  Step(7);
  EXPECT_NEAR(Yaw(hero), 10.0f, 1e-2f);
}

TEST_F(ActorMoveTest, TurningAtOnceStopsARunningTurnAndTheMotionServicesUseIt) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0});
  Swing(hero)->SetRotationTween({0, 90, 0}, 1.0f);
  Step(5);
  Presentation::ActorMotionServices services;
  // The point is up and to the left. With its height dropped the direction is -x, which is yaw
  // 270.
  services.LookatImmediate(*hero, {-3, 7, 0});
  EXPECT_FALSE(Swing(hero)->busy());
  // Longer than the 55 frames the one-second turn had left. If that turn were still running, it
  // would have pulled the facing to 90 by now.
  Step(60);
  EXPECT_NEAR(Yaw(hero), 270.0f, 1e-3f);
  Swing(hero)->LookatImmediate({0, 5, 0});
  EXPECT_NEAR(Yaw(hero), 270.0f, 1e-3f) << "a point straight above keeps the facing";
}

// --- range tests -----------------------------------------------------------------------------

TEST_F(ActorMoveTest, CheckRangeCountsBothContactRangesAsInsideAndNegativeRangesHoldNothing) {
  // Radii 1 and 2: the contact ranges are 3 + the range.
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, 0}, 1.0f);
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 0}, 2.0f);
  using R = ActorMoveUtility::RangeResult;
  struct Case {
    float distance;
    float minRange;
    float maxRange;
    R result;
  };
  // Ranges 1 to 3 become contact distances 4 to 6, and both ends count as inside. With -5 to -4
  // they become -2 to -1, so even distance 0 lies beyond the far end. With -5 to 3 they are -2 to
  // 6, and 0 is inside.
  for (const Case c : {Case{3.99f, 1, 3, R::Near}, Case{4.0f, 1, 3, R::Inside}, Case{6.0f, 1, 3, R::Inside},
                       Case{6.01f, 1, 3, R::Far}, Case{0.0f, -5, -4, R::Far}, Case{0.0f, -5, 3, R::Inside}}) {
    // The height of 9 must not count. Measured in space, the 3.99 case would be about 9.8 away and
    // come out as Far instead of Near.
    enemy->GetTransform()->SetLocalPosition({c.distance, 9, 0});
    EXPECT_EQ(ActorMoveUtility::CheckRange(*hero, *enemy, c.minRange, c.maxRange), c.result)
        << c.distance << " in " << c.minRange << ".." << c.maxRange;
  }
  EXPECT_EQ(ActorMoveUtility::CalcActorRange(*hero, *enemy, 0.5f), 3.5f);
}

TEST_F(ActorMoveTest, ATargetIsSeenWithinNinetyDegreesToEitherSide) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {1, 0, 1});
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 0});
  // Position and facing both differ from the defaults, so a test made against the world axes
  // instead of the hero's own forward would give wrong answers.
  SetYaw(hero, 30.0f);
  // Values one degree to either side of the limit are used, and not 90 itself, because the
  // placement rounds.
  for (const auto& [offset, seen] : std::vector<std::pair<float, bool>>{
           {0.0f, true}, {89.0f, true}, {-89.0f, true}, {91.0f, false}, {-91.0f, false}, {180.0f, false}}) {
    PlaceAt(hero, enemy, offset);
    EXPECT_EQ(ActorMoveUtility::CanTargetSee(*hero, *enemy), seen) << offset;
  }
}

TEST(ActorMoveUtilityTest, AMovedPositionTurnsTheForwardAxisByTheRotationAndTheAngle) {
  const auto yaw90 = engine::Quaternion::Euler(0, 90, 0);
  // Yaw 90 turns forward to +x, so two units lead from x 1 to 3. The next call adds 90 more,
  // making 180, and the move goes along -z from 3 to 1. In the last one -90 alone gives -x. The
  // height of 2 stays the same in all three.
  ExpectNear(ActorMoveUtility::MovedPosition({1, 2, 3}, yaw90, 0, 2), {3, 2, 3});
  ExpectNear(ActorMoveUtility::MovedPosition({1, 2, 3}, yaw90, 90, 2), {1, 2, 1});
  ExpectNear(ActorMoveUtility::MovedPosition({1, 2, 3}, engine::Quaternion::identity, -90, 1), {0, 2, 3});
}

// --- canvas and nodes ------------------------------------------------------------------------

TEST_F(ActorMoveTest, WorldPointsLandOnTheCanvasRelativeToItsCentre) {
  EXPECT_EQ(TransformUtility::WorldToCanvas({1, 2, 3}), Vector3()) << "no battle";
  // The 2:1 screen makes the view twice as wide as it is high, while the canvas is 16:9. With
  // differing shapes, each axis has to be scaled by its own half-size.
  engine::Screen::SetResolution(200, 100, true);
  auto* battle = engine::SceneObject::Create("Battle")->AddComponent<BattleManager>();
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  // The 90 degrees are vertical. Half of that is 45, whose tangent is 1, so the half-height of the
  // view equals the distance.
  camera->SetFieldOfView(90);
  auto* canvas = engine::RectTransform::Create("Canvas");
  canvas->SetSizeDelta({1280, 720});
  EXPECT_EQ(TransformUtility::WorldToCanvas({1, 2, 3}), Vector3()) << "no field camera or canvas yet";
  battle->main3DCamera = camera;
  battle->canvas = canvas;
  // Distance 4: half-height 4, half-width 8.
  ExpectNear(TransformUtility::WorldToCanvas({0, 0, 4}), {0, 0, 0});
  // x is 4 of 8, half of the canvas half-width of 640, giving 320. y is -2 of 4, half of 360,
  // giving -180.
  ExpectNear(TransformUtility::WorldToCanvas({4, -2, 4}), {320, -180, 0});
  // A point on the top left edge of the view maps to the corner of the canvas, at its full
  // half-sizes.
  ExpectNear(TransformUtility::WorldToCanvas({-8, 4, 4}), {-640, 360, 0});
}

TEST_F(ActorMoveTest, TheNodeSearchReturnsTheFirstMatchInPreOrder) {
  auto node = [](const char* name, engine::Transform* parent) {
    auto* t = engine::SceneObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    return t;
  };
  engine::Transform* root = node("Root", nullptr);
  engine::Transform* first = node("First", root);
  // Lies two levels below First, but First comes before the shallow node among the root's
  // children. A level-by-level search would return the shallow one instead.
  engine::Transform* deep = node("Voice", node("Inner", first));
  engine::Transform* shallow = node("Voice", root);
  // Inactive nodes must be found as well, and the first expectation below depends on it.
  deep->GetSceneObject()->SetActive(false);
  node("voice", root);
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(root, "Voice"), deep) << "a deeper node met first";
  // The node the search starts from is itself a candidate, not just its descendants.
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(shallow, "Voice"), shallow);
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(root, "Root"), root);
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(root, ""), nullptr);
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(nullptr, "Voice"), nullptr);
  EXPECT_EQ(TransformUtility::FindFirstTransformNode(root, "Missing"), nullptr);
}

}  // namespace
}  // namespace Battle
