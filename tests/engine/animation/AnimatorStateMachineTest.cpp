/*
 * Drives an Animator through fixed-size frames and checks which state, clip and behaviour calls
 * come out. The first fixture builds a controller but leaves it unassigned, so that a test can add
 * behaviours or wrap it in an override controller before the animator makes its own behaviours
 * from it. Requests such as Play and CrossFade take hold at the next Step, which is why many
 * checks follow a step of zero seconds. Behaviours write to logs the test owns, which are compared
 * line by line in order. The last test checks a playable graph without stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerCopy.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/animation/StateUpdateBehaviour.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Writes one line per entry, such as "Idle@0" for Idle on layer 0. A trailing "?" marks an info
// that does not match the behaviour's own state, so a wrong pairing fails the comparison of logs.
struct EnterLog : StateMachineBehaviour {
  std::vector<std::string>* log = nullptr;
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
    log->push_back(stateName() + "@" + std::to_string(layer) + (info.IsName(stateName()) ? "" : "?"));
  }
};

// Logs "+Wave" on entry and "-Wave" on exit into one list, so the order of leaving and entering
// can be compared across states.
struct ExitLog : StateMachineBehaviour {
  std::vector<std::string>* log = nullptr;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { log->push_back("+" + stateName()); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    log->push_back("-" + stateName() + (info.IsName(stateName()) ? "" : "?"));
  }
};

// Logs each step of its state with the normalised time the step reached.
struct UpdateLog : StateMachineBehaviour, IStateUpdateBehaviour {
  std::vector<std::string>* log = nullptr;
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
    // Hundredths of a pass as an integer: 0.25 becomes 25.5 and is cut to 25. The added half
    // rounds times that a float holds slightly low.
    log->push_back(stateName() + "@" + std::to_string(static_cast<int>(info.normalizedTime * 100 + 0.5F)));
  }
};

// An idle state that an integer and a trigger send into one of two actions, which go back to
// idle once played through.
class AnimatorStateMachineTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    base_.AddState({.name = "Idle", .length = 1, .loop = true});
    base_.AddState({.name = "Wave", .length = 1});
    base_.AddState({.name = "Bow", .length = 1});
    base_.AddParameter({.name = "ActionNumber", .type = AnimatorControllerParameterType::Int});
    base_.AddParameter({.name = "CallAction", .type = AnimatorControllerParameterType::Trigger});
    for (auto [name, number] : {std::pair{"Wave", 2}, std::pair{"Bow", 3}}) {
      // Both conditions have to hold at the same evaluation, so a trigger set while the number
      // matches neither action stays pending.
      base_.AddTransition({.to = name,
                           .conditions = {{AnimatorConditionMode::If, "CallAction"},
                                          {AnimatorConditionMode::Equals, "ActionNumber", static_cast<float>(number)}}});
      // The way back needs no condition: exit time 1 is one full pass, and the fade that follows
      // lasts 0.25 s on these one-second states.
      base_.AddTransition({.from = name, .to = "Idle", .duration = 0.25F, .hasExitTime = true, .exitTime = 1});
      // The motion name is the slot an override controller fills, so a clip set for "Dummy_Wave"
      // is what Wave plays. Idle gets no motion here.
      base_.SetStateMotion(0, name, std::string("Dummy_") + name);
    }
    base_.AddBehaviour({0, "Idle", [this] {
                          auto b = std::make_unique<EnterLog>();
                          b->log = &entered_;
                          return b;
                        }});
    // No controller is assigned yet, as behaviours are made from it on assignment and tests still
    // add to it.
    animator_ = SceneObject::Create("chara")->AddComponent<Animator>();
  }

  // Names the current state of layer 0, which during a fade is still the one being left. The empty
  // string means none of the three.
  std::string Current() const {
    for (const char* name : {"Idle", "Wave", "Bow"})
      if (animator_->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    return "";
  }

  RuntimeAnimatorController base_{"Base"};
  Animator* animator_ = nullptr;
  std::vector<std::string> entered_;
};

TEST_F(AnimatorStateMachineTest, IntegerAndTriggerPickTheActionAndTheTriggerStaysUntilConsumed) {
  animator_->SetRuntimeAnimatorController(&base_);
  animator_->SetTrigger("CallAction");
  Step(3, 0.1F);
  // No transition for number 0: the trigger waits.
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator_->IsTriggerSet("CallAction"));
  animator_->SetInteger("ActionNumber", 3);
  // One evaluation finds the trigger still set and the number now 3, takes the transition to Bow
  // and uses the trigger up.
  Step(1, 0.1F);
  EXPECT_EQ(Current(), "Bow");
  EXPECT_FALSE(animator_->IsTriggerSet("CallAction"));
  // Played through: back to idle over the fade, entering idle once.
  Step(10, 0.1F);
  // Bow has reached the end of its one-second pass, so the 0.25 s fade to idle is under way.
  EXPECT_TRUE(animator_->IsInTransition(0));
  Step(3, 0.1F);
  EXPECT_EQ(Current(), "Idle");
  // One entry only: starting in the default state when the controller was assigned did not call
  // OnStateEnter.
  EXPECT_EQ(entered_, (std::vector<std::string>{"Idle@0"}));
  animator_->Play("Idle", 0, 0);
  Step(1, 0.0F);  // a play takes effect at the next evaluation
  // Playing the state that is already current, with a time given, counts as a new entry.
  EXPECT_EQ(entered_.size(), 2U);
}

TEST_F(AnimatorStateMachineTest, OverrideCopiesHoldTheirOwnClipsAndLengths) {
  AnimatorOverrideController shared(base_);
  AnimationClip longWave;
  longWave.SetLength(3);
  shared.SetClip("Dummy_Wave", &longWave);
  std::unique_ptr<AnimatorOverrideController> mine = shared.Copy();
  AnimationClip shortWave;
  shortWave.SetLength(0.5F);
  mine->SetClip("Dummy_Wave", &shortWave);
  EXPECT_EQ(shared.GetClip("Dummy_Wave"), &longWave);
  EXPECT_EQ(mine->GetClip("Dummy_Wave"), &shortWave);
  EXPECT_EQ(mine->GetClip("Dummy_Bow"), nullptr);

  animator_->SetRuntimeAnimatorController(mine.get());
  animator_->Play("Wave", 0, 0);
  Step(1, 0.0F);  // a play takes effect at the next evaluation
  EXPECT_EQ(animator_->GetCurrentClip(0), &shortWave);
  // The clip in the slot decides the length: 0.5 s in place of the 1 s the state was declared
  // with.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 0.5F);
  Step(6, 0.1F);  // half a second plays the short clip through
  // 0.6 s is past the clip's end, and the return fade has not yet had its 0.25 s.
  EXPECT_TRUE(animator_->IsInTransition(0));
  // Behaviours are per animator: a second one made from the same copy logs on its own.
  EXPECT_EQ(animator_->GetBehaviours<EnterLog>().size(), 1U);
  EXPECT_EQ(animator_->GetBehaviours("Idle").size(), 1U);
  EXPECT_TRUE(animator_->GetBehaviours("Wave").empty());
  // The plain copy keeps transitions and motions.
  std::unique_ptr<RuntimeAnimatorController> plain = CopyController(base_);
  EXPECT_EQ(plain->Transitions(0).size(), 4U);
  EXPECT_EQ(plain->StateMotion(0, "Bow"), "Dummy_Bow");
  // A copy of an override stays an override with its slots, apart from the original's.
  std::unique_ptr<RuntimeAnimatorController> copied = CopyController(*mine);
  auto* copiedOverride = dynamic_cast<AnimatorOverrideController*>(copied.get());
  ASSERT_NE(copiedOverride, nullptr);
  EXPECT_EQ(copiedOverride->GetClip("Dummy_Wave"), &shortWave);
  copiedOverride->SetClip("Dummy_Bow", &shortWave);
  EXPECT_EQ(mine->GetClip("Dummy_Bow"), nullptr);
}

// The current clip is kept between reads, yet follows a new clip in its slot, another state
// and a destroyed clip at once.
TEST_F(AnimatorStateMachineTest, TheCurrentClipFollowsItsSlotItsStateAndItsLife) {
  AnimatorOverrideController over(base_);
  AnimationClip wave, otherWave, bow;
  wave.SetLength(5);
  otherWave.SetLength(5);
  bow.SetLength(5);
  over.SetClip("Dummy_Wave", &wave);
  over.SetClip("Dummy_Bow", &bow);
  animator_->SetRuntimeAnimatorController(&over);
  animator_->Play("Wave", 0, 0);
  Step(1, 0.0F);
  EXPECT_EQ(animator_->GetCurrentClip(0), &wave);
  EXPECT_EQ(animator_->GetCurrentClip(0), &wave);
  over.SetClip("Dummy_Wave", &otherWave);
  // No step lies between the change of slot and this read, so the read itself has to notice the
  // new clip.
  EXPECT_EQ(animator_->GetCurrentClip(0), &otherWave);
  animator_->Play("Bow", 0, 0);
  Step(1, 0.0F);
  EXPECT_EQ(animator_->GetCurrentClip(0), &bow);
  {
    // Destroyed at the end of this block while the slot still names it. The next read has to give
    // null, not a dangling pointer.
    AnimationClip shortLived;
    shortLived.SetLength(5);
    over.SetClip("Dummy_Bow", &shortLived);
    EXPECT_EQ(animator_->GetCurrentClip(0), &shortLived);
  }
  EXPECT_EQ(animator_->GetCurrentClip(0), nullptr);
  // The base controller has one layer, so index 1 is out of range and gives null.
  EXPECT_EQ(animator_->GetCurrentClip(1), nullptr);
}

TEST_F(AnimatorStateMachineTest, ClipEventsCallTheNamedReceiverOncePerPass) {
  AnimatorOverrideController over(base_);
  AnimationClip wave;
  wave.SetLength(1);
  // Listed out of time order, and "Other" has no receiver on this animator, so passing 0.2 calls
  // nothing.
  wave.MutableEvents() = {{.time = 0.5F, .functionName = "OnVoice", .stringParameter = "hello"},
                 {.time = 0.2F, .functionName = "Other"}};
  over.SetClip("Dummy_Wave", &wave);
  AnimationClip idle;
  idle.SetLength(1);
  idle.MutableEvents() = {{.time = 0.5F, .functionName = "OnVoice", .stringParameter = "loop"}};
  over.SetStateMotion(0, "Idle", "Dummy_Idle");
  over.SetClip("Dummy_Idle", &idle);
  animator_->SetRuntimeAnimatorController(&over);
  std::vector<std::string> calls;
  animator_->AddEventReceiver("OnVoice", [&](const AnimationEvent& e) { calls.push_back(e.stringParameter); });
  Step(25, 0.1F);  // idle loops: 0.5, 1.5 passed
  EXPECT_EQ(calls, (std::vector<std::string>{"loop", "loop"}));
  calls.clear();
  animator_->Play("Wave", 0, 0);
  Step(4, 0.1F);
  EXPECT_TRUE(calls.empty());
  Step(2, 0.1F);
  EXPECT_EQ(calls, (std::vector<std::string>{"hello"}));
}

TEST_F(AnimatorStateMachineTest, ExitHooksRunWhenAStateIsReplacedOrFadedOutOf) {
  std::vector<std::string> log;
  for (const char* state : {"Idle", "Wave", "Bow"})
    base_.AddBehaviour({0, state, [&log] {
                          auto b = std::make_unique<ExitLog>();
                          b->log = &log;
                          return b;
                        }});
  animator_->SetRuntimeAnimatorController(&base_);
  animator_->Play("Wave", 0, 0);
  Step(1, 0.0F);
  EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Wave"}));
  log.clear();
  // A fade leaves its source only when it ends; a fade replaced midway leaves its target.
  animator_->CrossFadeInFixedTime(Animator::StringToHash("Bow"), 0.5F, 0, 0);
  Step(1, 0.1F);
  // Wave is still the source of the fade, so its exit is not logged yet.
  EXPECT_EQ(log, (std::vector<std::string>{"+Bow"}));
  animator_->CrossFadeInFixedTime("Idle", 0.5F, 0, 0);
  Step(1, 0.1F);
  // The second fade drops its predecessor's target: Bow leaves, Idle enters, and Wave goes on as
  // the source.
  EXPECT_EQ(log, (std::vector<std::string>{"+Bow", "-Bow", "+Idle"}));
  Step(6, 0.1F);
  EXPECT_EQ(log.back(), "-Wave");
  EXPECT_EQ(Current(), "Idle");
}

// Each evaluation steps the states it advances, the one faded to as well.
TEST_F(AnimatorStateMachineTest, StepHooksRunForEveryAdvancedStateOfTheirLayer) {
  std::vector<std::string> log;
  for (const char* state : {"Idle", "Wave"})
    base_.AddBehaviour({0, state, [&log] {
                          auto b = std::make_unique<UpdateLog>();
                          b->log = &log;
                          return b;
                        }});
  animator_->SetRuntimeAnimatorController(&base_);
  Step(2, 0.25F);
  EXPECT_EQ(log, (std::vector<std::string>{"Idle@25", "Idle@50"}));
  log.clear();
  animator_->CrossFadeInFixedTime("Wave", 0.5F, 0, 0);
  Step(1, 0.25F);
  EXPECT_EQ(log, (std::vector<std::string>{"Idle@75", "Wave@25"}));
  log.clear();
  Step(2, 0.25F);
  // The first of the two steps completes the 0.5 s fade: Idle is stepped one last time and the
  // second step reaches Wave alone. Idle shows 100, as a looping state's time counts on instead of
  // wrapping.
  EXPECT_EQ(log, (std::vector<std::string>{"Idle@100", "Wave@50", "Wave@75"}));
}

// Whoever steps a state sees that state's names, after a change of state and of controller alike;
// a step that swaps the controller updates none of the old behaviours after it.
TEST_F(AnimatorStateMachineTest, StepHooksFollowTheStateAndControllerAndStopWhenTheControllerGoes) {
  // Checks the info against the state's short name and its full path, "Base Layer.Wave" for Wave,
  // and marks a mismatch with "?".
  struct Seen : StateMachineBehaviour, IStateUpdateBehaviour {
    std::vector<std::string>* log = nullptr;
    std::function<void()> then;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
      const bool named = info.IsName(stateName()) &&
                         info.fullPathHash == Animator::StringToHash(std::string("Base Layer.") + stateName());
      log->push_back(stateName() + "@" + std::to_string(layer) + (named ? "" : "?"));
      // Must stay the last statement, since the callback can replace the controller and with it
      // destroy this object.
      if (then) then();
    }
  };
  std::vector<std::string> log;
  RuntimeAnimatorController other{"Other"};
  // It has no Wave state, so the behaviours registered for Wave below have nothing to run on here.
  other.AddState({.name = "Idle", .length = 1, .loop = true});
  bool swap = false;
  for (RuntimeAnimatorController* c : {&base_, &other})
    for (const char* state : {"Idle", "Wave"})
      for (int copy = 0; copy < 2; ++copy)
        c->AddBehaviour({0, state, [&log, &swap, &other, c, copy, this] {
                           // Two copies are made per state, so each step logs two lines. Only the
                           // first copy of the base controller's pair carries the swap, which
                           // leaves the second to show whether updating went on.
                           auto b = std::make_unique<Seen>();
                           b->log = &log;
                           // Reads nothing of itself once the swap has destroyed it.
                           if (c == &base_ && copy == 0)
                             b->then = [&swap, &other, this] {
                               // Clears the flag as it reads it, so the swap happens once and
                               // steps with the flag down do nothing.
                               if (!std::exchange(swap, false)) return;
                               animator_->SetRuntimeAnimatorController(&other);
                             };
                           return b;
                         }});
  animator_->SetRuntimeAnimatorController(&base_);
  Step(1, 0.25F);
  animator_->Play("Wave", 0, 0);
  Step(1, 0.25F);
  EXPECT_EQ(log, (std::vector<std::string>{"Idle@0", "Idle@0", "Wave@0", "Wave@0"}));
  log.clear();
  swap = true;
  Step(1, 0.25F);
  EXPECT_EQ(log, (std::vector<std::string>{"Wave@0"})) << "the second old behaviour is gone";
  log.clear();
  Step(1, 0.25F);
  EXPECT_EQ(log, (std::vector<std::string>{"Idle@0", "Idle@0"})) << "the new controller's own";
}

TEST_F(AnimatorStateMachineTest, OverrideOffersTheBaseClipsAsSlotsAndReportsCurrentClipEntries) {
  AnimationClip dummyWave, dummyBow, wave;
  // The names equal the states' motion names, which is how a base clip and a slot are matched.
  dummyWave.SetName("Dummy_Wave");
  dummyBow.SetName("Dummy_Bow");
  wave.SetLength(2);
  base_.AddClip(&dummyWave);
  base_.AddClip(&dummyBow);
  AnimatorOverrideController over(base_);
  std::unique_ptr<AnimatorOverrideController> copy = over.Copy();
  // The copy lists the same clip objects in the order they were added, not duplicates of them.
  EXPECT_EQ(copy->BaseClips(), (std::vector<AnimationClip*>{&dummyWave, &dummyBow}));
  copy->SetClip(dummyWave, &wave);
  animator_->SetRuntimeAnimatorController(copy.get());
  EXPECT_TRUE(animator_->GetCurrentAnimatorClipInfo(0).empty()) << "idle has no slot clip";
  EXPECT_EQ(animator_->GetCurrentAnimatorClipInfoCount(0), 0);
  animator_->Play("Wave", 0, 0);
  Step(1, 0.0F);
  ASSERT_EQ(animator_->GetCurrentAnimatorClipInfoCount(0), 1);
  EXPECT_EQ(animator_->GetCurrentAnimatorClipInfo(0)[0].clip, &wave);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorClipInfo(0)[0].weight, 1);
  EXPECT_TRUE(animator_->GetCurrentAnimatorClipInfo(7).empty());
  // A normalised cross-fade of no length switches at once, at the offset asked for.
  animator_->CrossFade(Animator::StringToHash("Bow"), 0.0F, 0, 0.25F);
  Step(1, 0.0F);
  EXPECT_EQ(Current(), "Bow");
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
}

// A behaviour that tells its quiet update is not called while that update is all there is to
// do: the animator sets the time where the behaviour would have. Anything the quiet update
// depends on that moves, before the step or during it, gets the behaviour called again.
TEST_F(AnimatorStateMachineTest, AQuietStepUpdateIsMadeInPlaceOfTheCallUntilWhatItReadsMoves) {
  // Notes each call's time, then tells the update that would only note the next one.
  struct Quiet : StateMachineBehaviour, IStateUpdateBehaviour {
    std::vector<int>* calls = nullptr;
    Ref<Object> owner;
    float* slot = nullptr;
    // A normalised time far beyond the 0.4 these cases reach, so by default the limit never ends
    // the quiet steps.
    float until = 10;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
      calls->push_back(static_cast<int>(info.normalizedTime * 100 + 0.5F));
      *slot = info.normalizedTime;
      const AnimationClip* clip = animator.GetCurrentClip(layer);
      // The slot and the tail have to hold the same time. Quiet steps move both on together, and
      // the case that writes the slot alone gets the behaviour called again.
      quiet.tail = info.normalizedTime;
      quiet.SetUntil(until);
      if (!clip) {
        quiet.Disarm();
        return;
      }
      // Records what the update relied on: state, owner, slot, clip, and the clip's event list and
      // length. The cases below change these one by one.
      quiet.Arm(info.fullPathHash, owner.Get(), slot, clip, clip->Events().data(), clip->Events().size(), clip->length());
    }
  };
  struct Case {
    const char* name;
    // Made before the fourth step, or, with `during`, by a receiver of an event of that step.
    std::function<void(Quiet&, AnimatorOverrideController&, AnimationClip&, float&, SceneObject*)> change;
    bool during = false;
    // Whether the behaviour has to be called by the fourth step. The two cases that change nothing
    // expect false, one of them with an event delivered on the way.
    bool called = true;
    // The lengthened clip ends at 35: from 0.30 the 0.1 s step covers only 0.05 of a two-second
    // pass.
    int reached = 40;  // where the fourth step ends, in hundredths
  };
  AnimationClip other;
  other.SetLength(1);
  const Case cases[] = {
      {"nothing", [](Quiet&, auto&, auto&, float&, SceneObject*) {}, false, false},
      {"nothing but a receiver", [](Quiet&, auto&, auto&, float&, SceneObject*) {}, true, false},
      {"unarmed", [](Quiet& q, auto&, auto&, float&, SceneObject*) { q.quiet.Disarm(); }},
      {"another state's", [](Quiet& q, auto&, auto&, float&, SceneObject*) {
         IStateUpdateBehaviour::QuietStep& s = q.quiet;
         s.Arm(s.fullPathHash() ^ 1, s.owner().Get(), s.slot(), s.clip(), s.data(), s.size(), s.length());
       }},
      {"time to be reached", [](Quiet& q, auto&, auto&, float&, SceneObject*) { q.quiet.SetUntil(0.35F); }},
      {"slot written by another", [](Quiet&, auto&, auto&, float& slot, SceneObject*) { slot = 0; }},
      {"owner destroyed", [](Quiet&, auto&, auto&, float&, SceneObject* owner) { DestroyImmediate(owner); }},
      {"clip swapped", [&](Quiet&, auto& over, auto&, float&, SceneObject*) { over.SetClip("Dummy_Idle", &other); }},
      {"clip swapped by a receiver",
       [&](Quiet&, auto& over, auto&, float&, SceneObject*) { over.SetClip("Dummy_Idle", &other); }, true},
      {"list grown", [](Quiet&, auto&, AnimationClip& idle, float&, SceneObject*) { idle.MutableEvents().push_back({.time = 0.9F}); }},
      {"list grown by a receiver",
       [](Quiet&, auto&, AnimationClip& idle, float&, SceneObject*) { idle.MutableEvents().push_back({.time = 0.9F}); }, true},
      {"clip lengthened", [](Quiet&, auto&, AnimationClip& idle, float&, SceneObject*) { idle.SetLength(2); }, false, true, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> calls;
    float slot = 0;
    SceneObject* owner = SceneObject::Create("owner");
    RuntimeAnimatorController base{"Base"};
    base.AddState({.name = "Idle", .length = 1, .loop = true});
    base.SetStateMotion(0, "Idle", "Dummy_Idle");
    Quiet* made = nullptr;
    base.AddBehaviour({0, "Idle", [&] {
                         auto b = std::make_unique<Quiet>();
                         b->calls = &calls;
                         b->owner = owner;
                         b->slot = &slot;
                         // Kept to reach the animator's own instance from outside. It is set when
                         // the controller is assigned, as the check after the assignment shows.
                         made = b.get();
                         return b;
                       }});
    AnimatorOverrideController over(base);
    AnimationClip idle;
    idle.SetLength(1);
    // Passed by the fourth step only where a receiver is to make the change.
    idle.MutableEvents() = {{.time = c.during ? 0.35F : 0.95F, .functionName = "OnTick"}};
    over.SetClip("Dummy_Idle", &idle);
    Animator* animator = SceneObject::Create("chara")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(&over);
    ASSERT_NE(made, nullptr);
    bool now = false;
    animator->AddEventReceiver("OnTick", [&](const AnimationEvent&) {
      if (now && c.during) c.change(*made, over, idle, slot, owner);
    });
    Step(3, 0.1F);
    // The first step calls the behaviour at 0.10 and arms the quiet update; the steps to 0.20 and
    // 0.30 only write the slot and the tail.
    EXPECT_EQ(calls, (std::vector<int>{10}));
    EXPECT_FLOAT_EQ(slot, 0.3F);
    EXPECT_FLOAT_EQ(made->quiet.tail, 0.3F);
    if (!c.during) c.change(*made, over, idle, slot, owner);
    now = true;
    Step(1, 0.1F);
    EXPECT_EQ(calls, c.called ? (std::vector<int>{10, c.reached}) : (std::vector<int>{10}));
    if (!c.called) EXPECT_FLOAT_EQ(slot, 0.4F);
    // The controller, clips and slot are locals of this pass, so their animator has to go before
    // the next case steps the frame.
    DestroyImmediate(animator->GetSceneObject());
    // Compared as strings, because two const char pointers would compare addresses. In that case
    // the owner is already gone.
    if (c.name != std::string("owner destroyed")) DestroyImmediate(owner);
  }
}

class PlayableGraphTest : public testing::EngineTest {};

TEST_F(PlayableGraphTest, RecordsOutputsSourcesAndPlayState) {
  Animator* animator = SceneObject::Create("rig")->AddComponent<Animator>();
  AnimationClip first, second;
  PlayableGraph graph("angle");
  AnimationPlayableOutput output = AnimationPlayableOutput::Create(graph, "AnimationClip", animator);
  EXPECT_EQ(output.Name(), "AnimationClip");
  EXPECT_EQ(output.GetTarget(), animator);
  EXPECT_EQ(output.SourceClip(), nullptr);
  output.SetSourcePlayable(AnimationClipPlayable::Create(graph, &first));
  graph.Play();
  output.SetSourcePlayable(AnimationClipPlayable::Create(graph, &second));
  EXPECT_TRUE(graph.IsPlaying());
  EXPECT_EQ(output.SourceClip(), &second);
  // Replacing the source does not remove the first playable, which the graph still counts.
  EXPECT_EQ(graph.PlayableCount(), 2);
  PlayableGraph other;
  output.SetSourcePlayable(AnimationClipPlayable::Create(other, &first));
  EXPECT_EQ(output.SourceClip(), &second) << "another graph's playable cannot feed it";
  graph.Stop();
  EXPECT_FALSE(graph.IsPlaying());
  EXPECT_TRUE(AnimationPlayableOutput().IsNull());
  // A default-made output belongs to no graph and still answers with null.
  EXPECT_EQ(AnimationPlayableOutput().SourceClip(), nullptr);
}

}  // namespace
}  // namespace engine
