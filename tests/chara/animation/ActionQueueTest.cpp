/*
 * Drives an ActionQueue frame by frame and checks when it activates, updates, completes and kills
 * the actions given to it. Logging actions and the queue's completion callback write into one
 * shared log, so comparing a single list of strings checks both the calls and their order.
 * AddAction on an idle queue already activates and updates the new action, while later updates
 * come from Step, which is why tests clear the log between the two. The later cases put real
 * delays, interpolations and sounds through the same queue.
 */
#include "chara/animation/ActionQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/GameActions.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Records its calls into a shared log; runs for a given number of updates.
class ProbeAction : public GameAction {
 public:
  ProbeAction(std::string name, std::vector<std::string>* log, int updates) : name_(std::move(name)), log_(log), updates_(updates) {}
  void Activate() override { log_->push_back(name_ + ".activate"); }
  bool Update() override {
    log_->push_back(name_ + ".update");
    // True asks for another update, false ends the action. With updates 0 the first call gives -1
    // and ends at once; with 1 the first call gives 0 and goes on, and the second ends it.
    return --updates_ >= 0;
  }
  void Kill() override { log_->push_back(name_ + ".kill"); }

 private:
  std::string name_;
  // Not owned: this is the fixture's log, which the completion callback writes to as well.
  std::vector<std::string>* log_;
  int updates_;
};

class ActionQueueTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    queue = SceneObject::Create("queue")->AddComponent<ActionQueue>();
    // A completion is logged without the action's name, so a test tells whose it was by its place
    // in the log.
    queue->SetOnCompleteNotification([this](GameAction&) { log.push_back("complete"); });
  }
  std::unique_ptr<GameAction> Probe(const char* name, int updates) {
    return std::make_unique<ProbeAction>(name, &log, updates);
  }
  ActionQueue* queue = nullptr;
  std::vector<std::string> log;
};

TEST_F(ActionQueueTest, AGenericActionOnAnIdleQueueRunsAndCompletesInsideAddAction) {
  int calls = 0;
  GameAction* completed = nullptr;
  // Replaces the fixture's callback, so nothing reaches the log in this test.
  queue->SetOnCompleteNotification([&](GameAction& action) { completed = &action; });
  auto action = std::make_unique<GenericAction>([&] { ++calls; });
  GameAction* added = action.get();
  queue->AddAction(std::move(action));
  EXPECT_EQ(calls, 1);
  // Only the addresses are compared. The action was moved into the queue, so neither pointer may
  // be dereferenced here.
  EXPECT_EQ(completed, added);
  EXPECT_FALSE(queue->HasActiveAction());
  EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(ActionQueueTest, FirstInFirstOutTheNextStartingInTheFrameThePreviousCompletes) {
  queue->AddAction(Probe("a", 1));  // runs for one more update after the first
  queue->AddAction(Probe("b", 0));
  EXPECT_EQ(log, (std::vector<std::string>{"a.activate", "a.update"}));
  // Count leaves out the active action: a is running and only b is waiting.
  EXPECT_EQ(queue->Count(), 1);
  log.clear();
  Step();
  // b is activated in the frame a completes, first updated in the next.
  EXPECT_EQ(log, (std::vector<std::string>{"a.update", "complete", "b.activate"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"b.update", "complete"}));
  EXPECT_FALSE(queue->HasActiveAction());
}

TEST_F(ActionQueueTest, ClearKillsOnlyTheActiveActionAndDropsTheRest) {
  queue->AddAction(Probe("a", 5));
  queue->AddAction(Probe("b", 0));
  log.clear();
  queue->Clear();
  // The log has no "complete", so a killed action is not reported as finished, and b, which was
  // never activated, gets no kill.
  EXPECT_EQ(log, std::vector<std::string>{"a.kill"});
  EXPECT_FALSE(queue->HasActiveAction());
  EXPECT_TRUE(queue->IsEmpty());
  Step();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ActionQueueTest, AnActionThatClearsItsQueueFromItsActivationIsNotUsedAfterwards) {
  // The clear happens while AddAction is still inside this action's activation, so the queue has
  // to notice on return that the action is gone before it updates or reports it.
  queue->AddAction(std::make_unique<GenericAction>([this] { queue->Clear(); }));
  queue->AddAction(Probe("b", 0));  // the queue is idle again: it runs at once
  // The single "complete" is b's; the action that cleared itself away is not reported.
  EXPECT_EQ(log, (std::vector<std::string>{"b.activate", "b.update", "complete"}));
}

TEST_F(ActionQueueTest, TimeDelaysCompleteInTheUpdateTheirTimeRunsOut) {
  queue->AddAction(std::make_unique<TimeDelayAction>(0.0F));
  EXPECT_FALSE(queue->HasActiveAction());  // completed at its first update, inside AddAction
  log.clear();

  queue->AddAction(std::make_unique<TimeDelayAction>(1.0F));
  queue->AddAction(Probe("next", 5));
  int frames = 0;
  // The bound of 100 frames turns a delay that never ends into a failed check instead of an
  // endless loop. One second at 1/30 per step is about 30 frames, and the range below allows one
  // either way.
  while (log.empty() && frames < 100) {
    Step(1, 1.0F / 30);
    ++frames;
  }
  // The first update ran inside AddAction with the frame time before any frame had run.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 31);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "next.activate"}));
}

TEST_F(ActionQueueTest, ClearingATransformInterpolationJumpsToTheTargetAPlainOneStopsSilently) {
  auto* mover = SceneObject::Create("mover")->AddComponent<InterpolateTransform>();
  queue->AddAction(std::make_unique<InterpolateTransformAction>(
      mover, [] { return InterpolateTransformAction::PositionRotationPair{Vector3(4, 0, 0), engine::Quaternion::identity}; },
      1.0F, Interpolator::LinearCurve));
  Step(10);
  EXPECT_TRUE(queue->HasActiveAction());
  queue->Clear();
  // The kill puts the mover on its target although the interpolation was still under way.
  EXPECT_TRUE(mover->GetTransform()->Position() == Vector3(4, 0, 0));
  EXPECT_FALSE(mover->IsInterpolating());

  auto* interpolator = SceneObject::Create("value")->AddComponent<Interpolator>();
  std::vector<float> values;
  queue->AddAction(std::make_unique<InterpolateAction>(interpolator, 1.0F, Interpolator::LinearCurve,
                                                       [&](float v) { values.push_back(v); }, 2.0F));
  Step(10);
  // The count is taken before the clear, so a last value reported by the kill itself would also
  // fail the comparison below.
  const size_t reported = values.size();
  queue->Clear();
  Step(10);
  EXPECT_EQ(values.size(), reported);
  EXPECT_LT(values.back(), 1.0F);
  EXPECT_FALSE(interpolator->IsInterpolating());
}

TEST_F(ActionQueueTest, WaitsMoveOnAtTheirNormalisedTimeWhileTheInterpolationRunsOn) {
  auto* mover = SceneObject::Create("mover")->AddComponent<InterpolateTransform>();
  mover->InterpolateTo(Vector3(4, 0, 0), engine::Quaternion::identity, 1.0F, Interpolator::LinearCurve);
  queue->AddAction(std::make_unique<WaitForInterpolateTransformAction>(mover, 0.5F));
  queue->AddAction(Probe("after", 5));
  // 29 steps of 1/60 are about 0.48 of the one-second move, just short of the 0.5 waited for;
  // three more make about 0.53, past it but well before the move ends.
  Step(29, 1.0F / 60);
  EXPECT_TRUE(log.empty());
  Step(3, 1.0F / 60);  // the queue updates first: it reads the progress of the frame before
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "complete");
  EXPECT_TRUE(mover->IsInterpolating());

  // A position interpolator that went away ends the wait.
  auto position = std::make_shared<InterpolatePosition>(mover->GetTransform());
  position->InterpolateTo(Vector3::zero, 1.0F, Interpolator::LinearCurve);
  // "after" is still active and logs its kill here, so the log must be cleared after the queue,
  // not before.
  queue->Clear();
  log.clear();
  // The threshold of 2 is twice a full normalised run, so the completion below can only come from
  // the interpolator's end. The action must not keep the shared pointer's object alive, or the
  // reset would not end the wait.
  queue->AddAction(std::make_unique<WaitForInterpolatePositionAction>(position, 2.0F));
  EXPECT_TRUE(queue->HasActiveAction());
  position.reset();
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(ActionQueueTest, SoundsPlayOnTheirSourceOrAtAPointAndMayHoldTheQueue) {
  engine::AudioClip clip("hit", 50, 1, 100);  // half a second
  queue->AddAction(std::make_unique<PlaySoundAction>(nullptr, Vector3::zero, 1.0F, true));
  EXPECT_FALSE(queue->HasActiveAction());  // no clip: done at once, nothing plays
  EXPECT_EQ(engine::AudioSource::PlayingSourceCount(), 0u);

  // Without the hold the action is over within AddAction, and the sound is left to a temporary
  // object placed at the given point.
  queue->AddAction(std::make_unique<PlaySoundAction>(&clip, Vector3(1, 0, 0), 0.5F, false));
  EXPECT_FALSE(queue->HasActiveAction());
  SceneObject* temporary = SceneObject::Find("One shot audio");
  ASSERT_NE(temporary, nullptr);
  EXPECT_TRUE(temporary->GetTransform()->Position() == Vector3(1, 0, 0));

  auto* source = SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
  queue->AddAction(std::make_unique<PlaySoundAction>(&clip, source, 0.25F, true, true));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.25F);
  // Two steps reach 0.4 seconds, inside the half-second clip; the third reaches 0.6 and releases
  // the queue.
  Step(2, 0.2F);
  EXPECT_TRUE(queue->HasActiveAction());
  Step(1, 0.2F);
  EXPECT_FALSE(queue->HasActiveAction());  // one clip length
  EXPECT_TRUE(source->IsPlaying());        // and the loop plays on
}

}  // namespace
}  // namespace Corvel
