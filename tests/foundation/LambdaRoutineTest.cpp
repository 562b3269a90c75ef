/*
 * Checks LambdaRoutine, which calls a function again and again and pauses between calls for a
 * frame, the end of the frame, a fixed step or a number of seconds. The first call is made inside
 * StartRoutine; each later one follows a pause, until the function answers false or no positive
 * time. Most tests run the routine on a Probe host and record where in the frame each check fell.
 * The last ones call MoveNext by hand and read the pause from Current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/SceneObject.h"
#include "foundation/behaviours/LambdaRoutine.h"
#include "tests/support/EngineTest.h"

namespace {

using foundation::LambdaRoutine;

// Counts the frame hooks, so a check can tell where in the frame it runs.
class Probe : public engine::Behaviour {
 public:
  int lateUpdates = 0;
  int fixedUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

// What the host had counted at the moment of one check, from which the tests work out the phase of
// the frame.
struct Check {
  int64_t frame;
  int lateUpdates;
  int fixedUpdates;
  float time;
};

class LambdaRoutineTest : public engine::testing::EngineTest {
 protected:
  Probe* host = nullptr;
  // Shared with the recording functions, which are copied into routines and so may outlive the
  // scope that made them.
  std::shared_ptr<std::vector<Check>> checks = std::make_shared<std::vector<Check>>();

  void SetUp() override {
    EngineTest::SetUp();
    host = engine::SceneObject::Create("host")->AddComponent<Probe>();
  }

  // Records a check and answers true for the first `times` checks.
  std::function<bool()> RecordTrue(int times) {
    return [checks = checks, host = host, times] {
      checks->push_back({engine::Time::FrameCount(), host->lateUpdates, host->fixedUpdates, engine::Time::Now()});
      // The size already includes the check just recorded, so RecordTrue(2) answers true, true,
      // false and leaves three checks.
      return static_cast<int>(checks->size()) <= times;
    };
  }
};

TEST_F(LambdaRoutineTest, WaitEndingAtOnceFinishesOnTheFirstStep) {
  auto handle = host->StartRoutine(LambdaRoutine::Wait(RecordTrue(0)));
  // The check has run before StartRoutine returns, with no frame stepped.
  EXPECT_EQ(checks->size(), 1u);
  EXPECT_FALSE(handle.IsRunning());
  Step(2);
  EXPECT_EQ(checks->size(), 1u);
}

TEST_F(LambdaRoutineTest, WaitChecksOncePerFrameUntilFalse) {
  auto handle = host->StartRoutine(LambdaRoutine::Wait(RecordTrue(2)));
  Step(5);
  ASSERT_EQ(checks->size(), 3u);
  EXPECT_EQ((*checks)[1].frame, (*checks)[0].frame + 1);
  EXPECT_EQ((*checks)[2].frame, (*checks)[0].frame + 2);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LambdaRoutineTest, WaitFrameEndChecksAfterLateUpdateOfTheSameFrame) {
  host->StartRoutine(LambdaRoutine::WaitFrameEnd(RecordTrue(2)));
  Step(4);
  ASSERT_EQ(checks->size(), 3u);
  // Starts at 1 because check 0 runs inside StartRoutine, not at the end of a frame. A check made
  // before LateUpdate would find one update fewer than the frames passed.
  for (size_t i = 1; i < checks->size(); ++i) {
    const Check& check = (*checks)[i];
    // One LateUpdate per frame stepped, this frame's included.
    EXPECT_EQ(check.lateUpdates, check.frame - (*checks)[0].frame) << "check " << i;
  }
  EXPECT_EQ((*checks)[1].frame, (*checks)[0].frame + 1) << "the first pause ends with the first frame";
  EXPECT_EQ((*checks)[2].frame, (*checks)[1].frame + 1);
}

TEST_F(LambdaRoutineTest, WaitFixedStepChecksOncePerFixedStep) {
  engine::Time::SetFixedDeltaTime(0.02f);
  host->StartRoutine(LambdaRoutine::WaitFixedStep(RecordTrue(4)));
  // 0.05 s holds two and a half fixed steps of 0.02 s, so the count varies between frames and
  // checks made once a frame would not match it.
  Step(3, 0.05f);  // two or three fixed steps a frame
  ASSERT_EQ(checks->size(), 5u);
  for (size_t i = 1; i < checks->size(); ++i)
    EXPECT_EQ((*checks)[i].fixedUpdates, (*checks)[0].fixedUpdates + static_cast<int>(i)) << "check " << i;
}

TEST_F(LambdaRoutineTest, WaitSecondsPausesForTheReturnedTimeUntilItIsNotPositive) {
  // The third answer, 0, ends the routine; the fourth is there so that a wrong extra call would
  // add a time to the list, not read past its end.
  auto answers = std::make_shared<std::vector<float>>(std::vector<float>{0.5f, 0.5f, 0.0f, 0.5f});
  auto times = std::make_shared<std::vector<float>>();
  auto handle = host->StartRoutine(LambdaRoutine::WaitSeconds([answers, times] {
    float answer = (*answers)[times->size()];
    times->push_back(engine::Time::Now());
    return answer;
  }));
  // Three seconds in all, well past the expected end at 1.0.
  Step(12, 0.25f);
  EXPECT_EQ(*times, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LambdaRoutineTest, NegativeSecondsEndTheRoutine) {
  int calls = 0;
  auto handle = host->StartRoutine(LambdaRoutine::WaitSeconds([&calls] {
    ++calls;
    return -1.0f;
  }));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(calls, 1);
}

TEST_F(LambdaRoutineTest, OnlyTheFirstSetFunctionApplies) {
  auto routine = std::make_shared<LambdaRoutine>();
  int secondsCalls = 0;
  routine->Set_WaitSeconds([&secondsCalls] {
    ++secondsCalls;
    return 1.0f;
  });
  // The seconds function was set first, yet this one is used and the other is never called, so
  // being set earlier does not win.
  routine->Set_Wait(RecordTrue(1));
  host->StartRoutine(LambdaRoutine::Run(routine));
  Step(3);
  EXPECT_EQ(checks->size(), 2u);
  EXPECT_EQ(secondsCalls, 0);
}

TEST_F(LambdaRoutineTest, NoFunctionEndsAtOnce) {
  auto routine = std::make_shared<LambdaRoutine>();
  auto handle = host->StartRoutine(LambdaRoutine::Run(routine));
  EXPECT_FALSE(handle.IsRunning());
  // With no function to call, stepping by hand also reports the end at once.
  EXPECT_FALSE(routine->MoveNext());
}

TEST_F(LambdaRoutineTest, ReplacedFunctionAppliesFromTheNextCheckButTheKindStays) {
  auto routine = std::make_shared<LambdaRoutine>();
  auto log = std::make_shared<std::vector<char>>();
  // The routine keeps the function, so a shared pointer captured in it would make a cycle that is
  // never freed.
  std::weak_ptr<LambdaRoutine> weak = routine;
  routine->Set_Wait([log, weak] {
    log->push_back('a');
    // The routine is being stepped when this runs, so it is still alive and the lock gives a valid
    // pointer.
    auto self = weak.lock();
    self->Set_Wait([log] {
      log->push_back('b');
      return log->size() < 3;
    });
    // A function of another kind set now is never picked.
    self->Set_WaitFrameEnd([log] {
      log->push_back('x');
      return true;
    });
    return true;
  });
  host->StartRoutine(LambdaRoutine::Run(routine));
  Step(5);
  // The first check logs a and swaps the function. The next logs b at size 2 and goes on; the one
  // after logs b at size 3, which is no longer below 3, and ends the routine.
  EXPECT_EQ(*log, (std::vector<char>{'a', 'b', 'b'}));
}

TEST_F(LambdaRoutineTest, SteppingByHandReportsThePausesAndStaysFinished) {
  auto routine = std::make_shared<LambdaRoutine>();
  int calls = 0;
  // Calls one and two ask for 0.25 and 0.5 seconds; the third answers 0 and finishes the routine.
  routine->Set_WaitSeconds([&calls] { return ++calls < 3 ? 0.25f * static_cast<float>(calls) : 0.0f; });
  ASSERT_TRUE(routine->MoveNext());
  ASSERT_TRUE(std::holds_alternative<engine::WaitForSeconds>(routine->Current()));
  EXPECT_FLOAT_EQ(std::get<engine::WaitForSeconds>(routine->Current()).seconds, 0.25f);
  ASSERT_TRUE(routine->MoveNext());
  EXPECT_FLOAT_EQ(std::get<engine::WaitForSeconds>(routine->Current()).seconds, 0.5f);
  EXPECT_FALSE(routine->MoveNext());
  EXPECT_FALSE(routine->MoveNext()) << "a finished routine makes no more checks";
  EXPECT_EQ(calls, 3);
  // A routine cannot be rewound, so running it again takes a new one.
  EXPECT_THROW(routine->Reset(), std::logic_error);
}

TEST_F(LambdaRoutineTest, FramePauseAndFixedPauseAreReportedByKind) {
  auto frame = std::make_shared<LambdaRoutine>();
  frame->Set_Wait([] { return true; });
  ASSERT_TRUE(frame->MoveNext());
  // An empty variant stands for the plain pause until the next frame, while the other kinds carry
  // a wait object.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(frame->Current()));

  auto fixed = std::make_shared<LambdaRoutine>();
  fixed->Set_WaitFixedStep([] { return true; });
  ASSERT_TRUE(fixed->MoveNext());
  EXPECT_TRUE(std::holds_alternative<engine::WaitForFixedUpdate>(fixed->Current()));
}

}  // namespace
