// The action director and dispatcher: ordering, firing, finish, cut and play numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActionEventDispatcher.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "battle/resources/ActionHeader.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

// Drives a director frame by frame and compares the notifications its receivers get with an
// expected list. Recorders append to this shared vector from their start, finish, cancel and event
// handlers, so it shows the order across several receivers. Action reports the start at once,
// while events, the finish and the cancel come from the frames that follow. A frame handles the
// current time first and then advances it, which puts the first frame at time 0 and the fifth at
// 1.0. The vector outlives a test, so SetUp empties it.
std::vector<std::string> calls;

// Default stream formatting drops trailing zeros, so 0.25 reads as "0.25" and zero as "0". The
// 0.25 step is exact in binary, so summed times give these short texts without rounding noise.
std::string Time(float t) {
  std::ostringstream out;
  out << t;
  return out.str();
}

// Records every notification and the events of three argument types; starts the time itself,
// as the receiver's pre-action does.
class Recorder : public engine::Behaviour,
                 public IActionEventReceiver,
                 public IActionEventReceiverOf<CameraEventArgs>,
                 public IActionEventReceiverOf<EffectEventArgs>,
                 public IActionEventReceiverOf<SkillEventArgs> {
 public:
  std::string tag = "r";
  // When false the script stays held, since the director leaves it to a receiver to set play. The
  // cut test uses this to get a script that has started but is not running.
  bool startsPlay = true;
  // Moves the script time to this when the effect event fires.
  float jumpOnEffect = -1;

  void OnStartScript(ActionScript* s) override {
    calls.push_back(tag + " start " + s->Name());
    if (startsPlay) GetSceneObject()->GetComponent<ActionDirector>()->PlayInfo().play = true;
  }
  void OnFinishScript(ActionScript* s) override { calls.push_back(tag + " finish " + s->Name()); }
  void OnCancelScript(ActionScript* s) override { calls.push_back(tag + " cancel " + s->Name()); }
  void OnReceiveEvent(ActionScript*, CameraEventArgs&, const IActionEvent& ae, float t) override { Got(ae, t); }
  void OnReceiveEvent(ActionScript*, EffectEventArgs&, const IActionEvent& ae, float t) override {
    Got(ae, t);
    if (jumpOnEffect >= 0) GetSceneObject()->GetComponent<ActionDirector>()->PlayInfo().SetTime(jumpOnEffect);
  }
  void OnReceiveEvent(ActionScript*, SkillEventArgs&, const IActionEvent& ae, float t) override { Got(ae, t); }

 private:
  void Got(const IActionEvent& ae, float t) { calls.push_back(tag + " " + ae.name() + "@" + Time(t)); }
};

// Appends in call order whatever the key, so a test can store events out of time order and leave
// the sorting to the director.
template <class E>
void Add(engine::RecordList<E>& list, const char* name, float key) {
  E& e = list.emplace_back();
  e._name = name;
  e._key = key;
}

class ActionDirectorTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kStep = 0.25F;

  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    calls.clear();
    object = engine::SceneObject::Create("actor");
    // Goes on before the director, which adds a dispatcher if the object has none; a receiver
    // added after the dispatcher gets no calls.
    recorder = object->AddComponent<Recorder>();
    director = object->AddComponent<ActionDirector>();
    header.SetName("h");
    header.SetDuration(1.0F);
  }
  void Frames(int n = 1) { Step(n, kStep); }

  engine::SceneObject* object = nullptr;
  Recorder* recorder = nullptr;
  ActionDirector* director = nullptr;
  ActionHeader header;
};

// In the fifth frame the time equals the duration and the finish is handled ahead of events, which
// is why the key at 1.0 stays silent. The effect at 0.25 is stored before the one at 0 to show
// that keys, not storage, decide.
TEST_F(ActionDirectorTest, DueEventsFireInKeyOrderCameraFirstThenTheFinish) {
  Add(header.skills, "hit", 0.5F);
  Add(header.effects, "fx", 0.25F);
  Add(header.effects, "fx0", 0.0F);
  Add(header.cameras, "cam", 0.0F);
  Add(header.skills, "late", 1.0F);  // at the duration: never
  director->Action(&header, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h"}));
  calls.clear();
  Frames(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"r cam@0", "r fx0@0", "r fx@0.25", "r hit@0.5", "r finish h"}));
  EXPECT_FALSE(director->PlayInfo().play);
  EXPECT_EQ(director->PlayInfo().script.Get(), &header) << "the finished script stays for later readers";
}

TEST_F(ActionDirectorTest, EqualEventsKeepStoredOrderAndCamerasLeadThem) {
  for (const char* name : {"e1", "e2", "e3"}) Add(header.effects, name, 0.5F);
  Add(header.cameras, "c1", 0.5F);
  Add(header.cameras, "c2", 0.5F);
  director->Action(&header, 0);
  std::vector<std::string> names;
  // The sorted list is ready when Action returns, before a frame has run. Equal keys must not be
  // reordered by the sort, or the stored order would be lost.
  for (const IActionEvent* e : director->PlayInfo().events) names.push_back(e->name());
  EXPECT_EQ(names, (std::vector<std::string>{"c1", "c2", "e1", "e2", "e3"}));
}

TEST_F(ActionDirectorTest, StartTimeSkipsEarlierEventsAndAKeyEqualToTheTimeFires) {
  Add(header.effects, "before", 0.25F);
  Add(header.effects, "at", 0.5F);
  director->Action(&header, 0.5F);
  // The index names the next event to fire: 0 is the one at 0.25, already past, and 1 the one at
  // 0.5.
  EXPECT_EQ(director->PlayInfo().index, 1);
  Frames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h", "r at@0.5", "r finish h"}));
}

TEST_F(ActionDirectorTest, ZeroDurationFinishesWithoutEventsAndJumpedEventsNeverFire) {
  Add(header.cameras, "cam", 0.0F);
  header.SetDuration(0);
  director->Action(&header, 0);
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h", "r finish h"}));

  // 0.9 lies between the last frame's time (0.75) and the duration: the finish comes first.
  ActionHeader jump;
  jump.SetName("j");
  jump.SetDuration(0.8F);
  // The frame times here go from 0.75 to 1.0. At 0.75 the key 0.79 is not due yet, and at 1.0 the
  // time is past the 0.8 duration, so the finish drops it.
  Add(jump.effects, "skipped", 0.79F);
  calls.clear();
  director->Action(&jump, 0);
  Frames(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start j", "r finish j"}));
}

TEST_F(ActionDirectorTest, AtSpeedZeroTheCurrentKeyFiresOnceAndTimeCreeps) {
  Add(header.effects, "now", 0.0F);
  // Speed 0 does not freeze the script: after three frames its time is above 0 and it still counts
  // as playing.
  header.SetSpeed(0);
  director->Action(&header, 0);
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h", "r now@0"}));
  EXPECT_GT(director->PlayInfo().time(), 0.0F);
  EXPECT_TRUE(director->PlayInfo().play);
}

TEST_F(ActionDirectorTest, ACutWaitsForTheFinishAndIsReportedTheFrameAfter) {
  director->Action(&header, 0);
  Frames(1);
  // Set while the script is playing, so the request has to stay pending until the finish; both
  // finish and cancel are then reported.
  director->activeCut = true;
  Frames(4);  // 0.25 .. 1.0: finished in the fifth frame
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h", "r finish h"}));
  EXPECT_TRUE(director->activeCut);
  Frames(1);
  EXPECT_EQ(calls.back(), "r cancel h");
  EXPECT_FALSE(director->PlayInfo().script);
  EXPECT_FALSE(director->activeCut);
  Frames(2);
  // Start, finish and cancel make three; the idle frames do not repeat the cancel.
  EXPECT_EQ(calls.size(), 3u);

  // Held before its pre-action ends: the cut comes at the next frame.
  recorder->startsPlay = false;
  director->activeCut = true;
  director->Action(&header, 0);
  EXPECT_FALSE(director->activeCut) << "starting clears a pending request";
  director->activeCut = true;
  Frames(1);
  EXPECT_EQ(calls.back(), "r cancel h");
}

TEST_F(ActionDirectorTest, NoScriptLeavesThePlayStateAlone) {
  director->Action(&header, 0);
  Frames(1);
  const uint16_t number = director->PlayInfo().playNumber;
  // A null script is ignored whole: no start is reported, and the running script stays in play
  // under its number.
  director->Action(nullptr, 0);
  EXPECT_TRUE(director->PlayInfo().play);
  EXPECT_EQ(director->PlayInfo().script.Get(), &header);
  EXPECT_EQ(director->PlayInfo().playNumber, number);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActionDirectorTest, PlaysAndDirectorsAreNumberedIn16Bits) {
  // The count is shared by the directors: the fixture's own took 0, so the next takes 1.
  EXPECT_EQ(director->directorID(), 0);
  auto* second = engine::SceneObject::Create("other")->AddComponent<ActionDirector>();
  EXPECT_EQ(second->directorID(), 1);
  EXPECT_TRUE(second->dispatcher()) << "a dispatcher is added where there is none";
  // Sets the number the next play takes. 65535 is the largest 16-bit value, so the play after it
  // wraps to 0.
  director->SetNextPlayNumber(65535);
  director->Action(&header, 0);
  EXPECT_EQ(director->PlayInfo().playNumber, 65535);
  EXPECT_EQ(director->PlayInfo().directorID, 0);
  director->Action(&header, 0);
  EXPECT_EQ(director->PlayInfo().playNumber, 0);

  ActionDirector::SetDirectorCount(65535);
  EXPECT_EQ(engine::SceneObject::Create("a")->AddComponent<ActionDirector>()->directorID(), 65535);
  EXPECT_EQ(engine::SceneObject::Create("b")->AddComponent<ActionDirector>()->directorID(), 0);
}

TEST_F(ActionDirectorTest, EveryReceiverOfATypeIsCalledInOrderAndForeignTypesAreSkipped) {
  engine::SceneObject* o = engine::SceneObject::Create("two");
  o->AddComponent<Recorder>()->tag = "a";
  auto* b = o->AddComponent<Recorder>();
  b->tag = "b";
  // One receiver setting play is enough to run the script; b is still notified.
  b->startsPlay = false;
  auto* d = o->AddComponent<ActionDirector>();
  o->AddComponent<Recorder>()->tag = "late";  // after the dispatcher: never called
  Add(header.materials, "material", 0.0F);  // no receiver handles it
  Add(header.skills, "hit", 0.0F);
  d->Action(&header, 0);
  Step(1, kStep);
  EXPECT_EQ(calls, (std::vector<std::string>{"a start h", "b start h", "a hit@0", "b hit@0"}));
}

TEST_F(ActionDirectorTest, AHandlerThatMovesTheTimeReseeksTheEvents) {
  Add(header.effects, "jump", 0.0F);
  Add(header.skills, "skipped", 0.25F);
  Add(header.skills, "landed", 0.5F);
  recorder->jumpOnEffect = 0.5F;
  director->Action(&header, 0);
  // One frame covers both events: once the handler has moved the time to 0.5, the director seeks
  // again from there and fires the key at 0.5 at once, passing over 0.25.
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r start h", "r jump@0", "r landed@0.5"}));
}

TEST_F(ActionDirectorTest, TheTimeIsObservable) {
  std::vector<float> seen;
  auto subscription = director->PlayInfo().timeProperty().Subscribe([&](float t) { seen.push_back(t); });
  director->Action(&header, 0);
  Frames(2);
  ASSERT_GE(seen.size(), 3u);
  // Two steps of 0.25 leave the time at 0.5, although the second frame fired its events at 0.25.
  EXPECT_FLOAT_EQ(seen.back(), 0.5F);
}

}  // namespace
}  // namespace Battle
