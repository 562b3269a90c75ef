/*
 * Drives an actor's timer through real frame steps and checks when its timeouts, intervals and
 * turn schedules act. The fixture puts an ActorTimer on a player actor, Record supplies an action
 * that logs the actor and the elapsed time, and Run advances the frames that let waits end. Tests
 * create a schedule, run a known number of frames, then compare the log and the schedule's enabled
 * state. Turn schedules also need onTurnStart to be invoked by hand, followed by a few frames for
 * the action to arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/ActorTimer.h"
#include "battle/actors/TimeSchedule.h"
#include "battle/actors/TurnSchedule.h"
#include "battle/flow/BattleTime.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

class ActorTimerTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    actor = Make(Data(ActorType::Player, "hero"));
    timer = actor->GetSceneObject()->AddComponent<ActorTimer>();
  }
  TimerAction Record() {
    return [this](Actor* a) {
      calls.push_back(a);
      times.push_back(elapsed);
    };
  }
  // Frames of 1/60 s; the battle clock follows the frame time at its speed.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The step comes before the clock update, so an action is stamped with the time at which its
      // frame began, one frame short of its end. The 0.05 s tolerances absorb this.
      Step(1);
      elapsed += kFrame;
    }
  }

  Actor* actor = nullptr;
  ActorTimer* timer = nullptr;
  std::vector<Actor*> calls;
  std::vector<float> times;
  float elapsed = 0.0f;
};

TEST_F(ActorTimerTest, ATimeoutActsOnceAfterItsBattleTimeAtTheBattleSpeed) {
  BattleTime::SetBattleSpeed(2.0f);
  Step(1);
  auto schedule = timer->SetTimeout(Record(), 2.0f, true);
  EXPECT_TRUE(schedule->enabled());
  Run(120);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], actor);
  EXPECT_NEAR(times[0], 1.0f, 0.05f);
  EXPECT_FALSE(schedule->enabled());
}

TEST_F(ActorTimerTest, AnIntervalActsItsRepeatCountThenStops) {
  auto schedule = timer->SetInterval(Record(), 0.5f, 3, true);
  Run(180);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NEAR(times[1] - times[0], 0.5f, 0.05f);
  EXPECT_NEAR(times[2] - times[1], 0.5f, 0.05f);
  EXPECT_FALSE(schedule->enabled());
}

TEST_F(ActorTimerTest, AnEndlessIntervalActsUntilDisabled) {
  auto schedule = timer->SetInterval(Record(), 0.5f, -1, false);
  EXPECT_FALSE(schedule->enabled());
  Run(60);
  EXPECT_TRUE(calls.empty());
  schedule->SetEnabled(true);
  // Enabling twice must not start a second run: 155 frames are about 2.58 s, which holds five
  // waits of 0.5 s, while two runs would log about ten calls.
  schedule->SetEnabled(true);
  Run(155);
  EXPECT_EQ(calls.size(), 5u);
  schedule->SetEnabled(false);
  Run(120);
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ActorTimerTest, RepeatZeroActsOnceAndZeroSecondsStillWaitsAFrame) {
  timer->SetInterval(Record(), 0.0f, 0, true);
  EXPECT_TRUE(calls.empty());
  Run(2);
  EXPECT_EQ(calls.size(), 1u);
  Run(10);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActorTimerTest, StartAndStopReportWhetherTheyChangedAnything) {
  auto schedule = timer->SetTimeout(Record(), 1.0f, false);
  EXPECT_FALSE(schedule->Stop());
  EXPECT_TRUE(schedule->Start());
  EXPECT_FALSE(schedule->Start());
  EXPECT_TRUE(schedule->Stop());
  Run(90);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ActorTimerTest, RestartBeginsANewRunWithAFreshCount) {
  auto schedule = timer->SetInterval(Record(), 0.5f, 2, true);
  // 40 frames pass the first act at about frame 30 and stop ten frames into the second wait, which
  // would end about 20 frames later.
  Run(40);
  ASSERT_EQ(calls.size(), 1u);
  const int32_t firstId = schedule->id();
  EXPECT_TRUE(schedule->Restart());
  Run(20);
  // The old run's wait would have ended here; only the new run acts, from a fresh count.
  EXPECT_EQ(calls.size(), 1u);
  Run(100);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_FALSE(schedule->enabled());
  EXPECT_NE(schedule->id(), firstId);
}

TEST_F(ActorTimerTest, ATurnScheduleActsOnMultiplesOfItsInterval) {
  auto schedule = std::make_shared<TurnSchedule>(timer, Record(), 4, 2);
  ASSERT_TRUE(schedule->Start());
  timer->onTurnStart().Invoke(actor);
  Run(3);
  EXPECT_TRUE(calls.empty());
  timer->onTurnStart().Invoke(actor);
  Run(2);
  EXPECT_EQ(calls.size(), 1u);
  // current() counts turn starts, not acts: two starts have passed but the action ran once.
  EXPECT_EQ(schedule->current(), 2);
}

TEST_F(ActorTimerTest, ATurnScheduleWithoutAnIntervalCountsEveryTurnStart) {
  auto schedule = std::make_shared<TurnSchedule>(timer, Record(), 1, 0);
  ASSERT_TRUE(schedule->Start());
  timer->onTurnStart().Invoke(actor);
  Run(2);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(schedule->enabled());
}

TEST_F(ActorTimerTest, AnInactiveTimerStartsNothing) {
  auto schedule = timer->SetTimeout(Record(), 0.1f, false);
  actor->GetSceneObject()->SetActive(false);
  // A refused start is not queued, so the schedule needs another Start once the object is active
  // again.
  EXPECT_FALSE(schedule->Start());
  EXPECT_FALSE(schedule->enabled());
  actor->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(schedule->Start());
  Run(20);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActorTimerTest, SchedulesEndWithTheirTimer) {
  auto schedule = timer->SetInterval(Record(), 0.1f, -1, true);
  // The test's own handle keeps the schedule usable after the timer is gone.
  engine::Destroy(timer);
  Run(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(schedule->enabled());
  EXPECT_FALSE(schedule->Start());
}

}  // namespace
}  // namespace Battle::testing
