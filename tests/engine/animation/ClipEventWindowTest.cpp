// An animator keeps, per playing side, how far its next step may go and pass no event. Whatever
// moves under it (the list, the clip, the state, the time, the speed) is seen at the same step as
// when every step searched the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEvents.h"
#include "engine/animation/StateUpdateBehaviour.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// What the hearers of one world heard, one line a delivery, in order.
std::vector<std::string>* heardIn = nullptr;

// Hears "OnBeat"; an event's int above 100 also asks it to change the world mid-step.
class BeatListener : public Behaviour {
 public:
  std::string tag;
  std::function<void(int)> meddle;
  void OnBeat(int n) {
    if (heardIn) heardIn->push_back(tag + " beat " + std::to_string(n));
    if (n > 100 && meddle) meddle(n);
  }
  void OnRest(int n) {
    if (heardIn) heardIn->push_back(tag + " rest " + std::to_string(n));
  }
};
const ClipEventRegistration beatRegistration([] {
  ClipEvents::Register("OnBeat", &BeatListener::OnBeat);
  ClipEvents::Register("OnRest", &BeatListener::OnRest);
});

// Hears "OnStill", registered as reaching nothing; `meddle`, when set, breaks that promise.
class StillListener : public Behaviour {
 public:
  std::function<void()> meddle;
  void OnStill(int n) {
    if (heardIn) heardIn->push_back("still " + std::to_string(n));
    if (meddle) meddle();
  }
};
const ClipEventRegistration stillRegistration(
    [] { ClipEvents::Register("OnStill", &StillListener::OnStill, ClipEvents::Reach::Contained); });

// Holds where each layer's teller last updated.
class UpdateSlot : public Behaviour {
 public:
  float last[2] = {};
  // Run once by the next update in full of a slot keeper, after it armed its quiet step.
  std::function<void(Animator&)> onFullUpdate;
};

// Updates on its state: tells each step that reaches another tenth of a pass, and leaves the
// steps in between to its quiet step.
class TenthTeller : public StateMachineBehaviour, public IStateUpdateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { quiet.Disarm(); }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    quiet.Disarm();
    auto* holder = animator.GetSceneObject()->GetComponent<UpdateSlot>();
    if (!holder) return;
    const float tenth = std::floor(info.normalizedTime * 10);
    if (tenth != told_ && heardIn)
      heardIn->push_back("update " + std::to_string(layer) + " " + std::to_string(info.fullPathHash) + " tenth " +
                         std::to_string(static_cast<int>(tenth)));
    told_ = tenth;
    float& slot = holder->last[layer & 1];
    slot = info.normalizedTime;
    const AnimationClip* clip = animator.GetCurrentClip(layer);
    if (!clip) return;
    quiet.Arm(info.fullPathHash, holder, &slot, clip, clip->Events().data(), clip->Events().size(), clip->length());
    quiet.tail = info.normalizedTime;
    // Just short of the next tenth, so that a step into it is always called.
    quiet.SetUntil(std::nextafter((tenth + 1) / 10, -1.0F));
  }

 private:
  float told_ = -1;
};

AnimationEventList Beats(std::vector<std::pair<float, int>> beats) {
  AnimationEventList list;
  for (const auto& [time, n] : beats) list.push_back({.time = time, .functionName = "OnBeat", .intParameter = n});
  return list;
}

// One animator advanced by hand over two looping states and one that plays once, each with a
// clip of its own in an override controller.
struct World {
  RuntimeAnimatorController base{"Base"};
  AnimationClip loop, other, once;
  std::unique_ptr<AnimatorOverrideController> over;
  SceneObject* object = nullptr;
  Animator* animator = nullptr;
  BeatListener* listener = nullptr;
  std::vector<std::string> heard;

  // With `layered`, a second layer plays the looping clips too, and a teller updates on the
  // looping states of both layers; `spare` is a second controller of the same clips.
  std::unique_ptr<AnimatorOverrideController> spare;

  explicit World(bool layered = false) {
    base.AddState({.name = "Loop", .length = 1, .loop = true});
    base.AddState({.name = "Other", .length = 1, .loop = true});
    base.AddState({.name = "Once", .length = 1});
    base.AddState({.name = "Twin", .length = 1});  // the looping state's clip, played once
    base.SetStateMotion(0, "Loop", "Dummy_Loop");
    base.SetStateMotion(0, "Other", "Dummy_Other");
    base.SetStateMotion(0, "Once", "Dummy_Once");
    base.SetStateMotion(0, "Twin", "Dummy_Loop");
    if (layered) {
      base.AddState({.name = "Loop", .length = 1, .loop = true}, 1);
      base.AddState({.name = "Other", .length = 1, .loop = true}, 1);
      base.SetStateMotion(1, "Loop", "Dummy_Loop");
      base.SetStateMotion(1, "Other", "Dummy_Other");
      for (int layer : {0, 1})
        for (const char* state : {"Loop", "Other"})
          base.AddBehaviour({layer, state, [] { return std::make_unique<TenthTeller>(); }});
    }
    for (AnimationClip* clip : {&loop, &other, &once}) clip->SetLength(1);
    loop.MutableEvents() = Beats({{0.1F, 1}, {0.3F, 2}, {0.5F, 3}, {0.7F, 4}, {0.9F, 5}});
    other.MutableEvents() = Beats({{0.2F, 11}, {0.6F, 12}});
    once.MutableEvents() = Beats({{0.25F, 21}, {0.75F, 22}});
    over = std::make_unique<AnimatorOverrideController>(base);
    spare = std::make_unique<AnimatorOverrideController>(base);
    for (AnimatorOverrideController* controller : {over.get(), spare.get()}) {
      controller->SetClip("Dummy_Loop", &loop);
      controller->SetClip("Dummy_Other", &other);
      controller->SetClip("Dummy_Once", &once);
    }
    object = SceneObject::Create("beater");
    if (layered) object->AddComponent<UpdateSlot>();
    animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(over.get());
    animator->SetEnabled(false);  // advanced by hand only
    listener = object->AddComponent<BeatListener>();
    listener->tag = "listener";
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Advances, collecting what the step delivered.
  std::vector<std::string> Advance(float seconds) {
    heard.clear();
    heardIn = &heard;
    animator->Advance(seconds);
    heardIn = nullptr;
    return heard;
  }
  // Editing a clip's list drops the keys and windows kept for it: stepped after this, the world
  // searches its lists as if nothing had been kept.
  void ForgetKeys() {
    for (AnimationClip* clip : {&loop, &other, &once}) clip->MutableEvents();
  }
  // Every layer's current and next normalised times, as bits.
  std::vector<uint32_t> Times() const {
    std::vector<uint32_t> times;
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
      for (const AnimatorStateInfo& info :
           {animator->GetCurrentAnimatorStateInfo(layer), animator->GetNextAnimatorStateInfo(layer)}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &info.normalizedTime, sizeof bits);
        times.push_back(bits);
      }
    return times;
  }
};

class ClipEventWindowTest : public testing::EngineTest {};

using Lines = std::vector<std::string>;

// Each case plays "Loop" from 0, takes two steps (the second passing nothing, so the next may
// skip the search), makes its change and takes one more step of 0.1 s.
TEST_F(ClipEventWindowTest, AQuietStepAfterAChangeHearsWhatTheChangedListClipOrTimeHold) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    Lines heard;  // by the step after the change
  };
  const Case cases[] = {
      {"nothing", [](World&) {}, {}},
      {"an event moved in place into the step", [](World& w) { w.loop.MutableEvents()[2].time = 0.4F; },
       {"listener beat 3"}},
      {"an event moved in place out of the step ahead",
       [](World& w) {
         w.loop.MutableEvents()[1].time = 0.38F;
         w.loop.MutableEvents()[2].time = 0.39F;
       },
       {"listener beat 2", "listener beat 3"}},
      {"an event added in the step", [](World& w) { w.loop.MutableEvents().push_back({.time = 0.37F, .functionName = "OnBeat", .intParameter = 9}); },
       {"listener beat 9"}},
      {"the list replaced", [](World& w) { w.loop.MutableEvents() = Beats({{0.36F, 31}}); }, {"listener beat 31"}},
      {"the list read again from its field",
       [](World& w) {
         const FieldDesc* field = TypeRegistry::Of<AnimationClip>().FindField("events");
         ASSERT_NE(field, nullptr);
         ASSERT_TRUE(field->read(w.loop, nlohmann::json::parse(R"([{"time": 0.38, "functionName": "OnBeat", "intParameter": 32}])"), {}));
       },
       {"listener beat 32"}},
      {"the clip swapped", [](World& w) { w.over->SetClip("Dummy_Loop", &w.other); }, {}},
      {"the clip swapped for one with an event in the step",
       [](World& w) {
         w.other.MutableEvents()[0].time = 0.4F;
         w.over->SetClip("Dummy_Loop", &w.other);
       },
       {"listener beat 11"}},
      {"the clip shortened", [](World& w) { w.loop.SetLength(0.8F); }, {"listener beat 2"}},
      {"the time set back", [](World& w) { w.animator->Play("Loop", 0, 0.05F); }, {"listener beat 1"}},
      {"the state entered again at its time", [](World& w) { w.animator->Play("Loop", 0, 0.35F); }, {}},
      {"another state of the same start", [](World& w) { w.animator->Play("Other", 0, 0.15F); }, {"listener beat 11"}},
      {"a receiver added", [](World& w) { w.animator->AddEventReceiver("OnBeat", [](const AnimationEvent&) {}); }, {}},
      {"the speed doubled", [](World& w) { w.animator->SetSpeed(2); }, {"listener beat 3"}},
  };
  for (const Case& c : cases) {
    World w;
    w.animator->Play("Loop", 0, 0);
    EXPECT_EQ(w.Advance(0.3F), (Lines{"listener beat 1", "listener beat 2"})) << c.name;
    EXPECT_EQ(w.Advance(0.05F), Lines{}) << c.name;
    c.change(w);
    EXPECT_EQ(w.Advance(0.1F), c.heard) << c.name;
  }
}

// A step that goes nowhere or back passes nothing and leaves the window; going on again from
// there passes what lies ahead of the new time. A pass's end starts the next pass; a clip that
// does not loop passes its events once.
TEST_F(ClipEventWindowTest, StepsBackStillOrOverAPassesEndHearWhatTheyCross) {
  World w;
  w.animator->Play("Loop", 0, 0);
  EXPECT_EQ(w.Advance(0.35F), (Lines{"listener beat 1", "listener beat 2"}));
  w.animator->SetSpeed(0);
  EXPECT_EQ(w.Advance(0.1F), Lines{});
  w.animator->SetSpeed(-1);
  EXPECT_EQ(w.Advance(0.1F), Lines{}) << "back to 0.25";
  w.animator->SetSpeed(1);
  EXPECT_EQ(w.Advance(0.1F), (Lines{"listener beat 2"})) << "0.25 to 0.35 again";
  EXPECT_EQ(w.Advance(0.1F), Lines{});
  EXPECT_EQ(w.Advance(0.3F), (Lines{"listener beat 3", "listener beat 4"}));
  EXPECT_EQ(w.Advance(0.2F), (Lines{"listener beat 5"}));
  EXPECT_EQ(w.Advance(0.1F), Lines{}) << "to 1.05";
  EXPECT_EQ(w.Advance(0.1F), (Lines{"listener beat 1"})) << "the next pass";
  EXPECT_EQ(w.Advance(2.0F), (Lines{"listener beat 2", "listener beat 3", "listener beat 4", "listener beat 5",
                                    "listener beat 1", "listener beat 2", "listener beat 3", "listener beat 4",
                                    "listener beat 5", "listener beat 1"}));

  w.animator->Play("Once", 0, 0);
  EXPECT_EQ(w.Advance(0.3F), (Lines{"listener beat 21"}));
  EXPECT_EQ(w.Advance(0.3F), Lines{});
  EXPECT_EQ(w.Advance(0.3F), (Lines{"listener beat 22"}));
  EXPECT_EQ(w.Advance(0.3F), Lines{}) << "past its end";
  EXPECT_EQ(w.Advance(0.3F), Lines{});
  w.once.SetLength(4);
  EXPECT_EQ(w.Advance(0.3F), Lines{}) << "a longer clip, still past its end";
}

// What a hearer changes in the middle of a step is seen by the next step, the step's own
// deliveries going on as passed.
TEST_F(ClipEventWindowTest, AListChangedByItsOwnHearerMidStepIsReadAsItIsAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(World&)> meddle;
    Lines heard;  // from 0.35 to 0.75 by steps of 0.1, the meddling event at 0.3
  };
  const Case cases[] = {
      {"nothing", [](World&) {}, {"|", "listener beat 3", "|", "|", "listener beat 4", "|"}},
      {"an event moved nearer",
       [](World& w) { w.loop.MutableEvents()[2].time = 0.4F; },
       {"listener beat 3", "|", "|", "|", "listener beat 4", "|"}},
      {"an event removed",
       [](World& w) {
         auto& events = w.loop.MutableEvents();
         events.erase(events.begin() + 2);
       },
       {"|", "|", "|", "listener beat 4", "|"}},
      {"an event added ahead",
       [](World& w) { w.loop.MutableEvents().push_back({.time = 0.42F, .functionName = "OnBeat", .intParameter = 8}); },
       {"listener beat 8", "|", "listener beat 3", "|", "|", "listener beat 4", "|"}},
      {"a receiver added",
       [](World& w) {
         w.animator->AddEventReceiver("OnBeat", [](const AnimationEvent& e) {
           if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter));
         });
       },
       {"|", "receiver 3", "listener beat 3", "|", "|", "receiver 4", "listener beat 4", "|"}},
  };
  for (const Case& c : cases) {
    World w;
    w.loop.MutableEvents()[1].intParameter = 102;
    w.listener->meddle = [&w, &c](int) { c.meddle(w); };
    w.animator->Play("Loop", 0, 0);
    EXPECT_EQ(w.Advance(0.25F), (Lines{"listener beat 1"})) << c.name;
    EXPECT_EQ(w.Advance(0.1F), (Lines{"listener beat 102"})) << c.name;
    Lines heard;
    for (int i = 0; i < 4; ++i) {
      for (const std::string& line : w.Advance(0.1F)) heard.push_back(line);
      heard.push_back("|");
    }
    EXPECT_EQ(heard, c.heard) << c.name;
  }
}

// An event heard once and then renamed in place, or renamed to a name nobody registered and then
// back, is delivered by the name it has when it is passed again.
TEST_F(ClipEventWindowTest, AnEventRenamedInPlaceIsDeliveredByItsNameOfThen) {
  World w;
  w.animator->Play("Loop", 0, 0);
  EXPECT_EQ(w.Advance(0.95F), (Lines{"listener beat 1", "listener beat 2", "listener beat 3", "listener beat 4",
                                     "listener beat 5"}));
  w.loop.MutableEvents()[0].functionName = "OnRest";
  w.loop.MutableEvents()[1].functionName = "Unheard";
  EXPECT_EQ(w.Advance(0.4F), (Lines{"listener rest 1"})) << "to 1.35";
  w.loop.MutableEvents()[1].functionName = "OnBeat";
  EXPECT_EQ(w.Advance(1.0F), (Lines{"listener beat 3", "listener beat 4", "listener beat 5", "listener rest 1",
                                    "listener beat 2"}))
      << "to 2.35";
}

class LateListener : public Behaviour {
 public:
  void OnLateBeat(int n) {
    if (heardIn) heardIn->push_back("late " + std::to_string(n));
  }
};

// A name no type registered is passed over while that stays so, and heard once a type registers
// it, by an event whose name was found with none before.
TEST_F(ClipEventWindowTest, ANameNobodyRegisteredIsHeardOnceATypeRegistersIt) {
  if (ClipEvents::IsRegistered("OnLateBeat")) GTEST_SKIP() << "registered by an earlier run";
  World w;
  w.object->AddComponent<LateListener>();
  w.loop.MutableEvents()[0].functionName = "OnLateBeat";
  w.animator->Play("Loop", 0, 0);
  const Lines rest{"listener beat 2", "listener beat 3", "listener beat 4", "listener beat 5"};
  EXPECT_EQ(w.Advance(0.95F), rest);
  EXPECT_EQ(w.Advance(0.2F), Lines{}) << "to 1.15";
  ClipEvents::Register("OnLateBeat", &LateListener::OnLateBeat);
  Lines then = rest;
  then.push_back("late 1");
  EXPECT_EQ(w.Advance(1.0F), then) << "to 2.15";
}

// Hears whatever names a test registers for it as it goes.
class QuietListener : public Behaviour {
 public:
  void OnQuiet(int n) {
    if (heardIn) heardIn->push_back("quiet " + std::to_string(n));
  }
};

AnimationEventList Named(std::vector<std::pair<float, std::string>> events) {
  AnimationEventList list;
  int n = 0;
  for (auto& [time, name] : events) list.push_back({.time = time, .functionName = std::move(name), .intParameter = ++n});
  return list;
}

// A side whose events nobody hears goes on past them; a name registered or a receiver added
// between two of its steps is heard from the next step on, in that pass and the next.
TEST_F(ClipEventWindowTest, ASideNobodyHearsIsHeardFromTheStepAfterANameOrReceiverCame) {
  using Names = std::pair<std::string, std::string>;  // the case's two names, its own
  auto receiver = [](const AnimationEvent& e) {
    if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter));
  };
  struct Case {
    const char* name;
    bool once;  // the clip that plays once, else the looping one
    std::function<void(World&, const Names&)> change;
    Lines heard;  // from 0.42 to 1.42 by steps of 0.1
  };
  const Case cases[] = {
      {"nothing", false, [](World&, const Names&) {}, {}},
      {"another name registered", false,
       [](World&, const Names& n) { ClipEvents::Register(n.first + "Other", &QuietListener::OnQuiet); }, {}},
      {"its second name registered", false,
       [](World&, const Names& n) { ClipEvents::Register(n.second, &QuietListener::OnQuiet); }, {"quiet 3", "quiet 2"}},
      {"a receiver of its first name", false,
       [receiver](World& w, const Names& n) { w.animator->AddEventReceiver(n.first, receiver); },
       {"receiver 4", "receiver 1"}},
      {"a receiver of another name", false,
       [](World& w, const Names& n) { w.animator->AddEventReceiver(n.first + "Other", [](const AnimationEvent&) {}); },
       {}},
      {"its name registered, once", true,
       [](World&, const Names& n) { ClipEvents::Register(n.second, &QuietListener::OnQuiet); }, {"quiet 3"}},
      {"a receiver, once", true, [receiver](World& w, const Names& n) { w.animator->AddEventReceiver(n.first, receiver); },
       {"receiver 4"}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Names names{"Hush" + std::to_string(i) + "A", "Hush" + std::to_string(i) + "B"};
    if (ClipEvents::IsRegistered(names.second) || ClipEvents::IsRegistered(names.first + "Other"))
      GTEST_SKIP() << "registered by an earlier run";
    World w;
    w.object->AddComponent<QuietListener>();
    (c.once ? w.once : w.loop).MutableEvents() =
        Named({{0.15F, names.first}, {0.35F, names.second}, {0.45F, names.second}, {0.8F, names.first}});
    w.animator->Play(c.once ? "Once" : "Loop", 0, 0);
    EXPECT_EQ(w.Advance(0.3F), Lines{}) << c.name;
    EXPECT_EQ(w.Advance(0.02F), Lines{}) << c.name;
    EXPECT_EQ(w.Advance(0.1F), Lines{}) << c.name << ": to 0.42";
    c.change(w, names);
    Lines heard;
    for (int step = 0; step < 10; ++step)
      for (const std::string& line : w.Advance(0.1F)) heard.push_back(line);
    EXPECT_EQ(heard, c.heard) << c.name;
  }
}

// Two layered worlds step alike, one searching its lists at every step; after a few steps that
// settle quietly, each case makes a change, between steps or by a hearer in the middle of one,
// and both must go on hearing, updating and timing alike.
TEST_F(ClipEventWindowTest, AStepSettledQuietlyIsTakenInFullOnceWhatItStandsOnMoves) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    bool during = false;  // made by the hearer of the event at 0.5 of the first layer
  };
  const Case cases[] = {
      {"nothing", [](World&) {}},
      {"the controller swapped", [](World& w) { w.animator->SetRuntimeAnimatorController(w.spare.get()); }},
      {"the controller swapped mid-step", [](World& w) { w.animator->SetRuntimeAnimatorController(w.spare.get()); }, true},
      {"the second layer played", [](World& w) { w.animator->Play("Other", 1, 0.55F); }},
      {"the second layer played mid-step", [](World& w) { w.animator->Play("Other", 1, 0.55F); }, true},
      {"the first layer played again mid-step", [](World& w) { w.animator->Play("Loop", 0, 0.25F); }, true},
      {"a cross-fade mid-step", [](World& w) { w.animator->CrossFade("Other", 0.2F, 1); }, true},
      {"the speed changed", [](World& w) { w.animator->SetSpeed(1.5F); }},
      {"the speed changed mid-step", [](World& w) { w.animator->SetSpeed(0.5F); }, true},
      {"the state's speed changed", [](World& w) { w.over->MutableLayers()[1].states[0].speed = 3; }},
      {"a transition added, due at once",
       [](World& w) { w.over->AddTransition({.to = "Other", .duration = 0.1F, .hasExitTime = true, .exitTime = 0.43F}, 1); }},
      {"a transition added, due after some quiet steps",
       [](World& w) { w.over->AddTransition({.to = "Other", .duration = 0.1F, .hasExitTime = true, .exitTime = 0.96F}, 1); }},
      {"a transition added mid-step",
       [](World& w) { w.over->AddTransition({.to = "Other", .duration = 0.1F, .hasExitTime = true, .exitTime = 0.55F}, 1); },
       true},
      {"the behaviours made again", [](World& w) { w.animator->Rebind(); }},
      {"the teller's slot moved", [](World& w) { w.object->GetComponent<UpdateSlot>()->last[1] = 0; }},
      {"the teller's slot moved mid-step", [](World& w) { w.object->GetComponent<UpdateSlot>()->last[1] = 0; }, true},
      {"a receiver added", [](World& w) { w.animator->AddEventReceiver("OnBeat", [](const AnimationEvent& e) {
         if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter));
       }); }},
      {"the list edited", [](World& w) { w.loop.MutableEvents()[3].time = 0.62F; }},
      {"the list edited mid-step", [](World& w) { w.loop.MutableEvents()[3].time = 0.62F; }, true},
      {"the clip lengthened", [](World& w) { w.loop.SetLength(2); }},
      {"the animator disabled and enabled", [](World& w) {
         w.animator->SetEnabled(true);
         w.animator->SetEnabled(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World cached(true), searching(true);
    for (World* w : {&cached, &searching}) {
      w->loop.MutableEvents()[2].intParameter = 103;
      w->animator->Play("Loop", 0, 0);
      w->animator->Play("Loop", 1, 0.05F);
      w->listener->meddle = [w, &c](int) {
        if (c.during) c.change(*w);
      };
    }
    for (int step = 0; step < 40; ++step) {
      if (step == 12 && !c.during) {
        c.change(cached);
        c.change(searching);
      }
      searching.ForgetKeys();
      const Lines heard = cached.Advance(0.03F);
      ASSERT_EQ(heard, searching.Advance(0.03F)) << "step " << step;
      ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
    }
  }
}

// As above, with the beats between the tellers' tenths, so that a step delivering one beat is
// mostly settled by the teller's quiet step after the delivery; the beat at 0.55 makes the
// hearer change the world in the middle of the step, also by stepping the animator again.
TEST_F(ClipEventWindowTest, AStepDeliveringOneEventGoesOnInFullOnceItsHearerMovedWhatItStandsOn) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
  };
  const Case cases[] = {
      {"nothing", [](World&) {}},
      {"a hearer added", [](World& w) { w.object->AddComponent<BeatListener>()->tag = "added"; }},
      {"a component nobody hears added", [](World& w) { w.object->AddComponent<UpdateSlot>(); }},
      {"the hearer disabled", [](World& w) { w.listener->SetEnabled(false); }},
      {"the hearer disabled and enabled",
       [](World& w) {
         w.listener->SetEnabled(false);
         w.listener->SetEnabled(true);
       }},
      {"the hearer destroyed, another added",
       [](World& w) {
         DestroyImmediate(w.listener);
         w.listener = w.object->AddComponent<BeatListener>();
         w.listener->tag = "replaced";
       }},
      {"a nested step", [](World& w) { w.animator->Advance(0.01F); }},
      {"a cross-fade taken by a nested step",
       [](World& w) {
         w.animator->CrossFade("Other", 0.2F, 0);
         w.animator->Advance(0.01F);
       }},
      {"a cross-fade to a state nobody updates on, taken by a nested step",
       [](World& w) {
         w.animator->CrossFade("Once", 0.2F, 0);
         w.animator->Advance(0.01F);
       }},
      {"another state played by a nested step",
       [](World& w) {
         w.animator->Play("Other", 0, 0.3F);
         w.animator->Advance(0.01F);
       }},
      {"the same state played again by a nested step",
       [](World& w) {
         w.animator->Play("Loop", 0, 0.2F);
         w.animator->Advance(0);
       }},
      {"the teller's slot moved", [](World& w) { w.object->GetComponent<UpdateSlot>()->last[0] = 0; }},
      {"the second layer played by a nested step",
       [](World& w) {
         w.animator->Play("Loop", 1, 0.5F);
         w.animator->Advance(0.01F);
       }},
      {"the behaviours made again", [](World& w) { w.animator->Rebind(); }},
      {"the controller swapped", [](World& w) { w.animator->SetRuntimeAnimatorController(w.spare.get()); }},
      {"a transition added",
       [](World& w) { w.over->AddTransition({.to = "Other", .duration = 0.1F, .hasExitTime = true, .exitTime = 0.6F}, 0); }},
      {"the state's speed changed", [](World& w) { w.over->MutableLayers()[0].states[0].speed = 2; }},
      // Enough to move the layer's list of states, and the description of the state playing,
      // which the update right after reads: the tellers are called in full.
      {"states added to the layer playing",
       [](World& w) {
         for (int i = 0; i < 40; ++i) w.over->AddState({.name = "Extra" + std::to_string(i), .length = 1});
         for (TenthTeller* teller : w.animator->GetBehaviours<TenthTeller>()) teller->quiet.Disarm();
       }},
      {"the animator enabled and disabled",
       [](World& w) {
         w.animator->SetEnabled(true);
         w.animator->SetEnabled(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World cached(true), searching(true);
    for (World* w : {&cached, &searching}) {
      w->loop.MutableEvents() = Beats({{0.15F, 1}, {0.35F, 2}, {0.55F, 103}, {0.75F, 4}, {0.95F, 5}});
      w->other.MutableEvents() = Beats({{0.25F, 11}, {0.45F, 12}, {0.85F, 13}});
      w->animator->Play("Loop", 0, 0);
      w->animator->Play("Other", 1, 0.05F);
      // On the first layer's second and third passes: its keys are found on the first.
      w->listener->meddle = [w, &c, times = 0](int) mutable {
        if (++times == 2 || times == 3) c.change(*w);
      };
    }
    size_t heard = 0;
    for (int step = 0; step < 110; ++step) {
      searching.ForgetKeys();
      const Lines lines = cached.Advance(0.03F);
      ASSERT_EQ(lines, searching.Advance(0.03F)) << "step " << step;
      ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
      heard += lines.size();
    }
    EXPECT_GT(heard, 10U);
  }
}

// Steps passing one or several events nobody hears, alone or with a heard one, hear what a step
// searching its list hears, pass after pass.
TEST_F(ClipEventWindowTest, StepsOverRunsOfUnheardEventsHearTheHeardOnesAfterThem) {
  World cached(true), searching(true);
  for (World* w : {&cached, &searching}) {
    AnimationEventList list = Named({{0.2F, "Mute"}, {0.21F, "Mute"}, {0.22F, "Mute"}, {0.4F, "OnBeat"},
                                     {0.55F, "Mute"}, {0.56F, "OnBeat"}, {0.7F, "Mute"}, {0.9F, "OnBeat"}});
    w->loop.MutableEvents() = list;
    w->animator->Play("Loop", 0, 0);
    w->animator->Play("Loop", 1, 0.03F);
  }
  size_t heardBeats = 0;
  for (int step = 0; step < 120; ++step) {
    const float seconds = step % 7 == 6 ? 0.011F : 0.05F;
    searching.ForgetKeys();
    const Lines heard = cached.Advance(seconds);
    ASSERT_EQ(heard, searching.Advance(seconds)) << "step " << step;
    ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
    heardBeats += static_cast<size_t>(std::count_if(heard.begin(), heard.end(), [](const std::string& line) {
      return line.starts_with("listener beat");
    }));
  }
  EXPECT_GE(heardBeats, 24U) << "four passes of three beats on each layer";
}

// A seeded course of steps and changes, the changes made between steps and by hearers in the
// middle of them, heard in two worlds alike: in one, every list is stamped anew before each step,
// so that every step searches its list. Both must hear the same deliveries, step by step.
TEST_F(ClipEventWindowTest, ASeededCourseHearsWhatAStepSearchingItsListEveryTimeHears) {
  const char* const states[] = {"Loop", "Other", "Once", "Twin"};
  const float speeds[] = {1, 1, 1, 2, 0.5F, 0, -1};
  const float lengths[] = {1, 1, 0.8F, 1.5F, 0.25F};
  // From seed 5 on, the course also gives events names nobody hears yet, and then registers
  // them or adds receivers of them. From seed 9 on, the worlds have two layers and tellers
  // updating on their states, and the course (its hearers too) also plays on the second layer,
  // swaps the controller, adds transitions and moves what the tellers' quiet steps read. Both
  // worlds' times must stay the same to the bit.
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U, 9U, 10U, 11U, 12U}) {
    const bool layered = seed > 8;
    World cached(layered), searching(layered);
    const bool quiet = seed > 4;
    std::vector<std::string> hushed;
    for (const char* letter : {"A", "B", "C", "D"}) hushed.push_back("Hush" + std::to_string(seed) + letter);
    if (quiet)
      for (World* w : {&cached, &searching}) w->object->AddComponent<QuietListener>();
    std::mt19937 course(seed);
    auto uniform = [&course](float low, float high) { return std::uniform_real_distribution<float>(low, high)(course); };
    auto pick = [&course](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(course)); };
    for (World* w : {&cached, &searching}) {
      // The hearer's changes follow a course of their own, the same in both worlds while they
      // hear alike.
      auto meddling = std::make_shared<std::mt19937>(seed * 7919U);
      w->listener->meddle = [w, meddling, layered](int n) {
        AnimationClip* clips[] = {&w->loop, &w->other, &w->once};
        AnimationClip& clip = *clips[(*meddling)() % 3];
        const size_t size = clip.Events().size();
        switch (n % (layered ? 7 : 4)) {
          case 0:
            if (size > 0) clip.MutableEvents()[(*meddling)() % size].time = static_cast<float>((*meddling)() % 100) / 100.0F;
            break;
          case 1:
            if (size < 10)
              clip.MutableEvents().push_back({.time = static_cast<float>((*meddling)() % 100) / 100.0F,
                                              .functionName = "OnBeat",
                                              .intParameter = static_cast<int>(50 + (*meddling)() % 100)});
            break;
          case 2:
            if (size > 1) clip.MutableEvents().erase(clip.MutableEvents().begin() + static_cast<std::ptrdiff_t>((*meddling)() % size));
            break;
          case 3:
            w->animator->AddEventReceiver("OnBeat", [](const AnimationEvent& e) {
              if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter) + " at " + std::to_string(e.time));
            });
            break;
          case 4:
            w->animator->Play((*meddling)() % 2 ? "Loop" : "Other", static_cast<int>((*meddling)() % 2),
                              static_cast<float>((*meddling)() % 100) / 100.0F);
            break;
          case 5:
            w->animator->CrossFade((*meddling)() % 2 ? "Loop" : "Other", 0.3F, static_cast<int>((*meddling)() % 2));
            break;
          default:
            w->animator->SetSpeed(static_cast<float>((*meddling)() % 4) / 2.0F);
        }
      };
    }
    cached.animator->Play("Loop", 0, 0);
    searching.animator->Play("Loop", 0, 0);
    size_t delivered = 0;
    for (int step = 0; step < 500; ++step) {
      std::function<void(World&)> change;
      const size_t kind = pick(20);
      if (kind == 0) {
        const float speed = speeds[pick(std::size(speeds))];
        change = [speed](World& w) { w.animator->SetSpeed(speed); };
      } else if (kind == 1) {
        const char* state = states[pick(std::size(states))];
        const float at = pick(3) == 0 ? Animator::kKeepTime : uniform(0, 1.2F);
        change = [state, at](World& w) { w.animator->Play(state, 0, at); };
      } else if (kind == 2) {
        const char* state = states[pick(std::size(states))];
        const float fade = uniform(0.1F, 0.6F);
        change = [state, fade](World& w) { w.animator->CrossFade(state, fade, 0); };
      } else if (kind == 3) {
        const bool swap = pick(2) == 0;
        change = [swap](World& w) { w.over->SetClip("Dummy_Loop", swap ? &w.other : &w.loop); };
      } else if (kind == 4) {
        const size_t clip = pick(3);
        const float length = lengths[pick(std::size(lengths))];
        change = [clip, length](World& w) { (clip == 0 ? w.loop : clip == 1 ? w.other : w.once).SetLength(length); };
      } else if (kind <= 10) {
        // An event moved in place, added, removed or made to meddle; its time mostly just ahead
        // of the playing state's.
        const size_t clip = pick(3);
        const size_t what = pick(4);
        const size_t index = pick(8);
        const bool ahead = pick(4) != 0;
        const float offset = uniform(0, ahead ? 0.15F : 1);
        const int n = static_cast<int>(pick(200));
        change = [clip, what, index, ahead, offset, n](World& w) {
          AnimationClip& c = clip == 0 ? w.loop : clip == 1 ? w.other : w.once;
          const float now = w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
          const float time = ahead ? std::min(0.99F, now - std::floor(now) + offset) * c.length() : offset;
          const size_t size = c.Events().size();
          if (what == 0 && size > 0) c.MutableEvents()[index % size].time = time;
          if (what == 1 && size < 10) c.MutableEvents().push_back({.time = time, .functionName = "OnBeat", .intParameter = n % 100});
          if (what == 2 && size > 1) c.MutableEvents().erase(c.MutableEvents().begin() + static_cast<std::ptrdiff_t>(index % size));
          if (what == 3 && size > 0) c.MutableEvents()[index % size].intParameter = 101 + n;
        };
      } else if (quiet && kind <= 12) {
        // An event renamed in place, or a clip's list made anew, to names that may be unheard.
        const size_t clip = pick(3);
        const bool whole = kind == 12;
        const size_t index = pick(8);
        std::vector<std::pair<float, std::string>> events;
        for (size_t i = 0, n = whole ? 1 + pick(4) : 1; i < n; ++i) events.emplace_back(uniform(0, 1), hushed[pick(hushed.size())]);
        std::sort(events.begin(), events.end());
        change = [clip, whole, index, events](World& w) {
          AnimationClip& c = clip == 0 ? w.loop : clip == 1 ? w.other : w.once;
          if (whole) c.MutableEvents() = Named(events);
          else if (!c.Events().empty()) c.MutableEvents()[index % c.Events().size()].functionName = events.front().second;
        };
      } else if (quiet && kind == 13) {
        // Registered once for both worlds: they step in turn, so neither is mid-step.
        const std::string name = hushed[pick(hushed.size())];
        change = [name](World&) {
          if (!ClipEvents::IsRegistered(name)) ClipEvents::Register(name, &QuietListener::OnQuiet);
        };
      } else if (quiet && kind == 14) {
        const std::string name = hushed[pick(hushed.size())];
        change = [name](World& w) {
          w.animator->AddEventReceiver(name, [name](const AnimationEvent& e) {
            if (heardIn) heardIn->push_back(name + " " + std::to_string(e.intParameter) + " at " + std::to_string(e.time));
          });
        };
      } else if (layered && kind == 15) {
        const char* state = pick(2) == 0 ? "Loop" : "Other";
        const bool fade = pick(2) == 0;
        const float at = uniform(0, 1);
        change = [state, fade, at](World& w) {
          if (fade) w.animator->CrossFade(state, 0.4F, 1);
          else w.animator->Play(state, 1, at);
        };
      } else if (layered && kind == 16) {
        // Rare, as a layer with a transition is never settled quietly.
        if (pick(8) == 0) {
          const int layer = static_cast<int>(pick(2));
          const float exit = uniform(0.3F, 0.95F);
          change = [layer, exit](World& w) {
            w.over->AddTransition({.from = "Other", .to = "Loop", .duration = 0.2F, .hasExitTime = true, .exitTime = exit},
                                  layer);
          };
        }
      } else if (layered && kind == 17) {
        change = [](World& w) {
          w.animator->SetRuntimeAnimatorController(w.animator->GetRuntimeAnimatorController() == w.over.get()
                                                       ? w.spare.get()
                                                       : w.over.get());
        };
      } else if (layered && kind == 18) {
        const bool owner = pick(4) == 0;
        change = [owner](World& w) {
          if (owner) {
            DestroyImmediate(w.object->GetComponent<UpdateSlot>());
            w.object->AddComponent<UpdateSlot>();
          } else {
            w.object->GetComponent<UpdateSlot>()->last[1] += 0.25F;
          }
        };
      } else if (layered && kind == 19) {
        const int layer = static_cast<int>(pick(2));
        const float speed = speeds[pick(std::size(speeds))];
        change = [layer, speed](World& w) {
          auto* controller = w.animator->GetRuntimeAnimatorController();
          controller->MutableLayers()[static_cast<size_t>(layer)].states[0].speed = speed;
        };
      }
      if (change) {
        change(cached);
        change(searching);
      }
      const float seconds = pick(10) == 0 ? uniform(0.5F, 2.5F) : uniform(0.005F, 0.12F);
      searching.ForgetKeys();
      const Lines heard = cached.Advance(seconds);
      ASSERT_EQ(heard, searching.Advance(seconds)) << "seed " << seed << ", step " << step << " of " << seconds
                                                   << " s after change kind " << kind;
      ASSERT_EQ(cached.Times(), searching.Times()) << "seed " << seed << ", step " << step;
      delivered += heard.size();
    }
    EXPECT_GT(delivered, 100U) << "seed " << seed;
  }
}

// Keeps where its state got to in its slot and nothing else: its quiet step holds over the ends
// of passes too.
class SlotKeeper : public StateMachineBehaviour, public IStateUpdateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { quiet.Disarm(); }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    quiet.Disarm();
    auto* holder = animator.GetSceneObject()->GetComponent<UpdateSlot>();
    const AnimationClip* clip = animator.GetCurrentClip(layer);
    if (!holder || !clip) return;
    if (heardIn) heardIn->push_back("kept in full at " + std::to_string(info.normalizedTime));
    float& slot = holder->last[layer & 1];
    slot = info.normalizedTime;
    quiet.Arm(info.fullPathHash, holder, &slot, clip, clip->Events().data(), clip->Events().size(), clip->length());
    quiet.tail = slot;
    quiet.SetUntil(std::numeric_limits<float>::infinity());
    if (holder->onFullUpdate) std::exchange(holder->onFullUpdate, nullptr)(animator);
  }
};

// Steps over the ends of a looping state's passes, with events at the start and the end of the
// pass, heard or not, at steps of several sizes, and with changes made by the hearer of the event
// at the pass's start on its second delivery (in the middle of a step over a pass's end): both
// worlds hear, update and time alike, pass after pass.
TEST_F(ClipEventWindowTest, StepsOverAPassesEndHearAndTimeAsAStepSearchingItsList) {
  struct Event {
    float time;
    const char* name;
    int n;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::function<void(World&)> meddle;  // by the hearer of the event of 101
  };
  const std::vector<Event> startAndEnd = {{0, "OnBeat", 101}, {0.4F, "Mute", 2}, {0.97F, "OnBeat", 3}};
  const Case cases[] = {
      {"one heard event at the start", {{0, "OnBeat", 101}, {0.5F, "OnBeat", 2}}, {}},
      {"heard events at the start and the end", startAndEnd, {}},
      {"an unheard one at the end", {{0, "OnBeat", 101}, {0.5F, "OnBeat", 2}, {0.98F, "Mute", 3}}, {}},
      {"unheard ones only over the end", {{0, "Mute", 1}, {0.02F, "Mute", 2}, {0.5F, "OnBeat", 101}, {0.99F, "Mute", 4}}, {}},
      {"two heard ones just after the start", {{0, "OnBeat", 101}, {0.01F, "OnBeat", 2}, {0.96F, "OnBeat", 3}}, {}},
      {"two heard ones at the same time", {{0.5F, "OnBeat", 101}, {0.99F, "OnBeat", 2}, {0.99F, "OnBeat", 3}}, {}},
      {"none near the end", {{0.5F, "OnBeat", 101}}, {}},
      {"one at the clip's very end", {{0.3F, "OnBeat", 101}, {1, "OnBeat", 2}}, {}},
      {"one before the clip's start", {{-0.05F, "OnBeat", 1}, {0.5F, "OnBeat", 101}}, {}},
      {"one before the clip's start, more after it",
       {{-0.05F, "OnBeat", 1}, {0, "Mute", 2}, {0.01F, "OnBeat", 3}, {0.5F, "OnBeat", 101}},
       {}},
      {"one past the clip's end", {{0.5F, "OnBeat", 101}, {1.02F, "OnBeat", 2}}, {}},
      {"out of time order", {{0.5F, "OnBeat", 101}, {0.1F, "OnBeat", 2}, {0.98F, "OnBeat", 3}}, {}},
      {"another state played", startAndEnd, [](World& w) { w.animator->Play("Other", 0, 0.3F); }},
      {"the same state played again", startAndEnd, [](World& w) { w.animator->Play("Loop", 0, 0.9F); }},
      {"a cross-fade", startAndEnd, [](World& w) { w.animator->CrossFade("Other", 0.2F, 0); }},
      {"a nested step", startAndEnd, [](World& w) { w.animator->Advance(0.02F); }},
      {"a nested step over a cross-fade",
       startAndEnd,
       [](World& w) {
         w.animator->CrossFade("Loop", 0.1F, 0, 0.95F);
         w.animator->Advance(0.05F);
       }},
      {"the speed changed", startAndEnd, [](World& w) { w.animator->SetSpeed(2.5F); }},
      {"the state's speed changed", startAndEnd, [](World& w) { w.over->MutableLayers()[0].states[0].speed = 0.5F; }},
      {"an event moved to the step's end", startAndEnd, [](World& w) { w.loop.MutableEvents()[1].time = 0.02F; }},
      {"the list put out of order", startAndEnd, [](World& w) { w.loop.MutableEvents()[2].time = 0.01F; }},
      {"an event added", startAndEnd,
       [](World& w) { w.loop.MutableEvents().push_back({.time = 0.5F, .functionName = "OnBeat", .intParameter = 9}); }},
      {"the clip lengthened", startAndEnd, [](World& w) { w.loop.SetLength(1.5F); }},
      {"a receiver added", startAndEnd,
       [](World& w) {
         w.animator->AddEventReceiver("OnBeat", [](const AnimationEvent& e) {
           if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter));
         });
       }},
      {"the behaviours made again", startAndEnd, [](World& w) { w.animator->Rebind(); }},
      {"the slot moved", startAndEnd,
       [](World& w) {
         if (auto* slot = w.object->GetComponent<UpdateSlot>()) slot->last[0] += 0.5F;
       }},
      {"the animator disabled and enabled",
       startAndEnd,
       [](World& w) {
         w.animator->SetEnabled(true);
         w.animator->SetEnabled(false);
       }},
  };
  const float seconds[] = {0.07F, 0.13F, 0.011F, 0.3F, 0.05F};
  for (const Case& c : cases) {
    for (const bool keeper : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (keeper ? ", kept in a slot" : ""));
      World cached, searching;
      for (World* w : {&cached, &searching}) {
        AnimationEventList list;
        for (const Event& e : c.events) list.push_back({.time = e.time, .functionName = e.name, .intParameter = e.n});
        w->loop.MutableEvents() = list;
        if (keeper) {
          w->object->AddComponent<UpdateSlot>();
          for (const char* state : {"Loop", "Other"})
            w->over->AddBehaviour({0, state, [] { return std::make_unique<SlotKeeper>(); }});
          w->animator->Rebind();
        }
        w->animator->Play("Loop", 0, 0.6F);
        w->listener->meddle = [w, &c, times = 0](int) mutable {
          if (++times == 2 && c.meddle) c.meddle(*w);
        };
      }
      size_t heard = 0;
      for (int step = 0; step < 90; ++step) {
        const float s = seconds[static_cast<size_t>(step) % std::size(seconds)];
        searching.ForgetKeys();
        const Lines lines = cached.Advance(s);
        ASSERT_EQ(lines, searching.Advance(s)) << "step " << step;
        ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
        if (keeper) {
          const float a = cached.object->GetComponent<UpdateSlot>()->last[0];
          const float b = searching.object->GetComponent<UpdateSlot>()->last[0];
          ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "step " << step << ": " << a << " and " << b;
        }
        heard += lines.size();
      }
      EXPECT_GE(heard, 8U) << "about ten passes";
    }
  }
}

// What a quiet step is armed with, to arm it again with one part changed.
struct Armed {
  int fullPathHash;
  Object* owner;
  float* slot;
  const AnimationClip* clip;
  const AnimationEvent* data;
  size_t size;
  float length;
};
void Rearm(IStateUpdateBehaviour::QuietStep& q, const std::function<void(Armed&)>& change) {
  Armed a{q.fullPathHash(), q.owner().Get(), q.slot(), q.clip(), q.data(), q.size(), q.length()};
  change(a);
  q.Arm(a.fullPathHash, a.owner, a.slot, a.clip, a.data, a.size, a.length);
}

// An animator reads a quiet step again only when its stamp moved: every edit moves it, even one
// that writes what was there, and a copy is a step of its own. The animator's own `tail` does not.
TEST_F(ClipEventWindowTest, EveryEditOfAQuietStepMovesItsStamp) {
  using QuietStep = IStateUpdateBehaviour::QuietStep;
  SceneObject* owner = SceneObject::Create("owner");
  AnimationClip clip;
  clip.SetLength(1);
  clip.MutableEvents() = {{.time = 0.5F, .functionName = "OnBeat"}};
  float slot = 0;
  auto armed = [&] {
    QuietStep q;
    q.Arm(7, owner, &slot, &clip, clip.Events().data(), clip.Events().size(), clip.length());
    q.SetUntil(0.5F);
    return q;
  };
  const std::pair<const char*, std::function<void(QuietStep&)>> edits[] = {
      {"armed anew as it was", [](QuietStep& q) { Rearm(q, [](Armed&) {}); }},
      {"armed on another state", [](QuietStep& q) { Rearm(q, [](Armed& a) { a.fullPathHash = 8; }); }},
      {"armed for no owner", [](QuietStep& q) { Rearm(q, [](Armed& a) { a.owner = nullptr; }); }},
      {"armed on another length", [](QuietStep& q) { Rearm(q, [](Armed& a) { a.length = 2; }); }},
      {"disarmed", [](QuietStep& q) { q.Disarm(); }},
      {"disarmed again", [](QuietStep& q) { q.Disarm(), q.Disarm(); }},
      {"due as it was", [](QuietStep& q) { q.SetUntil(q.until()); }},
      {"due later", [](QuietStep& q) { q.SetUntil(0.75F); }},
      {"copied over", [](QuietStep& q) { q = QuietStep(q); }},
      {"copied over itself", [](QuietStep& q) { q = *&q; }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    QuietStep q = armed();
    const uint64_t before = q.Stamp();
    edit(q);
    EXPECT_NE(q.Stamp(), before);
  }
  // A copy holds the same, under a stamp no other step has.
  QuietStep q = armed();
  q.tail = 0.25F;
  QuietStep copy(q);
  EXPECT_NE(copy.Stamp(), q.Stamp());
  QuietStep assigned;
  const uint64_t fresh = assigned.Stamp();
  assigned = q;
  EXPECT_NE(assigned.Stamp(), fresh);
  EXPECT_NE(assigned.Stamp(), q.Stamp());
  EXPECT_NE(assigned.Stamp(), copy.Stamp());
  for (const QuietStep* c : {&copy, &assigned}) {
    EXPECT_TRUE(c->armed());
    EXPECT_EQ(c->fullPathHash(), 7);
    EXPECT_EQ(c->until(), 0.5F);
    EXPECT_EQ(c->owner().Get(), owner);
    EXPECT_EQ(c->slot(), &slot);
    EXPECT_EQ(c->clip(), &clip);
    EXPECT_EQ(c->data(), clip.Events().data());
    EXPECT_EQ(c->size(), 1U);
    EXPECT_EQ(c->length(), 1.0F);
    EXPECT_EQ(c->tail, 0.25F);
  }
  const uint64_t kept = q.Stamp();
  q.tail = 0.3F;
  EXPECT_EQ(q.Stamp(), kept);
}

// What a planned step reads once may be changed under it by others: between two steps, or by
// the hearer of an event in the middle of one. Each change is made alike in a world that keeps
// its plans and in one that searches at every step; both hear, update and time alike after it.
TEST_F(ClipEventWindowTest, AChangeUnderAPlannedStepIsSeenAsAStepSearchingItsListSeesIt) {
  using Change = std::function<void(World&)>;
  auto keeper = [](World& w) -> IStateUpdateBehaviour::QuietStep& {
    const std::vector<SlotKeeper*> made = w.animator->GetBehaviours<SlotKeeper>();
    static IStateUpdateBehaviour::QuietStep none;
    return made.empty() ? none : made.front()->quiet;
  };
  float elsewhere = 0;
  const std::pair<const char*, Change> changes[] = {
      {"the clip lengthened", [](World& w) { w.loop.SetLength(1.25F); }},
      {"the clip shortened", [](World& w) { w.loop.SetLength(0.5F); }},
      {"the clip's length zeroed", [](World& w) { w.loop.SetLength(0); }},
      {"an event moved", [](World& w) { w.loop.MutableEvents()[2].time = 0.52F; }},
      {"an event added", [](World& w) { w.loop.MutableEvents().push_back({.time = 0.55F, .functionName = "OnBeat", .intParameter = 7}); }},
      {"the clip destroyed", [](World& w) { DestroyImmediate(&w.loop); }},
      {"the controller destroyed", [](World& w) { DestroyImmediate(w.over.get()); }},
      {"the controller's clip swapped", [](World& w) { w.over->SetClip("Dummy_Loop", &w.other); }},
      {"the state's speed changed", [](World& w) { w.over->MutableLayers()[0].states[0].speed = 0.75F; }},
      {"the behaviours made again", [](World& w) { w.animator->Rebind(); }},
      {"another controller", [](World& w) { w.animator->SetRuntimeAnimatorController(w.spare.get()); }},
      {"the owner destroyed", [](World& w) { DestroyImmediate(w.object->GetComponent<UpdateSlot>()); }},
      {"the slot written", [](World& w) { w.object->GetComponent<UpdateSlot>()->last[0] += 0.25F; }},
      // Edits that move the animation generation and leave this layer's plan as it was.
      {"the list stamped anew as it was", [](World& w) { w.loop.MutableEvents(); }},
      {"another clip's list edited", [](World& w) { w.once.MutableEvents()[0].time = 0.3F; }},
      {"the controller not in use edited", [](World& w) { w.spare->MutableLayers()[0].states[0].speed = 0.75F; }},
      {"an animator elsewhere played",
       [](World& w) {
         auto* elsewhere = SceneObject::Create("elsewhere")->AddComponent<Animator>();
         elsewhere->SetRuntimeAnimatorController(w.spare.get());
         elsewhere->SetEnabled(false);
         elsewhere->Play("Other", 0, 0.5F);
       }},
      {"quiet: unarmed", [&](World& w) { keeper(w).Disarm(); }},
      {"quiet: another state", [&](World& w) { Rearm(keeper(w), [](Armed& a) { a.fullPathHash ^= 1; }); }},
      {"quiet: due now", [&](World& w) { keeper(w).SetUntil(0); }},
      {"quiet: another owner", [&](World& w) { Rearm(keeper(w), [&w](Armed& a) { a.owner = w.listener; }); }},
      {"quiet: another slot", [&](World& w) { Rearm(keeper(w), [&](Armed& a) { a.slot = &elsewhere; }); }},
      {"quiet: another clip", [&](World& w) { Rearm(keeper(w), [&w](Armed& a) { a.clip = &w.other; }); }},
      {"quiet: another list", [&](World& w) { Rearm(keeper(w), [&w](Armed& a) { a.data = w.other.Events().data(); }); }},
      {"quiet: another size", [&](World& w) { Rearm(keeper(w), [](Armed& a) { a.size = 1; }); }},
      {"quiet: another length", [&](World& w) { Rearm(keeper(w), [](Armed& a) { a.length = 2; }); }},
      {"quiet: the same armed anew", [&](World& w) { Rearm(keeper(w), [](Armed&) {}); }},
      {"a step nested in the behaviour's update",
       [&](World& w) {
         keeper(w).Disarm();
         w.object->GetComponent<UpdateSlot>()->onFullUpdate = [](Animator& a) { a.Advance(0.013F); };
       }},
      {"the state's speed changed in the behaviour's update",
       [&](World& w) {
         keeper(w).Disarm();
         w.object->GetComponent<UpdateSlot>()->onFullUpdate = [&w](Animator&) {
           w.over->MutableLayers()[0].states[0].speed = 0.75F;
         };
       }},
      {"another state played in the behaviour's update",
       [&](World& w) {
         keeper(w).Disarm();
         w.object->GetComponent<UpdateSlot>()->onFullUpdate = [](Animator& a) { a.Play("Other", 0, 0.2F); };
       }},
      {"a step nested in the behaviour's update past the end of a state played once",
       [&](World& w) {
         w.animator->Play("Once", 0, 0.3F);
         UpdateSlot* slot = w.object->GetComponent<UpdateSlot>();
         // Unarmed after its first update, the keeper is called again by a planned step.
         slot->onFullUpdate = [&w, &keeper, slot](Animator&) {
           keeper(w).Disarm();
           slot->onFullUpdate = [](Animator& a) { a.Advance(0.9F); };
         };
       }},
  };
  const float seconds[] = {0.07F, 0.13F, 0.011F, 0.05F};
  // Layered, a second layer plays the same clip with a teller's quiet steps while the first one,
  // with two behaviours updating on it, is stepped in full: a change made by its hearer is seen
  // by the second layer's step of the same evaluation. The searching world stamps its lists
  // anew before each step, which moves the animation generation under the cached world too; or,
  // `unplanned`, it never plans, as it has a receiver (of a name no event has), and the cached
  // world's plans see only the change.
  for (const auto& [name, change] : changes) {
    for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
      const bool during = variant & 1, layered = variant & 2, unplanned = variant & 4;
      SCOPED_TRACE(std::string(name) + (during ? ", by a hearer" : ", between steps") + (layered ? ", layered" : "") +
                   (unplanned ? ", against a world that never plans" : ""));
      World cached(layered), searching(layered);
      if (unplanned) searching.animator->AddEventReceiver("NoSuchEvent", [](const AnimationEvent&) {});
      for (World* w : {&cached, &searching}) {
        w->loop.MutableEvents() = AnimationEventList{{.time = 0.1F, .functionName = "OnBeat", .intParameter = 1},
                                                     {.time = 0.3F, .functionName = "Mute", .intParameter = 2},
                                                     {.time = 0.5F, .functionName = "OnBeat", .intParameter = 103},
                                                     {.time = 0.7F, .functionName = "OnBeat", .intParameter = 4},
                                                     {.time = 0.9F, .functionName = "Mute", .intParameter = 5}};
        if (!layered) w->object->AddComponent<UpdateSlot>();
        for (RuntimeAnimatorController* controller : {static_cast<RuntimeAnimatorController*>(w->over.get()),
                                                      static_cast<RuntimeAnimatorController*>(w->spare.get())})
          for (const char* state : {"Loop", "Other", "Once"})
            controller->AddBehaviour({0, state, [] { return std::make_unique<SlotKeeper>(); }});
        w->animator->Rebind();
        w->animator->Play("Loop", 0, 0.0F);
        // Slowly, from just past the event the first layer's hearer changes the world at: mostly
        // between two of its own events and tenths, so quiet, when the first layer's step calls out.
        if (layered) {
          for (RuntimeAnimatorController* controller : {static_cast<RuntimeAnimatorController*>(w->over.get()),
                                                        static_cast<RuntimeAnimatorController*>(w->spare.get())})
            controller->MutableLayers()[1].states[0].speed = 0.05F;
          w->animator->Play("Loop", 1, 0.55F);
        }
        w->listener->meddle = [w, &change, during, times = 0](int) mutable {
          if (during && ++times == 3) change(*w);
        };
      }
      for (int step = 0; step < 60; ++step) {
        if (!during && step == 23)
          for (World* w : {&cached, &searching}) change(*w);
        const float s = seconds[static_cast<size_t>(step) % std::size(seconds)];
        if (!unplanned) searching.ForgetKeys();
        const Lines lines = cached.Advance(s);
        ASSERT_EQ(lines, searching.Advance(s)) << "step " << step;
        ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
        for (World* w : {&cached, &searching})
          if (!w->object->GetComponent<UpdateSlot>()) w->object->AddComponent<UpdateSlot>();
        const float* a = cached.object->GetComponent<UpdateSlot>()->last;
        const float* b = searching.object->GetComponent<UpdateSlot>()->last;
        for (int slot : {0, 1})
          ASSERT_EQ(std::memcmp(&a[slot], &b[slot], sizeof *a), 0)
              << "step " << step << ", slot " << slot << ": " << a[slot] << " and " << b[slot];
      }
    }
  }
}

// A behaviour may tell its quiet step on a state that plays no clip: with no clip to compare, the
// step is never settled quietly and the behaviour is called at every step.
TEST_F(ClipEventWindowTest, AQuietStepToldForNoClipLeavesEveryStepToTheBehaviour) {
  struct Told : StateMachineBehaviour, IStateUpdateBehaviour {
    int calls = 0;
    float slot = 0;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
      ++calls;
      slot = info.normalizedTime;
      quiet.Arm(info.fullPathHash, animator.GetSceneObject(), &slot, nullptr, nullptr, 0, 0);
      quiet.tail = slot;
      quiet.SetUntil(10);
    }
  };
  RuntimeAnimatorController base{"Base"};
  base.AddState({.name = "Idle", .length = 1, .loop = true});
  Told* made = nullptr;
  base.AddBehaviour({0, "Idle", [&] {
                       auto b = std::make_unique<Told>();
                       made = b.get();
                       return b;
                     }});
  Animator* animator = SceneObject::Create("bare")->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(&base);
  animator->SetEnabled(false);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(animator->GetCurrentClip(0), nullptr);
  for (int step = 0; step < 4; ++step) animator->Advance(0.1F);
  EXPECT_EQ(made->calls, 4);
  EXPECT_FLOAT_EQ(made->slot, 0.4F);
}

// Events heard by a contained hearer, with the tellers' quiet steps on both layers, and changes
// made between steps: both worlds hear, update and time alike.
TEST_F(ClipEventWindowTest, PlannedStepsDeliveringToAContainedHearerGoOnAsAStepSearchingItsList) {
  using Change = std::function<void(World&)>;
  const std::pair<const char*, Change> changes[] = {
      {"nothing", [](World&) {}},
      {"the clip lengthened", [](World& w) { w.loop.SetLength(1.5F); }},
      {"the clip shortened", [](World& w) { w.loop.SetLength(0.6F); }},
      {"the clip's length zeroed", [](World& w) { w.loop.SetLength(0); }},
      {"the clip destroyed", [](World& w) { DestroyImmediate(&w.loop); }},
      {"the controller destroyed", [](World& w) { DestroyImmediate(w.over.get()); }},
      {"the hearer disabled", [](World& w) { w.object->GetComponent<StillListener>()->SetEnabled(false); }},
      {"the teller's slot moved", [](World& w) { w.object->GetComponent<UpdateSlot>()->last[0] = 0; }},
      {"the tellers unarmed",
       [](World& w) {
         for (TenthTeller* teller : w.animator->GetBehaviours<TenthTeller>()) teller->quiet.Disarm();
       }},
      {"the slot's owner destroyed", [](World& w) { DestroyImmediate(w.object->GetComponent<UpdateSlot>()); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    World cached(true), searching(true);
    for (World* w : {&cached, &searching}) {
      AnimationEventList events;
      for (int i = 0; i < 8; ++i)
        events.push_back({.time = 0.05F + 0.12F * static_cast<float>(i),
                          .functionName = i % 3 == 2 ? "Mute" : "OnStill",
                          .intParameter = i});
      w->loop.MutableEvents() = events;
      w->other.MutableEvents() = Beats({{0.25F, 11}, {0.45F, 12}, {0.85F, 13}});
      w->object->AddComponent<StillListener>();
      w->animator->Play("Loop", 0, 0);
      w->animator->Play("Other", 1, 0.05F);
    }
    size_t heard = 0;
    for (int step = 0; step < 90; ++step) {
      if (step == 41)
        for (World* w : {&cached, &searching}) change(*w);
      searching.ForgetKeys();
      const Lines lines = cached.Advance(0.031F);
      ASSERT_EQ(lines, searching.Advance(0.031F)) << "step " << step;
      ASSERT_EQ(cached.Times(), searching.Times()) << "step " << step;
      if (auto* a = cached.object->GetComponent<UpdateSlot>()) {
        const auto* b = searching.object->GetComponent<UpdateSlot>();
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(std::memcmp(a->last, b->last, sizeof a->last), 0) << "step " << step;
      }
      heard += static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("still ", 0) == 0;
      }));
    }
    // Six before the change, at least.
    EXPECT_GT(heard, 5U);
  }
}

// A handler registered as contained that reaches an animator, an asset or the handlers anyway
// throws where checks are built, at the step that called it.
TEST_F(ClipEventWindowTest, AContainedHandlerThatReachesOutIsCaughtWhereChecksAreBuilt) {
#ifdef NDEBUG
  GTEST_SKIP() << "checked in builds without NDEBUG";
#else
  using Change = std::function<void(World&)>;
  const std::pair<const char*, Change> reaches[] = {
      {"a state played", [](World& w) { w.animator->Play("Other", 0, 0.5F); }},
      {"a controller edited", [](World& w) { w.spare->MutableLayers()[0].states[0].speed = 2; }},
      {"a clip's length set", [](World& w) { w.once.SetLength(1); }},
      {"a clip's list edited", [](World& w) { w.once.MutableEvents(); }},
      {"an asset destroyed", [](World& w) { DestroyImmediate(&w.once); }},
      {"an asset freed by its owner", [](World& w) { w.spare.reset(); }},
      {"a handler registered", [](World&) { ClipEvents::Register("OnStillAgain", &StillListener::OnStill); }},
  };
  for (const auto& [name, reach] : reaches) {
    SCOPED_TRACE(name);
    World w;
    w.loop.MutableEvents() = AnimationEventList{{.time = 0.1F, .functionName = "OnStill", .intParameter = 1},
                                                {.time = 0.4F, .functionName = "OnStill", .intParameter = 2},
                                                {.time = 0.7F, .functionName = "OnStill", .intParameter = 3}};
    auto* still = w.object->AddComponent<StillListener>();
    w.animator->Play("Loop", 0, 0);
    // Heard by the route kept at the first delivery, and planned on.
    EXPECT_EQ(w.Advance(0.25F), Lines{"still 1"});
    EXPECT_EQ(w.Advance(0.25F), Lines{"still 2"});
    still->meddle = [&w, &reach] { reach(w); };
    EXPECT_THROW(w.Advance(0.25F), std::logic_error);
  }
#endif
}


// Takes the names a test registers for it as doing nothing. The count is the test's own look
// at whether the animator called it: a handler registered so promises no more than that.
class HushListener : public Behaviour {
 public:
  static inline int calls = 0;
  void OnHush(int) { ++calls; }
};

// Hears a name registered for it later, and logs what it heard.
class HushRecorder : public Behaviour {
 public:
  void OnHush(int n) {
    if (heardIn) heardIn->push_back("recorder " + std::to_string(n));
    Debug::Log("recorder heard " + std::to_string(n));
  }
};

// An event whose name only handlers that do nothing take is passed as one nobody registered, and
// a world delivering every event to them (the same empty handler, registered as reaching
// anything) hears, updates, times and logs alike, step by step, whatever changes at step 41: the
// hearer absent, added, disabled or destroyed, a handler that does something registered for the
// name, a receiver of it added or there from the start, the list or the clip edited. The lists:
// mixed with heard events, and with none heard (their steps then leave the cursor behind).
TEST_F(ClipEventWindowTest, AnEventOnlyHandlersThatDoNothingTakeIsPassedAsAWorldCallingThemPassesIt) {
  static int run = 0;  // fresh names at each run of the test
  auto receiver = [](const AnimationEvent& e) {
    if (heardIn) heardIn->push_back("receiver " + std::to_string(e.intParameter));
    Debug::Log("receiver heard " + std::to_string(e.intParameter));
  };
  using Change = std::function<void(World&, const std::string&)>;
  struct Case {
    const char* name;
    bool hearer;         // a HushListener there from the start
    bool receiverFirst;  // a receiver of the name from the start
    Change change;
    bool receiverLater = false;  // the change adds one
  };
  const Case cases[] = {
      {"nothing", true, false, [](World&, const std::string&) {}},
      {"no hearer", false, false, [](World&, const std::string&) {}},
      {"the hearer added", false, false, [](World& w, const std::string&) { w.object->AddComponent<HushListener>(); }},
      {"the hearer disabled", true, false,
       [](World& w, const std::string&) { w.object->GetComponent<HushListener>()->SetEnabled(false); }},
      {"the hearer destroyed", true, false,
       [](World& w, const std::string&) { DestroyImmediate(w.object->GetComponent<HushListener>()); }},
      {"a handler that does something registered", true, false,
       [](World&, const std::string& name) { ClipEvents::Register(name, &HushRecorder::OnHush); }},
      {"one that does nothing registered", true, false,
       [](World&, const std::string& name) {
         ClipEvents::Register(name, &HushListener::OnHush, ClipEvents::Reach::Nothing);
       }},
      {"a receiver added", true, false,
       [receiver](World& w, const std::string& name) { w.animator->AddEventReceiver(name, receiver); }, true},
      {"a receiver from the start", true, true, [](World&, const std::string&) {}},
      {"an event moved", true, false, [](World& w, const std::string&) { w.loop.MutableEvents()[4].time = 0.02F; }},
      {"the list put out of order", true, false,
       [](World& w, const std::string&) { w.loop.MutableEvents()[1].time = 0.9F; }},
      {"a heard event added", true, false,
       [](World& w, const std::string&) {
         w.loop.MutableEvents().push_back({.time = 0.6F, .functionName = "OnBeat", .intParameter = 99});
       }},
      {"the clip lengthened", true, false, [](World& w, const std::string&) { w.loop.SetLength(1.5F); }},
      {"the clip destroyed", true, false, [](World& w, const std::string&) { DestroyImmediate(&w.loop); }},
      {"the state played again", true, false, [](World& w, const std::string&) { w.animator->Play("Loop", 0, 0.3F); }},
      {"the teller's slot moved", true, false,
       [](World& w, const std::string&) {
         if (auto* slot = w.object->GetComponent<UpdateSlot>()) slot->last[0] += 0.5F;
       }},
  };
  // The names in each list: 0 heard by BeatListener, 1 the world's own, 2 registered by no one.
  const std::vector<std::vector<std::pair<float, int>>> lists = {
      {{0.05F, 0}, {0.155F, 1}, {0.26F, 2}, {0.365F, 0}, {0.47F, 1}, {0.575F, 2}, {0.68F, 0}, {0.785F, 1}, {0.89F, 2}},
      {{0, 1}, {0.1F, 2}, {0.25F, 1}, {0.4F, 1}, {0.55F, 2}, {0.7F, 1}, {0.85F, 1}, {0.97F, 2}},
      {{-0.05F, 1}, {0.2F, 2}, {0.2F, 1}, {0.45F, 1}, {0.6F, 2}, {0.6F, 1}, {1.02F, 1}},
  };
  const float seconds[] = {0.031F, 0.07F, 0.013F, 0.3F, 0.05F, 0.031F};
  for (size_t list = 0; list < lists.size(); ++list) {
    for (const bool layered : {true, false}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", list " + std::to_string(list) + (layered ? ", layered" : ""));
        ++run;
        // The name of each world: taken by the empty handler as doing nothing, and as reaching anything.
        const std::string hushed = "Hushed" + std::to_string(run);
        const std::string called = "Called" + std::to_string(run);
        ClipEvents::Register(hushed, &HushListener::OnHush, ClipEvents::Reach::Nothing);
        ClipEvents::Register(called, &HushListener::OnHush);
        World nothing(layered), reference(layered);
        for (auto [w, name] : {std::pair{&nothing, hushed}, std::pair{&reference, called}}) {
          AnimationEventList events;
          int n = 0;
          for (const auto& [time, which] : lists[list]) {
            const std::string named = which == 0 ? "OnBeat" : which == 1 ? name : "Mute";
            events.push_back({.time = time, .functionName = named, .intParameter = n++});
          }
          w->loop.MutableEvents() = events;
          w->other.MutableEvents() = Named({{0.25F, name}, {0.45F, "Mute"}, {0.85F, name}});
          w->object->AddComponent<HushRecorder>();
          if (c.hearer) w->object->AddComponent<HushListener>();
          if (c.receiverFirst) w->animator->AddEventReceiver(name, receiver);
          w->animator->Play("Loop", 0, 0);
          if (layered) w->animator->Play("Other", 1, 0.05F);
        }
        HushListener::calls = 0;
        int calledInReference = 0;
        for (int step = 0; step < 90; ++step) {
          if (step == 41) {
            c.change(nothing, hushed);
            c.change(reference, called);
          }
          const float s = seconds[static_cast<size_t>(step) % std::size(seconds)];
          const int before = HushListener::calls;
          Debug::ClearMessages();
          const Lines lines = nothing.Advance(s);
          const std::vector<LogMessage> logged = Debug::Messages();
          // A receiver of the name is called with the name's handlers, which then run.
          const bool received = c.receiverFirst || (c.receiverLater && step >= 41);
          if (!ClipEvents::DoesSomething(ClipEvents::Find(hushed)) && !received)
            ASSERT_EQ(HushListener::calls, before) << "step " << step << ": called by the animator";
          Debug::ClearMessages();
          ASSERT_EQ(lines, reference.Advance(s)) << "step " << step;
          calledInReference += HushListener::calls - before;
          ASSERT_EQ(logged.size(), Debug::Messages().size()) << "step " << step;
          for (size_t i = 0; i < logged.size(); ++i) {
            EXPECT_EQ(logged[i].type, Debug::Messages()[i].type) << "step " << step;
            EXPECT_EQ(logged[i].text, Debug::Messages()[i].text) << "step " << step;
          }
          ASSERT_EQ(nothing.Times(), reference.Times()) << "step " << step;
          const auto* a = nothing.object->GetComponent<UpdateSlot>();
          const auto* b = reference.object->GetComponent<UpdateSlot>();
          ASSERT_EQ(a == nullptr, b == nullptr);
          if (a) ASSERT_EQ(std::memcmp(a->last, b->last, sizeof a->last), 0) << "step " << step;
        }
        if (c.hearer) EXPECT_GT(calledInReference, 5) << "the reference calls its hearer, before the change at least";
      }
    }
  }
}

// Every handler still runs when delivered to by name: only animators pass a name by when all of
// its handlers do nothing.
TEST_F(ClipEventWindowTest, AHandlerThatDoesNothingIsStillCalledByADeliveryByName) {
  static int run = 0;
  const std::string name = "HushedByName" + std::to_string(++run);
  EXPECT_FALSE(ClipEvents::DoesSomething(ClipEvents::Find(name)));
  ClipEvents::Register(name, &HushListener::OnHush, ClipEvents::Reach::Nothing);
  const ClipEvents::Key key = ClipEvents::Find(name);
  ASSERT_TRUE(key);
  EXPECT_FALSE(ClipEvents::DoesSomething(key));
  auto* object = SceneObject::Create("hushed");
  object->AddComponent<HushListener>();
  object->AddComponent<HushRecorder>();
  HushListener::calls = 0;
  EXPECT_EQ(ClipEvents::Deliver(object, AnimationEvent{.functionName = name, .intParameter = 7}), 1U);
  EXPECT_EQ(HushListener::calls, 1);
  ClipEvents::Register(name, &HushRecorder::OnHush);
  EXPECT_TRUE(ClipEvents::DoesSomething(key));
  Debug::ClearMessages();
  EXPECT_EQ(ClipEvents::Deliver(object, AnimationEvent{.functionName = name, .intParameter = 8}), 2U);
  EXPECT_EQ(HushListener::calls, 2);
  EXPECT_TRUE(Debug::HasMessage(LogType::Log, "recorder heard 8"));
}

}  // namespace
}  // namespace engine
