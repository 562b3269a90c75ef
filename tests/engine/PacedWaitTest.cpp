#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/PacedWait.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;

class Host : public engine::Behaviour {};

// The pace's step, set by each test frame by frame.
float step = 0.1f;
float TestStep() { return step; }
// A pace that counts how often it is read.
int stepReads = 0;
float CountedStep() {
  ++stepReads;
  return step;
}
// A second pace, for waits counting two paces at once.
float otherStep = 0.05f;
float OtherStep() { return otherStep; }

// Counts the pace as a polled wait would; hands itself over when `handOver` is set.
struct Counter {
  float goal;
  bool handOver;
  int polls = 0;
  float elapsed = 0;
  engine::PaceStep pace = &TestStep;
  bool KeepWaiting() {
    ++polls;
    elapsed += pace();
    if (!(elapsed < goal)) return false;
    if (handOver) engine::PaceCurrentWait(pace, elapsed, goal, &elapsed);
    return true;
  }
};

struct Outcome {
  int64_t endFrame = -1;
  float elapsed = 0;
  int polls = 0;
};

Routine Await(std::shared_ptr<Outcome> out, float goal, bool handOver, engine::PaceStep pace = &TestStep) {
  Counter counter{goal, handOver, 0, 0, pace};
  co_await counter;
  *out = {engine::Time::FrameCount(), counter.elapsed, counter.polls};
}

Routine Log(std::shared_ptr<std::vector<std::string>> log, std::string name, int frames) {
  for (int i = 0; i < frames; ++i) {
    log->push_back(name + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitForNextFrame{};
  }
}

Routine AwaitThenLog(std::shared_ptr<std::vector<std::string>> log, float goal) {
  co_await Counter{goal, true};
  log->push_back("paced" + std::to_string(engine::Time::FrameCount()));
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class PacedWaitTest : public engine::testing::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    step = 0.1f;
    host = engine::SceneObject::Create("host")->AddComponent<Host>();
  }
  // Runs one wait handed over and one polled side by side under the same steps.
  std::pair<Outcome, Outcome> Race(float goal, const std::vector<float>& steps) {
    auto paced = std::make_shared<Outcome>();
    auto polled = std::make_shared<Outcome>();
    host->StartRoutine(Await(paced, goal, true));
    host->StartRoutine(Await(polled, goal, false));
    for (float s : steps) {
      step = s;
      EngineTest::Step();
    }
    return {*paced, *polled};
  }
};

TEST_F(PacedWaitTest, AHandedOverWaitEndsInTheFrameAndWithTheSumOfItsPoll) {
  struct Case {
    const char* name;
    float goal;
    std::vector<float> steps;
  };
  const Case cases[] = {
      {"a steady step summed in single precision", 1.0f, std::vector<float>(14, 0.1f)},
      {"the step changes while it sleeps", 1.0f, {0.1f, 0.1f, 0.3f, 0.05f, 0.05f, 0.3f, 0.3f, 0.3f, 0.3f}},
      {"a held step, then on", 0.25f, {0.1f, 0.0f, 0.0f, 0.0f, 0.1f, 0.1f, 0.1f}},
      {"over at the first poll", 0.0f, {0.1f, 0.1f}},
      {"the step that reaches the goal exactly", 0.5f, {0.25f, 0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    SetUp();
    const auto [paced, polled] = Race(c.goal, c.steps);
    ASSERT_NE(polled.endFrame, -1) << c.name;
    EXPECT_EQ(paced.endFrame, polled.endFrame) << c.name;
    EXPECT_TRUE(SameBits(paced.elapsed, polled.elapsed)) << c.name << ": " << paced.elapsed << " vs " << polled.elapsed;
    EXPECT_EQ(paced.polls, 1) << c.name << ": polled once, then counted by the scheduler";
  }
}

TEST_F(PacedWaitTest, ItResumesInStartOrderAmongTheRoutinesOfItsFrame) {
  auto log = std::make_shared<std::vector<std::string>>();
  step = 0.25f;
  host->StartRoutine(Log(log, "first", 5));
  host->StartRoutine(AwaitThenLog(log, 0.75f));  // polled in frame 1, due in frame 3
  host->StartRoutine(Log(log, "last", 5));
  Step(3);
  const std::vector<std::string> frame3(log->end() - 3, log->end());
  EXPECT_EQ(frame3, (std::vector<std::string>{"first3", "paced3", "last3"}));
}

TEST_F(PacedWaitTest, OnlyTheAwaitedWaitsOwnPollCanHandItOver) {
  Counter byHand{1.0f, true};
  EXPECT_TRUE(byHand.KeepWaiting());
  EXPECT_FALSE(engine::PaceCurrentWait(&TestStep, 0, 1, &byHand.elapsed));

  // Inside a predicate it stays polled: the predicate decides, not the count.
  auto inner = std::make_shared<Counter>(Counter{1.0f, true});
  host->StartRoutine([](std::shared_ptr<Counter> c) -> Routine {
    co_await engine::WaitUntil{[c] { return !c->KeepWaiting(); }};
  }(inner));
  Step(4);
  EXPECT_EQ(inner->polls, 4);
}

TEST_F(PacedWaitTest, AStoppedRoutineIsNeitherResumedNorWrittenTo) {
  // The counts live in the routines' frames: a write after the stop would be caught.
  step = 0.125f;
  std::vector<engine::RoutineHandle> handles;
  std::vector<std::shared_ptr<Outcome>> outcomes;
  for (int i = 0; i < 100; ++i) {
    outcomes.push_back(std::make_shared<Outcome>());
    handles.push_back(host->StartRoutine(Await(outcomes.back(), 0.5f, true)));
  }
  Step(2);
  for (auto& handle : handles) host->StopRoutine(handle);
  auto survivor = std::make_shared<Outcome>();
  host->StartRoutine(Await(survivor, 0.5f, true));
  Step(8);
  for (const auto& outcome : outcomes) EXPECT_EQ(outcome->endFrame, -1);
  EXPECT_EQ(survivor->endFrame, 6) << "polled in frame 3, then three more steps";
  EXPECT_EQ(survivor->polls, 1);
}

// Many waits on two paces, ending in different frames, most of them stopped on the way (enough
// for the stopped ones to be swept out while others still count): each handed-over wait ends in
// the frame and with the count of its polled twin.
// A frame's paced count moves on once, whether the frame polls no other wait, one, or several,
// and whether the paced wait ends in it or not; the polls beside it are each polled once a frame.
TEST_F(PacedWaitTest, APacedWaitCountsOnceAFrameWhateverIsPolledBesideIt) {
  for (const int others : {0, 1, 2}) {
    stepReads = 0;
    auto paced = std::make_shared<Outcome>();
    host->StartRoutine(Await(paced, 0.55f, true, &CountedStep));
    std::vector<std::shared_ptr<Outcome>> polled;
    for (int i = 0; i < others; ++i) {
      polled.push_back(std::make_shared<Outcome>());
      host->StartRoutine(Await(polled.back(), 0.75f, false));
    }
    const int64_t start = engine::Time::FrameCount();
    Step(10);
    // Read by its own first poll, then once a frame by the scheduler until it ends.
    EXPECT_EQ(paced->endFrame, start + 6) << others << " others";
    EXPECT_EQ(paced->polls, 1) << others << " others";
    EXPECT_EQ(stepReads, 6) << others << " others";
    float sum = 0;
    for (int i = 0; i < 6; ++i) sum += 0.1f;
    EXPECT_TRUE(SameBits(paced->elapsed, sum)) << others << " others";
    for (const auto& o : polled) {
      EXPECT_EQ(o->endFrame, start + 8) << others << " others";
      EXPECT_EQ(o->polls, 8) << others << " others";
    }
  }
}

TEST_F(PacedWaitTest, ManyWaitsOnTwoPacesEachEndAsTheirPolledTwins) {
  struct Twins {
    std::shared_ptr<Outcome> paced = std::make_shared<Outcome>();
    std::shared_ptr<Outcome> polled = std::make_shared<Outcome>();
    engine::RoutineHandle pacedRun, polledRun;
  };
  std::vector<Twins> twins(200);
  for (size_t i = 0; i < twins.size(); ++i) {
    const float goal = 0.05f * static_cast<float>(i % 23);
    const engine::PaceStep pace = i % 3 == 0 ? &OtherStep : &TestStep;
    twins[i].pacedRun = host->StartRoutine(Await(twins[i].paced, goal, true, pace));
    twins[i].polledRun = host->StartRoutine(Await(twins[i].polled, goal, false, pace));
  }
  const float steps[] = {0.1f, 0.03f, 0.2f, 0.0f, 0.11f, 0.07f, 0.3f, 0.05f, 0.13f, 0.4f, 0.2f, 0.2f, 0.3f, 0.3f};
  int frame = 0;
  for (const float s : steps) {
    step = s;
    otherStep = s * 0.75f + 0.01f;
    Step();
    if (++frame == 3)
      for (size_t i = 0; i < twins.size(); ++i)
        if (i % 4 != 0) {
          host->StopRoutine(twins[i].pacedRun);
          host->StopRoutine(twins[i].polledRun);
        }
  }
  int ended = 0;
  for (size_t i = 0; i < twins.size(); ++i) {
    EXPECT_EQ(twins[i].paced->endFrame, twins[i].polled->endFrame) << i;
    EXPECT_TRUE(SameBits(twins[i].paced->elapsed, twins[i].polled->elapsed)) << i;
    if (i % 4 == 0) {
      EXPECT_NE(twins[i].paced->endFrame, -1) << i << " was never stopped";
      ++ended;
    }
  }
  EXPECT_EQ(ended, 50);
}

}  // namespace
