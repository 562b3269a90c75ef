/*
 * Checks the battle's own clock, the waits that count its time and the stopper that slows the
 * engine for a moment. Setters on the clock only note a request; a timer object in the world
 * applies it at the end of the frame and raises an event if the value in force changes. Most tests
 * therefore set, step and then read. Waits add up battle time frame by frame, so speed and engine
 * scale both stretch or shorten them, while a stop counts down by the clock's fixed step, which
 * ignores the scale.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/flow/TimeStopper.h"
#include "battle/flow/WaitBattleTime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleTime;

// An empty behaviour that exists only to have routines started on it.
class Host : public engine::Behaviour {};

class BattleTimeTest : public engine::testing::EngineTest {
 protected:
  // Both lists keep every event in order, repeats included, so a missing, doubled or misplaced
  // event fails a comparison.
  std::vector<float> speedEvents;
  std::vector<float> scaleEvents;

  // The world has to be set up before Initialize, because the timer that applies changes lives in
  // it.
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    BattleTime::onChangedBattleSpeed().Add([this](float s) { speedEvents.push_back(s); });
    BattleTime::onChangedTimeScale().Add([this](float s) { scaleEvents.push_back(s); });
  }
};

// Until the step the getter still gives 1 and no event is raised. The second step shows that the
// request is used up once applied.
TEST_F(BattleTimeTest, ASpeedSetDuringAFrameTakesEffectAtItsEndWithOneEvent) {
  BattleTime::SetBattleSpeed(2);
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  EXPECT_TRUE(speedEvents.empty());
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 2);
  EXPECT_EQ(speedEvents, (std::vector<float>{2}));
  Step();
  EXPECT_EQ(speedEvents.size(), 1u);
}

// Only the last request before the frame's end counts: 2 followed by 1 matches the speed in force,
// so there is nothing to apply or tell.
TEST_F(BattleTimeTest, SetsBackToTheSpeedInForceWithinAFrameRaiseNothing) {
  BattleTime::SetBattleSpeed(2);
  BattleTime::SetBattleSpeed(1);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  EXPECT_TRUE(speedEvents.empty());
  BattleTime::SetTimeScale(1);
  Step();
  EXPECT_TRUE(scaleEvents.empty()) << "the time scale in force";
}

// The force lays 1 over the chosen speed without forgetting it. The events trace the steps: 2
// chosen, 1 forced, 2 released, 1 forced again, 2 chosen over the force.
TEST_F(BattleTimeTest, AForcedSpeedHoldsOneUntilReleasedOrOverridden) {
  BattleTime::SetBattleSpeed(2);
  Step();
  BattleTime::ForcedSetBattleSpeed(true);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  BattleTime::ForcedSetBattleSpeed(false);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 2) << "back to the speed last chosen";
  BattleTime::ForcedSetBattleSpeed(true);
  Step();
  BattleTime::SetBattleSpeed(2);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 2) << "a chosen speed overrides the force";
  EXPECT_EQ(speedEvents, (std::vector<float>{2, 1, 2, 1, 2}));
}

TEST_F(BattleTimeTest, TheTimeStepsCarryTheSpeedAndTheEnginesTimeScale) {
  engine::Time::SetFixedDeltaTime(1.0f / 30);
  BattleTime::SetBattleSpeed(2);
  Step(1, 0.125f);
  // A change comes into force at the end of a step, so a second step runs wholly under it before
  // the time steps are read: 0.125 s at speed 2 gives 0.25 s.
  Step(1, 0.125f);
  EXPECT_FLOAT_EQ(BattleTime::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(BattleTime::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(BattleTime::fixedDeltaTime(), 2.0f / 30);

  BattleTime::SetBattleSpeed(1);
  BattleTime::SetTimeScale(0.05f);
  EXPECT_EQ(BattleTime::timeScale(), 1) << "pending until the end of the frame";
  Step(1, 0.125f);
  EXPECT_FLOAT_EQ(BattleTime::timeScale(), 0.05f);
  EXPECT_EQ(scaleEvents, (std::vector<float>{0.05f}));
  Step(1, 0.125f);
  // The engine's scale shortens the frame to 0.125 x 0.05 = 0.00625 s. The unscaled step leaves
  // out that scale but not the battle speed, as the 0.25 above shows.
  EXPECT_FLOAT_EQ(BattleTime::deltaTime(), 0.125f / 20);
  EXPECT_FLOAT_EQ(BattleTime::unscaledDeltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(BattleTime::fixedDeltaTime(), 1.0f / 30) << "the fixed step is not scaled";
}

// The setters change nothing by themselves; the requests stay pending for as long as no timer ends
// a frame.
TEST_F(BattleTimeTest, WithoutATimerPendingChangesAreNeverApplied) {
  engine::World::Reset();  // leaves the battle scene: the timer goes
  BattleTime::SetBattleSpeed(2);
  BattleTime::SetTimeScale(0.5f);
  Step(3);
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BattleTimeTest, AWorldResetPutsTheSpeedInForceBackToOne) {
  BattleTime::SetBattleSpeed(2);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 2);
  // One more step, so that the frame measured ran at speed 2 from its start.
  Step();
  EXPECT_EQ(BattleTime::deltaTime(), 2 * engine::Time::DeltaTime());
  engine::World::Reset();
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  Step();
  EXPECT_EQ(BattleTime::deltaTime(), engine::Time::DeltaTime());
}

// One routine serves the whole handler list, and the clock's own step is the first handler on it.
// Removing a handler twice gives false the second time, and the one that remains is the clock's.
TEST_F(BattleTimeTest, TheTimerRunsItsEndOfFrameLoopOnlyWhileItHasHandlers) {
  auto* timer = BattleTime::Timer::Instance();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetSceneObject()->Name(), engine::FullTypeName<BattleTime::Timer>());
  EXPECT_EQ(timer->RunningRoutineCount(), 1u) << "Initialize hung the clock's step on it";
  int calls = 0;
  auto token = timer->AddOnLastFrame([&calls] { ++calls; });
  EXPECT_EQ(timer->RunningRoutineCount(), 1u) << "one loop serves every handler";
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(timer->RemoveOnLastFrame(token));
  EXPECT_FALSE(timer->RemoveOnLastFrame(token));
  EXPECT_EQ(timer->onLastFrame().Count(), 1u);
  Step();
  EXPECT_EQ(calls, 2);

  // Without handlers the loop stops, and a new first handler starts it again.
  auto* fresh = engine::SceneObject::Create("t")->AddComponent<BattleTime::Timer>();
  // This timer was added by hand and carries no clock step, so its first handler starts the loop
  // and removing it stops the loop at once, without a frame in between.
  auto t = fresh->AddOnLastFrame([&calls] { ++calls; });
  EXPECT_EQ(fresh->RunningRoutineCount(), 1u);
  fresh->RemoveOnLastFrame(t);
  EXPECT_EQ(fresh->RunningRoutineCount(), 0u);
  int updates = 0;
  // Update handlers are a list of their own: they are called although the end-of-frame loop is not
  // running.
  fresh->onUpdate().Add([&updates] { ++updates; });
  Step();
  EXPECT_EQ(updates, 1);
}

// The timer's update rests while nobody listens; a handler added after any number of idle
// frames is called from the next one on, and one removed is no longer called.
TEST_F(BattleTimeTest, UpdateHandlersAddedAfterIdleFramesAreCalledEveryFrame) {
  auto* timer = BattleTime::Timer::Instance();
  ASSERT_NE(timer, nullptr);
  Step(3);
  // Two counters keep the removed handler apart from the later one: the first must stay at 2,
  // while the second reaches 1 and, after the timer is switched off and on, 1 + 2 = 3.
  int first = 0, second = 0;
  const auto token = timer->onUpdate().Add([&first] { ++first; });
  Step(2);
  EXPECT_EQ(first, 2);
  timer->onUpdate().Remove(token);
  Step(3);
  EXPECT_EQ(first, 2);
  timer->onUpdate().Add([&second] { ++second; });
  Step();
  EXPECT_EQ(second, 1) << "added again after the update had rested once more";
  // Off and on again, the timer is listed afresh and goes on calling its handler.
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  Step(2);
  EXPECT_EQ(second, 3);
}

// Disabling the component leaves its routine running, but hiding the object stops it, so only
// showing the object again has to start a loop. The count is 1 before hiding and 1 + 2 = 3 at the
// end; two loops side by side would give 5.
TEST_F(BattleTimeTest, AReactivatedTimerRunsItsLoopAgainButNeverTwice) {
  auto* timer = BattleTime::Timer::Instance();
  int calls = 0;
  timer->AddOnLastFrame([&calls] { ++calls; });
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  Step();
  EXPECT_EQ(calls, 1) << "disabling stops no routine, so enabling starts no second loop";
  timer->GetSceneObject()->SetActive(false);
  Step();
  EXPECT_EQ(calls, 1);
  timer->GetSceneObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(calls, 3);
}

// The clock's step runs first among the end-of-frame handlers, alone or not, and a second
// initialisation on the same timer applies a change once.
TEST_F(BattleTimeTest, TheClocksStepAppliesChangesAloneAndAmongOtherHandlers) {
  auto* timer = BattleTime::Timer::Instance();
  std::vector<float> seen;
  // The handler notes the speed it sees when called, which tells whether the clock's step came
  // before it in the same frame.
  auto token = timer->AddOnLastFrame([&seen] { seen.push_back(BattleTime::battleSpeed()); });
  BattleTime::SetBattleSpeed(2);
  Step();
  EXPECT_EQ(seen, (std::vector<float>{2})) << "applied before the later handler ran";
  ASSERT_TRUE(timer->RemoveOnLastFrame(token));
  BattleTime::SetBattleSpeed(1);
  BattleTime::SetTimeScale(0.5f);
  Step();
  EXPECT_EQ(BattleTime::battleSpeed(), 1);
  EXPECT_FLOAT_EQ(BattleTime::timeScale(), 0.5f);
  BattleTime::Initialize();
  // The second Initialize hangs another step on the timer. The first of the two applies the
  // pending change and leaves nothing for the other, so the speed event still comes once.
  EXPECT_EQ(timer->onLastFrame().Count(), 2u);
  BattleTime::SetBattleSpeed(2);
  Step();
  EXPECT_EQ(speedEvents, (std::vector<float>{2, 1, 2}));
  EXPECT_EQ(scaleEvents, (std::vector<float>{0.5f}));
}

// The frame's end tells each change by itself, the engine's scale set around the clock too, which
// the clock puts back; a frame after it, with nothing changed, raises nothing.
TEST_F(BattleTimeTest, EachChangeIsAppliedAtTheFramesEndAndOnlyThen) {
  // Each row gives the speed and scale asked of the clock, the scale set straight on the engine,
  // and the events expected. In the second row the clock is asked for nothing new, yet it finds
  // the engine at 0.25, writes 1 back and raises a scale event of 1.
  const struct {
    const char* name;
    float speed, scale, engineScale;
    std::vector<float> speeds, scales;
  } cases[] = {
      {"speed", 2, 1, 1, {2}, {}},
      {"engine scale", 1, 1, 0.25f, {}, {1}},
      {"speed and scale", 2, 0.5f, 1, {2}, {0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from speed 1 and scale 1, and the events of getting there are cleared.
    BattleTime::SetBattleSpeed(1);
    BattleTime::SetTimeScale(1);
    Step();
    speedEvents.clear();
    scaleEvents.clear();
    BattleTime::SetBattleSpeed(c.speed);
    BattleTime::SetTimeScale(c.scale);
    engine::Time::SetTimeScale(c.engineScale);
    Step();
    EXPECT_EQ(speedEvents, c.speeds);
    EXPECT_EQ(scaleEvents, c.scales);
    EXPECT_EQ(BattleTime::battleSpeed(), c.speed);
    EXPECT_EQ(engine::Time::TimeScale(), c.scale);
    // A further frame must leave the event counts as they were: an applied change is not told
    // again.
    Step();
    EXPECT_EQ(speedEvents.size(), c.speeds.size());
    EXPECT_EQ(scaleEvents.size(), c.scales.size());
  }
}

// After frames with nothing to apply, each way of giving the clock work by itself is applied at
// the end of the frame it came in, as in any frame.
TEST_F(BattleTimeTest, WhatComesAfterFramesWithNothingToApplyIsAppliedAtThatFramesEnd) {
  BattleTime::Timer* timer = BattleTime::Timer::Instance();
  int handlerCalls = 0;
  // The rows build on one another, so their order matters. The force lowers the 2 of the first row
  // to 1 and the release brings 2 back; the engine's 0.25 must give way to the 0.5 set in the row
  // before.
  const struct {
    const char* name;
    std::function<void()> give;
    std::function<bool()> applied;
  } cases[] = {
      {"speed", [] { BattleTime::SetBattleSpeed(2); }, [] { return BattleTime::battleSpeed() == 2; }},
      {"forced speed", [] { BattleTime::ForcedSetBattleSpeed(true); }, [] { return BattleTime::battleSpeed() == 1; }},
      {"released speed", [] { BattleTime::ForcedSetBattleSpeed(false); },
       [] { return BattleTime::battleSpeed() == 2; }},
      {"scale", [] { BattleTime::SetTimeScale(0.5f); }, [] { return engine::Time::TimeScale() == 0.5f; }},
      {"engine scale alone", [] { engine::Time::SetTimeScale(0.25f); },
       [] { return engine::Time::TimeScale() == 0.5f; }},
      {"a handler", [&] { timer->AddOnLastFrame([&handlerCalls] { ++handlerCalls; }); },
       [&] { return handlerCalls == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The idle frames give the clock time to find nothing to do, so each row tests whether the new
    // work is still noticed.
    Step(3);
    c.give();
    Step();
    EXPECT_TRUE(c.applied());
  }
}

// --- WaitBattleTime ------------------------------------------------------------------------------

engine::Routine Wait(float seconds, std::shared_ptr<int64_t> endedAt) {
  // The frame is written once the wait is over. The shared pointer keeps its target alive for as
  // long as the routine holds it.
  co_await Battle::WaitBattleTime(seconds);
  *endedAt = engine::Time::FrameCount();
}

// The first step, which brings in the speed, is frame 1. At speed 1 a second takes 8 frames of
// 0.125 s and ends in frame 9; at speed 2 it takes 4 and ends in frame 5. A wait of 0 still lasts
// until its first poll in frame 2.
TEST_F(BattleTimeTest, WaitsCountBattleTime) {
  struct Case {
    float speed;
    float seconds;
    int64_t endFrame;  // -1: never within the frames stepped
  };
  const Case cases[] = {
      {1, 1.0f, 9},   // 8 frames of 0.125 s after the speed frame
      {2, 1.0f, 5},   // half the frame time
      {0, 1.0f, -1},  // held
      {1, 0.0f, 2},   // ends at its first poll
  };
  for (const Case& c : cases) {
    // A new world for each row starts the frame count over, so the expected end frames hold for
    // every row.
    engine::World::Reset();
    BattleTime::Initialize();
    BattleTime::SetBattleSpeed(c.speed);
    Step(1, 0.125f);
    auto* host = engine::SceneObject::Create("h")->AddComponent<Host>();
    // The start value of -1 is also what the held wait at speed 0 must leave behind.
    auto endedAt = std::make_shared<int64_t>(-1);
    host->StartRoutine(Wait(c.seconds, endedAt));
    Step(12, 0.125f);
    EXPECT_EQ(*endedAt, c.endFrame) << "speed " << c.speed << ", " << c.seconds << " s";
  }
}

// The wait is made once the scale is in force, so each frame adds 0.125 x 0.5 = 0.0625 s: the
// first poll falls short of 0.125 and the second reaches it.
TEST_F(BattleTimeTest, AWaitIsSlowedByTheEnginesTimeScale) {
  BattleTime::SetTimeScale(0.5f);
  Step(1, 0.125f);
  Battle::WaitBattleTime wait(0.125f);
  Step(1, 0.125f);
  EXPECT_TRUE(wait.keepWaiting());
  Step(1, 0.125f);
  EXPECT_FALSE(wait.keepWaiting());
}

// Polls a wait by hand in its Update each frame: the count the routine's wait must match.
class HandPoller : public engine::Behaviour {
 public:
  // Null until the test hands over a wait; Update does nothing before that.
  std::unique_ptr<Battle::WaitBattleTime> wait;
  // Once this is set, Update stops polling, which freezes the wait's elapsed time for the
  // comparison at the end of the test.
  int64_t endedAt = -1;

 protected:
  void Update() override {
    if (wait && endedAt < 0 && !wait->keepWaiting()) endedAt = engine::Time::FrameCount();
  }
};

// Where an awaited wait ended and how much battle time it had counted; a frame of -1 means it has
// not ended.
struct AwaitedEnd {
  int64_t frame = -1;
  float elapsed = 0;
};

// The wait is a named local so that its elapsed time can be read after the await. That works only
// if the await counts on this very object and not on a copy.
engine::Routine AwaitCounted(std::shared_ptr<AwaitedEnd> end, float seconds) {
  Battle::WaitBattleTime wait(seconds);
  co_await wait;
  *end = {engine::Time::FrameCount(), wait.elapsedTime};
}

// A wait that counts its polls; it must go on being polled.
class CountedWait : public Battle::WaitBattleTime {
 public:
  // The counter belongs to the caller and must outlive the routine that polls through it.
  CountedWait(float seconds, int* polls) : WaitBattleTime(seconds), polls(polls) {}
  // Counts the call first and then leaves the answer to the base class, so the wait lasts as long
  // as a plain one.
  bool keepWaiting() override {
    ++*polls;
    return WaitBattleTime::keepWaiting();
  }
  int* polls;
};

// The temporary lives in the coroutine until the await expression is finished, so it can be polled
// across frames.
engine::Routine AwaitCountedWait(float seconds, int* polls) { co_await CountedWait(seconds, polls); }

// Runs the same 2.3 s wait twice, polled by hand and awaited by a routine, and expects the same
// end frame and exactly the same elapsed time. The elapsed floats are compared without tolerance,
// so both must add the same steps in the same order.
TEST_F(BattleTimeTest, AnAwaitedWaitEndsWithTheHandPolledCountThroughSpeedAndScaleChanges) {
  auto* poller = engine::SceneObject::Create("poller")->AddComponent<HandPoller>();
  Step(1, 0.1f);
  // The hand poll counts from the next frame, as the routine's first poll does.
  poller->wait = std::make_unique<Battle::WaitBattleTime>(2.3f);
  auto* host = engine::SceneObject::Create("h")->AddComponent<Host>();
  auto end = std::make_shared<AwaitedEnd>();
  host->StartRoutine(AwaitCounted(end, 2.3f));
  int subclassPolls = 0;
  // 100 s cannot pass here: 36 frames of at most 0.1 s at speed 2 make 7.2 s, so this wait is
  // still being polled at the end.
  host->StartRoutine(AwaitCountedWait(100.0f, &subclassPolls));
  // Uneven frame lengths bring out rounding differences that equal frames could hide.
  const float frames[] = {0.1f, 0.1f, 0.0333f, 0.0333f, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  // The loop ends with the hand-polled wait, or after three passes over the 12 frame lengths if
  // that never ends.
  for (size_t i = 0; i < std::size(frames) * 3 && poller->endedAt < 0; ++i) {
    // Each change is requested before its step and applied at that step's end, so it first counts
    // in the frame after. The force at 9 brings the speed from 2 back to 1.
    if (i == 2) BattleTime::SetBattleSpeed(2);
    if (i == 5) BattleTime::SetTimeScale(0.05f);  // a hit stop
    if (i == 7) BattleTime::SetTimeScale(1);
    if (i == 9) BattleTime::ForcedSetBattleSpeed(true);
    Step(1, frames[i % std::size(frames)]);
  }
  ASSERT_GE(poller->endedAt, 0);
  EXPECT_EQ(end->frame, poller->endedAt);
  EXPECT_EQ(end->elapsed, poller->wait->elapsedTime);
  // One poll in each frame but the first, which ran before the routine was started.
  EXPECT_EQ(subclassPolls, engine::Time::FrameCount() - 1);
}

// --- TimeStopper ---------------------------------------------------------------------------------

class Text : public engine::Behaviour, public Battle::ITimeObject {
 public:
  // Each call is kept in order: true when a stop begins to spare the object, false when that stop
  // ends.
  std::vector<bool> flags;
  void SetIgnoreTimeScale(bool ignore) override { flags.push_back(ignore); }
};

class TimeStopperTest : public BattleTimeTest {
 protected:
  Battle::TimeStopper* stopper = nullptr;
  // The fixed step is set to 1/30 s because the expected update counts are worked out from it. The
  // stopper is fetched through Instance, so every test also depends on its having registered
  // itself when added.
  void SetUp() override {
    BattleTimeTest::SetUp();
    engine::Time::SetFixedDeltaTime(1.0f / 30);
    engine::SceneObject::Create("stopper")->AddComponent<Battle::TimeStopper>();
    stopper = Battle::TimeStopper::Instance();
  }
  // One frame exactly as long as the fixed step.
  static void Frame() { Step(1, 1.0f / 30); }
};

// A second stopper does not take the place of the first.
TEST_F(TimeStopperTest, WakingRegistersTheSceneInstance) {
  ASSERT_NE(stopper, nullptr);
  auto* second = engine::SceneObject::Create("other")->AddComponent<Battle::TimeStopper>();
  EXPECT_EQ(Battle::TimeStopper::Instance(), stopper);
  EXPECT_NE(second, stopper);
}

// The countdown goes by the fixed step, not by the slowed frame: 4/30 leaves about 0.027 of the
// 0.16 and 5/30 goes below 0. Counting scaled time at 0.05 would run into the loop's limit of 10.
TEST_F(TimeStopperTest, AStopSlowsTheEngineAndEndsByTheFixedStep) {
  stopper->StopOn(0.16f);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "applied at the end of the frame";
  int updates = 0;
  while (stopper->stopping() && updates < 10) {
    Frame();
    ++updates;
    if (updates == 1) {
      EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.05f);
    }
  }
  EXPECT_EQ(updates, 5) << "0.16 - 5/30 is the first remainder below 0";
  EXPECT_EQ(stopper->remainTime(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(scaleEvents, (std::vector<float>{0.05f, 1}));
}

// After two frames about 0.093 is left. Restarting at 0.11 takes 4 updates, since 3/30 still
// leaves 0.01; adding 0.11 to the rest would take 7.
TEST_F(TimeStopperTest, ASecondStopRestartsTheCountdownInsteadOfAddingToIt) {
  stopper->StopOn(0.16f);
  Frame();
  Frame();
  stopper->StopOn(0.11f);
  int updates = 0;
  while (stopper->stopping() && updates < 10) {
    Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 4) << "0.11 - 4/30 is the first remainder below 0";
}

// At speed 2 each update takes off 2/30: two leave about 0.027 of the 0.16 and the third goes
// below 0. At speed 0 the step is 0, so even 0.01 never runs out and only StopOff ends the stop.
TEST_F(TimeStopperTest, ASpeedOfTwoHalvesTheStopAndZeroHoldsIt) {
  BattleTime::SetBattleSpeed(2);
  Frame();
  stopper->StopOn(0.16f);
  int updates = 0;
  while (stopper->stopping() && updates < 10) {
    Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 3);
  BattleTime::SetBattleSpeed(0);
  Frame();
  stopper->StopOn(0.01f);
  Step(20, 1.0f / 30);
  EXPECT_TRUE(stopper->stopping());
  stopper->StopOff();
  EXPECT_FALSE(stopper->stopping());
}

TEST_F(TimeStopperTest, TheIgnoreListKeepsItsTextsAtPaceForOneStop) {
  auto* before = engine::SceneObject::Create("a")->AddComponent<Text>();
  auto* during = engine::SceneObject::Create("b")->AddComponent<Text>();
  auto* gone = engine::SceneObject::Create("c")->AddComponent<Text>();
  stopper->AddIgnoreStop(before);
  stopper->AddIgnoreStop(gone);
  EXPECT_TRUE(before->flags.empty()) << "waits for the next stop";
  // The destroyed entry is still on the list when the stop begins and must be passed over without
  // harm to the others.
  engine::DestroyImmediate(gone->GetSceneObject());
  stopper->StopOn(0.1f);
  EXPECT_EQ(before->flags, (std::vector<bool>{true}));
  stopper->AddIgnoreStop(during);
  EXPECT_EQ(during->flags, (std::vector<bool>{true})) << "set at once during a stop";
  stopper->StopOff();
  EXPECT_EQ(before->flags, (std::vector<bool>{true, false}));
  EXPECT_EQ(during->flags, (std::vector<bool>{true, false}));
  // A second stop must not touch the earlier texts: two flags, one true and one false, remain all
  // that was recorded.
  stopper->StopOn(0.1f);
  EXPECT_EQ(before->flags.size(), 2u) << "the end of a stop empties the list";
}

}  // namespace
