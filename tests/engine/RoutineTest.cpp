/*
 * Pins down when routines start, wait, resume and end on a host behaviour. Tests start small
 * coroutines that note frame numbers, step the world a known number of frames and compare the
 * notes, so the order within a frame matters as well as the frame. Results travel through shared
 * pointers, because a routine's own storage is gone once it ends. Locals whose destructors count
 * or log show when that storage goes. Tests that reset the world between cases make their own
 * host, as the fixture's belongs to the world before the reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;
using engine::SceneObject;

class Host : public engine::Behaviour {};

// Counts its frame calls, so a routine can tell in which part of the frame it runs.
class Probe : public engine::Behaviour {
 public:
  int updates = 0;
  int lateUpdates = 0;

 protected:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

// The probe's Update runs before the update-phase routines and its LateUpdate after them. Between
// the two, updates is one ahead; once they are equal, the routine is running in the late part.
// Fixed steps are asked for first, since the counters cannot tell them apart.
std::string PhaseOf(const Probe& probe) {
  if (engine::Time::InFixedTimeStep()) return "fixed";
  return probe.updates > probe.lateUpdates ? "update" : "late";
}

struct Resumed {
  // Stays -1 while the routine has not come back from its wait.
  int64_t frame = -1;
  std::string phase;
};

// Counts how many of its instances are alive, to see a routine's locals destroyed.
struct Guard {
  // Holds a plain pointer, so the counter must outlive the guard; the routines keep it alive with
  // a shared pointer parameter.
  explicit Guard(int* live) : live(live) { ++*live; }
  ~Guard() { --*live; }
  int* live;
};

// Notes the frame before each wait, so it ends one frame after its last note. With times = 3,
// started in frame 0, it notes 0, 1 and 2 and ends in frame 3. With times = 0 it ends without
// waiting.
Routine Count(std::shared_ptr<std::vector<int64_t>> frames, int times) {
  for (int i = 0; i < times; ++i) {
    frames->push_back(engine::Time::FrameCount());
    co_await engine::WaitForNextFrame{};
  }
}

class RoutineTest : public engine::testing::EngineTest {
 protected:
  Host* host = nullptr;
  Probe* probe = nullptr;  // started in the first frame
  // Host and probe sit on separate objects, so a test can hide or destroy the host while the probe
  // goes on counting.
  void SetUp() override {
    EngineTest::SetUp();
    host = SceneObject::Create("host")->AddComponent<Host>();
    probe = SceneObject::Create("probe")->AddComponent<Probe>();
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
  auto frames = std::make_shared<std::vector<int64_t>>();
  auto handle = host->StartRoutine(Count(frames, 3));
  // Frame 0 is noted before any step, so the first part ran inside StartRoutine.
  EXPECT_EQ(*frames, (std::vector<int64_t>{0}));
  // Steps 1 and 2 add notes; step 3 resumes the loop, finds it done and ends the routine.
  Step(3);
  EXPECT_EQ(*frames, (std::vector<int64_t>{0, 1, 2}));
  EXPECT_FALSE(handle.IsRunning());
}

// An empty routine, a moved-from one, or one that ends in its first step: ended within the
// start, so the host runs nothing, and what starts next takes its place and runs.
TEST_F(RoutineTest, ARoutineEmptyOrEndedAtOnceEndsInTheStart) {
  auto frames = std::make_shared<std::vector<int64_t>>();
  Routine moved = Count(frames, 1);
  // Keeps the routine unstarted. A routine's body does not run until it is started or stepped, so
  // this adds nothing to frames.
  const Routine taken = std::move(moved);
  EXPECT_FALSE(host->StartRoutine(Routine()));
  EXPECT_FALSE(host->StartRoutine(std::move(moved)));
  EXPECT_FALSE(host->StartRoutine(Count(frames, 0)));
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
  EXPECT_TRUE(frames->empty());
  auto handle = host->StartRoutine(Count(frames, 2));
  EXPECT_TRUE(handle.IsRunning());
  Step(2);
  EXPECT_EQ(*frames, (std::vector<int64_t>{0, 1}));
  EXPECT_FALSE(handle.IsRunning());
}

// Parameters are taken by value because they must live in the coroutine's frame across the wait;
// references could dangle by the time it resumes.
Routine WaitSeconds(std::shared_ptr<float> doneAt, float seconds, bool realtime) {
  if (realtime)
    co_await engine::WaitForSecondsRealtime{seconds};
  else
    co_await engine::WaitForSeconds{seconds};
  *doneAt = engine::Time::UnscaledTime();
}

// Both wait half a second with the clock at half speed. Real time reaches 0.5 after 10 frames of
// 0.05, while scaled time gains 0.025 a frame and needs 20, which is 1.0 unscaled.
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
  // A wait of zero must not be skipped: nothing is written during the start itself.
  EXPECT_EQ(*doneAt, -1);
  Step();
  EXPECT_GT(*doneAt, 0);
}

Routine SleepFor(float seconds, bool realtime, std::shared_ptr<int64_t> wokeAt) {
  if (realtime)
    co_await engine::WaitForSecondsRealtime{seconds};
  else
    co_await engine::WaitForSeconds{seconds};
  *wokeAt = engine::Time::FrameCount();
}

// Keeps a routine due in every frame and does not end by itself.
Routine EveryFrame() {
  while (true) co_await engine::WaitForNextFrame{};
}

// A sleeper wakes in the frame its time comes, that instant included, whether it sleeps alone
// or beside a routine that has the update phase run in every frame.
TEST_F(RoutineTest, ASleeperWakesInItsFrameAloneOrBesideRoutinesRunEachFrame) {
  struct Case {
    const char* name;
    float seconds;
    bool realtime;
    float timeScale;
    int64_t frame;  // -1: never
  };
  // Frames of a quarter second, so that every sum here is exact.
  const Case cases[] = {
      {"scaled, due on a frame", 0.5f, false, 1, 2},
      {"scaled, due between frames", 0.6f, false, 1, 3},
      {"scaled, at half speed", 0.5f, false, 0.5f, 4},
      {"realtime, the scaled clock stopped", 0.5f, true, 0, 2},
      {"scaled, the clock stopped", 0.5f, false, 0, -1},
  };
  // With frames of 0.25 s, 0.5 s is due exactly in frame 2 and 0.6 s falls between frames 2 and 3,
  // so it wakes in 3. At half speed each frame adds 0.125 s, so 0.5 s takes 4 frames.
  for (const Case& c : cases) {
    for (const bool beside : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (beside ? ", beside one run each frame" : ", alone"));
      // The expected frames are absolute, so the count has to start over for each run.
      engine::World::Reset();
      engine::Time::SetTimeScale(c.timeScale);
      auto* sleeperHost = SceneObject::Create("sleeper")->AddComponent<Host>();
      if (beside) sleeperHost->StartRoutine(EveryFrame());
      auto wokeAt = std::make_shared<int64_t>(-1);
      sleeperHost->StartRoutine(SleepFor(c.seconds, c.realtime, wokeAt));
      // Two frames more than the latest expected wake-up, so a sleeper that should not wake has
      // time to be caught.
      Step(6, 0.25f);
      EXPECT_EQ(*wokeAt, c.frame);
    }
  }
}

// WaitUntil ends when its test turns true and WaitWhile when its test turns false, so the flag has
// to pass 1 and then 2.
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
  // Three polls with the flag at 0 must leave the log empty.
  Step(3);
  EXPECT_EQ(*log, "");
  *flag = 1;
  Step();
  EXPECT_EQ(*log, "until;");
  *flag = 2;
  Step();
  EXPECT_EQ(*log, "until;while;");
}

// Polled until its `polls`-th check, each check logged with its frame; `during` runs in the
// check, given its number.
Routine PolledFor(std::shared_ptr<std::vector<std::string>> log, std::string name, int polls,
                  std::function<void(int)> during) {
  int checks = 0;
  // Capturing by reference works across the wait because checks, log and the rest live in the
  // coroutine's frame, which stays put while it is suspended.
  co_await engine::WaitUntil{[&] {
    ++checks;
    log->push_back(name + std::to_string(engine::Time::FrameCount()));
    // Called before the answer is given, so whatever it starts, stops or throws happens in the
    // middle of a poll.
    if (during) during(checks);
    return checks == polls;
  }};
  log->push_back(name + " over " + std::to_string(engine::Time::FrameCount()));
}

// A frame's only poll that starts another polled routine: the new one is first checked in the
// next frame, and from then on both are checked each frame in the order they started, whichever
// was filed first.
TEST_F(RoutineTest, APollStartedInAFramesOnlyPollIsCheckedFromTheNextFrameInStartOrder) {
  auto log = std::make_shared<std::vector<std::string>>();
  host->StartRoutine(PolledFor(log, "a", 4, [this, log](int check) {
    // Starts the second routine from inside the first one's poll, at a moment when nothing else is
    // due in the frame.
    if (check == 1) host->StartRoutine(PolledFor(log, "b", 2, {}));
  }));
  Step(5);
  // The first is checked in frames 1 to 4. The second, filed during frame 1, is checked in 2 and 3
  // and ends there, before the first one's last check.
  EXPECT_EQ(*log, (std::vector<std::string>{"a1", "a2", "b2", "a3", "b3", "b over 3", "a4", "a over 4"}));
}

Routine Child(std::shared_ptr<std::vector<std::string>> log) {
  log->push_back("child start " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitForNextFrame{};
  log->push_back("child end " + std::to_string(engine::Time::FrameCount()));
}

Routine Parent(std::shared_ptr<std::vector<std::string>> log) {
  log->push_back("parent start");
  // The child starts inside this statement, so its first note comes before the parent gives up
  // control.
  co_await Child(log);
  log->push_back("parent resumed " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndCallerResumesTheFrameAfterItEnds) {
  auto log = std::make_shared<std::vector<std::string>>();
  host->StartRoutine(Parent(log));
  EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start 0"}));
  Step(3);
  // The child ends in frame 1, yet the parent is not resumed until frame 2.
  EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "child start 0", "child end 1", "parent resumed 2"}));
}

// Notes in the log when a routine's local goes.
struct Farewell {
  std::shared_ptr<std::vector<std::string>> log;
  std::string name;
  // The routines build it in place with braces, so there is no temporary whose destruction would
  // add a second note.
  ~Farewell() { log->push_back(name); }
};

// Does not end on its own, so the whole chain above it stays suspended until something stops it.
Routine Inner(std::shared_ptr<std::vector<std::string>> log) {
  Farewell local{log, "inner"};
  while (true) co_await engine::WaitForNextFrame{};
}

Routine Middle(std::shared_ptr<std::vector<std::string>> log) {
  Farewell local{log, "middle"};
  co_await Inner(log);
}

Routine Outer(std::shared_ptr<std::vector<std::string>> log) {
  Farewell local{log, "outer"};
  co_await Middle(log);
}

// A chain goes as a call stack unwinds: an awaited routine may hold a pointer to a local of
// its caller, and its destructors must find that local still there.
TEST_F(RoutineTest, AStoppedChainIsTornDownInnermostFirst) {
  // Each entry ends the chain in a different way, and all must give the same order of destruction.
  // The deferred destruction needs a step of its own to take effect.
  const std::pair<const char*, std::function<void(Host*, const engine::RoutineHandle&)>> endings[] = {
      {"stopped", [](Host* h, const engine::RoutineHandle& r) { h->StopRoutine(r); }},
      {"host deactivated", [](Host* h, const engine::RoutineHandle&) { h->GetSceneObject()->SetActive(false); }},
      {"host destroyed", [](Host* h, const engine::RoutineHandle&) { engine::DestroyImmediate(h->GetSceneObject()); }},
      {"host destroyed at the frame's end",
       [](Host* h, const engine::RoutineHandle&) {
         engine::Destroy(h->GetSceneObject());
         Step();
       }},
      {"world reset", [](Host*, const engine::RoutineHandle&) { engine::World::Reset(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // A host for each ending, because several of them hide or destroy the one they are given.
    Host* chainHost = SceneObject::Create("chain")->AddComponent<Host>();
    auto log = std::make_shared<std::vector<std::string>>();
    auto handle = chainHost->StartRoutine(Outer(log));
    Step();
    // Nothing may have been torn down while the chain is just waiting, or the order checked below
    // would prove little.
    ASSERT_TRUE(log->empty());
    end(chainHost, handle);
    EXPECT_EQ(*log, (std::vector<std::string>{"inner", "middle", "outer"}));
  }
}

// Frames counted from the start of a course.
int64_t partsBase = 0;
// Frames are counted from partsBase, which a test sets right before it starts its routine.
std::string PartsFrame() { return std::to_string(engine::Time::FrameCount() - partsBase); }

// Notes in the log, with the frame, when the routine frame that holds it goes.
struct FrameMark {
  std::shared_ptr<std::vector<std::string>> log;
  std::string name;
  ~FrameMark() { log->push_back(name + " goes " + PartsFrame()); }
};

// The mark is a parameter, so it lives in the coroutine's frame and not in its body. Its note
// therefore marks the destruction of the frame, which can come later than the body's end. With
// frames = 0 the part ends in its first step.
Routine Part(std::shared_ptr<std::vector<std::string>> log, std::unique_ptr<FrameMark> mark, int frames) {
  log->push_back(mark->name + " starts " + PartsFrame());
  for (int i = 0; i < frames; ++i) co_await engine::WaitForNextFrame{};
}

// Awaits its parts one after another, as a load of one part after another does; `last` is
// how it waits once they are done.
Routine Parts(std::shared_ptr<std::vector<std::string>> log, std::vector<int> lengths, int last) {
  for (size_t i = 0; i < lengths.size(); ++i) {
    const std::string name = "part " + std::to_string(i + 1);
    auto mark = std::make_unique<FrameMark>();  // made in place: a copy's end would be noted too
    mark->log = log;
    mark->name = name;
    // Resumes the frame after the part's body ends. The finished part is still held at this point.
    co_await Part(log, std::move(mark), lengths[i]);
    // Noted before the part goes, since the part is let go at the caller's next wait or end.
    log->push_back("after " + name + " " + PartsFrame());
  }
  if (last == 1) co_await engine::WaitForNextFrame{};
  if (last == 2) co_await engine::WaitUntil{[] { return true; }};
  log->push_back("done " + PartsFrame());
}

// Each part goes when its caller next waits, for another part or anything else, or ends; the
// next starts at once, and the caller resumes the frame after a part ends.
TEST_F(RoutineTest, ARoutineAwaitingPartsInTurnLetsEachGoAsItWaitsAgain) {
  struct Course {
    const char* name;
    std::vector<int> lengths;
    // Chosen so that letting a part go is tested before an end, a plain wait and a polled wait.
    int last;  // 0 ends, 1 waits for the next frame, 2 waits on a predicate
    std::vector<std::string> log;
  };
  const Course courses[] = {
      {"one part, then it ends", {1}, 0, {"part 1 starts 0", "after part 1 2", "done 2", "part 1 goes 2"}},
      {"three parts, then a frame",
       {1, 0, 2},
       1,
       {"part 1 starts 0", "after part 1 2", "part 1 goes 2", "part 2 starts 2", "after part 2 3", "part 2 goes 3",
        "part 3 starts 3", "after part 3 6", "part 3 goes 6", "done 7"}},
      {"two parts, then a predicate",
       {2, 1},
       2,
       {"part 1 starts 0", "after part 1 3", "part 1 goes 3", "part 2 starts 3", "after part 2 5", "part 2 goes 5",
        "done 6"}},
  };
  // In the second course, part 1 ends in frame 1 and the caller resumes in 2. Part 2 has no waits,
  // so it starts and ends in 2, and the caller resumes in 3. Part 3 then ends in 5, the caller
  // resumes in 6 and its last wait takes it to 7.
  for (const Course& c : courses) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Host* partsHost = SceneObject::Create("parts")->AddComponent<Host>();
    auto log = std::make_shared<std::vector<std::string>>();
    // Read just before the start, so the first part's start is noted as frame 0.
    partsBase = engine::Time::FrameCount();
    auto handle = partsHost->StartRoutine(Parts(log, c.lengths, c.last));
    Step(12);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*log, c.log);
  }
}

// Stopped while it awaits its second part, a caller lets that part go before its own frame,
// as an unwound call stack does.
TEST_F(RoutineTest, AStoppedCallerOfPartsInTurnLetsItsPartGoFirst) {
  // Part 2 starts in frame 2 and would run until frame 7, so the caller is stopped once in the
  // very frame that part starts and once well inside its run.
  for (int stopAt : {2, 5}) {
    SCOPED_TRACE(stopAt);
    engine::World::Reset();
    Host* partsHost = SceneObject::Create("parts")->AddComponent<Host>();
    auto log = std::make_shared<std::vector<std::string>>();
    partsBase = engine::Time::FrameCount();
    auto handle = partsHost->StartRoutine(Parts(log, {1, 5}, 1));
    Step(stopAt);
    partsHost->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    std::vector<std::string> expected{"part 1 starts 0", "after part 1 2", "part 1 goes 2", "part 2 starts 2"};
    // The part goes in the frame of the stop itself, without waiting for another step.
    expected.push_back("part 2 goes " + std::to_string(stopAt));
    EXPECT_EQ(*log, expected);
  }
}

// The second wait begins at the end of frame 1 and must last until the end of frame 2, not finish
// at once in the phase it was started from.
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
  // As long as a frame, so a fixed step falls due within the three frames run here.
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  host->StartRoutine(Phases(log));
  Step(3);
  EXPECT_EQ(*log, (std::vector<std::string>{"eof 1", "eof 2", "fixed"}));
}

// Derives from nothing: having a KeepWaiting method is enough for it to be awaited, here through a
// shared pointer.
struct Flag {
  bool waiting = true;
  int polls = 0;
  bool KeepWaiting() {
    ++polls;
    return waiting;
  }
};

Routine AwaitFlag(std::shared_ptr<Flag> flag, std::shared_ptr<bool> done) {
  // The coroutine's parameter and the test share the flag, so the test can turn it off from
  // outside.
  co_await flag;
  *done = true;
}

TEST_F(RoutineTest, AnyKeepWaitingObjectIsPolledOncePerFrame) {
  auto flag = std::make_shared<Flag>();
  auto done = std::make_shared<bool>(false);
  host->StartRoutine(AwaitFlag(flag, done));
  Step(4);
  // Four steps give four polls, so the start itself did not poll.
  EXPECT_EQ(flag->polls, 4);
  flag->waiting = false;
  Step();
  EXPECT_TRUE(*done);
}

struct SharedGate {
  int64_t opensAt;
  // Const, so that it can be polled through a pointer to const.
  bool KeepWaiting() const { return engine::Time::FrameCount() < opensAt; }
};

// Hands out the one owning pointer and leaves a weak one behind, so the caller can see when the
// waitable is freed without keeping it alive.
std::shared_ptr<const SharedGate> MakeGate(int64_t opensAt, std::weak_ptr<const SharedGate>& seen) {
  auto gate = std::make_shared<const SharedGate>(SharedGate{opensAt});
  seen = gate;
  return gate;
}

Routine AwaitSharedGate(std::shared_ptr<std::vector<std::string>> log) {
  std::weak_ptr<const SharedGate> seen;
  // The pointer is a temporary, so after this statement just the wait itself can be keeping the
  // gate alive.
  co_await MakeGate(3, seen);
  log->push_back(std::to_string(engine::Time::FrameCount()) + (seen.expired() ? " gone" : " held"));
  co_await engine::WaitForNextFrame{};
  // The wait in between has replaced the one that held the gate, so the weak pointer has expired.
  log->push_back(std::to_string(engine::Time::FrameCount()) + (seen.expired() ? " gone" : " held"));
}

// A shared waitable is held by the wait that polls it, through the resume, and let go as soon
// as the routine waits for something else.
TEST_F(RoutineTest, ASharedWaitableIsHeldByItsWaitAndLetGoAtTheNextWait) {
  auto log = std::make_shared<std::vector<std::string>>();
  host->StartRoutine(AwaitSharedGate(log));
  Step(5);
  EXPECT_EQ(*log, (std::vector<std::string>{"3 held", "4 gone"}));
}

Routine Guarded(std::shared_ptr<int> live) {
  // While it lives, the counter stays one higher; stopping the routine must run the guard's
  // destructor.
  Guard g(live.get());
  while (true) co_await engine::WaitForNextFrame{};
}

using Log = std::vector<std::string>;
std::string AtFrame(const char* what) { return what + std::to_string(engine::Time::FrameCount()); }

// Opens at a frame; what `atPoll` does runs inside each poll.
struct Gate {
  int64_t opensAt = 0;
  std::function<void()> atPoll;
  bool KeepWaiting() {
    // Runs before the answer is worked out, so a routine started here is filed while the poll is
    // still going on.
    if (atPoll) atPoll();
    return engine::Time::FrameCount() < opensAt;
  }
};

Routine SleepsAfter(Gate* gate, std::shared_ptr<Log> log) {
  // Awaits the caller's own gate by reference, so the gate has to outlive the polling.
  co_await *gate;
  log->push_back(AtFrame("through"));
  // One and a half frames long: begun in frame 3, it ends in frame 5. If it were timed from an
  // earlier frame, it would wake too soon.
  co_await engine::WaitForSeconds{1.5f / 60.0f};
  log->push_back(AtFrame("slept"));
}

Routine LogsAfterSleeping(std::shared_ptr<Log> log) {
  co_await engine::WaitForSeconds{1.5f / 60.0f};
  log->push_back(AtFrame("started"));
}

// In frames where one polled wait is all that is due, the timed waits that follow it, or that a
// routine its poll starts begins, count from that frame's time.
TEST_F(RoutineTest, WaitsAfterAFramesOnlyPollAreTimedFromThatFrame) {
  struct Case {
    const char* name;
    int64_t opensAt;
    int64_t startsAt;  // the frame whose poll starts a sleeping routine; 0 for none
    Log expected;
  };
  const Case cases[] = {
      {"the wait ends, and the routine sleeps", 3, 0, {"through3", "slept5"}},
      {"the poll starts a sleeper", 9, 2, {"started4"}},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    auto* gated = SceneObject::Create("gated")->AddComponent<Host>();
    auto log = std::make_shared<Log>();
    Gate gate{c.opensAt, {}};
    // The case is copied into the callback, and the gate's poll starts the sleeper in the one
    // frame that matches; with startsAt = 0 no poll matches, as polling begins in frame 1.
    gate.atPoll = [&, c, gated] {
      if (engine::Time::FrameCount() == c.startsAt) gated->StartRoutine(LogsAfterSleeping(log));
    };
    gated->StartRoutine(SleepsAfter(&gate, log));
    // A gate opening at 9 stays shut for these five frames, so that case logs just the sleeper
    // started in frame 2, which wakes in 4.
    Step(5);
    EXPECT_EQ(*log, c.expected) << c.name;
  }
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndRunsTheirDestructors) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(Guarded(live));
  EXPECT_EQ(*live, 1);
  // Disabling the behaviour and deactivating its object differ here: the first leaves routines
  // running, the second ends them during the call.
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
  // Destroys within the call, so both guards must be gone without another step.
  engine::DestroyImmediate(host->GetSceneObject());
  EXPECT_EQ(*live, 0);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
  auto live = std::make_shared<int>(0);
  auto a = host->StartRoutine(Guarded(live));
  auto b = host->StartRoutine(Guarded(live));
  // Both run the same body on the same host, so only the handle tells which of them is meant.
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
  // The body did not run at all, so no guard was ever made.
  EXPECT_EQ(*live, 0);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "inactive"));
}

// A routine starts on a behaviour still living (a deferred destruction counts) on an object that
// is active in its hierarchy and not part of a template; anywhere else it is refused and logged
// with the object's name.
TEST_F(RoutineTest, OnlyALivingBehaviourOfAnActiveLiveObjectHostsARoutine) {
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    Host* (*make)();
    bool starts;
  };
  const Case cases[] = {
      {"active", [] { return SceneObject::Create("plain")->AddComponent<Host>(); }, true},
      {"destroyed later this frame",
       [] {
         auto* h = SceneObject::Create("doomed")->AddComponent<Host>();
         engine::Destroy(h->GetSceneObject());
         return h;
       },
       true},
      {"under an inactive parent",
       [] {
         SceneObject* parent = SceneObject::Create("hidden parent");
         SceneObject* child = SceneObject::Create("hidden child");
         child->GetTransform()->SetParent(parent->GetTransform());
         // The child's own active flag is untouched; it is refused because of its parent.
         parent->SetActive(false);
         return child->AddComponent<Host>();
       },
       false},
      {"of a template", [] { return SceneObject::CreateTemplate("template")->AddComponent<Host>(); }, false},
  };
  for (const Case& c : cases) {
    engine::Debug::ClearMessages();
    Host* h = c.make();
    // Copied beforehand, as it is needed to find the log message after the start.
    const std::string object = h->GetSceneObject()->Name();
    auto live = std::make_shared<int>(0);
    const bool started = static_cast<bool>(h->StartRoutine(Guarded(live)));
    EXPECT_EQ(started, c.starts) << c.name;
    EXPECT_EQ(*live, c.starts ? 1 : 0) << c.name;
    // Checks both directions: a refusal is logged with the name, and a start that works logs no
    // such message.
    EXPECT_EQ(engine::Debug::HasMessage(engine::LogType::Error, "'" + object + "' is inactive"), !c.starts) << c.name;
  }
}

Routine Throws(std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  // Thrown on a resume, not in the start, so the frame loop is what has to catch it.
  throw std::runtime_error("routine failure");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(Throws(live));
  Step();
  // The guard is destroyed as the exception leaves the coroutine, so its count is back to 0.
  EXPECT_EQ(*live, 0);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "routine failure"));
  Step();  // the frame goes on
}

Routine StopsOwnHost(Host* host, std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  host->GetSceneObject()->SetActive(false);
  // The hiding above has stopped the routine, but its frame cannot go while it is running, so it
  // is this wait that ends it.
  co_await engine::WaitForNextFrame{};
  ++*live;  // never reached
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnHost) {
  auto live = std::make_shared<int>(0);
  host->StartRoutine(StopsOwnHost(host, live));
  Step(3);
  // Had it gone on past the wait, the extra increment would leave 1 here.
  EXPECT_EQ(*live, 0);
}

enum class FirstStep { Destroys, DestroysAndWaits, Hides, HidesAndWaits };

// Hides or destroys the host during StartRoutine, before the host has handed back a handle. The
// host is not touched again afterwards, since it may already be gone.
Routine TakesItsHostAway(Host* host, FirstStep step, std::shared_ptr<int> live) {
  Guard g(live.get());
  if (step == FirstStep::Destroys || step == FirstStep::DestroysAndWaits)
    engine::DestroyImmediate(host->GetSceneObject());
  else
    host->GetSceneObject()->SetActive(false);
  if (step == FirstStep::DestroysAndWaits || step == FirstStep::HidesAndWaits) co_await engine::WaitForNextFrame{};
}

// However the first step takes its host away, and whether it then ends or waits, the start
// ends the routine there: the handle is empty, its locals are gone, and a later frame or a
// sibling's start finds nothing of it.
TEST_F(RoutineTest, AFirstStepThatTakesItsHostAwayEndsTheRoutineInTheStart) {
  for (const FirstStep step : {FirstStep::Destroys, FirstStep::DestroysAndWaits, FirstStep::Hides, FirstStep::HidesAndWaits}) {
    engine::World::Reset();
    auto* doomed = SceneObject::Create("doomed")->AddComponent<Host>();
    auto live = std::make_shared<int>(0);
    // The start has to cope with its own host disappearing beneath it and still return a handle
    // that is not running.
    const engine::RoutineHandle handle = doomed->StartRoutine(TakesItsHostAway(doomed, step, live));
    EXPECT_FALSE(handle.IsRunning()) << static_cast<int>(step);
    EXPECT_EQ(*live, 0) << static_cast<int>(step);
    // A new routine on another host might be given the place left behind, so it must run
    // undisturbed and be counted once.
    auto* other = SceneObject::Create("other")->AddComponent<Host>();
    auto otherLive = std::make_shared<int>(0);
    const engine::RoutineHandle next = other->StartRoutine(Guarded(otherLive));
    Step(2);
    EXPECT_TRUE(next.IsRunning()) << static_cast<int>(step);
    EXPECT_EQ(*otherLive, 1) << static_cast<int>(step);
    EXPECT_EQ(other->RunningRoutineCount(), 1u) << static_cast<int>(step);
  }
}

// Notes its name at once when started and then once a frame, so the number of notes is one more
// than the number of frames run.
Routine NotesEachFrame(std::shared_ptr<std::vector<std::string>> log, std::string name) {
  while (true) {
    log->push_back(name);
    co_await engine::WaitForNextFrame{};
  }
}

enum class AfterHiding { Nothing, ShownAgain, HiddenTwice, ShownWithAnother };

Routine HidesOwnHost(Host* host, AfterHiding then, std::shared_ptr<std::vector<std::string>> log,
                     std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  SceneObject* object = host->GetSceneObject();
  // Stops the routine that is executing this very line. It goes on as far as its next wait.
  object->SetActive(false);
  // Showing the object again must not bring the stopped routine back.
  if (then != AfterHiding::Nothing) object->SetActive(true);
  if (then == AfterHiding::HiddenTwice) object->SetActive(false);
  // Started after the stop, so it belongs to the host anew and must survive the first one's end.
  if (then == AfterHiding::ShownWithAnother) host->StartRoutine(NotesEachFrame(log, "other"));
  log->push_back("went on");
  co_await engine::WaitForNextFrame{};
  log->push_back("never");
}

// The host's only routine, stopped by its own hiding while it runs: it goes on to its next wait
// and ends there, and leaves the host whatever else the host runs by then.
TEST_F(RoutineTest, ARoutineHidingItsOwnHostEndsAtItsNextWaitAndLeavesTheRest) {
  struct Case {
    const char* name;
    AfterHiding then;
    std::vector<std::string> log;
    size_t left;
  };
  const Case cases[] = {
      {"hidden", AfterHiding::Nothing, {"went on"}, 0},
      {"shown again", AfterHiding::ShownAgain, {"went on"}, 0},
      {"hidden twice", AfterHiding::HiddenTwice, {"went on"}, 0},
      {"shown with another", AfterHiding::ShownWithAnother, {"other", "went on", "other", "other"}, 1},
  };
  // In the last case the second routine notes itself on starting, before the first goes on, and
  // then in frames 2 and 3, which gives three notes around "went on".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left the host hidden, and a hidden host refuses routines.
    host->GetSceneObject()->SetActive(true);
    auto log = std::make_shared<std::vector<std::string>>();
    auto live = std::make_shared<int>(0);
    engine::RoutineHandle handle = host->StartRoutine(HidesOwnHost(host, c.then, log, live));
    Step(3);
    EXPECT_EQ(*log, c.log);
    EXPECT_EQ(*live, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(host->RunningRoutineCount(), c.left);
    host->StopAllRoutines();
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
  }
}

// Starts a routine on its host as it goes.
struct StartsOnItsWayOut {
  Host* host;
  std::shared_ptr<std::vector<std::string>> log;
  // Runs while the routine's frame is being destroyed, so the host gets a new routine in the
  // middle of stopping an old one.
  ~StartsOnItsWayOut() { host->StartRoutine(NotesEachFrame(log, "started on the way out")); }
};

Routine SleepsThenStartsAnother(Host* host, std::shared_ptr<std::vector<std::string>> log) {
  StartsOnItsWayOut local{host, log};
  while (true) co_await engine::WaitForSeconds{1000};
}

// Stopping the host's routines ends each before its locals go, and what they start on the host
// then stays on it, whether the host ran one routine or several.
TEST_F(RoutineTest, WhatAStoppedRoutinesLocalsStartOnTheHostRuns) {
  for (int sleepers : {1, 3}) {
    SCOPED_TRACE(sleepers);
    auto log = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < sleepers; ++i) host->StartRoutine(SleepsThenStartsAnother(host, log));
    host->StopAllRoutines();
    // Each stopped sleeper's local starts one routine, so as many are left as there were. They
    // escape the StopAllRoutines call that caused them.
    EXPECT_EQ(host->RunningRoutineCount(), static_cast<size_t>(sleepers));
    EXPECT_EQ(log->size(), static_cast<size_t>(sleepers));
    Step();
    // One note at the start and one in the step for each, so 3 sleepers give 6.
    EXPECT_EQ(log->size(), static_cast<size_t>(2 * sleepers));
    // These hold no such local, so this time the host ends up empty.
    host->StopAllRoutines();
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
  }
}

enum class FirstStepEnd { Returns, Throws, StopsItsHost, StartsASibling, StartsOnItsWayOut };

// Each way of ending happens inside StartRoutine, before a handle has been returned to the test.
Routine EndsInItsFirstStep(Host* host, FirstStepEnd how, std::shared_ptr<std::vector<std::string>> log,
                           std::shared_ptr<int> live) {
  Guard g(live.get());
  if (how == FirstStepEnd::Throws) throw std::runtime_error("first step failure");
  if (how == FirstStepEnd::StartsASibling) host->StartRoutine(NotesEachFrame(log, "sibling"));
  if (how == FirstStepEnd::StartsOnItsWayOut) {
    // Scoped to this branch and destroyed by the co_return, so the new routine starts while this
    // one is finishing.
    StartsOnItsWayOut local{host, log};
    co_return;
  }
  if (how == FirstStepEnd::StopsItsHost) {
    // Stops this routine too, though it is still in its first step; the wait below is where it
    // really ends.
    host->StopAllRoutines();
    co_await engine::WaitForNextFrame{};
    log->push_back("never");
  }
}

// However a routine ends in its first step, the start hands back an empty handle, its locals are
// gone, and what it started on the host, even into the place it left, runs on as its own.
TEST_F(RoutineTest, ARoutineEndingInItsFirstStepHandsBackAnEmptyHandleHoweverItEnds) {
  struct Case {
    const char* name;
    FirstStepEnd how;
    std::vector<std::string> log;  // after the start and one frame
    size_t left;
  };
  const Case cases[] = {
      {"returns", FirstStepEnd::Returns, {}, 0},
      {"throws", FirstStepEnd::Throws, {}, 0},
      {"stops its host", FirstStepEnd::StopsItsHost, {}, 0},
      {"starts a sibling", FirstStepEnd::StartsASibling, {"sibling", "sibling"}, 1},
      {"starts on its way out", FirstStepEnd::StartsOnItsWayOut, {"started on the way out", "started on the way out"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto log = std::make_shared<std::vector<std::string>>();
    auto live = std::make_shared<int>(0);
    const engine::RoutineHandle handle = host->StartRoutine(EndsInItsFirstStep(host, c.how, log, live));
    // Empty even when the host has one routine left, so the handle does not come to stand for the
    // sibling.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*live, 0);
    EXPECT_EQ(host->RunningRoutineCount(), c.left);
    // One frame more shows that the routine left behind resumes on its own, adding its second
    // note.
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*log, c.log);
    EXPECT_EQ(host->RunningRoutineCount(), c.left);
    host->StopAllRoutines();
  }
}

// Drives a routine without a host. Step runs it up to the next wait, an awaited child included,
// and returns whether there is more to do.
TEST_F(RoutineTest, SteppedByHandOneWaitPerStep) {
  auto log = std::make_shared<std::vector<std::string>>();
  Routine r = Parent(log);
  EXPECT_TRUE(r.Step());  // parent start, child start
  EXPECT_EQ(log->size(), 2u);
  EXPECT_TRUE(r.Step());  // child end
  EXPECT_EQ(log->size(), 3u);
  EXPECT_FALSE(r.Step());  // parent resumes and ends
  EXPECT_EQ(log->size(), 4u);
  // Stepping an ended routine does nothing and again returns false.
  EXPECT_FALSE(r.Step());
}

// --- awaiting a routine ------------------------------------------------------------------

// Notes the frame in which the routine's locals die, however the routine ends.
struct EndMark {
  std::shared_ptr<int64_t> at;
  // Writes from the destructor, so the frame is recorded for a return, an exception and a stop
  // alike.
  ~EndMark() { *at = engine::Time::FrameCount(); }
};

enum class Ending {
  Returns,
  ReturnsAtEndOfFrame,
  ReturnsInFixedStep,
  Throws,
  Stopped,
  StoppedByRoutine,
  HostDeactivated,
  HostDestroyed,
  HostDestroyedAtEndOfFrame,
};

// Runs three frames, then ends as asked, or waits for the test to end it.
Routine Awaited(std::shared_ptr<int64_t> endedAt, Ending how) {
  EndMark mark{endedAt};
  // Three waits bring it to three frames after its start before the chosen ending takes over.
  for (int i = 0; i < 3; ++i) co_await engine::WaitForNextFrame{};
  if (how == Ending::ReturnsAtEndOfFrame) co_await engine::WaitForEndOfFrame{};
  if (how == Ending::ReturnsInFixedStep) co_await engine::WaitForFixedUpdate{};
  if (how == Ending::Throws) throw std::runtime_error("awaited failure");
  // False for the endings brought about from outside; those leave the routine looping below until
  // it is stopped.
  const bool returns =
      how == Ending::Returns || how == Ending::ReturnsAtEndOfFrame || how == Ending::ReturnsInFixedStep;
  while (!returns) co_await engine::WaitForNextFrame{};
}

// Takes the handle through a shared pointer because the awaiter may be started first, when there
// is no handle to copy yet.
Routine AwaitHandle(std::shared_ptr<engine::RoutineHandle> handle, std::shared_ptr<Resumed> out, Probe* probe) {
  co_await engine::WaitForNextFrame{};  // by now the awaited routine has started
  co_await *handle;
  *out = {engine::Time::FrameCount(), PhaseOf(*probe)};
}

Routine AwaitNested(std::shared_ptr<int64_t> endedAt, Ending how, std::shared_ptr<Resumed> out, Probe* probe) {
  co_await engine::WaitForNextFrame{};
  // The awaited routine runs as a child here, with no handle to it, so it can end by its own doing
  // but not be stopped separately.
  co_await Awaited(endedAt, how);
  *out = {engine::Time::FrameCount(), PhaseOf(*probe)};
}

// Stops another routine from inside the update phase, in contrast to a stop made by the test
// between frames.
Routine StopAfter(int frames, engine::Behaviour* host, std::shared_ptr<engine::RoutineHandle> handle) {
  for (int i = 0; i < frames; ++i) co_await engine::WaitForNextFrame{};
  host->StopRoutine(*handle);
}

struct EndingCase {
  const char* name;
  Ending how;
  int64_t endsAfter;  // frames after the awaited routine starts
};

// Most endings come 3 frames after the start. A fixed-step ending takes 4, because the third wait
// ends in an update, after that frame's fixed step has run. A deferred destruction asked for after
// frame 3 is carried out at the end of frame 4.
const EndingCase kEndings[] = {
    {"Returns", Ending::Returns, 3},
    {"ReturnsAtEndOfFrame", Ending::ReturnsAtEndOfFrame, 3},
    {"ReturnsInFixedStep", Ending::ReturnsInFixedStep, 4},
    {"Throws", Ending::Throws, 3},
    {"Stopped", Ending::Stopped, 3},
    {"StoppedByRoutine", Ending::StoppedByRoutine, 3},
    {"HostDeactivated", Ending::HostDeactivated, 3},
    {"HostDestroyed", Ending::HostDestroyed, 3},
    {"HostDestroyedAtEndOfFrame", Ending::HostDestroyedAtEndOfFrame, 4},
};
// The endings a routine reaches by itself, picked by index, so the order of kEndings matters here.
const EndingCase kOwnEndings[] = {kEndings[0], kEndings[1], kEndings[2], kEndings[3]};

class AwaitHandleTest : public RoutineTest, public ::testing::WithParamInterface<std::tuple<bool, EndingCase>> {};

// Starts an awaiter and an awaited routine in either order, ends the second in the given way, and
// checks that the first resumes one frame later in the update phase. Neither start order nor kind
// of ending may shift that frame.
TEST_P(AwaitHandleTest, ResumesInTheUpdateOfTheFrameAfterTheRoutineEnds) {
  const auto& [awaiterFirst, ending] = GetParam();
  engine::Time::SetFixedDeltaTime(kFrame);  // one fixed step a frame
  auto* awaitedHost = SceneObject::Create("awaited")->AddComponent<Host>();
  auto handle = std::make_shared<engine::RoutineHandle>();
  auto endedAt = std::make_shared<int64_t>(-1);
  auto resumed = std::make_shared<Resumed>();
  // Started before both, so it stops the awaited routine ahead of either's turn.
  if (ending.how == Ending::StoppedByRoutine)
    SceneObject::Create("stopper")->AddComponent<Host>()->StartRoutine(StopAfter(3, awaitedHost, handle));
  // Fills the shared handle, which the awaiter reads one frame later.
  auto startAwaited = [&] { *handle = awaitedHost->StartRoutine(Awaited(endedAt, ending.how)); };
  auto startAwaiter = [&] { host->StartRoutine(AwaitHandle(handle, resumed, probe)); };
  if (awaiterFirst) {
    startAwaiter();
    startAwaited();
  } else {
    startAwaited();
    startAwaiter();
  }
  Step(3);
  SceneObject* awaitedObject = awaitedHost->GetSceneObject();
  // The endings that come from outside are applied between frames 3 and 4; the others have
  // happened or will happen without help.
  switch (ending.how) {
    case Ending::Stopped:
      awaitedHost->StopRoutine(*handle);
      break;
    case Ending::HostDeactivated:
      awaitedObject->SetActive(false);
      break;
    case Ending::HostDestroyed:
      engine::DestroyImmediate(awaitedObject);
      break;
    case Ending::HostDestroyedAtEndOfFrame:
      engine::Destroy(awaitedObject);
      break;
    default:
      break;
  }
  Step(4);
  EXPECT_EQ(*endedAt, ending.endsAfter);
  // Follows the frame actually noted, so an awaiter resuming in the same frame or two frames later
  // fails here.
  EXPECT_EQ(resumed->frame, *endedAt + 1);
  EXPECT_EQ(resumed->phase, "update");
}

// Both start orders with each of the nine endings give 18 tests, named for instance
// AwaiterFirst_Throws.
INSTANTIATE_TEST_SUITE_P(StartOrders, AwaitHandleTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "AwaiterFirst_" : "AwaitedFirst_") +
                                  std::get<1>(info.param).name;
                         });

class AwaitNestedTest : public RoutineTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AwaitNestedTest, ResumesInTheUpdateOfTheFrameAfterTheChildEnds) {
  engine::Time::SetFixedDeltaTime(kFrame);
  auto endedAt = std::make_shared<int64_t>(-1);
  auto resumed = std::make_shared<Resumed>();
  host->StartRoutine(AwaitNested(endedAt, GetParam().how, resumed, probe));
  // The latest child ends in frame 1 + 4 = 5 and its caller resumes in 6, so seven frames are
  // enough.
  Step(7);
  EXPECT_EQ(*endedAt, 1 + GetParam().endsAfter) << "the child starts in frame 1";
  EXPECT_EQ(resumed->frame, *endedAt + 1);
  EXPECT_EQ(resumed->phase, "update");
}

INSTANTIATE_TEST_SUITE_P(Endings, AwaitNestedTest, ::testing::ValuesIn(kOwnEndings),
                         [](const auto& info) { return std::string(info.param.name); });

Routine AwaitAtFrame(int64_t frame, std::shared_ptr<engine::RoutineHandle> handle, std::shared_ptr<int64_t> out) {
  while (engine::Time::FrameCount() < frame) co_await engine::WaitForNextFrame{};
  // The routine it awaits may be long over, or may not exist; either counts as a wait of one
  // frame.
  co_await *handle;
  *out = engine::Time::FrameCount();
}

// The co_return makes this a coroutine, though it has nothing to wait for.
Routine Immediately() { co_return; }

TEST_F(RoutineTest, AnEmptyOrEndedHandleResumesTheNextFrame) {
  // Factories and not handles, since one of them has to step the world until its routine is over.
  const std::vector<std::pair<const char*, std::function<engine::RoutineHandle()>>> handles = {
      {"empty", [] { return engine::RoutineHandle{}; }},
      {"ended at once", [this] { return host->StartRoutine(Immediately()); }},
      {"ended a frame ago", [this] {
         auto ended = host->StartRoutine(Count(std::make_shared<std::vector<int64_t>>(), 1));
         Step(2);
         return ended;
       }},
  };
  for (const auto& [name, make] : handles)
    for (int64_t delay : {0, 2}) {
      SCOPED_TRACE(std::string(name) + " handle, awaited " + std::to_string(delay) + " frames on");
      auto handle = std::make_shared<engine::RoutineHandle>(make());
      auto out = std::make_shared<int64_t>(-1);
      // Computed after the handle is made, because making it may have advanced the frame count.
      const int64_t at = engine::Time::FrameCount() + delay;
      host->StartRoutine(AwaitAtFrame(at, handle, out));
      Step(static_cast<int>(delay) + 2);
      // With no delay the await happens in the start, and with a delay of 2 inside a running
      // frame; both resume one frame on.
      EXPECT_EQ(*out, at + 1);
    }
}

enum class Form { Lvalue, Const, Temporary, Shared, SharedConst };

// Each case writes its co_await on a different kind of expression, so each must compile as well as
// wait for the same length.
Routine AwaitForm(Form form, Host* other, std::shared_ptr<int64_t> endedAt, std::shared_ptr<int64_t> out) {
  switch (form) {
    case Form::Lvalue: {
      engine::RoutineHandle handle = other->StartRoutine(Awaited(endedAt, Ending::ReturnsInFixedStep));
      co_await handle;
      break;
    }
    case Form::Const: {
      const engine::RoutineHandle handle = other->StartRoutine(Awaited(endedAt, Ending::ReturnsInFixedStep));
      co_await handle;
      break;
    }
    case Form::Temporary:
      // The handle is a temporary here, so the wait cannot rely on a variable of the routine to
      // keep it.
      co_await other->StartRoutine(Awaited(endedAt, Ending::ReturnsInFixedStep));
      break;
    case Form::Shared:
      co_await std::make_shared<engine::RoutineHandle>(
          other->StartRoutine(Awaited(endedAt, Ending::ReturnsInFixedStep)));
      break;
    case Form::SharedConst: {
      // Converted to a pointer to const, so the handle is awaited without write access.
      std::shared_ptr<const engine::RoutineHandle> handle =
          std::make_shared<engine::RoutineHandle>(other->StartRoutine(Awaited(endedAt, Ending::ReturnsInFixedStep)));
      co_await handle;
      break;
    }
  }
  *out = engine::Time::FrameCount();
}

// Ending in a fixed step tells a handle awaited as such from one polled like any other
// object: a poll would see the end in the same frame's update.
TEST_F(RoutineTest, EveryFormOfHandleIsAwaitedAlike) {
  engine::Time::SetFixedDeltaTime(kFrame);
  for (Form form : {Form::Lvalue, Form::Const, Form::Temporary, Form::Shared, Form::SharedConst}) {
    SCOPED_TRACE("form " + std::to_string(static_cast<int>(form)));
    auto endedAt = std::make_shared<int64_t>(-1);
    auto out = std::make_shared<int64_t>(-1);
    const int64_t start = engine::Time::FrameCount();
    host->StartRoutine(AwaitForm(form, host, endedAt, out));
    Step(6);
    // The awaited routine starts in the same frame as the awaiter's first step and ends in a fixed
    // step four frames later; the awaiter follows in the fifth.
    EXPECT_EQ(*endedAt, start + 4);
    EXPECT_EQ(*out, *endedAt + 1);
  }
}

// --- when each wait ends ------------------------------------------------------------------

enum class WaitCase {
  NextFrame,
  Null,
  ZeroSeconds,
  NegativeSeconds,
  ZeroRealtime,
  UntilTrue,
  WhileFalse,
  DoneObject,
  DoneInstruction,
  EmptyRoutine,
  FinishedRoutine,
  EmptyHandle,
  EndOfFrame,
  FixedStep,
};

// Says at once that there is nothing to wait for, which still must cost a frame.
struct Done {
  bool KeepWaiting() const { return false; }
};
// The same answer given through the engine's base class and a virtual call.
struct DoneInstruction : engine::CustomYieldInstruction {
  bool KeepWaiting() override { return false; }
};

// Makes exactly one wait of the chosen kind and records where it comes back. Most kinds are
// already over when awaited, which is the case of interest.
Routine WaitOnce(WaitCase wait, std::shared_ptr<Resumed> out, Probe* probe) {
  switch (wait) {
    case WaitCase::NextFrame:
      co_await engine::WaitForNextFrame{};
      break;
    case WaitCase::Null:
      co_await nullptr;
      break;
    case WaitCase::ZeroSeconds:
      co_await engine::WaitForSeconds{0};
      break;
    case WaitCase::NegativeSeconds:
      co_await engine::WaitForSeconds{-1};
      break;
    case WaitCase::ZeroRealtime:
      co_await engine::WaitForSecondsRealtime{0};
      break;
    case WaitCase::UntilTrue:
      co_await engine::WaitUntil{[] { return true; }};
      break;
    case WaitCase::WhileFalse:
      co_await engine::WaitWhile{[] { return false; }};
      break;
    case WaitCase::DoneObject:
      co_await Done{};
      break;
    case WaitCase::DoneInstruction:
      co_await std::make_shared<DoneInstruction>();
      break;
    case WaitCase::EmptyRoutine:
      co_await Routine{};
      break;
    case WaitCase::FinishedRoutine:
      co_await Immediately();
      break;
    case WaitCase::EmptyHandle:
      co_await engine::RoutineHandle{};
      break;
    case WaitCase::EndOfFrame:
      co_await engine::WaitForEndOfFrame{};
      break;
    case WaitCase::FixedStep:
      co_await engine::WaitForFixedUpdate{};
      break;
  }
  *out = {engine::Time::FrameCount(), PhaseOf(*probe)};
}

// Runs a function in its Update of one frame, before that frame's routines.
class Starter : public engine::Behaviour {
 public:
  int64_t frame = -1;
  std::function<void()> action;

 protected:
  void Update() override {
    // The exchange empties the member before the call, so the action runs once and may set a new
    // one while running.
    if (engine::Time::FrameCount() == frame && action) std::exchange(action, nullptr)();
  }
};

TEST_F(RoutineTest, EveryWaitStartedBeforeTheRoutinesOfAFrameLastsIntoTheNext) {
  struct Case {
    WaitCase wait;
    int64_t frame;
    const char* phase;
  };
  const Case cases[] = {
      {WaitCase::NextFrame, 3, "update"},      {WaitCase::Null, 3, "update"},
      {WaitCase::ZeroSeconds, 3, "update"},    {WaitCase::NegativeSeconds, 3, "update"},
      {WaitCase::ZeroRealtime, 3, "update"},   {WaitCase::UntilTrue, 3, "update"},
      {WaitCase::WhileFalse, 3, "update"},     {WaitCase::DoneObject, 3, "update"},
      {WaitCase::DoneInstruction, 3, "update"}, {WaitCase::EmptyRoutine, 3, "update"},
      {WaitCase::FinishedRoutine, 3, "update"}, {WaitCase::EmptyHandle, 3, "update"},
      {WaitCase::EndOfFrame, 2, "late"},       {WaitCase::FixedStep, 3, "fixed"},
  };
  engine::Time::SetFixedDeltaTime(kFrame);
  auto* starter = SceneObject::Create("starter")->AddComponent<Starter>();
  // Each wait starts in the Update of frame base + 2, ahead of that frame's routines. Waits
  // already over still resume in base + 3. The end of the frame is yet to come, so that wait ends
  // in base + 2, while the frame's fixed step is past and the next is in base + 3.
  for (const Case& c : cases) {
    SCOPED_TRACE("wait " + std::to_string(static_cast<int>(c.wait)));
    auto out = std::make_shared<Resumed>();
    const int64_t base = engine::Time::FrameCount();
    starter->frame = base + 2;
    // Captures probe by value under its own name, as a member cannot be captured directly.
    starter->action = [starter, c, out, probe = probe] { starter->StartRoutine(WaitOnce(c.wait, out, probe)); };
    Step(4);
    EXPECT_EQ(out->frame, base + c.frame);
    EXPECT_EQ(out->phase, c.phase);
  }
}

// Both forms resume once a frame but are waited on differently, which lets the test check each
// kind of queue.
Routine LogEachResume(std::string name, bool polled, std::shared_ptr<std::vector<std::string>> log) {
  while (true) {
    if (polled)
      co_await engine::WaitUntil{[] { return true; }};
    else
      co_await engine::WaitForNextFrame{};
    log->push_back(name + std::to_string(engine::Time::FrameCount()));
  }
}

// A routine filed by an Update waits for the next frame, and those filed in earlier frames
// beside it in the same queue still resume in this one.
TEST_F(RoutineTest, OneFiledInAnUpdateLeavesThoseFiledBeforeItToResumeInThatFrame) {
  for (const bool polled : {false, true}) {
    SCOPED_TRACE(polled ? "polled" : "next frame");
    engine::World::Reset();
    auto log = std::make_shared<std::vector<std::string>>();
    auto* routines = SceneObject::Create("routines")->AddComponent<Host>();
    auto* starter = SceneObject::Create("starter")->AddComponent<Starter>();
    routines->StartRoutine(LogEachResume("a", polled, log));
    starter->frame = 2;
    starter->action = [routines, polled, log] { routines->StartRoutine(LogEachResume("b", polled, log)); };
    Step(3);
    // The second is filed in frame 2 and first resumes in 3, while the first, filed in frame 1,
    // loses no turn in 2.
    EXPECT_EQ(*log, (std::vector<std::string>{"a1", "a2", "a3", "b3"}));
  }
}

// --- order within a phase -----------------------------------------------------------------

enum class Sleeper { Seconds, Frames, Until, Realtime, Handle, Nested };

// Ends in the first frame after its start.
Routine OneFrame() { co_await engine::WaitForNextFrame{}; }

// Each kind of wait here ends in frame 2.
Routine SleepThenLog(Sleeper kind, std::shared_ptr<engine::RoutineHandle> endsInFrame1,
                     std::shared_ptr<std::vector<std::pair<int64_t, int>>> log) {
  // Half a frame past the first, so the sleeper wakes in frame 2 with no doubt from rounding.
  constexpr float kFrameAndAHalf = 1.5f / 60.0f;
  switch (kind) {
    case Sleeper::Seconds:
      co_await engine::WaitForSeconds{kFrameAndAHalf};
      break;
    case Sleeper::Frames:
      co_await engine::WaitForNextFrame{};
      co_await engine::WaitForNextFrame{};
      break;
    case Sleeper::Until:
      co_await engine::WaitUntil{[] { return engine::Time::FrameCount() >= 2; }};
      break;
    case Sleeper::Realtime:
      co_await engine::WaitForSecondsRealtime{kFrameAndAHalf};
      break;
    case Sleeper::Handle:
      // That routine ends in frame 1, so its awaiter is due in frame 2 with the rest.
      co_await *endsInFrame1;
      break;
    case Sleeper::Nested:
      co_await OneFrame();
      break;
  }
  log->push_back({engine::Time::FrameCount(), static_cast<int>(kind)});
}

std::string SleepersName(const ::testing::TestParamInfo<std::vector<Sleeper>>& info) {
  // Indexed by the enumerator's value, so the names must stay in the order of Sleeper.
  static const char* const kNames[] = {"Seconds", "Frames", "Until", "Realtime", "Handle", "Nested"};
  std::string name;
  for (Sleeper kind : info.param) name += kNames[static_cast<int>(kind)];
  return name;
}

class StartOrderTest : public RoutineTest, public ::testing::WithParamInterface<std::vector<Sleeper>> {};

// Starts one routine of each kind in the order given. All fall due in the update of frame 2 by
// different means, and they must resume in the order they were started, not grouped by kind of
// wait.
TEST_P(StartOrderTest, RoutinesReadyInOnePhaseResumeInStartOrderWhateverTheirWait) {
  // Started before the sleepers, so that it is over in frame 1 and the handle one of them awaits
  // is already filled.
  auto helper = std::make_shared<engine::RoutineHandle>(host->StartRoutine(OneFrame()));
  auto log = std::make_shared<std::vector<std::pair<int64_t, int>>>();
  std::vector<std::pair<int64_t, int>> expected;
  for (Sleeper kind : GetParam()) {
    host->StartRoutine(SleepThenLog(kind, helper, log));
    // Built in the same loop as the starts, so the expected order is the start order.
    expected.push_back({2, static_cast<int>(kind)});
  }
  Step(3);
  EXPECT_EQ(*log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, StartOrderTest,
    ::testing::Values(
        std::vector<Sleeper>{Sleeper::Seconds, Sleeper::Frames, Sleeper::Until, Sleeper::Realtime, Sleeper::Handle,
                             Sleeper::Nested},
        std::vector<Sleeper>{Sleeper::Nested, Sleeper::Handle, Sleeper::Realtime, Sleeper::Until, Sleeper::Frames,
                             Sleeper::Seconds},
        std::vector<Sleeper>{Sleeper::Until, Sleeper::Nested, Sleeper::Seconds, Sleeper::Handle, Sleeper::Frames,
                             Sleeper::Realtime}),
    SleepersName);

Routine RaiseAfter(int frames, std::shared_ptr<bool> flag) {
  // Started in frame 0 with frames = 2, it raises the flag during the update of frame 2.
  for (int i = 0; i < frames; ++i) co_await engine::WaitForNextFrame{};
  *flag = true;
}

Routine WaitForFlag(std::shared_ptr<bool> flag, std::shared_ptr<int64_t> out) {
  co_await engine::WaitUntil{[flag] { return *flag; }};
  *out = engine::Time::FrameCount();
}

TEST_F(RoutineTest, APredicateIsCheckedAtItsTurnAndSeesWhatEarlierRoutinesDid) {
  for (bool raiserFirst : {true, false}) {
    SCOPED_TRACE(raiserFirst ? "raiser first" : "waiter first");
    auto flag = std::make_shared<bool>(false);
    auto out = std::make_shared<int64_t>(-1);
    const int64_t base = engine::Time::FrameCount();
    // The order of these starts decides whether the flag is up when the predicate is asked in the
    // same frame.
    if (raiserFirst) host->StartRoutine(RaiseAfter(2, flag));
    host->StartRoutine(WaitForFlag(flag, out));
    if (!raiserFirst) host->StartRoutine(RaiseAfter(2, flag));
    Step(4);
    // Raised before the check, the flag is seen in frame 2; raised after it, it has to wait for
    // the check of frame 3.
    EXPECT_EQ(*out, base + (raiserFirst ? 2 : 3));
  }
}

struct Failing {
  // Throws while being polled, so the exception starts outside the routine's own body.
  bool KeepWaiting() const { throw std::runtime_error("wait failure"); }
};

Routine WaitOnFailure(bool object, std::shared_ptr<int> live) {
  Guard g(live.get());
  if (object)
    co_await Failing{};
  else
    co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("wait failure"); }};
  ++*live;  // never reached
}

TEST_F(RoutineTest, AThrowingWaitEndsOnlyItsRoutine) {
  for (bool object : {false, true}) {
    SCOPED_TRACE(object ? "keep-waiting object" : "predicate");
    engine::Debug::ClearMessages();
    auto live = std::make_shared<int>(0);
    auto frames = std::make_shared<std::vector<int64_t>>();
    host->StartRoutine(WaitOnFailure(object, live));
    host->StartRoutine(Count(frames, 3));
    // Still 1 after the start: the failing check is not made until the first step.
    EXPECT_EQ(*live, 1);
    Step(3);
    EXPECT_EQ(*live, 0);
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "wait failure"));
    // The counting routine is due in the same frames as the failing one and still notes frames for
    // each of its three turns.
    EXPECT_EQ(frames->size(), 3u) << "the other routine goes on";
  }
}

// --- stopping -----------------------------------------------------------------------------

Routine SleepAndLog(bool realtime, float seconds, int id, std::shared_ptr<std::vector<std::pair<int64_t, int>>> log,
                    std::shared_ptr<int> live) {
  Guard g(live.get());
  if (realtime)
    co_await engine::WaitForSecondsRealtime{seconds};
  else
    co_await engine::WaitForSeconds{seconds};
  // Reached just by sleepers that wake; a stopped one shows up in the count of live guards alone.
  log->push_back({engine::Time::FrameCount(), id});
}

// Seconds are given as (frames + 0.5) frames, so the wake-up frame is clear of rounding.
float Frames(int frames) { return (static_cast<float>(frames) + 0.5f) / 60.0f; }

// Stops a sleeper and puts a later one in its place. The old wake-up time must neither revive the
// first nor wake the second early.
TEST_F(RoutineTest, AStoppedSleeperNeverWakesNorWakesTheRoutineInItsPlace) {
  for (bool realtime : {false, true}) {
    SCOPED_TRACE(realtime ? "realtime" : "scaled");
    auto log = std::make_shared<std::vector<std::pair<int64_t, int>>>();
    auto live = std::make_shared<int>(0);
    const int64_t base = engine::Time::FrameCount();
    auto early = host->StartRoutine(SleepAndLog(realtime, Frames(1), 0, log, live));
    host->StopRoutine(early);
    host->StartRoutine(SleepAndLog(realtime, Frames(5), 1, log, live));  // takes the stopped one's place
    host->StartRoutine(SleepAndLog(realtime, Frames(1), 2, log, live));
    Step(8);
    // Frames(1) is 1.5 frames, so that sleeper wakes in base + 2; Frames(5) is 5.5 and wakes in
    // base + 6.
    EXPECT_EQ(*log, (std::vector<std::pair<int64_t, int>>{{base + 2, 2}, {base + 6, 1}}));
    EXPECT_EQ(*live, 0);
  }
}

TEST_F(RoutineTest, ManyStoppedSleepersLeaveTheOthersOnTime) {
  for (bool realtime : {false, true}) {
    SCOPED_TRACE(realtime ? "realtime" : "scaled");
    auto log = std::make_shared<std::vector<std::pair<int64_t, int>>>();
    auto live = std::make_shared<int>(0);
    const int64_t base = engine::Time::FrameCount();
    std::vector<engine::RoutineHandle> handles;
    for (int i = 0; i < 300; ++i)
      handles.push_back(host->StartRoutine(SleepAndLog(realtime, Frames(i % 40), i, log, live)));
    std::vector<std::pair<int64_t, int>> expected;
    for (int i = 0; i < 300; ++i) {
      // Two thirds are stopped, leaving 100 whose times must be unaffected by the gaps.
      if (i % 3 != 0)
        host->StopRoutine(handles[static_cast<size_t>(i)]);
      else
        expected.push_back({base + i % 40 + 1, i});
    }
    // Sorted by frame alone and stably, so sleepers of the same frame stay in start order.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The last wake-up is in base + 40, which these steps go past.
    Step(45);
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(*live, 0);
  }
}

Routine FixedAndLog(int id, std::shared_ptr<std::vector<int>> log, std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForFixedUpdate{};
  log->push_back(id);
}

TEST_F(RoutineTest, StoppedFixedStepWaitersNeverResume) {
  engine::Time::SetFixedDeltaTime(kFrame);
  // With scaled time standing still, the waiters pile up and the stops hit them while they are
  // queued.
  engine::Time::SetTimeScale(0);  // no fixed steps meanwhile
  auto log = std::make_shared<std::vector<int>>();
  auto live = std::make_shared<int>(0);
  std::vector<int> expected;
  for (int i = 0; i < 300; ++i) {
    auto handle = host->StartRoutine(FixedAndLog(i, log, live));
    if (i % 4 == 0)
      expected.push_back(i);
    else
      host->StopRoutine(handle);
    // Passes a frame now and then, so the waiters are filed across several frames and not all in
    // one.
    if (i % 50 == 0) Step();
  }
  EXPECT_TRUE(log->empty());
  engine::Time::SetTimeScale(1);
  Step(2);
  // Those left, one in four, resume in the order they were started.
  EXPECT_EQ(*log, expected);
  EXPECT_EQ(*live, 0);
}

Routine AwaitAndLog(std::shared_ptr<engine::RoutineHandle> handle, int id, std::shared_ptr<std::vector<int>> log,
                    std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await *handle;
  log->push_back(id);
}

TEST_F(RoutineTest, AStoppedAwaiterLeavesTheOthersAwaitingTheSameRoutine) {
  auto live = std::make_shared<int>(0);
  auto log = std::make_shared<std::vector<int>>();
  // Does not end by itself, so the three awaiters are sure to be waiting when it is stopped.
  auto awaited = std::make_shared<engine::RoutineHandle>(host->StartRoutine(Guarded(live)));
  auto first = host->StartRoutine(AwaitAndLog(awaited, 1, log, live));
  host->StartRoutine(AwaitAndLog(awaited, 2, log, live));
  host->StartRoutine(AwaitAndLog(awaited, 3, log, live));
  Step();
  host->StopRoutine(first);
  // Four guards were alive, one awaited and three awaiting; stopping the first awaiter leaves
  // three.
  EXPECT_EQ(*live, 3);
  host->StopRoutine(*awaited);
  // Awaiters resume the frame after the stop, and the ones left do so in start order.
  Step();
  EXPECT_EQ(*log, (std::vector<int>{2, 3}));
  EXPECT_EQ(*live, 0);
}

// Needs its own handle, which exists only after StartRoutine returns; the first wait gives the
// caller time to store it.
Routine StopsItself(Host* host, std::shared_ptr<engine::RoutineHandle> self, bool fromPredicate,
                    std::shared_ptr<std::vector<std::string>> log, std::shared_ptr<int> live) {
  Guard g(live.get());
  co_await engine::WaitForNextFrame{};
  if (fromPredicate) {
    co_await engine::WaitUntil{[host, self, log] {
      host->StopRoutine(*self);
      log->push_back("asked");
      // Answers that the wait is over, yet the routine must not resume, as it was stopped during
      // the check.
      return true;
    }};
  } else {
    host->StopRoutine(*self);
    log->push_back("asked");
    // Stopping from the body leaves it running to this wait, where it ends.
    co_await engine::WaitForNextFrame{};
  }
  log->push_back("went on");  // never reached
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsWhenItNextWaits) {
  for (bool fromPredicate : {false, true}) {
    SCOPED_TRACE(fromPredicate ? "from its predicate" : "from its body");
    auto log = std::make_shared<std::vector<std::string>>();
    auto live = std::make_shared<int>(0);
    auto self = std::make_shared<engine::RoutineHandle>();
    *self = host->StartRoutine(StopsItself(host, self, fromPredicate, log, live));
    Step(4);
    EXPECT_EQ(*log, (std::vector<std::string>{"asked"}));
    EXPECT_EQ(*live, 0);
    EXPECT_FALSE(self->IsRunning());
  }
}

// At its second poll: answers that it waits on (0), stops itself and waits on (1), throws (2).
Routine SecondPollDoes(int way, Host* host, std::shared_ptr<engine::RoutineHandle> self,
                       std::shared_ptr<std::vector<std::string>> log, std::shared_ptr<int> live) {
  // Drops to 0 however the poll ends the routine, which the test checks after every way.
  Guard g(live.get());
  int polls = 0;
  co_await engine::WaitUntil{[&polls, way, host, self, log] {
    ++polls;
    log->push_back("poll" + std::to_string(engine::Time::FrameCount()));
    if (polls == 2 && way == 1) host->StopRoutine(*self);
    if (polls == 2 && way == 2) throw std::runtime_error("poll failure");
    if (polls == 2 && way >= 3) host->GetSceneObject()->SetActive(false);
    // Ways that do not end it at the second poll let it finish at the third.
    return polls == 3;
  }};
  log->push_back("over" + std::to_string(engine::Time::FrameCount()));
}

// A frame's only poll has a path of its own: whatever the poll does, it ends as the same poll
// beside a routine resumed each frame does. Its second poll ends it (way 0), stops it (1), throws
// (2), or deactivates its host (3), which also hosts a sleeper (4).
TEST_F(RoutineTest, AFramesOnlyPollEndsAsAPollAmongOthers) {
  const std::vector<std::string> expected[] = {
      {"poll1", "poll2", "poll3", "over3"},
      {"poll1", "poll2"},
      {"poll1", "poll2"},
      {"poll1", "poll2"},
      {"poll1", "poll2"},
  };
  for (int way = 0; way < 5; ++way) {
    for (const bool alone : {true, false}) {
      SCOPED_TRACE(std::to_string(way) + (alone ? " alone" : " beside another"));
      engine::World::Reset();
      engine::Debug::ClearMessages();
      Host* h = SceneObject::Create("host")->AddComponent<Host>();
      // With this routine due each frame, the poll is no longer the only thing to run.
      if (!alone) h->StartRoutine(EveryFrame());
      // The lambda captures nothing, so its coroutine does not depend on the closure, which is
      // gone after this statement.
      if (way == 4) h->StartRoutine([]() -> Routine { co_await engine::WaitForSeconds{1000}; }());
      auto log = std::make_shared<std::vector<std::string>>();
      auto live = std::make_shared<int>(0);
      auto self = std::make_shared<engine::RoutineHandle>();
      *self = h->StartRoutine(SecondPollDoes(way, h, self, log, live));
      Step(5);
      // The same log is expected alone and beside another, which is the point of running both.
      EXPECT_EQ(*log, expected[way]);
      EXPECT_EQ(*live, 0);
      EXPECT_FALSE(self->IsRunning());
      // Hiding the host ends all its routines; otherwise the one resumed each frame is left when
      // there is one.
      EXPECT_EQ(h->RunningRoutineCount(), way >= 3 || alone ? 0u : 1u);
      EXPECT_EQ(engine::Debug::HasMessage(engine::LogType::Exception, "poll failure"), way == 2);
    }
  }
}

// A frame's only poll that starts two polled routines in its second check and then waits on,
// ends, stops itself or throws: the new ones go on as they would have beside a routine resumed
// each frame, checked from the next frame in the order they started, and the first one with
// them while it waits.
TEST_F(RoutineTest, PollsStartedInAFramesOnlyPollGoOnAsAmongOthersWhateverItEndsIn) {
  const struct {
    const char* name;
    int polls;  // of the first routine
    bool stop, fail;
    std::vector<std::string> log;
  } ways[] = {
      {"waits on", 4, false, false, {"a1", "a2", "a3", "b3", "c3", "c over 3", "a4", "a over 4", "b4", "b over 4"}},
      {"ends", 2, false, false, {"a1", "a2", "a over 2", "b3", "c3", "c over 3", "b4", "b over 4"}},
      {"stops itself", 4, true, false, {"a1", "a2", "b3", "c3", "c over 3", "b4", "b over 4"}},
      {"throws", 4, false, true, {"a1", "a2", "b3", "c3", "c over 3", "b4", "b over 4"}},
  };
  // The second routine is polled twice and the third once, both from frame 3 on. When the first
  // waits on, it is checked ahead of them, because it started earlier.
  for (const auto& way : ways) {
    for (const bool alone : {true, false}) {
      SCOPED_TRACE(std::string(way.name) + (alone ? " alone" : " beside another"));
      engine::World::Reset();
      engine::Debug::ClearMessages();
      Host* h = SceneObject::Create("host")->AddComponent<Host>();
      if (!alone) h->StartRoutine(EveryFrame());
      auto log = std::make_shared<std::vector<std::string>>();
      auto self = std::make_shared<engine::RoutineHandle>();
      *self = h->StartRoutine(PolledFor(log, "a", way.polls, [&way, h, self, log](int check) {
        // Acts in the second check alone, so the first poll passes as an ordinary one.
        if (check != 2) return;
        h->StartRoutine(PolledFor(log, "b", 2, {}));
        h->StartRoutine(PolledFor(log, "c", 1, {}));
        // Comes after both starts, so the stop must hit this routine and leave the new ones alone.
        if (way.stop) h->StopRoutine(*self);
        // Thrown after the other two are filed, so they have to survive the failure of the poll
        // that made them.
        if (way.fail) throw std::runtime_error("poll failure");
      }));
      Step(6);
      EXPECT_EQ(*log, way.log);
      EXPECT_FALSE(self->IsRunning());
      EXPECT_EQ(h->RunningRoutineCount(), alone ? 0u : 1u);
      EXPECT_EQ(engine::Debug::HasMessage(engine::LogType::Exception, "poll failure"), way.fail);
    }
  }
}

// Parks a routine in one kind of wait per number, so that a reset can be tried against each place
// a routine may wait.
Routine WaitsOn(int kind, std::shared_ptr<engine::RoutineHandle> other, std::shared_ptr<int> live) {
  Guard g(live.get());
  switch (kind) {
    case 0:
      co_await engine::WaitForSeconds{1000};
      break;
    case 1:
      co_await engine::WaitForSecondsRealtime{1000};
      break;
    case 2:
      co_await engine::WaitForEndOfFrame{};
      break;
    case 3:
      co_await engine::WaitForFixedUpdate{};
      break;
    case 4:
      co_await engine::WaitUntil{[] { return false; }};
      break;
    case 5:
      co_await *other;
      break;
    case 6:
      // The child has a guard of its own, so this kind counts twice.
      co_await Guarded(live);
      break;
  }
  while (true) co_await engine::WaitForNextFrame{};
}

TEST_F(RoutineTest, ResetStopsEveryRoutineWhereverItWaits) {
  auto live = std::make_shared<int>(0);
  auto other = std::make_shared<engine::RoutineHandle>(host->StartRoutine(Guarded(live)));
  for (int kind = 0; kind <= 6; ++kind) host->StartRoutine(WaitsOn(kind, other, live));
  // One awaited routine, seven waiting ones and the child of kind 6 make 9.
  EXPECT_EQ(*live, 9);
  engine::World::Reset();
  EXPECT_EQ(*live, 0);
  EXPECT_FALSE(other->IsRunning());

  auto frames = std::make_shared<std::vector<int64_t>>();
  // On a new object, since the fixture's host went with the old world.
  SceneObject::Create("fresh")->AddComponent<Host>()->StartRoutine(Count(frames, 2));
  Step(2);
  // The first note is frame 0, so the reset also set the frame count back.
  EXPECT_EQ(*frames, (std::vector<int64_t>{0, 1})) << "the queues start over with the clock";
}

// Stays asleep through the whole test, making it a weight on the host and not a routine with work
// to do.
Routine SleepsLong() {
  while (true) co_await engine::WaitForSeconds{1000};
}

Routine SleepsNoted(std::shared_ptr<std::vector<std::string>> log, std::string name) {
  // Its name is noted when the routine's frame goes, which gives the order in which routines are
  // torn down.
  Farewell local{log, std::move(name)};
  while (true) co_await engine::WaitForSeconds{1000};
}

TEST_F(RoutineTest, StoppingSomeRoutinesLeavesTheOthersAndStoppingAllGoesInStartOrder) {
  auto log = std::make_shared<std::vector<std::string>>();
  std::vector<engine::RoutineHandle> handles;
  for (int i = 0; i < 6; ++i) handles.push_back(host->StartRoutine(SleepsNoted(log, std::to_string(i))));
  // Takes out one from the middle, then the last, then the first, so gaps appear at each position.
  for (int i : {1, 5, 0}) host->StopRoutine(handles[static_cast<size_t>(i)]);
  // A handle already used must have no effect, neither a second note nor the end of whatever holds
  // the place now.
  host->StopRoutine(handles[1]);  // already stopped
  EXPECT_EQ(*log, (std::vector<std::string>{"1", "5", "0"}));
  EXPECT_EQ(host->RunningRoutineCount(), 3u);
  for (int i : {2, 3, 4}) EXPECT_TRUE(handles[static_cast<size_t>(i)].IsRunning()) << i;
  // Started last, so it has to go last even if it fills a gap left by an earlier one.
  handles.push_back(host->StartRoutine(SleepsNoted(log, "6")));
  log->clear();
  host->StopAllRoutines();
  EXPECT_EQ(*log, (std::vector<std::string>{"2", "3", "4", "6"}));
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

// Timed, so each side is the best of several runs and the bound is loose: searching the host's
// list made each end beside 20,000 sleepers cost a hundred times as much as alone.
TEST_F(RoutineTest, EndingARoutineCostsNoMoreBesideManySleepersOnItsHost) {
  // Enough endings per measurement to rise above the clock's resolution.
  constexpr int kEnds = 200;
  // Seconds for kEnds routines to end, by returning or by being stopped, the best of five.
  auto endTime = [&](int sleepers, bool stopped) {
    Host* busy = SceneObject::Create("busy")->AddComponent<Host>();
    for (int i = 0; i < sleepers; ++i) busy->StartRoutine(SleepsLong());
    // Larger than any real run, so the first trial replaces it.
    double best = 1e9;
    for (int trial = 0; trial < 5; ++trial) {
      std::vector<engine::RoutineHandle> ending;
      // Routines that wait one frame: left alone they return in the next step, and stopped they
      // end while still waiting.
      for (int i = 0; i < kEnds; ++i) ending.push_back(busy->StartRoutine(OneFrame()));
      // Taken after the starts, so that just the endings, or the step that contains them, are
      // timed.
      const auto from = std::chrono::steady_clock::now();
      if (stopped)
        for (const auto& handle : ending) busy->StopRoutine(handle);
      else
        Step();
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
      // Every ending must have taken place, and no sleeper may have been stopped by mistake.
      EXPECT_EQ(busy->RunningRoutineCount(), static_cast<size_t>(sleepers));
    }
    // Takes the sleepers away with their host, so they do not burden the next measurement.
    engine::DestroyImmediate(busy->GetSceneObject());
    return best;
  };
  for (bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "returned");
    const double alone = endTime(0, stopped);
    const double besideSleepers = endTime(20000, stopped);
    // Five times is far below what a search through 20,000 entries per ending would cost, yet
    // leaves room for noise on a busy machine.
    EXPECT_LT(besideSleepers, 5 * alone) << "alone " << alone << " s, beside 20,000 sleepers " << besideSleepers << " s";
  }
}

}  // namespace
