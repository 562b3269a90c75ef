// The clip-event relay of the actors' motion states, on an actor animation over a real animator.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorStateMachineBehaviour.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEvents.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

// Sits beside the receiver and records every relayed event it is handed.
class RelayRecorder : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Tests.RelayRecorder";
  void Hit() { calls.emplace_back("CallOnAnimationHit", 0); }
  void Shift(int value) { calls.emplace_back("CallOnAnimationShiftEx", value); }
  void Balancer(int value) { calls.emplace_back("CallOnBalancerMode", value); }
  static void DescribeFields(auto&) {}
  std::vector<std::pair<std::string, int>> calls;
};

const engine::ClipEventRegistration recorderEvents([] {
  engine::ClipEvents::Register("CallOnAnimationHit", &RelayRecorder::Hit);
  engine::ClipEvents::Register("CallOnAnimationShiftEx", &RelayRecorder::Shift);
  engine::ClipEvents::Register("CallOnBalancerMode", &RelayRecorder::Balancer);
});

std::string SlotName(int slot) { return std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot); }

class ClipEventRelayTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    for (int slot = 0; slot < kMotionSlotCount; ++slot) {
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName("Dummy_" + SlotName(slot));
      placeholder->SetLength(1.0f);
      base_.AddClip(placeholder.get());
      base_.AddState({SlotName(slot), 1.0f, false, 1.0f, ""});
      base_.SetStateMotion(0, SlotName(slot), placeholder->Name());
      placeholders_.push_back(std::move(placeholder));
    }
    ActorStateMachineBehaviour::AddToStates(base_);
    override_ = std::make_unique<engine::AnimatorOverrideController>(base_);

    auto* object = engine::SceneObject::Create("Actor");
    object->AddComponent<ActorEvents>();
    object->AddComponent<ActorStatus>();
    anime = object->AddComponent<ActorAnimation>();
    actor = object->AddComponent<Actor>();
    absorb = object->AddComponent<AbsorbMotionOffset>();
    balancer = object->AddComponent<MotionBalancer>();
    model = engine::SceneObject::Create("model");
    model->GetTransform()->SetParent(object->GetTransform(), false);
    animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(override_.get());
    anime->Initialize(model->GetTransform());
    model->AddComponent<ActorAnimatorReceiver>()->actor = actor;
    recorder = model->AddComponent<RelayRecorder>();
  }

  engine::AnimationClip* Clip(const std::string& name, std::vector<engine::AnimationEvent> events) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(1.0f);
    clip->MutableEvents() = std::move(events);
    clips_.push_back(std::move(clip));
    anime->AssignMotion(clips_.back().get(), nullptr, WeaponForm::Short);
    return clips_.back().get();
  }

  // At once, without a cross-fade.
  void Play(engine::AnimationClip* clip) { anime->PlaySlot(clip, false, false, BalancerMode::Normal, 0.0f, 0.0f); }

  // A second layer of the base layer's name, its states, motions and relays alike: a state
  // playing on both has one last time on the work record for the two relays.
  void AddLayerOfTheSameName() {
    base_.AddLayer("Base Layer");
    for (int slot = 0; slot < kMotionSlotCount; ++slot) {
      base_.AddState({SlotName(slot), 1.0f, false, 1.0f, ""}, 1);
      base_.SetStateMotion(1, SlotName(slot), placeholders_[static_cast<size_t>(slot)]->Name());
    }
    ActorStateMachineBehaviour::AddToStates(base_, 1);
    override_ = std::make_unique<engine::AnimatorOverrideController>(base_);
    animator->SetRuntimeAnimatorController(override_.get());
  }

  engine::RuntimeAnimatorController base_{"Character"};
  std::unique_ptr<engine::AnimatorOverrideController> override_;
  std::vector<std::unique_ptr<engine::AnimationClip>> placeholders_, clips_;
  ActorAnimation* anime = nullptr;
  Actor* actor = nullptr;
  AbsorbMotionOffset* absorb = nullptr;
  MotionBalancer* balancer = nullptr;
  engine::SceneObject* model = nullptr;
  engine::Animator* animator = nullptr;
  RelayRecorder* recorder = nullptr;
};

using Calls = std::vector<std::pair<std::string, int>>;

TEST_F(ClipEventRelayTest, EventsFromTheStartToTheEndAreRelayedOncePerPassInClipOrder) {
  engine::AnimationClip* clip = Clip("attack", {{.time = 0.0f, .functionName = "OnAnimationHit"},
                                                {.time = 0.5f, .functionName = "OnAnimationShiftEx", .intParameter = 7},
                                                {.time = 1.0f, .functionName = "OnAnimationHit"}});
  Play(clip);
  Step(1, 0.05f);
  EXPECT_EQ(recorder->calls, (Calls{{"CallOnAnimationHit", 0}}));  // t = 0 on the first step above 0
  Step(18, 0.05f);
  EXPECT_EQ(recorder->calls.size(), 2u);  // t = 1 waits for a time above the clip's end
  Step(4, 0.05f);
  EXPECT_EQ(recorder->calls,
            (Calls{{"CallOnAnimationHit", 0}, {"CallOnAnimationShiftEx", 7}, {"CallOnAnimationHit", 0}}));
  Step(20, 0.05f);
  EXPECT_EQ(recorder->calls.size(), 3u);

  Play(clip);  // entering again starts a new pass
  Step(12, 0.05f);
  EXPECT_EQ(recorder->calls.size(), 5u);
}

// Lists in time order are searched, others tested event by event: either way each event is
// relayed when the pass reaches its time, ties in listing order, and a time that is not a
// number never.
TEST_F(ClipEventRelayTest, EveryListIsRelayedInTimeOrderWhateverOrderItIsListedIn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto shift = [](float time, int value) {
    return engine::AnimationEvent{.time = time, .functionName = "OnAnimationShiftEx", .intParameter = value};
  };
  struct Case {
    const char* name;
    std::vector<engine::AnimationEvent> events;
    std::vector<int> relayed;
  };
  const Case cases[] = {
      {"sorted", {shift(0.1f, 1), shift(0.4f, 2), shift(0.45f, 3), shift(0.9f, 4)}, {1, 2, 3, 4}},
      {"unsorted", {shift(0.6f, 1), shift(0.2f, 2), shift(0.4f, 3)}, {2, 3, 1}},
      {"ties", {shift(0.3f, 1), shift(0.3f, 2), shift(0.7f, 3)}, {1, 2, 3}},
      {"not a number", {shift(0.2f, 1), shift(nan, 9), shift(0.5f, 2)}, {1, 2}},
      {"not a number first", {shift(nan, 9), shift(0.5f, 2)}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->calls.clear();
    engine::AnimationClip* clip = Clip(c.name, c.events);
    for (int pass = 0; pass < 2; ++pass) {
      Play(clip);
      Step(25, 0.05f);
    }
    std::vector<int> values;
    for (const auto& [name, value] : recorder->calls) values.push_back(value);
    std::vector<int> twice = c.relayed;
    twice.insert(twice.end(), c.relayed.begin(), c.relayed.end());
    EXPECT_EQ(values, twice);
  }
}

// The order is looked at once a pass: a list replaced while the state plays is read afresh.
TEST_F(ClipEventRelayTest, AListReplacedDuringThePassIsReadAfresh) {
  engine::AnimationClip* clip = Clip("swap", {{.time = 0.2f, .functionName = "OnAnimationShiftEx", .intParameter = 1},
                                              {.time = 0.8f, .functionName = "OnAnimationShiftEx", .intParameter = 2}});
  Play(clip);
  Step(6, 0.05f);
  ASSERT_EQ(recorder->calls, (Calls{{"CallOnAnimationShiftEx", 1}}));
  clip->MutableEvents() = {{.time = 0.7f, .functionName = "OnAnimationShiftEx", .intParameter = 3},
                  {.time = 0.5f, .functionName = "OnAnimationShiftEx", .intParameter = 4},
                  {.time = 0.9f, .functionName = "OnAnimationShiftEx", .intParameter = 5}};
  Step(20, 0.05f);
  EXPECT_EQ(recorder->calls, (Calls{{"CallOnAnimationShiftEx", 1},
                                    {"CallOnAnimationShiftEx", 4},
                                    {"CallOnAnimationShiftEx", 3},
                                    {"CallOnAnimationShiftEx", 5}}));
}

// A clip made longer while it plays: its events are relayed at their new normalised times, the
// one already relayed not again, and the next one not held back by the time it had before.
TEST_F(ClipEventRelayTest, AClipLengthenedDuringThePassRelaysItsEventsAtTheirNewTimes) {
  auto shift = [](float time, int value) {
    return engine::AnimationEvent{.time = time, .functionName = "OnAnimationShiftEx", .intParameter = value};
  };
  engine::AnimationClip* clip = Clip("stretch", {shift(0.2f, 1), shift(0.9f, 2), shift(1.6f, 3)});
  Play(clip);
  Step(6, 0.05f);  // t = 0.3
  ASSERT_EQ(recorder->calls, (Calls{{"CallOnAnimationShiftEx", 1}}));
  clip->SetLength(2.0f);  // the events now sit at 0.1, 0.45 and 0.8
  Step(4, 0.05f);       // t = 0.4
  EXPECT_EQ(recorder->calls.size(), 1u);
  Step(4, 0.05f);  // t = 0.5
  EXPECT_EQ(recorder->calls, (Calls{{"CallOnAnimationShiftEx", 1}, {"CallOnAnimationShiftEx", 2}}));
  Step(14, 0.05f);  // t = 0.85
  EXPECT_EQ(recorder->calls,
            (Calls{{"CallOnAnimationShiftEx", 1}, {"CallOnAnimationShiftEx", 2}, {"CallOnAnimationShiftEx", 3}}));
}

// Two relays of one state share its last time on the work record: each window starts where the
// other relay left that time, an entry zeroes it for both, and a cross-fade into the state
// playing updates one relay for both sides. Whatever updates a relay, every step relays what
// these give (here, with the other layer 0.15 ahead at first).
TEST_F(ClipEventRelayTest, RelaysOfOneStateStartWhereTheOtherLeftTheirSharedTime) {
  auto shift = [](float time, int value) {
    return engine::AnimationEvent{.time = time, .functionName = "OnAnimationShiftEx", .intParameter = value};
  };
  AddLayerOfTheSameName();
  engine::AnimationClip* clip = Clip("both", {shift(0.2f, 1), shift(0.45f, 2), shift(0.7f, 3)});
  Step(3, 0.05f);
  ASSERT_TRUE(recorder->calls.empty());
  using Steps = std::vector<std::vector<int>>;
  auto steps = [&](int count) {
    Steps relayed;
    for (int i = 0; i < count; ++i) {
      recorder->calls.clear();
      Step(1, 0.05f);
      relayed.emplace_back();
      for (const auto& [name, value] : recorder->calls) relayed.back().push_back(value);
    }
    return relayed;
  };
  Play(clip);  // on the first layer; the second plays the same state on from its default
  EXPECT_EQ(steps(6), (Steps{{}, {1}, {1}, {1}, {}, {2}}));
  animator->Play("Slot00", 1, 0.0f);
  EXPECT_EQ(steps(6), (Steps{{}, {1}, {1, 2}, {1, 2}, {1, 2}, {2}}));
  anime->PlaySlot(clip, false, false, BalancerMode::Normal, 0.0f, 0.1f);
  EXPECT_EQ(steps(6), (Steps{{1, 2, 1}, {2, 3, 1}, {1, 2}, {1, 2}, {2}, {2}}));
  EXPECT_EQ(steps(4), (Steps{{2}, {2, 3}, {3}, {3}}));
}

TEST_F(ClipEventRelayTest, TheRelaySwitchesAbsorptionAndTheBalancerModeFromTheEventsInt) {
  engine::AnimationClip* clip = Clip("jump", {{.time = 0.1f, .functionName = "OnActiveAbsorbPosition"},
                                              {.time = 0.2f, .functionName = "OnBalancerMode", .intParameter = 2},
                                              {.time = 0.6f, .functionName = "OnDeactiveAbsorbPosition"}});
  Play(clip);
  Step(6, 0.05f);
  EXPECT_TRUE(absorb->active());
  EXPECT_EQ(balancer->mode(), BalancerMode::AbsorbRoot);
  EXPECT_EQ(recorder->calls, (Calls{{"CallOnBalancerMode", 2}}));
  Step(8, 0.05f);
  EXPECT_FALSE(absorb->active());
}

TEST_F(ClipEventRelayTest, NamesOutsideTheTableAndStatesNotPlayedByTheActorRelayNothing) {
  engine::AnimationClip* clip = Clip("odd", {{.time = 0.1f, .functionName = "NoSuchHandler"},
                                             {.time = 0.2f, .functionName = "OnDebugStatePrint"},
                                             {.time = 0.3f, .functionName = "CallOnAnimationHit"}});
  Play(clip);
  Step(10, 0.05f);
  // Only the stored event of a relayed name reached the recorder, by the plain path.
  EXPECT_EQ(recorder->calls, (Calls{{"CallOnAnimationHit", 0}}));

  // While the receiver's actor is not playing this state (here: an actor without animation),
  // nothing is relayed.
  recorder->calls.clear();
  auto* stranger = engine::SceneObject::Create("stranger");
  stranger->AddComponent<ActorEvents>();
  model->GetComponent<ActorAnimatorReceiver>()->actor = stranger->AddComponent<Actor>();
  Play(Clip("hit", {{.time = 0.1f, .functionName = "OnAnimationHit"}}));
  Step(10, 0.05f);
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
}  // namespace Battle
