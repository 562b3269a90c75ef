#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;
using engine::SceneObject;

class Host : public engine::Behaviour {};

// Counts how many of its instances are alive, to see a routine's locals destroyed.
struct Guard {
  explicit Guard(int* live) : live(live) { ++*live; }
  ~Guard() { --*live; }
  int* live;
};

Routine Count(std::shared_ptr<std::vector<int64_t>> frames, int times) {
  for (int i = 0; i < times; ++i) {
    frames->push_back(engine::Time::FrameCount());
    co_await engine::WaitForNextFrame{};
  }
}

class RoutineTest : public engine::testing::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = SceneObject::Create("host")->AddComponent<Host>();
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
  auto frames = std::make_shared<std::vector<int64_t>>();
  auto handle = host->StartRoutine(Count(frames, 3));
  EXPECT_EQ(*frames, (std::vector<int64_t>{0}));
  Step(3);
  EXPECT_EQ(*frames, (std::vector<int64_t>{0, 1, 2}));
  EXPECT_FALSE(handle.IsRunning());
}

Routine WaitSeconds(std::shared_ptr<float> doneAt, float seconds, bool realtime) {
  if (realtime)
    co_await engine::WaitForSecondsRealtime{seconds};
  else
    co_await engine::WaitForSeconds{seconds};
  *doneAt = engine::Time::UnscaledTime();
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScaleAndRealtimeDoesNot) {
  auto scaled = std::make_shared<float>(-1);
  auto real = std::make_shared<float>(-1);
  engine::Time::SetTimeScale(0.5f);
  host->StartRoutine(WaitSeconds(scaled, 0.5f, false));
  host->StartRoutine(WaitSeconds(real, 0.5f, true));
  Step(40, 0.05f);
  EXPECT_FLOAT_EQ(*real, 0.5f);
  EXPECT_NEAR(*scaled, 1.0f, 1e-4);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsAFrame) {
  auto doneAt = std::make_shared<float>(-1);
  host->StartRoutine(WaitSeconds(doneAt, 0, false));
  EXPECT_EQ(*doneAt, -1);
  Step();
  EXPECT_GT(*doneAt, 0);
}

Routine Conditions(std::shared_ptr<int> flag, std::shared_ptr<std::string> log) {
  co_await engine::WaitUntil{[flag] { return *flag >= 1; }};
  *log += "until;";
  co_await engine::WaitWhile{[flag] { return *flag < 2; }};
  *log += "while;";
}

TEST_F(RoutineTest, UntilAndWhileArePolledEachFrame) {
  auto flag = std::make_shared<int>(0);
  auto log = std::make_shared<std::string>();
  host->StartRoutine(Conditions(flag, log));
  Step(3);
  EXPECT_EQ(*log, "");
  *flag = 1;
  Step();
  EXPECT_EQ(*log, "until;");
  *flag = 2;
  Step();
  EXPECT_EQ(*log, "until;while;");
}

Routine Child(std::shared_ptr<std::vector<std::string>> log) {
  log->push_back("child start " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitForNextFrame{};
  log->push_back("child end " + std::to_string(engine::Time::FrameCount()));
}

Routine Parent(std::shared_ptr<std::vector<std::string>> log) {
  log->push_back("parent start");
  co_await Child(log);
  log->push_back("parent resumed " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndCallerResumesTheFrameAfterItEnds) {
  auto log = std::make_shared<std::vector<std::string>>();
  host->StartRoutine(Parent(log));
  EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start 0"}));
  Step(3);
  EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start 0", "child end 1", "parent resumed 2"}));
}

Routine Phases(std::shared_ptr<std::vector<std::string>> log) {
  co_await engine::WaitForEndOfFrame{};
  log->push_back("eof " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitForEndOfFrame{};
  log->push_back("eof " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitForFixedUpdate{};
  log->push_back(engine::Time::InFixedTimeStep() ? "fixed" : "not fixed");
}

TEST_F(RoutineTest, EndOfFrameAndFixedWaits) {
  auto log = std::make_shared<std::vector<std::string>>();
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  host->StartRoutine(Phases(log));
  Step(3);
  EXPECT_EQ(*log, (std::vector<std::string>{"eof 1", "eof 2", "fixed"}));
}

struct Flag {
  bool waiting = true;
  int polls = 0;
  bool KeepWaiting() {
    ++polls;
    return waiting;
  }
};

Routine AwaitFlag(std::shared_ptr<Flag> flag, std::shared_ptr<bool> done) {
  co_await flag;
  *done = true;
}

TEST_F(RoutineTest, AnyKeepWaitingObjectIsPolledOncePerFrame) {
  auto flag = std::make_shared<Flag>();
  auto done = std::make_shared<bool>(false);
  host->StartRoutine(AwaitFlag(flag, done));
  Step(4);
  EXPECT_EQ(flag->polls, 4);
  flag->waiting = false;
  Step();
  EXPECT_TRUE(*done);
}

Routine Guarded(std::shared_ptr<int> live) {
  Guard g(live.get());
  while (true) co_await engine::WaitForNextFrame{};
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndRunsTheirDestructors) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(Guarded(live));
  EXPECT_EQ(*live, 1);
  host->SetEnabled(false);
  Step();
  EXPECT_EQ(*live, 1) << "disabling does not stop routines";
  host->GetSceneObject()->SetActive(false);
  EXPECT_EQ(*live, 0);
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(Guarded(live));
  host->StartRoutine(Guarded(live));
  engine::DestroyImmediate(host->GetSceneObject());
  EXPECT_EQ(*live, 0);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
  auto live = std::make_shared<int>(0);
  auto a = host->StartRoutine(Guarded(live));
  auto b = host->StartRoutine(Guarded(live));
  host->StopRoutine(a);
  EXPECT_EQ(*live, 1);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  host->GetSceneObject()->SetActive(false);
  auto live = std::make_shared<int>(0);
  auto handle = host->StartRoutine(Guarded(live));
  EXPECT_FALSE(handle);
  EXPECT_EQ(*live, 0);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "inactive"));
}

Routine Throws(std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  throw std::runtime_error("routine failure");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(Throws(live));
  Step();
  EXPECT_EQ(*live, 0);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "routine failure"));
  Step();  // the frame goes on
}

Routine StopsOwnHost(Host* host, std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  host->GetSceneObject()->SetActive(false);
  co_await engine::WaitForNextFrame{};
  ++*live;  // never reached
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnHost) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(StopsOwnHost(host, live));
  Step(3);
  EXPECT_EQ(*live, 0);
}

TEST_F(RoutineTest, SteppedByHandOneWaitPerStep) {
  auto log = std::make_shared<std::vector<std::string>>();
  Routine r = Parent(log);
  EXPECT_TRUE(r.Step());  // parent start, child start
  EXPECT_EQ(log->size(), 2u);
  EXPECT_TRUE(r.Step());  // child end
  EXPECT_EQ(log->size(), 3u);
  EXPECT_FALSE(r.Step());  // parent resumes and ends
  EXPECT_EQ(log->size(), 4u);
  EXPECT_FALSE(r.Step());
}

}  // namespace
