/*
 * Compares waits that park, and so are not polled again until they are woken, with waits that are
 * polled every frame. A gate can do either and counts its polls: one that parks is polled once to
 * park and once more after the wake. Routines log a name with the number of the frame they resumed
 * in, so a single list shows both the frame and the order within it. The other tests cover parks
 * that must not take hold, and wakes that come after the routine or its world is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ParkedWait.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;
using Log = std::vector<std::string>;

class Host : public engine::Behaviour {};

// Closed until opened; parks its wait while closed when `park` is set.
struct Gate {
  bool park = false;
  bool open = false;
  int polls = 0;
  // Stays set after the wake, so a test can still tell at the end that a park was accepted.
  bool parkedOnce = false;
  engine::ParkedWait parked;
  bool KeepWaiting() {
    ++polls;
    // Checked before parking, so the poll that follows a wake ends the wait instead of parking it
    // again.
    if (open) return false;
    // Park can refuse. The gate then still answers that it is waiting, and is simply polled again.
    if (park && parked.Park()) parkedOnce = true;
    return true;
  }
  // Sets the flag before the wake, so the poll that follows finds the gate open. A gate that never
  // parked has nothing to wake, and its next poll sees the flag.
  void Open() {
    open = true;
    parked.Wake();
  }
};

// Takes the shared pointer by value, so the routine's own frame keeps the gate alive for as long
// as it waits.
Routine Await(std::shared_ptr<Log> log, std::string name, std::shared_ptr<Gate> gate) {
  co_await gate;
  log->push_back(name + std::to_string(engine::Time::FrameCount()));
}

// Awaits `waitable` and keeps the frame it ended in.
template <class Waitable>
Routine AwaitEnd(std::shared_ptr<Waitable> waitable, std::shared_ptr<int64_t> ended) {
  co_await waitable;
  *ended = engine::Time::FrameCount();
}

// Opens the gates in frame `at`, from the update phase of routines or from the end of the frame.
Routine Opener(std::shared_ptr<Log> log, std::vector<std::shared_ptr<Gate>> gates, int64_t at, bool endOfFrame) {
  while (true) {
    // Must be started no later than frame `at`: the test is for that exact frame, and past it the
    // loop would never return.
    if (engine::Time::FrameCount() == at) {
      for (auto& gate : gates) gate->Open();
      log->push_back("open" + std::to_string(at));
      co_return;
    }
    if (endOfFrame)
      co_await engine::WaitForEndOfFrame{};
    else
      co_await engine::WaitForNextFrame{};
  }
}

class OpenInUpdate : public engine::Behaviour {
 public:
  std::shared_ptr<Log> log;
  std::vector<std::shared_ptr<Gate>> gates;
  // Matches no frame until a test sets it.
  int64_t at = -1;
  void Update() override {
    if (engine::Time::FrameCount() != at) return;
    for (auto& gate : gates) gate->Open();
    log->push_back("open" + std::to_string(at));
  }
};

class ParkedWaitTest : public engine::testing::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = engine::SceneObject::Create("host")->AddComponent<Host>();
  }
};

// A parked gate and a polled one, opened at the same moment, end in the same frame and in
// start order among the routines of that frame.
TEST_F(ParkedWaitTest, AWokenWaitEndsWhereAPolledOneWould) {
  // Where in frame 3 the gates are opened, as seen from the two waits. This decides whether they
  // can still end in frame 3 or only in frame 4.
  enum class From { RoutineBefore, RoutineAfter, EndOfFrame, BehaviourUpdate };
  struct Case {
    const char* name;
    From from;
    bool polledFirst;
    Log expected;
  };
  const Case cases[] = {
      {"a routine started before them: later in the same run", From::RoutineBefore, false,
       {"open3", "parked3", "polled3"}},
      {"the same, the polled one started first", From::RoutineBefore, true, {"open3", "polled3", "parked3"}},
      {"a routine started after them: the next frame", From::RoutineAfter, false, {"open3", "parked4", "polled4"}},
      {"the end of the frame: the next frame", From::EndOfFrame, false, {"open3", "parked4", "polled4"}},
      {"a behaviour's update, ahead of the routines: the same frame", From::BehaviourUpdate, true,
       {"open3", "polled3", "parked3"}},
  };
  for (const Case& c : cases) {
    // The expected entries contain frame numbers, so each case needs a world that counts from the
    // start. SetUp then makes a new host, since the old one belonged to the world before.
    engine::World::Reset();
    SetUp();
    auto log = std::make_shared<Log>();
    auto parked = std::make_shared<Gate>();
    parked->park = true;
    auto polled = std::make_shared<Gate>();
    const std::vector<std::shared_ptr<Gate>> gates{parked, polled};
    // A lambda, because the case decides whether the opener starts before or after the waits, and
    // routines of one frame run in the order they were started.
    const auto startOpener = [&] { host->StartRoutine(Opener(log, gates, 3, c.from == From::EndOfFrame)); };
    if (c.from == From::RoutineBefore) startOpener();
    if (c.polledFirst) host->StartRoutine(Await(log, "polled", polled));
    host->StartRoutine(Await(log, "parked", parked));
    if (!c.polledFirst) host->StartRoutine(Await(log, "polled", polled));
    if (c.from == From::RoutineAfter || c.from == From::EndOfFrame) startOpener();
    if (c.from == From::BehaviourUpdate) {
      auto* opener = engine::SceneObject::Create("opener")->AddComponent<OpenInUpdate>();
      opener->log = log;
      opener->gates = gates;
      opener->at = 3;
    }
    Step(6);
    EXPECT_EQ(*log, c.expected) << c.name;
    EXPECT_TRUE(parked->parkedOnce) << c.name;
    EXPECT_EQ(parked->polls, 2) << c.name << ": the poll that parked it and the one after the wake";
    // Never parked, it was polled in frames 1, 2 and 3 at the least.
    EXPECT_GT(polled->polls, 2) << c.name;
  }
}

// The frame's only due routine polls a wait that opens a parked one's gate, and ends or waits on a
// frame more: the parked routine ends later in that run when it started after the poll, else the
// next frame, as among others.
TEST_F(ParkedWaitTest, AWakeFromAFramesOnlyPollEndsWhereItWouldAmongOthers) {
  struct OpensGate {
    std::shared_ptr<Log> log;
    std::shared_ptr<Gate> gate;
    // First frame in which the opener's own wait is over. With 3, the poll that opens the gate
    // also ends it; with 4, that poll finds 3 < 4 and waits on, so "opener4" is logged a frame
    // later.
    int64_t overAt = 3;
    // The gate is opened from inside a poll, not from the body of a resumed routine, so the wake
    // arrives while the scheduler is still busy with this wait.
    bool KeepWaiting() {
      if (engine::Time::FrameCount() == 3) {
        gate->Open();
        log->push_back("open3");
      }
      return engine::Time::FrameCount() < overAt;
    }
  };
  struct Case {
    const char* name;
    bool openerFirst;
    int64_t overAt;
    Log expected;
  };
  const Case cases[] = {
      {"the parked one started after the poll: later in the same run", true, 3, {"open3", "opener3", "parked3"}},
      {"started before it: the next frame", false, 3, {"open3", "opener3", "parked4"}},
      {"the poll waiting on, the parked one after it: later in the same run", true, 4,
       {"open3", "parked3", "opener4"}},
      {"the poll waiting on, the parked one before it: the next frame", false, 4, {"open3", "parked4", "opener4"}},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    SetUp();
    auto log = std::make_shared<Log>();
    auto gate = std::make_shared<Gate>();
    gate->park = true;
    auto opener = std::make_shared<OpensGate>(OpensGate{log, gate, c.overAt});
    const auto startOpener = [&] {
      // The state is passed as parameters and not captured: parameters are copied into the
      // coroutine's frame, while captures would live in this temporary lambda, which is gone when
      // the routine resumes.
      host->StartRoutine([](std::shared_ptr<Log> log, std::shared_ptr<OpensGate> opener) -> Routine {
        co_await opener;
        log->push_back("opener" + std::to_string(engine::Time::FrameCount()));
      }(log, opener));
    };
    if (c.openerFirst) startOpener();
    host->StartRoutine(Await(log, "parked", gate));
    if (!c.openerFirst) startOpener();
    Step(6);
    EXPECT_EQ(*log, c.expected) << c.name;
    EXPECT_TRUE(gate->parkedOnce) << c.name;
    EXPECT_EQ(gate->polls, 2) << c.name << ": the poll that parked it and the one after the wake";
  }
}

TEST_F(ParkedWaitTest, OnlyTheAwaitedWaitsOwnPollCanParkIt) {
  Gate byHand;
  byHand.park = true;
  // No routine is awaiting this gate, so Park refuses although `park` is set.
  EXPECT_TRUE(byHand.KeepWaiting());
  EXPECT_FALSE(byHand.parkedOnce) << "a poll by hand";

  // Inside a predicate it stays polled: the predicate decides, not the waitable.
  auto inner = std::make_shared<Gate>();
  inner->park = true;
  host->StartRoutine([](std::shared_ptr<Gate> g) -> Routine {
    // WaitUntil ends on true, hence the negation. The gate is polled one level below the awaited
    // wait, so its park is refused and four frames make four polls.
    co_await engine::WaitUntil{[g] { return !g->KeepWaiting(); }};
  }(inner));
  Step(4);
  EXPECT_EQ(inner->polls, 4);
  EXPECT_FALSE(inner->parkedOnce);
}

TEST_F(ParkedWaitTest, AParkWokenOrRepeatedInItsOwnPollLeavesTheWaitPolled) {
  // Parks, then wakes itself before answering: polled again the next frame.
  struct WakesAtOnce {
    engine::ParkedWait parked;
    int polls = 0;
    // Starts as true, so the check for false cannot pass unless the second Park was really made.
    bool secondPark = true;
    bool KeepWaiting() {
      ++polls;
      EXPECT_TRUE(parked.Park());
      secondPark = parked.Park();
      parked.Wake();
      // Answers true in polls 1 and 2 and false in poll 3, so the wait ends in frame 3, as it
      // would have without any park.
      return polls < 3;
    }
  };
  auto waitable = std::make_shared<WakesAtOnce>();
  auto ended = std::make_shared<int64_t>(-1);
  host->StartRoutine(AwaitEnd(waitable, ended));
  Step(5);
  EXPECT_FALSE(waitable->secondPark) << "one park a poll";
  EXPECT_EQ(waitable->polls, 3);
  EXPECT_EQ(*ended, 3);
}

TEST_F(ParkedWaitTest, AWaitOverInThePollThatParkedItEndsAsUsual) {
  struct ParksThenEnds {
    engine::ParkedWait parked;
    bool KeepWaiting() {
      parked.Park();
      // The answer counts for more than the park just made: the wait ends in frame 1, and the park
      // must be dropped along with it.
      return false;
    }
  };
  auto waitable = std::make_shared<ParksThenEnds>();
  auto ended = std::make_shared<int64_t>(-1);
  host->StartRoutine(AwaitEnd(waitable, ended));
  Step(2);
  EXPECT_EQ(*ended, 1);
  EXPECT_FALSE(waitable->parked.Parked());
}

TEST_F(ParkedWaitTest, AWakeAfterAStopTouchesNoOtherRoutine) {
  auto log = std::make_shared<Log>();
  auto gate = std::make_shared<Gate>();
  gate->park = true;
  engine::RoutineHandle handle = host->StartRoutine(Await(log, "stopped", gate));
  Step(2);
  ASSERT_TRUE(gate->parked.Parked());
  host->StopRoutine(handle);
  // The freed slot taken by another routine waiting on its own gate.
  auto other = std::make_shared<Gate>();
  host->StartRoutine(Await(log, "other", other));
  // Wakes a park whose routine has been stopped. The new routine waits on a different gate, still
  // closed, so nothing may be logged.
  gate->Open();
  Step(3);
  EXPECT_TRUE(log->empty()) << "neither the stopped routine nor the slot's new one resumed";
  // Set directly and not through Open: this gate never parked and is found open by its next poll,
  // in frame 6 after 2 + 3 + 1 steps.
  other->open = true;
  Step();
  EXPECT_EQ(*log, Log{"other6"});
}

TEST_F(ParkedWaitTest, AParkMadeBeforeAWorldResetWakesNothingAfterIt) {
  // Each the first routine of its world, parked in its first poll: the same slot and token.
  auto log = std::make_shared<Log>();
  // Held by the test as well as the routine, so its park object outlives the reset and can still
  // be woken afterwards.
  auto kept = std::make_shared<Gate>();
  kept->park = true;
  host->StartRoutine(Await(log, "kept", kept));
  Step(2);
  ASSERT_TRUE(kept->parked.Parked());
  engine::World::Reset();
  SetUp();
  auto fresh = std::make_shared<Gate>();
  fresh->park = true;
  host->StartRoutine(Await(log, "fresh", fresh));
  Step(2);
  ASSERT_TRUE(fresh->parked.Parked());
  kept->Open();
  Step(3);
  // The one poll is the one that parked it; a wake gone astray would have caused a second.
  EXPECT_EQ(fresh->polls, 1) << "the new world's parked routine was not woken";
  EXPECT_TRUE(fresh->parked.Parked());
  EXPECT_TRUE(log->empty());
}

TEST_F(ParkedWaitTest, AWaitableDestroyedWithItsParkedRoutineIsForgotten) {
  auto gate = std::make_shared<Gate>();
  gate->park = true;
  // Weak, to watch the gate without keeping it alive.
  std::weak_ptr<Gate> watch = gate;
  auto log = std::make_shared<Log>();
  // Moved in, because a reference left in the test would keep the gate alive past the stop.
  engine::RoutineHandle handle = host->StartRoutine(Await(log, "gone", std::move(gate)));
  Step(2);
  ASSERT_FALSE(watch.expired());
  host->StopRoutine(handle);  // the routine's frame held the last reference
  EXPECT_TRUE(watch.expired());
  // Runs frames after the parked gate is destroyed, when the scheduler must no longer reach for
  // it.
  Step(2);
  EXPECT_TRUE(log->empty());
}

}  // namespace
