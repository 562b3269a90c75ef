/*
 * These tests cover the base tween: its clock, its callbacks, its links to other tweens, and the
 * container and manager that hold tweens. Play sets procTime to minus the time still to wait, Run
 * or the frame's Update adds to it, and the time line is applied once it is no longer negative.
 * Linked tweens share one Play from the head, each waiting for its predecessors. Unless a manager
 * is installed through FTween::manager, each tween steps itself. That pointer and the
 * play-on-enable switch are shared by all tweens, and World::Reset puts both back.
 */
#include "sequencer/FTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/UpdateHooks.h"
#include "sequencer/FTweenContainer.h"
#include "sequencer/FTweenManager.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using sequencer::FTween;
using sequencer::FTweenContainer;
using sequencer::FTweenManager;
using Style = sequencer::FTween::PLAYSTYLE;

// A kind that records what the time line asks of it.
class ProbeTween : public FTween {
 public:
  int plays = 0;
  std::vector<float> applied;

 protected:
  void OnPlay() override { ++plays; }
  // One entry is added per applied state, so the size shows how often the tween wrote and the last
  // entry shows what it wrote.
  void OnUpdate() override { applied.push_back(timeLine); }
};

// Plays its tween from its own Update, once armed.
class Player : public engine::Behaviour {
 public:
  FTween* tween = nullptr;
  bool armed = false;

 protected:
  void Update() override {
    if (armed && tween) tween->Play();
    // Disarmed after one Update, so the tween is not restarted on each following frame.
    armed = false;
  }
};

class FTweenTest : public engine::testing::EngineTest {
 protected:
  ProbeTween* Make(float duration = 1, float startDelay = 0) {
    // Each tween gets an object of its own, which lets a test destroy or deactivate one member of
    // a chain alone.
    auto* tween = engine::SceneObject::Create("tween")->AddComponent<ProbeTween>();
    tween->duration = duration;
    tween->startDelay = startDelay;
    return tween;
  }
  // Counts of the callbacks of one tween.
  struct Calls {
    int started = 0;
    int finished = 0;
  };
  static void Count(FTween* tween, Calls& calls) {
    // The handlers hold a reference to the caller's counters, so those must live as long as
    // callbacks can still fire.
    tween->onStarted += [&calls](FTween*) { ++calls.started; };
    tween->onFinished += [&calls](FTween*) { ++calls.finished; };
  }
};

TEST_F(FTweenTest, APlayWithoutWaitShowsTheStartStateWithinTheCall) {
  for (Style style : {Style::FORWARD, Style::REVERSE, Style::PINGPONG}) {
    SCOPED_TRACE(static_cast<int>(style));
    ProbeTween* tween = Make();
    tween->style = style;
    Calls calls;
    Count(tween, calls);
    tween->Play();
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_EQ(tween->plays, 1);
    EXPECT_EQ(calls.started, 1);
    EXPECT_FALSE(tween->first);
    EXPECT_EQ(tween->applied, std::vector<float>{style == Style::REVERSE ? 1.0F : 0.0F});
  }
}

TEST_F(FTweenTest, ADelayedTweenStartsOnTheStepThatReachesItsStart) {
  ProbeTween* tween = Make(1, 0.5F);
  Calls calls;
  Count(tween, calls);
  tween->Play();
  EXPECT_EQ(tween->plays, 0);
  EXPECT_TRUE(tween->Run(0.25F));
  EXPECT_TRUE(tween->applied.empty());
  // The clock goes from -0.5 to -0.25 and then to 0.25, so the surplus beyond the start counts
  // towards the tween instead of being lost.
  EXPECT_TRUE(tween->Run(0.5F));
  EXPECT_EQ(calls.started, 1);
  ASSERT_EQ(tween->applied.size(), 1U);
  EXPECT_FLOAT_EQ(tween->applied[0], 0.25F);
  EXPECT_FALSE(tween->Run(1));
  EXPECT_EQ(calls.finished, 1);
  // Run returns false both on the step that ends the tween and afterwards, and a finished tween
  // must not report its end again.
  EXPECT_FALSE(tween->Run(1));
  EXPECT_EQ(calls.finished, 1);
}

TEST_F(FTweenTest, ZeroDurationJumpsToTheEndOfTheStyleOnTheFirstStep) {
  struct Case {
    Style style;
    float end;
  };
  // The end is a time line value, not "finished = 1": a ping-pong pass comes back to 0, and a
  // reversed one runs down to it.
  for (const Case& c : {Case{Style::FORWARD, 1}, Case{Style::REVERSE, 0}, Case{Style::PINGPONG, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    ProbeTween* once = Make(0);
    once->style = c.style;
    Calls calls;
    Count(once, calls);
    once->Play();
    EXPECT_FALSE(once->Run(0.01F));
    EXPECT_EQ(once->applied.back(), c.end);
    EXPECT_EQ(calls.finished, 1);

    ProbeTween* looping = Make(0);
    looping->style = c.style;
    looping->loop = true;
    looping->Play();
    // A looping tween of no length completes a pass on every step. It has to stay playing with its
    // clock at 0, as there is no length from which a remainder could be taken.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(looping->Run(0.01F));
    EXPECT_EQ(looping->applied.back(), c.end);
    EXPECT_EQ(looping->procTime, 0.0F);
  }
}

TEST_F(FTweenTest, SpeedZeroHoldsTheStartForeverAndNeverEndsADelay) {
  ProbeTween* still = Make();
  still->speed = 0;
  still->Play();
  Step(10);
  EXPECT_TRUE(still->isPlaying());
  // One state comes from Play and one from each of the ten frames; a standing clock is still
  // applied every frame.
  ASSERT_EQ(still->applied.size(), 11U);
  for (float t : still->applied) EXPECT_EQ(t, 0.0F);

  ProbeTween* waiting = Make(1, 0.1F);
  // Speed scales the waiting time as well, so at 0 the delay of 0.1 never runs out.
  waiting->speed = 0;
  waiting->Play();
  Step(30);
  EXPECT_EQ(waiting->plays, 0);
  EXPECT_TRUE(waiting->applied.empty());
  EXPECT_TRUE(waiting->isPlaying());
}

TEST_F(FTweenTest, ANegativeStepSendsTheTweenBackToWaiting) {
  ProbeTween* tween = Make();
  Calls calls;
  Count(tween, calls);
  tween->Play();
  tween->Run(0.5F);
  const size_t applied = tween->applied.size();
  // The clock falls to 0.5 - 1 = -0.5, which is the waiting state: nothing is applied and nothing
  // finishes, but the tween still counts as playing.
  EXPECT_TRUE(tween->Run(-1));
  EXPECT_FLOAT_EQ(tween->procTime, -0.5F);
  EXPECT_EQ(tween->applied.size(), applied);
  EXPECT_EQ(calls.finished, 0);
  EXPECT_EQ(calls.started, 1);
}

TEST_F(FTweenTest, AChainStartsWithOnePlayAndEachMemberWaitsForItsPredecessors) {
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(2, 0.5F);
  a->AddNext(b);
  EXPECT_EQ(b->prev(), a);
  EXPECT_EQ(a->last(), b);
  EXPECT_FLOAT_EQ(b->prevWait, 1);
  // For the head this covers the whole chain: 1 + 0.5 + 2 = 3.5. For b it counts only b's own
  // delay and duration, 2.5, while realDuration adds the wait of 1 for its predecessor.
  EXPECT_FLOAT_EQ(a->endDuration(), 3.5F);
  EXPECT_FLOAT_EQ(b->endDuration(), 2.5F);
  EXPECT_FLOAT_EQ(b->realDuration(), 3.5F);

  Calls callsA, callsB;
  Count(a, callsA);
  Count(b, callsB);
  a->Play();
  EXPECT_TRUE(b->isPlaying());
  EXPECT_TRUE(a->isPlayingAll());
  float bStartedAt = -1;
  float aEndedAt = -1;
  // Thirteen steps of 0.25 reach 3.25 seconds, one step before the chain ends, so b must have
  // started at 1.5 but not yet finished.
  for (int i = 1; i <= 13; ++i) {
    a->Run(0.25F);
    b->Run(0.25F);
    if (callsB.started == 1 && bStartedAt < 0) bStartedAt = 0.25F * static_cast<float>(i);
    if (callsA.finished == 1 && aEndedAt < 0) aEndedAt = 0.25F * static_cast<float>(i);
  }
  EXPECT_FLOAT_EQ(bStartedAt, 1.5F);
  EXPECT_FLOAT_EQ(aEndedAt, 1.0F);
  EXPECT_EQ(callsB.finished, 0);
  b->Run(0.25F);  // 3.5 s after Play
  EXPECT_EQ(callsB.finished, 1);
  EXPECT_FALSE(a->isPlayingAll());
}

TEST_F(FTweenTest, AChainedTweenPlayedAloneStillWaitsAndADisabledPredecessorCutsTheWait) {
  ProbeTween* head = Make(1, 0.25F);
  ProbeTween* middle = Make(2);
  ProbeTween* tail = Make(1);
  head->AddNext(middle);
  middle->AddNext(tail);
  tail->Play();
  // The wait is the head's 0.25 + 1 plus the middle's 2. Playing a later member does not start the
  // ones before it, yet their time is still waited for.
  EXPECT_FLOAT_EQ(tail->procTime, -3.25F);
  EXPECT_FALSE(head->isPlaying());

  head->SetEnabled(false);
  tail->Play();
  // The waits are worked out again at each Play: with the head disabled only the middle's 2
  // seconds remain.
  EXPECT_FLOAT_EQ(tail->procTime, -2.0F);
  middle->SetEnabled(false);
  tail->Play();
  // With no wait left, the tween starts within Play, just like one without predecessors.
  EXPECT_EQ(tail->procTime, 0.0F);
  EXPECT_EQ(tail->plays, 1);
}

TEST_F(FTweenTest, PlayRestartsAPlayingTweenAndFiresOnStartedAgain) {
  ProbeTween* tween = Make();
  Calls calls;
  Count(tween, calls);
  tween->Play();
  tween->Run(0.6F);
  tween->Play();
  EXPECT_EQ(calls.started, 2);
  EXPECT_EQ(tween->procTime, 0.0F);
  EXPECT_EQ(tween->applied.back(), 0.0F);
  EXPECT_EQ(tween->plays, 2);
}

TEST_F(FTweenTest, PingPongGoesOutAndBackInOnePass) {
  ProbeTween* tween = Make(2);
  tween->style = Style::PINGPONG;
  Calls calls;
  Count(tween, calls);
  tween->Play();
  // The duration covers both directions: of the 2 seconds, one goes out and one comes back.
  const float expected[] = {0.5F, 1.0F, 0.5F, 0.0F};
  for (float e : expected) {
    tween->Run(0.5F);
    EXPECT_FLOAT_EQ(tween->applied.back(), e);
  }
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(calls.finished, 1);
}

TEST_F(FTweenTest, ALoopCarriesTheRemainderIntoTheNextPassAndNeverFinishes) {
  ProbeTween* tween = Make(1);
  tween->loop = true;
  Calls calls;
  Count(tween, calls);
  tween->Play();
  tween->Run(0.9F);
  EXPECT_TRUE(tween->Run(0.3F));
  // 0.9 + 0.3 passes the end by 0.2, and the next pass continues from there. Starting again from 0
  // would make a loop drift with the frame rate.
  EXPECT_NEAR(tween->applied.back(), 0.2F, 1e-5F);
  EXPECT_NEAR(tween->procTime, 0.2F, 1e-5F);
  for (int i = 0; i < 10; ++i) tween->Run(0.7F);
  EXPECT_EQ(calls.started, 1);
  EXPECT_EQ(calls.finished, 0);
  EXPECT_TRUE(tween->isPlaying());
}

TEST_F(FTweenTest, AFinishHandlerMayDestroyItsOwnTween) {
  ProbeTween* tween = Make(0.5F);
  tween->onFinished += [](FTween* self) { engine::DestroyImmediate(self->GetSceneObject()); };
  // The reference turns false once its object is destroyed, which shows that the handler really
  // ran.
  engine::Ref<ProbeTween> held(tween);
  tween->Play();
  // The tween is gone when its handler returns, so Run must give its result without reading the
  // tween's members again.
  EXPECT_FALSE(tween->Run(1));
  EXPECT_FALSE(held);
}

TEST_F(FTweenTest, HandlersAddedAfterPlayRunInTheOrderTheyWereAdded) {
  ProbeTween* tween = Make(0.5F);
  std::vector<std::string> order;
  tween->onFinished += [&order](FTween*) { order.push_back("first"); };
  tween->Play();
  // The playing flag is cleared before the handlers run, so a handler sees a tween at rest and may
  // play it again.
  tween->onFinished += [&order](FTween* t) { order.push_back(t->isPlaying() ? "still playing" : "second"); };
  tween->Run(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FTweenTest, PlayOnAHeldTweenShowsTheStartButAdvancesOnlyAfterResume) {
  ProbeTween* tween = Make();
  tween->Pause();
  // Play does not lift a pause set earlier; it applies the start state and then holds.
  tween->Play();
  EXPECT_EQ(tween->applied, std::vector<float>{0.0F});
  // True here means still playing, not that time has moved.
  EXPECT_TRUE(tween->Run(0.5F));
  EXPECT_EQ(tween->applied.size(), 1U);
  EXPECT_EQ(tween->procTime, 0.0F);
  tween->Resume();
  tween->Run(0.5F);
  EXPECT_FLOAT_EQ(tween->applied.back(), 0.5F);
}

TEST_F(FTweenTest, StopEndsOnlyTheHeadOfAChainWithoutFinishing) {
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(1);
  a->AddNext(b);
  Calls callsA, callsB;
  Count(a, callsA);
  Count(b, callsB);
  a->Play();
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(a->Run(0.5F));
  // b was set going by the head's Play and keeps its own clock, so two seconds take it through its
  // wait of 1 and its duration of 1.
  for (int i = 0; i < 4; ++i) b->Run(0.5F);
  EXPECT_EQ(callsA.finished, 0);
  EXPECT_EQ(callsB.finished, 1);
}

TEST_F(FTweenTest, ADisabledOrInactiveTweenHoldsItsPlace) {
  ProbeTween* tween = Make();
  tween->Play();
  tween->SetEnabled(false);
  // A disabled tween reports that it is still playing, which keeps a caller that drops finished
  // tweens from losing it.
  EXPECT_TRUE(tween->Run(0.5F));
  EXPECT_EQ(tween->procTime, 0.0F);
  tween->SetEnabled(true);
  tween->GetSceneObject()->SetActive(false);
  EXPECT_TRUE(tween->Run(0.5F));
  EXPECT_EQ(tween->procTime, 0.0F);
  tween->GetSceneObject()->SetActive(true);
  tween->Run(0.5F);
  EXPECT_FLOAT_EQ(tween->procTime, 0.5F);
}

// A tween at rest is left out of the frame's calls; whoever plays it, from ahead of its place in
// the frame or from behind it, it moves on the same frame a tween called every frame would.
TEST_F(FTweenTest, ATweenAtRestIsNotCalledAndMovesOnWhenPlayedWhereverThePlayComesFrom) {
  constexpr float kDt = 0.1F;
  const auto suspended = [](FTween* t) { return engine::IsUpdateHookSuspended(*t, engine::UpdateHook::Update); };
  for (bool playerAhead : {true, false}) {
    SCOPED_TRACE(playerAhead ? "played from ahead" : "played from behind");
    // Creation order decides the place in the frame: a player made before the tween updates ahead
    // of it, one made after it updates behind it.
    Player* player = playerAhead ? engine::SceneObject::Create("player")->AddComponent<Player>() : nullptr;
    ProbeTween* tween = Make(0.25F);
    if (!playerAhead) player = engine::SceneObject::Create("player")->AddComponent<Player>();
    player->tween = tween;
    Step(2, kDt);
    EXPECT_TRUE(suspended(tween));
    player->armed = true;
    Step(1, kDt);
    EXPECT_FALSE(suspended(tween));
    // Played from ahead, the tween still has its turn in this frame and moves by 0.1. Played from
    // behind, its turn has passed and it shows only the start.
    EXPECT_NEAR(tween->procTime, playerAhead ? kDt : 0.0F, 1e-6F);
    // To its end, then at rest again on the frame after.
    Calls calls;
    Count(tween, calls);
    // Both cases are brought to 0.2 of the 0.25 seconds, so the next frame ends the tween in
    // either one.
    Step(playerAhead ? 1 : 2, kDt);
    EXPECT_TRUE(tween->isPlaying());
    Step(1, kDt);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_FALSE(tween->isPlaying());
    Step(1, kDt);
    EXPECT_TRUE(suspended(tween));
    // Played from outside the frame, stopped, then enabled again with play-on-enable.
    tween->Play();
    Step(1, kDt);
    EXPECT_NEAR(tween->procTime, kDt, 1e-6F);
    tween->Stop();
    Step(1, kDt);
    EXPECT_TRUE(suspended(tween));
    tween->SetEnabled(false);
    // The flag is read on enabling, so it has to be set while the tween is still disabled.
    tween->playOnEnable = true;
    tween->SetEnabled(true);
    Step(1, kDt);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_NEAR(tween->procTime, kDt, 1e-6F);
    engine::Destroy(player->GetSceneObject());
    engine::Destroy(tween->GetSceneObject());
    Step(1);
  }
}

TEST_F(FTweenTest, EachFrameStepsByTheScaledFrameTimeTimesTheSpeed) {
  ProbeTween* tween = Make(10);
  tween->speed = 2;
  tween->Play();
  Step(6, 0.05F);
  // Six frames of 0.05 at speed 2 give 0.6; at half the time scale the next six add only 0.3.
  EXPECT_NEAR(tween->procTime, 0.6F, 1e-5F);
  engine::Time::SetTimeScale(0.5F);
  Step(6, 0.05F);
  EXPECT_NEAR(tween->procTime, 0.9F, 1e-5F);
  // The time scale is global and would otherwise slow down whatever runs after this test.
  engine::Time::SetTimeScale(1);
}

TEST_F(FTweenTest, IgnoringTheTimeScaleStepsOneFixedIntervalPerFrame) {
  engine::Time::SetFixedDeltaTime(1.0F / 30);
  // Time stands still for ordinary tweens, so every bit of progress must come from the fixed
  // interval of 1/30 per frame.
  engine::Time::SetTimeScale(0);
  ProbeTween* unscaled = Make(1);
  unscaled->ignoreTimeScale = true;
  ProbeTween* scaled = Make(1);
  Calls calls;
  Count(unscaled, calls);
  unscaled->Play();
  scaled->Play();
  // At 60 frames a second the tween runs at twice real time: one second in thirty frames.
  Step(29);
  EXPECT_EQ(calls.finished, 0);
  Step(1);
  EXPECT_EQ(calls.finished, 1);
  EXPECT_EQ(scaled->procTime, 0.0F);
  engine::Time::SetTimeScale(1);
}

TEST_F(FTweenTest, PlayOnEnableFollowsTheFlagAndTheGlobalSwitch) {
  ProbeTween* tween = Make();
  EXPECT_EQ(tween->plays, 0);  // added at run time it does not play by itself
  tween->playOnEnable = true;
  tween->SetEnabled(false);
  tween->SetEnabled(true);
  EXPECT_EQ(tween->plays, 1);
  FTween::allowPlayOnEnable() = false;
  tween->SetEnabled(false);
  tween->SetEnabled(true);
  EXPECT_EQ(tween->plays, 1);
  engine::World::Reset();
  EXPECT_TRUE(FTween::allowPlayOnEnable());
}

// --- chain editing --------------------------------------------------------------------------------

TEST_F(FTweenTest, SetNextReplacesRemovesOrDropsADuplicateSlot) {
  ProbeTween* head = Make(1);
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(3);
  ProbeTween* c = Make(2);
  head->AddNext(a);
  head->AddNext(b);
  head->AddNext(a);  // already listed
  ASSERT_EQ(head->next().size(), 2U);
  // b ends at 1 + 3 = 4 and a at 1 + 1 = 2; the last tween is the one that ends latest, not the
  // one listed last.
  EXPECT_EQ(head->last(), b);

  head->SetNext(0, c);  // replaces a, which loses its link
  EXPECT_EQ(head->next()[0].Get(), c);
  EXPECT_EQ(c->prev(), head);
  EXPECT_EQ(a->prev(), nullptr);
  // c ends at 1 + 2 = 3, still before b's 4, so replacing a does not change the last tween.
  EXPECT_EQ(head->last(), b);

  head->SetNext(0, b);  // b sits further along: slot 0 goes, c keeps its link
  ASSERT_EQ(head->next().size(), 1U);
  EXPECT_EQ(head->next()[0].Get(), b);
  EXPECT_EQ(c->prev(), head);

  head->SetNext(0, nullptr);  // no new tween: the old one is detached and leaves the list
  EXPECT_TRUE(head->next().empty());
  EXPECT_EQ(b->prev(), nullptr);
  // An edited tween without followers names itself as last. One that was never edited, or was
  // cleared with ClearTweens, has null there.
  EXPECT_EQ(head->last(), head);
  EXPECT_THROW(head->SetNext(0, a), std::out_of_range);
}

TEST_F(FTweenTest, SettingPrevDetachesFromTheOldChainOnly) {
  ProbeTween* oldHead = Make(1);
  ProbeTween* newHead = Make(1);
  ProbeTween* tween = Make(1);
  oldHead->AddNext(tween);
  tween->SetPrev(newHead);
  EXPECT_TRUE(oldHead->next().empty());
  EXPECT_EQ(oldHead->last(), oldHead);
  EXPECT_TRUE(newHead->next().empty());  // AddNext both links and lists
  EXPECT_EQ(tween->prev(), newHead);
  newHead->AddNext(tween);
  EXPECT_EQ(newHead->next().size(), 1U);
  EXPECT_EQ(newHead->last(), tween);
}

TEST_F(FTweenTest, ClearTweensDetachesBothWaysAndDestructionLeavesTheChain) {
  ProbeTween* head = Make(1);
  ProbeTween* middle = Make(1);
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(1);
  head->AddNext(middle);
  middle->AddNext(a);
  middle->AddNext(b);
  middle->ClearTweens();
  EXPECT_TRUE(middle->next().empty());
  EXPECT_EQ(middle->prev(), nullptr);
  EXPECT_EQ(middle->last(), nullptr);
  EXPECT_EQ(a->prev(), nullptr);
  EXPECT_EQ(b->prev(), nullptr);
  EXPECT_TRUE(head->next().empty());

  head->AddNext(a);
  // A destroyed tween has to leave its predecessor's list, and the head's last tween must be
  // worked out anew so that it does not point at the destroyed one.
  engine::DestroyImmediate(a->GetSceneObject());
  EXPECT_TRUE(head->next().empty());
  EXPECT_EQ(head->last(), head);
}

TEST_F(FTweenTest, TheLastTweenIsTheFirstOfTheLatestEnds) {
  ProbeTween* head = Make(1);
  ProbeTween* a = Make(2);
  ProbeTween* b = Make(1, 1);  // ends as late as a
  ProbeTween* c = Make(0.5F);
  head->AddNext(a);
  head->AddNext(b);
  // Both end at 3 seconds, a as 1 + 2 and b as 1 + 1 + 1; on a tie the earlier one in the list is
  // kept.
  EXPECT_EQ(head->last(), a);
  b->AddNext(c);
  EXPECT_EQ(head->last(), c);
  EXPECT_FLOAT_EQ(head->endDuration(), 3.5F);
  // The wait counts delays as well as durations: 1 for the head, then 1 + 1 for b.
  EXPECT_FLOAT_EQ(c->prevWait, 3.0F);
}

// A subtree moved under another chain: every end time is measured with the waits of the new
// chain, not those of the old one.
TEST_F(FTweenTest, AMovedSubtreeIsMeasuredInItsNewChain) {
  ProbeTween* slow = Make(10);
  ProbeTween* fast = Make(1);
  ProbeTween* moved = Make(0.5F);
  ProbeTween* child = Make(0.1F);
  slow->AddNext(moved);
  moved->AddNext(child);
  EXPECT_EQ(moved->last(), child);
  fast->AddNext(moved);
  EXPECT_TRUE(slow->next().empty());
  EXPECT_EQ(moved->last(), child);
  EXPECT_EQ(fast->last(), child);
  // 1 + 0.5 + 0.1 in the new chain; the old head's wait of 10 would have given 10.6.
  EXPECT_FLOAT_EQ(fast->endDuration(), 1.6F);
}

// A link that closes a loop is refused: walking the chain would never end.
TEST_F(FTweenTest, ALinkThatWouldCloseALoopIsRefused) {
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(1);
  ProbeTween* c = Make(1);
  a->AddNext(b);
  b->AddNext(c);
  // Each call from here to SetPrev would close a ring: through the tail, directly onto itself, and
  // from the other end of the link. They are ignored without an exception, and the existing links
  // stay as they were.
  c->AddNext(a);
  a->AddNext(a);
  a->SetPrev(c);
  EXPECT_TRUE(c->next().empty());
  EXPECT_EQ(a->prev(), nullptr);
  EXPECT_EQ(a->next().size(), 1U);
  // SetNext is refused as well, and the slot must keep c instead of being emptied first.
  b->SetNext(0, a);
  EXPECT_EQ(b->next()[0].Get(), c);
  EXPECT_EQ(a->last(), c);
  a->Play();
  // The chain can still be walked to its end: c waits for a and b, one second each.
  EXPECT_FLOAT_EQ(c->procTime, -2.0F);
}

// --- container --------------------------------------------------------------------------------

TEST_F(FTweenTest, TheContainerHoldsChainHeadsAndMeasuresTheLatestChain) {
  auto* container = engine::SceneObject::Create("container")->AddComponent<FTweenContainer>();
  ProbeTween* shortHead = Make(1);
  ProbeTween* longHead = Make(1, 0.5F);
  ProbeTween* tail = Make(2);
  longHead->AddNext(tail);
  container->AddTween(shortHead);
  EXPECT_FLOAT_EQ(container->duration, 1);
  container->AddTween(longHead);
  // The duration is that of the latest chain, 0.5 + 1 + 2, and not a sum over the heads.
  EXPECT_FLOAT_EQ(container->duration, 3.5F);
  // tail has a predecessor and is already timed through longHead, so it is not taken in; the
  // repeated head and the null are ignored too.
  container->AddTween(tail);  // not a head
  container->AddTween(longHead);
  container->AddTween(nullptr);
  EXPECT_EQ(container->tweens().size(), 2U);

  container->SetTween(0, longHead);  // held further along: slot 0 goes
  ASSERT_EQ(container->tweens().size(), 1U);
  container->SetTween(0, shortHead);
  // Replacing the longer chain must also shorten the duration, so it cannot simply be kept as a
  // running maximum.
  EXPECT_FLOAT_EQ(container->duration, 1);
  EXPECT_THROW(container->SetTween(3, shortHead), std::out_of_range);
  container->ClearTweens();
  EXPECT_TRUE(container->tweens().empty());
  EXPECT_EQ(container->duration, 0.0F);
  container->CalcDuration();
  EXPECT_EQ(container->duration, 0.0F);
}

// A head no chain edit has touched has no last tween yet; it is measured as its own chain.
TEST_F(FTweenTest, AnUneditedTweenMeasuresAsItsOwnChain) {
  ProbeTween* lone = Make(2, 0.5F);
  EXPECT_EQ(lone->last(), nullptr);
  EXPECT_FLOAT_EQ(lone->endDuration(), 2.5F);
  auto* container = engine::SceneObject::Create("container")->AddComponent<FTweenContainer>();
  container->AddTween(lone);
  EXPECT_FLOAT_EQ(container->duration, 2.5F);
}

// --- manager ----------------------------------------------------------------------------------

TEST_F(FTweenTest, AnInstalledManagerDrivesItsTweensAndDropsFinishedOnes) {
  FTweenManager central;
  // The shared pointer refers to a local manager, so it must be cleared before this test ends.
  // Here World::Reset does that.
  FTween::manager() = &central;
  ProbeTween* a = Make(1);
  ProbeTween* b = Make(3);
  a->Play();
  b->Play();
  a->Play();  // not registered twice
  ASSERT_EQ(central.tweenList.size(), 2U);
  Step(10);  // the tweens no longer step themselves
  EXPECT_EQ(a->procTime, 0.0F);

  central.Pause();
  central.Proc(0.5F);
  EXPECT_EQ(a->procTime, 0.0F);
  central.Resume();
  central.Proc(0.5F);
  // The second half-second ends a, which leaves the list during that Proc, while b with its 3
  // seconds stays.
  central.Proc(0.5F);
  EXPECT_FALSE(central.Contains(a));
  EXPECT_TRUE(central.Contains(b));
  b->Stop();
  // Stop takes the tween off the list at once and does not wait for the next Proc.
  EXPECT_FALSE(central.Contains(b));
  EXPECT_TRUE(central.tweenList.empty());

  b->Play();
  engine::DestroyImmediate(b->GetSceneObject());
  EXPECT_TRUE(central.tweenList.empty());
  engine::World::Reset();
  EXPECT_EQ(FTween::manager(), nullptr);
}

TEST_F(FTweenTest, AHandlerMayStopOrDestroyOtherTweensWhileTheManagerRuns) {
  FTweenManager central;
  FTween::manager() = &central;
  ProbeTween* first = Make(0.5F);
  ProbeTween* second = Make(1);
  ProbeTween* third = Make(1);
  // The handler runs while the manager is walking its list and removes two entries that come later
  // in it. Proc must neither step the destroyed tween nor skip out of step when the list shrinks.
  first->onFinished += [second, third](FTween*) {
    second->Stop();
    engine::DestroyImmediate(third->GetSceneObject());
  };
  first->Play();
  second->Play();
  third->Play();
  central.Proc(1);
  EXPECT_TRUE(central.tweenList.empty());
  EXPECT_FALSE(second->isPlaying());
  // Cleared by hand, because the manager is a local and later tweens would otherwise reach it
  // after it is gone.
  FTween::manager() = nullptr;
}

TEST_F(FTweenTest, AStepOfAPlayingTweenAllocatesNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  ProbeTween* tween = Make(100);
  tween->loop = true;
  // The recording itself must not allocate: one state from Play and 32 from the steps fit into 64.
  tween->applied.reserve(64);
  tween->Play();
  // Set up after Play, so that only the steps are counted. They add up to 3.2 of the 100 seconds,
  // so no pass ends in between.
  engine::testing::AllocationProbe probe;
  for (int i = 0; i < 32; ++i) tween->Run(0.1F);
  EXPECT_EQ(probe.Allocated(), 0U);
}

}  // namespace
