// The actor's motion playback on a model animator with the battle's controller layout: 68
// states on "Base Layer", the two flags and the 50 placeholder clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/CharacterAnimationTable.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/UpdateHooks.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

// Pads the number to two digits, so slot 7 gives Slot07. The controller's state names and the
// Dummy_ placeholder clips must match this form exactly, since both are looked up by name.
std::string SlotName(int slot) { return std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot); }

// Fixture with one actor whose child model carries the animator. The base controller is built in
// memory, and each slot state gets a placeholder clip as its motion, so giving the actor a motion
// means overriding that placeholder by name. The fixture owns the controllers and clips and hands
// them out as raw pointers, so they must not be used after the test ends.
class ActorAnimationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    // Values 0 to 17 are the fixed motions and the slots follow, so the two loops add the states
    // in the order of the MotionState values. Slot 0 is value 18 and slot 49 is value 67.
    for (int v = 0; v < 18; ++v) {
      const auto state = static_cast<MotionState>(v);
      // Only these four motions loop. The others end after their one second, which the tests of
      // the motion's end depend on.
      const bool loops = state == MotionState::Idle || state == MotionState::IdleLong || state == MotionState::Run ||
                         state == MotionState::RunLong;
      base_.AddState({std::string(ActorAnimation::StateName(state)), 1.0f, loops, 1.0f, ""});
    }
    for (int slot = 0; slot < kMotionSlotCount; ++slot) {
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName("Dummy_" + SlotName(slot));
      placeholder->SetLength(1.0f);
      base_.AddClip(placeholder.get());
      base_.AddState({SlotName(slot), 1.0f, false, 1.0f, ""});
      // The slot state refers to its placeholder by name, and the same name is later the key for
      // reading the override.
      base_.SetStateMotion(0, SlotName(slot), placeholder->Name());
      placeholders_.push_back(std::move(placeholder));
    }
    base_.AddParameter({"B_Long", engine::AnimatorControllerParameterType::Bool, 0, 0, false});
    base_.AddParameter({"B_DeadLoop", engine::AnimatorControllerParameterType::Bool, 0, 0, false});
    override_ = std::make_unique<engine::AnimatorOverrideController>(base_);

    auto* object = engine::SceneObject::Create("Actor");
    object->AddComponent<ActorEvents>();
    object->AddComponent<ActorStatus>();
    anime = object->AddComponent<ActorAnimation>();
    actor = object->AddComponent<Actor>();
    model = engine::SceneObject::Create("model");
    model->GetTransform()->SetParent(object->GetTransform(), false);
    animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(override_.get());
    // Initialize picks up the animator from the transform it is given, so the model, its animator
    // and the controller are all in place before this call.
    anime->Initialize(model->GetTransform());
  }

  // Makes a clip that clips_ owns. The returned pointer stays valid while the vector grows,
  // because only the owning pointers are moved, not the clips.
  engine::AnimationClip* Clip(const std::string& name, float length = 1.0f, bool loop = false) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    clip->isLooping = loop;
    clips_.push_back(std::move(clip));
    return clips_.back().get();
  }

  // Declared ahead of override_, so it is destroyed after the override controller that was built
  // on it.
  engine::RuntimeAnimatorController base_{"Character"};
  std::unique_ptr<engine::AnimatorOverrideController> override_;
  std::vector<std::unique_ptr<engine::AnimationClip>> placeholders_, clips_;
  ActorAnimation* anime = nullptr;
  Actor* actor = nullptr;
  engine::SceneObject* model = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(ActorAnimationTest, StateHashesNameTheBaseLayerStatesAndAnythingElseReadsUnknown) {
  // Covers the 18 fixed motions and the 50 slots. The hash is taken over the full path with the
  // layer name, which is why the bare name Idle further down is not recognised.
  for (int v = 0; v < 68; ++v) {
    const auto state = static_cast<MotionState>(v);
    EXPECT_EQ(ActorAnimation::HashToState(
                  engine::Animator::StringToHash("Base Layer." + std::string(ActorAnimation::StateName(state)))),
              state)
        << v;
  }
  EXPECT_EQ(ActorAnimation::StateName(MotionState::Slot00), "Slot00");
  EXPECT_EQ(ActorAnimation::StateName(MotionState::Slot49), "Slot49");
  EXPECT_EQ(ActorAnimation::HashToState(engine::Animator::StringToHash("Idle")), MotionState::_Unknown);
  // The unknown value comes right after the last slot, 67, so it also equals the number of real
  // states. Adding a motion would shift it and the slots.
  EXPECT_EQ(static_cast<int>(MotionState::_Unknown), 68);
}

TEST_F(ActorAnimationTest, TheLongWeaponTurnsIdleAndRunIntoTheirLongVariants) {
  struct Case {
    MotionState asked;
    bool longWeapon;
    MotionState plays;
  };
  // The first two rows have a long variant and switch to it. Damage has none and plays as asked,
  // and the last row shows that clearing the flag brings plain Idle back.
  for (const Case& c : {Case{MotionState::Idle, true, MotionState::IdleLong}, Case{MotionState::Run, true, MotionState::RunLong},
                        Case{MotionState::Damage, true, MotionState::Damage}, Case{MotionState::Idle, false, MotionState::Idle}}) {
    anime->SetBool(ActorAnimation::Flag::B_Long, c.longWeapon);
    anime->Play(c.asked, false, false, BalancerMode::Normal, 0.0f, 0.0f);
    Step(1);
    EXPECT_EQ(anime->currentState(), c.plays) << static_cast<int>(c.asked) << " long " << c.longWeapon;
    // The swap shows only in the state that is playing. With the flag set, a request for Idle
    // reads IdleLong as the current state but Idle as the last play.
    EXPECT_EQ(anime->lastPlayState(), c.asked);
  }
}

TEST_F(ActorAnimationTest, AnUnsetTransitionIsTheConfiguredDefaultAndZeroSwitchesAtOnce) {
  BattleConfig::Instance()->defaultTransitionDuration = 0.25f;
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  // Leaves the transition argument unset, so the blend takes the configured 0.25 seconds and is
  // still running one frame later.
  anime->Play(MotionState::Down);
  Step(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  // An explicit zero is not the same as unset. It cuts off the blend still in progress, and Stun
  // is the current state after a single frame.
  anime->Play(MotionState::Stun, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(anime->currentState(), MotionState::Stun);
}

TEST_F(ActorAnimationTest, TheLockObeysOnlyLockPassAndARefusedPlayChangesNothing) {
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  int changes = 0;
  actor->events()->onAnimationChangeOnce().Add([&] { ++changes; });
  anime->playLock = true;
  // A speed other than 1 makes it visible if the refused play had reset it.
  anime->motionSpeed = 3.0f;
  anime->Play(MotionState::Down, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  EXPECT_EQ(anime->currentState(), MotionState::Damage);
  EXPECT_EQ(anime->lastPlayState(), MotionState::Damage);
  EXPECT_EQ(anime->motionSpeed, 3.0f);
  EXPECT_EQ(changes, 0);
  // With true as the second argument the same request gets past the lock. The state moves to Down,
  // the speed goes from 3 back to 1 and the change listener is heard for the first time.
  anime->Play(MotionState::Down, true, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  EXPECT_EQ(anime->currentState(), MotionState::Down);
  EXPECT_EQ(anime->motionSpeed, 1.0f);  // each play starts at the motion's own speed
  EXPECT_EQ(changes, 1);
}

TEST_F(ActorAnimationTest, EachPlayDropsTheFinishListenersAndTheEndIsHeardOnce) {
  int early = 0, late = 0;
  // Added before the play, which drops it, so early stays at 0 although the motion does end.
  actor->events()->onAnimationFinish().Add([&] { ++early; });
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  // A finish listener has to be added after the play it belongs to, or that play removes it.
  actor->events()->onAnimationFinish().Add([&] { ++late; });
  // Damage lasts one second, so it is still running after 30 frames and over after 70. The last 30
  // frames would reveal a second call.
  Step(30);
  EXPECT_FALSE(anime->isEnd());
  Step(40);
  EXPECT_TRUE(anime->isEnd());
  Step(30);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(late, 1);
}

// An actor without animators has no motion end to watch. An animator added later, by any of the
// three ways, is watched from then on: the end is heard on the frame the check made every frame
// would hear it, while the animator's own play reaches the end of the motion last played.
TEST_F(ActorAnimationTest, AnAnimatorAddedLaterIsWatchedAsIfEveryFrameHadBeenChecked) {
  enum class Way { Initialize, SetWeapon, AddWeapon };
  for (const Way way : {Way::Initialize, Way::SetWeapon, Way::AddWeapon}) {
    SCOPED_TRACE(static_cast<int>(way));
    auto* object = engine::SceneObject::Create("Bare");
    auto* events = object->AddComponent<ActorEvents>();
    object->AddComponent<ActorStatus>();
    auto* bare = object->AddComponent<ActorAnimation>();
    object->AddComponent<Actor>();
    // The play is remembered even though nothing can show it. The later watch compares the
    // animator's state with this motion.
    bare->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
    int finished = 0;
    events->onAnimationFinish().Add([&] { ++finished; });
    Step(40);
    EXPECT_EQ(finished, 0);
    // With no animator the Update hook is suspended. Each way of adding one has to wake it again,
    // or the end of the motion would go unheard.
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*bare, engine::UpdateHook::Update));

    auto* carrier = engine::SceneObject::Create("carrier");
    carrier->GetTransform()->SetParent(object->GetTransform(), false);
    auto* added = carrier->AddComponent<engine::Animator>();
    added->SetRuntimeAnimatorController(override_.get());
    // Starts the motion on the animator directly, not through bare, so the finish listener added
    // above is kept and the state matches the Damage asked for earlier.
    added->Play("Damage", 0, 0.0f);
    switch (way) {
      case Way::Initialize: bare->Initialize(carrier->GetTransform()); break;
      case Way::SetWeapon: bare->SetWeaponAnimator(added); break;
      case Way::AddWeapon: bare->AddWeaponAnimator(carrier->GetTransform(), nullptr); break;
    }
    ASSERT_GT(bare->animator().count(), 0);
    bool due = false;
    int frames = 0;
    // Stops once the end is due, with 90 frames as a limit so that a motion that never ends fails
    // the test instead of hanging it. A one-second motion must not be due within the first 50
    // frames.
    for (; frames < 90 && !due; ++frames) {
      // What the per-frame check sees: the hooks run before the animators advance.
      due = bare->currentState() == MotionState::Damage && bare->originalNormalizedTime() >= 1.0f;
      Step(1);
      // Ties the listener to the exact frame: silent in the frames before the end is due, and
      // called in the very step in which it is.
      EXPECT_EQ(finished, due ? 1 : 0) << frames;
    }
    EXPECT_TRUE(due);
    EXPECT_GT(frames, 50);
    // The motion stays past its end during these frames, so a watch that kept reporting would
    // raise the count above 1.
    Step(10);
    EXPECT_EQ(finished, 1);
    engine::Destroy(object);
    // Lets the destroyed actor go before the next way builds its own.
    Step(1);
  }
}

// Without animators a play leaves the motion watch resting, while the flag of a play just made
// still ends with its frame.
TEST_F(ActorAnimationTest, APlayWithoutAnimatorsLeavesTheWatchRestingAndItsFlagEndsWithTheFrame) {
  auto* object = engine::SceneObject::Create("Bare");
  object->AddComponent<ActorEvents>();
  object->AddComponent<ActorStatus>();
  auto* bare = object->AddComponent<ActorAnimation>();
  object->AddComponent<Actor>();
  Step(2);
  ASSERT_TRUE(engine::IsUpdateHookSuspended(*bare, engine::UpdateHook::Update));
  // The second round shows that the flag is set afresh by a later play and that repeated plays do
  // not wake the watch either.
  for (int i = 0; i < 2; ++i) {
    bare->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*bare, engine::UpdateHook::Update));
    EXPECT_TRUE(bare->playedImmediatelyAfter());
    EXPECT_FALSE(bare->isEnd());
    Step(1);
    EXPECT_FALSE(bare->playedImmediatelyAfter());
  }
}

TEST_F(ActorAnimationTest, ClipsTakeTheSlotsInOrderOnceAndAFiftyFirstIsRefused) {
  engine::AnimationClip* first = Clip("swing");
  anime->AssignMotion(first, nullptr, WeaponForm::Short);
  // Assigning a clip that already has a slot takes no second one, so the list stays at one entry.
  anime->AssignMotion(first, nullptr, WeaponForm::Short);
  ASSERT_EQ(anime->assignedMotions().size(), 1u);
  EXPECT_EQ(anime->assignedMotions()[0].slot, "Dummy_Slot00");
  EXPECT_EQ(override_->GetClip("Dummy_Slot00"), first);
  // Slots come after the 18 fixed motions, so slot 0 reads 18 + 0.
  EXPECT_EQ(static_cast<int>(anime->SlotOf(first)), 18);
  anime->PlaySlot(first, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  EXPECT_EQ(anime->currentState(), MotionState::Slot00);
  // The state belongs to the base controller, but its motion is read through the override, so the
  // assigned clip plays and not the placeholder.
  EXPECT_EQ(animator->GetCurrentClip(0), first);

  // Slot 0 already holds the first clip, so these 49 fill slots 1 to 49 and the last one made ends
  // up in slot 49.
  for (int i = 1; i < 50; ++i) anime->AssignMotion(Clip("clip" + std::to_string(i)), nullptr, WeaponForm::Short);
  EXPECT_EQ(override_->GetClip("Dummy_Slot49"), clips_.back().get());
  engine::AnimationClip* extra = Clip("one too many");
  anime->AssignMotion(extra, nullptr, WeaponForm::Short);
  EXPECT_EQ(anime->assignedMotions().size(), 50u);
  EXPECT_EQ(anime->SlotOf(extra), MotionState::_Unknown);
  // A clip without a slot has no state to play. The unchanged count shows that PlaySlot turns such
  // a clip down before it registers as a play.
  const int plays = anime->playCount();
  anime->PlaySlot(extra);
  EXPECT_EQ(anime->playCount(), plays);
}

TEST_F(ActorAnimationTest, NormalizedTimeWrapsOnlyOnALoopingClip) {
  // Both passes use the same actor, so the looping clip keeps slot 0 and the other takes slot 1.
  for (bool loop : {true, false}) {
    engine::AnimationClip* clip = Clip(loop ? "loop" : "once", 1.0f, loop);
    anime->AssignMotion(clip, nullptr, WeaponForm::Short);
    anime->PlaySlot(clip, false, false, BalancerMode::Normal, 0.0f, 0.0f);
    // Nine steps of 0.25 seconds run a one-second clip 2.25 times. The looping clip reports only
    // the fraction, 0.25, while the other keeps counting past its end.
    Step(9, 0.25f);
    EXPECT_FLOAT_EQ(anime->originalNormalizedTime(), 2.25f);
    EXPECT_FLOAT_EQ(anime->normalizedTime(), loop ? 0.25f : 2.25f);
    // Wraps in the same way. With a clip of one second it reads the same number as the normalized
    // time.
    EXPECT_FLOAT_EQ(anime->deltaTime(), loop ? 0.25f : 2.25f);
    EXPECT_EQ(anime->ClipName(ActorAnimation::MotionType::Body), clip->Name());
  }
}

TEST_F(ActorAnimationTest, SpeedIsTheMotionsTimesTheBattlesAndPauseAndResumeIgnoreBoth) {
  BattleTime::SetBattleSpeed(2.0f);
  Step(1);  // the battle clock announces its speed at the end of the frame
  EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
  // The two speeds multiply: 1.5 for the motion times 2 for the battle gives 3.
  anime->SetMotionSpeed(1.5f);
  EXPECT_FLOAT_EQ(animator->Speed(), 3.0f);
  anime->Pause();
  EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
  // Resume sets the animator to plain speed 1, not to the product. The 3 comes back only when
  // UpdateSpeed works it out again from both factors.
  anime->Resume();
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
  anime->UpdateSpeed();
  EXPECT_FLOAT_EQ(animator->Speed(), 3.0f);
  // While this lock is set, neither the new speed of 0.5 nor the reset to 1 gets through, so the
  // motion speed stays at 1.5.
  anime->resetMotionSpeedLock = true;
  anime->SetMotionSpeed(0.5f);
  anime->ResetMotionSpeed();
  EXPECT_FLOAT_EQ(anime->motionSpeed, 1.5f);
}

TEST_F(ActorAnimationTest, EachPlayResetsTheMotionSpeedBeforeItsListenersHearIt) {
  std::vector<float> heard;
  // Records the speed as the listener sees it. A play that called its listeners before the reset
  // would put 1.5 into the list instead of 1.
  anime->callbackPlay().Add([&] { heard.push_back(anime->motionSpeed); });
  anime->SetMotionSpeed(1.5f);
  anime->Play(MotionState::Run, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(anime->motionSpeed, 1.0f);
  // Set before the lock, since the lock would refuse the new speed as well. The next play then
  // leaves the 0.5 alone.
  anime->SetMotionSpeed(0.5f);
  anime->resetMotionSpeedLock = true;
  anime->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(anime->motionSpeed, 0.5f);
  anime->playLock = true;
  anime->Play(MotionState::Run, false, false, BalancerMode::Normal, 0.0f, 0.0f);  // refused: nothing heard
  EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(ActorAnimationTest, PlayListenersAreHeardWhileAddedWhateverCameAndWentBefore) {
  // Listeners come and go between plays, and one leaves from within its own call: each play is
  // heard by exactly those present when it starts.
  std::vector<std::string> heard;
  engine::Event<>& played = anime->callbackPlay();
  const auto play = [&] { anime->Play(MotionState::Run, false, false, BalancerMode::Normal, 0.0f, 0.0f); };
  play();
  const auto first = played.Add([&] { heard.push_back("first"); });
  play();
  // Declared apart from the Add call because the listener captures it by reference and needs the
  // token that Add returns. That value is in place by the time a play calls the listener.
  engine::Event<>::Token once = 0;
  once = played.Add([&] {
    heard.push_back("once");
    // Removes the listener while the event is still calling it, so the event has to allow changes
    // to its list during a call.
    played.Remove(once);
  });
  play();
  played.Remove(first);
  play();
  play();
  played.Add([&] { heard.push_back("late"); });
  play();
  // Of the six plays, the first has no listener, the second reaches first, the third reaches first
  // and once, the fourth and fifth reach nobody, and the sixth reaches late.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "once", "late"}));
}

TEST_F(ActorAnimationTest, TheViewerPlaysAnyClipThroughTheLastSlot) {
  engine::AnimationClip* clip = Clip("viewer");
  // Puts the clip straight into slot 49 without listing it as assigned. A fiftieth assigned motion
  // uses the same slot, so this kind of play would replace its clip there.
  anime->Play(clip, nullptr, false, WeaponForm::Short, 0.0f, 0.0f, BalancerMode::Normal);
  Step(1);
  EXPECT_EQ(override_->GetClip("Dummy_Slot49"), clip);
  EXPECT_EQ(anime->currentState(), MotionState::Slot49);
  EXPECT_TRUE(anime->assignedMotions().empty());

  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  // Shows a still pose: the animator's speed is zero and the clip stays at half its length even
  // after a step. It does not count as a play, so the last play is still Damage.
  anime->CrossFade(Clip("frozen"), nullptr, false, WeaponForm::Short, 0.5f);
  Step(1);
  EXPECT_EQ(anime->lastPlayState(), MotionState::Damage);
  EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
  EXPECT_FLOAT_EQ(anime->originalNormalizedTime(), 0.5f);
}

TEST_F(ActorAnimationTest, OnlyTheRelayedClipEventsSwitchRootAbsorptionAndTheBalancer) {
  auto* absorb = actor->GetSceneObject()->AddComponent<AbsorbMotionOffset>();
  auto* balancer = actor->GetSceneObject()->AddComponent<MotionBalancer>();
  // The receiver sits on the model beside the animator, where the clip events arrive, and needs
  // its actor set to pass them on.
  model->AddComponent<ActorAnimatorReceiver>()->actor = actor;
  engine::AnimationClip* direct = Clip("direct");
  // These names lack the Call prefix, so the receiver does not relay them, and absorption and
  // balancer keep their settings although both event times are passed.
  direct->MutableEvents() = {{.time = 0.1f, .functionName = "OnActiveAbsorbPosition"},
                    {.time = 0.2f, .functionName = "OnBalancerMode", .intParameter = 2}};
  engine::AnimationClip* relayed = Clip("relayed");
  // The prefixed names are relayed to the actor, and the parameter 2 selects the AbsorbRoot mode.
  // The last name has no handler and must be passed over without harm to the others.
  relayed->MutableEvents() = {{.time = 0.1f, .functionName = "CallOnActiveAbsorbPosition"},
                     {.time = 0.2f, .functionName = "CallOnBalancerMode", .intParameter = 2},
                     {.time = 0.3f, .functionName = "NoSuchHandler"}};
  anime->AssignMotion(direct, nullptr, WeaponForm::Short);
  anime->AssignMotion(relayed, nullptr, WeaponForm::Short);

  anime->PlaySlot(direct, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  // Ten steps of 0.05 seconds reach 0.5 seconds, beyond the last event time of 0.3.
  Step(10, 0.05f);
  EXPECT_FALSE(absorb->active());
  EXPECT_EQ(balancer->mode(), BalancerMode::Normal);
  anime->PlaySlot(relayed, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(10, 0.05f);
  EXPECT_TRUE(absorb->active());
  EXPECT_EQ(balancer->mode(), BalancerMode::AbsorbRoot);
  // The relayed clip was assigned second, so it plays in slot 1.
  EXPECT_EQ(model->GetComponent<ActorAnimatorReceiver>()->CurrentState(), MotionState::Slot01);
}

// Plays without the optional helpers remember that they are missing; a helper added later, or
// one put in the place of a destroyed one, takes the next play's settings all the same.
TEST_F(ActorAnimationTest, HelpersAddedAfterPlaysWithoutThemTakeTheNextPlaysSettings) {
  engine::SceneObject* object = actor->GetSceneObject();
  // Repeated plays put the remembered absence to use, so the later additions have to overcome it
  // and not just a first lookup.
  for (int i = 0; i < 3; ++i) anime->Play(MotionState::Idle, false, true, BalancerMode::AbsorbRoot, 0.0f, 0.0f);
  EXPECT_EQ(anime->absorbMotionOffset(), nullptr);
  EXPECT_EQ(anime->motionBalancer(), nullptr);
  // A component added elsewhere in the subtree is not one of the actor's own.
  model->AddComponent<MotionBalancer>();
  anime->Play(MotionState::Run, false, true, BalancerMode::AbsorbRoot, 0.0f, 0.0f);
  EXPECT_EQ(anime->motionBalancer(), nullptr);

  auto* absorb = object->AddComponent<AbsorbMotionOffset>();
  anime->Play(MotionState::Idle, false, true, BalancerMode::Normal, 0.0f, 0.0f);
  EXPECT_EQ(anime->absorbMotionOffset(), absorb);
  EXPECT_TRUE(absorb->active());
  EXPECT_EQ(anime->motionBalancer(), nullptr) << "still missing, though the object changed";

  auto* balancer = object->AddComponent<MotionBalancer>();
  anime->Play(MotionState::Run, false, false, BalancerMode::AbsorbRoot, 0.0f, 0.0f);
  EXPECT_EQ(anime->motionBalancer(), balancer);
  EXPECT_EQ(balancer->mode(), BalancerMode::AbsorbRoot);
  // The third argument switches absorption both ways: the earlier play with true turned it on, and
  // this one with false turns it off.
  EXPECT_FALSE(absorb->active());

  // Removes the helper at once, so a pointer kept from the last play is already stale when the
  // next play runs.
  engine::DestroyImmediate(balancer);
  anime->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  EXPECT_EQ(anime->motionBalancer(), nullptr);
  // The play in between has noted the balancer as missing, so finding this one shows that the note
  // is dropped again.
  auto* second = object->AddComponent<MotionBalancer>();
  anime->Play(MotionState::Run, false, false, BalancerMode::AbsorbRoot, 0.0f, 0.0f);
  EXPECT_EQ(anime->motionBalancer(), second);
  EXPECT_EQ(second->mode(), BalancerMode::AbsorbRoot);
}

// A copy's helpers count as being as much as the original's: with the original and its helpers
// gone, the copy's plays still find its own.
TEST_F(ActorAnimationTest, ACopysHelpersTakeItsPlaysSettingsOnceTheOriginalIsGone) {
  engine::SceneObject* object = actor->GetSceneObject();
  object->AddComponent<AbsorbMotionOffset>();
  object->AddComponent<MotionBalancer>();
  engine::SceneObject* copy = engine::Instantiate(object);
  // Destroys the original at once, so a helper pointer carried over from it into the copy would be
  // stale before the copy's first play.
  engine::DestroyImmediate(object);
  Step(1);

  auto* copyAnime = copy->GetComponent<ActorAnimation>();
  auto* absorb = copy->GetComponent<AbsorbMotionOffset>();
  auto* balancer = copy->GetComponent<MotionBalancer>();
  ASSERT_TRUE(copyAnime && absorb && balancer);
  copyAnime->Play(MotionState::Run, false, true, BalancerMode::AbsorbRoot, 0.0f, 0.0f);
  EXPECT_EQ(copyAnime->absorbMotionOffset(), absorb);
  EXPECT_TRUE(absorb->active());
  EXPECT_EQ(copyAnime->motionBalancer(), balancer);
  EXPECT_EQ(balancer->mode(), BalancerMode::AbsorbRoot);

  // Once every helper is gone, a play finds none and sets nothing.
  engine::DestroyImmediate(absorb);
  engine::DestroyImmediate(balancer);
  Step(1);
  copyAnime->Play(MotionState::Idle, false, true, BalancerMode::Normal, 0.0f, 0.0f);
  EXPECT_EQ(copyAnime->absorbMotionOffset(), nullptr);
  EXPECT_EQ(copyAnime->motionBalancer(), nullptr);
}

TEST_F(ActorAnimationTest, TheFormChangerSkipsFreeAndTheCurrentFormAndSetsTheLongFlag) {
  auto* weaponObject = engine::SceneObject::Create("weapon");
  weaponObject->GetTransform()->SetParent(actor->GetTransform(), false);
  auto* weapon = weaponObject->AddComponent<ActorWeapon>();
  // The weapon starts in the Short form, which makes the request for Short below a change to the
  // current form.
  weapon->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, WeaponForm::Short);
  auto* changer = actor->GetSceneObject()->AddComponent<ActorFormChanger>();
  Step(1);
  // Free is not a form to switch to, and Short is already in use, so both calls leave the weapon's
  // form and the animator's flag as they were.
  changer->FormChange(WeaponForm::Free);
  changer->FormChange(WeaponForm::Short);
  EXPECT_EQ(weapon->form(), WeaponForm::Short);
  EXPECT_FALSE(animator->GetBool("B_Long"));
  // Changes the weapon and also sets B_Long, which is why the plain Idle asked for next comes out
  // as IdleLong.
  changer->FormChange(WeaponForm::Long);
  EXPECT_EQ(weapon->form(), WeaponForm::Long);
  anime->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(1);
  EXPECT_EQ(anime->currentState(), MotionState::IdleLong);
}

TEST(CharacterAnimationTableTest, SetCapacityGrowsCutsOrReportsNoChange) {
  struct Case {
    size_t size;
    int capacity;
    size_t after;
    bool changed;
  };
  // A negative capacity counts as zero, so -3 empties the list of five. Asking for the present
  // size reports no change, while 1 to 3 grows the list and 4 to 1 cuts it.
  for (const Case& c : {Case{5, -3, 0, true}, Case{2, 2, 2, false}, Case{1, 3, 3, true}, Case{4, 1, 1, true}}) {
    std::vector<CharacterAnimationTable::Combination> list(c.size);
    EXPECT_EQ(CharacterAnimationTable::SetCapacity(list, c.capacity, true), c.changed) << c.size << "->" << c.capacity;
    EXPECT_EQ(list.size(), c.after);
  }
  CharacterAnimationTable table;
  // The list grows from empty to two entries, and the added ones must start out as false.
  EXPECT_TRUE(table.SetCapacityOfIsolatedFacials(2));
  EXPECT_FALSE(table._isolatedFacials[1]);
}

}  // namespace
}  // namespace Battle
