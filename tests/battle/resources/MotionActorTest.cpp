// The motion viewers' figure: playing, jumping and pausing battle motions, the times it reads,
// the root-motion absorber under it, and the animation records beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorAnimation.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/CharacterActorAnimationError.h"
#include "battle/presentation/CharacterAnimationTable.h"
#include "battle/presentation/CollisionData.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/MotionActor.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

// Drives a figure frame by frame with Step and reads back its clip, times and position. SetUp
// builds the figure with its absorber and animation, and a child body whose animator runs an
// override controller; Play and MotionJump put a clip into that controller's Slot49 state and can
// switch the absorber. The absorption test moves the moveOffset node by hand, as a clip would, and
// checks where the figure ends up. The last test uses plain records and needs no engine.
class MotionActorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    // This name ties the slot together: SetStateMotion gives it to the Slot49 state and Slot()
    // looks the override up by it, so the three strings must stay equal.
    placeholder_.SetName("Dummy_Slot49");
    base_.AddClip(&placeholder_);
    base_.AddState({"Idle", 1.0f, true, 1.0f, ""});
    base_.AddState({"Slot49", 1.0f, false, 1.0f, ""});
    base_.SetStateMotion(0, "Slot49", "Dummy_Slot49");
    override_ = std::make_unique<engine::AnimatorOverrideController>(base_);

    // As the template carries it: the figure, its absorber and its animation; the model below.
    auto* object = engine::SceneObject::Create("figure");
    figure = object->AddComponent<MotionActor>();
    absorber = object->AddComponent<AbsorbMotionOffset>();
    anime = object->AddComponent<ActorAnimation>();
    auto* body = engine::SceneObject::Create("body");
    body->GetTransform()->SetParent(object->GetTransform(), false);
    animator = body->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(override_.get());
    model = std::make_shared<ActorModel>();
    moveOffset = engine::SceneObject::Create("move_offset")->GetTransform();
    moveOffset->SetParent(body->GetTransform(), false);
    model->_moveOffset = moveOffset;
    absorber->Initialize(object->GetTransform(), model);
    anime->Initialize(object->GetTransform());
  }

  // The clip stays owned by the fixture until the test ends. Length is in seconds, which the time
  // test relies on when it turns normalized times into seconds.
  engine::AnimationClip* Clip(const std::string& name, float length, bool loop) {
    clips_.push_back(std::make_unique<engine::AnimationClip>());
    clips_.back()->SetName(name);
    clips_.back()->SetLength(length);
    clips_.back()->isLooping = loop;
    return clips_.back().get();
  }
  // Gives the clip that now stands in for the placeholder. It goes through the animator's present
  // controller rather than override_, so it still answers if another override controller has been
  // set there.
  engine::AnimationClip* Slot() const { return override_ ? CurrentOverride()->GetClip("Dummy_Slot49") : nullptr; }
  engine::AnimatorOverrideController* CurrentOverride() const {
    return dynamic_cast<engine::AnimatorOverrideController*>(animator->GetRuntimeAnimatorController());
  }
  engine::Vector3 ActorAt() const { return figure->GetTransform()->LocalPosition(); }

  MotionActor* figure = nullptr;
  AbsorbMotionOffset* absorber = nullptr;
  ActorAnimation* anime = nullptr;
  engine::Animator* animator = nullptr;
  std::shared_ptr<ActorModel> model;
  engine::Transform* moveOffset = nullptr;

  // Declared before base_, which keeps a raw pointer to it, so that it is destroyed after base_.
  // For the same reason base_ stands before override_.
  engine::AnimationClip placeholder_;
  engine::RuntimeAnimatorController base_{"Character"};
  std::unique_ptr<engine::AnimatorOverrideController> override_;
  // Held through unique_ptr so that the pointers Clip() has handed out stay valid when the vector
  // grows.
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

TEST_F(MotionActorTest, PlaysAndJumpsInTheViewerSlotAndPausesTheAnimators) {
  engine::AnimationClip* attack = Clip("attack", 2.0f, false);
  // The third argument is the normalized start time, the fourth switches absorption on.
  figure->Play(attack, nullptr, 0.0f, true);
  EXPECT_EQ(Slot(), attack);
  EXPECT_TRUE(absorber->active());
  Step(1);
  EXPECT_EQ(anime->currentState(), MotionState::Slot49);
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);

  figure->Pause();
  EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
  // Read after the pause, so three more frames at speed 0 must leave exactly this value.
  const float paused = figure->originalNormalizedTime();
  Step(3);
  EXPECT_FLOAT_EQ(figure->originalNormalizedTime(), paused);
  figure->Resume();
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);

  // A jump holds the new clip at its time, without absorption unless asked.
  engine::AnimationClip* guard = Clip("guard", 1.0f, false);
  // The animator was running at speed 1 and the absorber was on from Play, so both checks below
  // show what the jump itself changes.
  figure->MotionJump(guard, nullptr, 0.5f, false);
  EXPECT_EQ(Slot(), guard);
  EXPECT_FALSE(absorber->active());
  EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
}

TEST_F(MotionActorTest, TimesWrapOnlyForALoopingClipAndReadAsSecondsOfTheClip) {
  struct Case {
    bool loop;
    float at;
    float original, wrapped, originalSeconds, seconds;
  };
  // For a two-second clip, 2.25 is two full loops and a quarter: wrapped it reads 0.25, which is
  // 0.5 s, while unwrapped it is 4.5 s. The clip that does not loop reads 0.5, or 1 s, both ways.
  for (const Case& c : {Case{true, 2.25f, 2.25f, 0.25f, 4.5f, 0.5f}, Case{false, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}}) {
    figure->Play(Clip("clip", 2.0f, c.loop), nullptr, c.at, false);
    // A frame of zero length lets the animator enter the state without moving its time, so the
    // start value can be compared as it was given.
    Step(1, 0.0f);
    EXPECT_FLOAT_EQ(figure->originalNormalizedTime(), c.original) << c.loop;
    EXPECT_FLOAT_EQ(figure->normalizedTime(), c.wrapped) << c.loop;
    EXPECT_FLOAT_EQ(figure->originalDeltaTime(), c.originalSeconds) << c.loop;
    EXPECT_FLOAT_EQ(figure->deltaTime(), c.seconds) << c.loop;
  }
  // A state that plays no clip has no seconds.
  animator->Play("Idle", 0, 0.5f);
  Step(1, 0.0f);
  EXPECT_FLOAT_EQ(figure->deltaTime(), 0.0f);
}

// The node's travel reaches the actor one frame late, turned by the actor's rotation; the
// first frame after switching on is skipped and the second records the base.
TEST_F(MotionActorTest, AbsorptionTakesTheNodesTravelAfterItsWaitAndOnceOnEverySwitch) {
  // A quarter turn about y maps the node's +x onto the actor's -z, so each unit of travel below
  // shows up as -1 in z and nothing in x.
  figure->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  moveOffset->SetLocalPosition({5.0f, 0.0f, 0.0f});
  absorber->SetActive(true);
  Step(1);
  moveOffset->SetLocalPosition({5.5f, 0.0f, 0.0f});
  Step(1);  // records 5.5, moves nothing
  EXPECT_NEAR(ActorAt().x, 0.0f, 1e-5f);
  EXPECT_NEAR(ActorAt().z, 0.0f, 1e-5f);
  moveOffset->SetLocalPosition({6.5f, 0.0f, 0.0f});
  // Travel is 6.5 - 5.5 = 1, measured from the recorded base and not from the 5.0 at which the
  // node stood when absorption began.
  Step(1);
  EXPECT_NEAR(ActorAt().x, 0.0f, 1e-5f);
  EXPECT_NEAR(ActorAt().z, -1.0f, 1e-5f);

  // On while on: the pending travel first, then the wait again.
  moveOffset->SetLocalPosition({7.5f, 0.0f, 0.0f});
  absorber->SetActive(true);
  // No frame has run since the node moved: SetActive itself applies 7.5 - 6.5 = 1, taking z from
  // -1 to -2.
  EXPECT_NEAR(ActorAt().z, -2.0f, 1e-5f);
  Step(2);
  EXPECT_NEAR(ActorAt().z, -2.0f, 1e-5f);

  // Off while on takes the last travel once; off while off does nothing.
  moveOffset->SetLocalPosition({8.0f, 0.0f, 0.0f});
  absorber->SetActive(false);
  // Here 8.0 - 7.5 = 0.5 is added, 7.5 being the base recorded by the second of the two waiting
  // frames.
  EXPECT_NEAR(ActorAt().z, -2.5f, 1e-5f);
  moveOffset->SetLocalPosition({9.0f, 0.0f, 0.0f});
  absorber->SetActive(false);
  Step(2);
  EXPECT_NEAR(ActorAt().z, -2.5f, 1e-5f);
  EXPECT_FALSE(absorber->active());
}

TEST(CharacterAnimationRecordsTest, ErrorsTellSuccessAndWriteTheirCodeTheTableResizes) {
  using Code = CharacterActorAnimationError::ErrorCode;
  // The argument says whether a dummy counts as success. It makes no difference to a real failure,
  // which stays false even with true.
  EXPECT_TRUE(CharacterActorAnimationError(Code::SUCCESS, "").IsSuccess(false));
  EXPECT_FALSE(CharacterActorAnimationError(Code::SUCCESS_BUT_DUMMY, "").IsSuccess(false));
  EXPECT_TRUE(CharacterActorAnimationError(Code::SUCCESS_BUT_DUMMY, "").IsSuccess(true));
  EXPECT_FALSE(CharacterActorAnimationError(Code::FAILED_NULL_TABLE, "").IsSuccess(true));
  EXPECT_EQ(CharacterActorAnimationError(Code::FAILED_NULL_ANIMDATA, "no clip").ToString(), "FAILED_NULL_ANIMDATA:no clip");
  // A code that has no name is written as its number.
  EXPECT_EQ(CharacterActorAnimationError(static_cast<Code>(9), "odd").ToString(), "9:odd");

  CharacterAnimationTable table;
  // The result tells whether the size changed: growing to 3 gives true, asking for 3 again gives
  // false. New entries start without a clip.
  EXPECT_TRUE(table.SetCapacityOfCombinations(3));
  EXPECT_EQ(table.Combinations().size(), 3u);
  EXPECT_FALSE(table.Combinations()[2].animClip);
  EXPECT_FALSE(table.SetCapacityOfCombinations(3));
  table.SetCapacityOfIsolatedFacials(2);
  // A negative capacity empties the list, and since two entries are dropped it counts as a change.
  EXPECT_TRUE(table.SetCapacityOfIsolatedFacials(-1));
  EXPECT_TRUE(table.IsolatedFacials().empty());

  EXPECT_EQ(Collisions::CollisionData{}._target, Skill::SkillEffectTargetType::Target);
}

}  // namespace
}  // namespace Battle
