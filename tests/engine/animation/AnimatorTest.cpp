/*
 * Checks the animator's basic rules on a two-layer controller whose states have lengths but no
 * motions or transitions. The fixture assigns the controller in SetUp, so a test begins with both
 * layers in their default states and moves them by Step, whose count and seconds set how far.
 * Expected times are passes of a state, not seconds: elapsed time multiplied by speed and divided
 * by the state's length. Play and CrossFade leave a request that the next evaluation carries out,
 * while parameters and enabling act at once.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AnimatorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With lengths of 2 s, 0.5 s and 1 s, one 0.25 s step moves Idle by 0.125, Attack by 0.5 and
    // Blink by 0.25.
    controller_.AddState({.name = "Idle", .length = 2, .loop = true});
    controller_.AddState({.name = "Attack", .length = 0.5F, .tag = "Action"});
    const int face = controller_.AddLayer("Face");
    controller_.AddState({.name = "Blink", .length = 1}, face);
    controller_.AddParameter({.name = "Run", .type = AnimatorControllerParameterType::Bool});
    controller_.AddParameter({.name = "Hp", .type = AnimatorControllerParameterType::Int, .defaultInt = 3});
    controller_.AddParameter({.name = "Blend", .type = AnimatorControllerParameterType::Float, .defaultFloat = 0.5F});
    controller_.AddParameter({.name = "Hit", .type = AnimatorControllerParameterType::Trigger});
    animator_ = SceneObject::Create("chara")->AddComponent<Animator>();
    animator_->SetRuntimeAnimatorController(&controller_);
  }

  RuntimeAnimatorController controller_{"Chara"};
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, LayersStartInTheirDefaultStateAndAdvanceWithTheFrame) {
  ASSERT_EQ(animator_->LayerCount(), 2);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Blink"));
  Step(2, 0.25F);
  // 0.5 s is a quarter of Idle's 2 s and half of Blink's 1 s: each layer keeps its own time.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5F);

  animator_->SetSpeed(2);
  Step(2, 0.25F);
  // At speed 2 the next 0.5 s count as 1 s, adding 0.5 to the 0.25.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75F);
  animator_->SetEnabled(false);
  animator_->SetEnabled(true);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0F);  // disabling resets
}

TEST_F(AnimatorTest, PlayEntersByNameAtTheNextEvaluationAndKeepsARunningStateUnlessGivenATime) {
  animator_->Play("Attack");
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // until the next evaluation
  Step(1, 0.25F);  // entered at 0, then advanced
  AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Attack"));
  EXPECT_TRUE(info.IsTag("Action"));
  EXPECT_FLOAT_EQ(info.length, 0.5F);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5F);
  animator_->Play("Attack");
  Step(1, 0.25F);
  // A play without a time leaves the running Attack where it was, so this step adds to 0.5 instead
  // of starting over.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0F);
  animator_->Play("Attack", 0, 0);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0F);
  Step(4, 0.25F);
  // The pending play restarts at 0, then 1 s over a 0.5 s state gives two passes.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0F);  // runs past its end

  animator_->Play("Blink", -1, 0.5F);  // found on the face layer
  Step(1, 0.0F);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5F);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

  animator_->Play("Missing");
  animator_->Play("Blink", 0);  // not on the base layer
  Step(1, 0.0F);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

  // The last request of a frame wins.
  animator_->Play("Idle", 0, 0.25F);
  animator_->Play("Attack", 0, 0.5F);
  Step(1, 0.0F);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5F);
}

TEST_F(AnimatorTest, CrossFadeHandsOverWhenTheFadeEnds) {
  animator_->CrossFade("Attack", 0.25F);  // a quarter of Idle's 2 s
  EXPECT_FALSE(animator_->IsInTransition(0));  // until the next evaluation
  Step(1, 0.25F);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.5F);
  // The fade lasts 0.25 of 2 s, that is 0.5 s, and this second step completes it. Attack carries
  // on from its time in the fade.
  Step(1, 0.25F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0F);

  animator_->CrossFadeInFixedTime("Idle", 0.1F, 0, 0.5F);
  Step(1, 0.1F);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // The fade is in seconds but the offset is a share of the pass: 0.5 plus 0.1 s of 2 s gives
  // 0.55.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.55F);
}

TEST_F(AnimatorTest, DuringATransitionTheCurrentStateStaysTheSourceUntilItEnds) {
  animator_->CrossFadeInFixedTime("Attack", 0.5F);
  Step(1, 0.25F);
  ASSERT_TRUE(animator_->IsInTransition(0));
  // A second fade replaces the state faded to and restarts the fade from Idle.
  animator_->CrossFadeInFixedTime("Attack", 0.5F, 0, 0.0F);
  Step(1, 0.25F);
  // The first fade would have ended here at 0.5 s; the restarted one has run for only 0.25 s.
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
  // The second request's offset of 0 started Attack again, so it has advanced by a single step,
  // while Idle has kept both.
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.5F);
  Step(1, 0.25F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0F);

  // A play ends a transition at once.
  animator_->CrossFadeInFixedTime("Idle", 1.0F);
  Step(1, 0.25F);
  ASSERT_TRUE(animator_->IsInTransition(0));
  animator_->Play("Attack", 0, 0);
  Step(1, 0.25F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  // The play replaces both sides of the fade, and Attack starts at 0 and advances 0.25 s of its
  // 0.5 s.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5F);
}

namespace {
// Records what the animator's state is at each of the frame's calls.
class PhaseProbe : public Behaviour {
 public:
  Animator* animator = nullptr;
  // Starts at -1, a time the test does not produce, so a call that never ran would show.
  float atUpdate = -1;
  float atLateUpdate = -1;

 protected:
  void Update() override { atUpdate = animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  void LateUpdate() override { atLateUpdate = animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};
}  // namespace

TEST_F(AnimatorTest, StatesAdvanceAfterUpdateAndBeforeLateUpdate) {
  auto* probe = SceneObject::Create("probe")->AddComponent<PhaseProbe>();
  probe->animator = animator_;
  Step(1, 0.25F);
  EXPECT_FLOAT_EQ(probe->atUpdate, 0.0F);
  // 0.25 s of Idle's 2 s. Update in the same frame still saw the time before the step.
  EXPECT_FLOAT_EQ(probe->atLateUpdate, 0.125F);
}

TEST_F(AnimatorTest, TheControllerListsItsLiveClipsInOrder) {
  AnimationClip idle;
  idle.SetName("Idle");
  auto attack = std::make_unique<AnimationClip>();
  attack->SetName("Attack");
  controller_.AddClip(&idle);
  controller_.AddClip(attack.get());
  std::vector<AnimationClip*> clips = controller_.AnimationClips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0], &idle);
  EXPECT_EQ(clips[1], attack.get());
  // The controller is not told of the removal; the list has to leave the destroyed clip out by
  // itself.
  attack.reset();
  EXPECT_EQ(controller_.AnimationClips(), std::vector<AnimationClip*>{&idle});
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndDefaults) {
  EXPECT_EQ(animator_->GetInteger("Hp"), 3);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Blend"), 0.5F);
  animator_->SetBool("Run", true);
  animator_->SetInteger(Animator::StringToHash("Hp"), 1);
  animator_->SetTrigger("Hit");
  EXPECT_TRUE(animator_->GetBool("Run"));
  EXPECT_EQ(animator_->GetInteger("Hp"), 1);
  EXPECT_TRUE(animator_->IsTriggerSet("Hit"));
  animator_->ResetTrigger("Hit");
  EXPECT_FALSE(animator_->IsTriggerSet("Hit"));

  animator_->SetFloat("Run", 2);    // wrong type: ignored
  animator_->SetBool("Jump", true);  // unknown: ignored
  EXPECT_TRUE(animator_->GetBool("Run"));
  EXPECT_FALSE(animator_->HasParameter("Jump"));
  // Rebinding drops the values set above and goes back to the controller's defaults, so Hp is 3
  // again.
  animator_->Rebind();
  EXPECT_FALSE(animator_->GetBool("Run"));
  EXPECT_EQ(animator_->GetInteger("Hp"), 3);
}

TEST_F(AnimatorTest, UnscaledModeIgnoresTheTimeScale) {
  Time::SetTimeScale(0);
  Step(2, 0.25F);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0F);
  animator_->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  Step(2, 0.25F);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
  // The scale belongs to Time, not to this animator, so it is put back to 1 before the test ends.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, ACopyTakesTheSpeed) {
  animator_->SetSpeed(1.5F);
  SceneObject* copy = Instantiate(animator_->GetSceneObject());
  EXPECT_FLOAT_EQ(copy->GetComponent<Animator>()->Speed(), 1.5F);
}

}  // namespace
}  // namespace engine
