/*
 * Exercises a small state machine whose constructor takes the "none" value, the current state and
 * the next state, in that order. SetNext records a request, and the following Update either
 * carries it out and returns the state left, or returns none and adds one step and the elapsed
 * time to the current state. The last test drives the machine from a component, with frame time in
 * place of a passed value.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "foundation/behaviours/StateLite.h"
#include "tests/support/EngineTest.h"

namespace {

enum class Step { None = -1, A, B, C };

using Machine = foundation::StateLite<Step>;

TEST(StateLiteTest, WithoutRequestUpdateCountsStepsAndTimeInTheState) {
  Machine machine(Step::None, Step::A, Step::None);
  EXPECT_EQ(machine.Update(0.5f), Step::None);
  EXPECT_EQ(machine.Now(), Step::A);
  EXPECT_EQ(machine.Count(), 1);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.5f);
  EXPECT_EQ(machine.Update(0.25f), Step::None);
  EXPECT_EQ(machine.Count(), 2);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.75f);
}

TEST(StateLiteTest, NextEqualToNowAtConstructionReentersOnFirstUpdate) {
  // A next state is pending from the start, so this Update counts as a switch even though it stays
  // in A: it returns A and drops its 0.5 seconds.
  Machine machine(Step::None, Step::A, Step::A);
  EXPECT_EQ(machine.Update(0.5f), Step::A);
  EXPECT_EQ(machine.Now(), Step::A);
  EXPECT_EQ(machine.Next(), Step::None);
  EXPECT_EQ(machine.Count(), 0);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.0f);
  EXPECT_EQ(machine.Update(0.25f), Step::None);
  EXPECT_EQ(machine.Count(), 1);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.25f);
}

TEST(StateLiteTest, SwitchReturnsTheStateLeftAndDoesNotCountTheSwitchingStep) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.Update(1.0f);
  machine.Update(1.0f);
  machine.SetNext(Step::B);
  EXPECT_EQ(machine.Now(), Step::A) << "a request waits for the next Update";
  // The 0.75 seconds of the switching step belong to neither state: B starts at zero and first
  // gains time from the 0.5 step below.
  EXPECT_EQ(machine.Update(0.75f), Step::A);
  EXPECT_EQ(machine.Now(), Step::B);
  EXPECT_EQ(machine.Count(), 0);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.0f);
  machine.Update(0.5f);
  EXPECT_EQ(machine.Count(), 1);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.5f);
}

TEST(StateLiteTest, LastRequestBeforeAnUpdateWins) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.SetNext(Step::B);
  machine.SetNext(Step::C);
  EXPECT_EQ(machine.Update(0.1f), Step::A);
  EXPECT_EQ(machine.Now(), Step::C);
}

TEST(StateLiteTest, RequestingNoneCancelsAPendingRequest) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.SetNext(Step::B);
  machine.SetNext(Step::None);
  EXPECT_EQ(machine.Update(0.1f), Step::None);
  EXPECT_EQ(machine.Now(), Step::A);
  EXPECT_EQ(machine.Count(), 1);
}

TEST(StateLiteTest, SamePassIgnoresOnlyRequestsForTheCurrentState) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.SetSamePass(true);
  machine.SetNext(Step::A);
  EXPECT_EQ(machine.Next(), Step::None);

  machine.SetNext(Step::B);
  // The ignored request doesn't replace B, so under SamePass the rule that the last request wins
  // doesn't extend to the current state.
  machine.SetNext(Step::A);
  EXPECT_EQ(machine.Next(), Step::B) << "a pending request to another state stays pending";

  machine.SetSamePass(false);
  machine.SetNext(Step::A);
  EXPECT_EQ(machine.Next(), Step::A);
}

TEST(StateLiteTest, RequestForTheCurrentStateRestartsItsCounters) {
  Machine machine(Step::None, Step::B, Step::None);
  machine.Update(0.5f);
  machine.Update(0.5f);
  machine.SetNext(Step::B);
  EXPECT_EQ(machine.Update(0.5f), Step::B);
  EXPECT_EQ(machine.Now(), Step::B);
  EXPECT_EQ(machine.Count(), 0);
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 0.0f);
}

TEST(StateLiteTest, FirstRestartsWithSamePassOffAndKeepsTheTime) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.Update(0.5f);
  machine.Update(0.5f);
  machine.SetSamePass(true);
  machine.First(Step::None, Step::B, Step::C);
  EXPECT_EQ(machine.Now(), Step::B);
  EXPECT_EQ(machine.Next(), Step::C);
  EXPECT_EQ(machine.Count(), 0);
  // First clears Count but leaves the 0.5 + 0.5 seconds already gathered; it is a switch in Update
  // that zeroes the time.
  EXPECT_FLOAT_EQ(machine.DeltaTime(), 1.0f);

  EXPECT_EQ(machine.Update(0.1f), Step::B);
  machine.SetNext(Step::C);
  EXPECT_EQ(machine.Next(), Step::C) << "SamePass is off again";
}

TEST(StateLiteTest, FirstUnderSamePassIgnoresANextEqualToTheNewState) {
  Machine machine(Step::None, Step::A, Step::None);
  machine.SetSamePass(true);
  // SamePass still applies while First takes in its next state, so C is filtered out against the
  // new current state; the flag goes off after that.
  machine.First(Step::None, Step::C, Step::C);
  EXPECT_EQ(machine.Next(), Step::None);
}

TEST(StateLiteTest, WorksOverPlainValuesToo) {
  foundation::StateLite<int> machine(-1, 3, 7);
  EXPECT_EQ(machine.None(), -1);
  EXPECT_EQ(machine.Update(0.0f), 3);
  EXPECT_EQ(machine.Now(), 7);
}

class StateLiteFrameTest : public engine::testing::EngineTest {};

class Stepper : public engine::Behaviour {
 public:
  Machine machine{Step::None, Step::A, Step::None};
  float seenTime = -1;

 protected:
  void Update() override {
    machine.Update();
    seenTime = machine.DeltaTime();
  }
};

TEST_F(StateLiteFrameTest, UpdateWithoutArgumentUsesTheScaledFrameTime) {
  auto* stepper = engine::SceneObject::Create("stepper")->AddComponent<Stepper>();
  engine::Time::SetTimeScale(0.5f);
  Step(4, 0.25f);
  EXPECT_EQ(stepper->machine.Count(), 4);
  // Four frames of 0.25 seconds at half time scale add up to 4 * 0.125 = 0.5.
  EXPECT_FLOAT_EQ(stepper->seenTime, 0.5f);
}

}  // namespace
