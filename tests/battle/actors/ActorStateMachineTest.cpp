/*
 * Drives actors' state machines frame by frame and checks which state they reach and what they
 * tell others on the way. A test builds actors with Make, brings them to Idle with ToIdle or sets
 * the round itself, changes hit points, motions, events or states, then lets frames pass with Step
 * and reads the result. The battle and presentation objects are shared by the actors of a test, so
 * the round, the cut scene listeners and the recorded calls carry over from one actor to the next.
 * A frame counts as a sixtieth of a second, which is what ties the Step counts to the durations
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Adds nothing to ActorFixture; it gives these tests a suite name of their own.
class ActorStateMachineTest : public ActorFixture {};

TEST_F(ActorStateMachineTest, WaitsInInitUntilTheRoundsMainPartAndIgnoresDeathThere) {
  Actor* actor = Make(Data(ActorType::Zako, "slime"));
  battle->round = RoundState::Start;
  Step(3);
  EXPECT_EQ(StateOf(actor), ActorState::Init);
  // The fall to 0 is told while the machine is still in Init, where it has no effect. It is not
  // made up for later either: the first frame of Main leads to Idle although the hit points are
  // still 0.
  actor->status()->SetHp(0);
  Step(2);
  EXPECT_EQ(StateOf(actor), ActorState::Init);

  battle->round = RoundState::Main;
  Step();
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
  // The next published value sends it on.
  actor->status()->SetHp(1);
  // The frame between the two changes lets the rise to 1 settle, so that the 0 after it is a new
  // fall, this time met in Idle.
  Step();
  actor->status()->SetHp(0);
  Step();
  EXPECT_EQ(StateOf(actor), ActorState::DeadWait);
}

// Differs from hit points lost during Init: an actor created with none goes from Init straight to
// Dead, passing neither Idle nor DeadWait. A negative value counts the same as 0.
TEST_F(ActorStateMachineTest, AnActorSetUpWithoutHitPointsIsDeadOnceTheRoundsMainPartBegins) {
  for (const ActorType type : {ActorType::Player, ActorType::Zako, ActorType::Boss})
    for (const int32_t hp : {0, -40}) {
      SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(type) << ", hp " << hp);
      Actor* actor = Make(Data(type, "fallen", hp));
      int appearFinished = 0;
      actor->events()->onAppearFinish().Add([&] { ++appearFinished; });
      // The previous pass leaves the round in Main and its actor on the field. The round has to go
      // back before the new actor's first frame, or that actor would leave Init at once.
      battle->round = RoundState::Start;
      Step(3);
      EXPECT_EQ(StateOf(actor), ActorState::Init) << "no appearance";
      // A boss's round start waits for the end of its appearance: it is let go at once.
      EXPECT_EQ(appearFinished, type == ActorType::Boss ? 1 : 0);
      EXPECT_TRUE(presentation->sounds.empty());
      battle->round = RoundState::Main;
      Step();
      EXPECT_EQ(StateOf(actor), ActorState::Dead);
      EXPECT_TRUE(actor->IsDead());
      EXPECT_FALSE(actor->CanTargeted());
    }
}

TEST_F(ActorStateMachineTest, TheDeathCheckTellsTheAttackerOnceAfterTheStateChanged) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* slime = Make(Data(ActorType::Zako, "slime"));
  ToIdle();
  std::vector<ActorState> seen;
  // Records the victim's state at the moment of the call. One vector thus checks two things: its
  // length shows how often the attacker was told, its content that the victim was already in
  // DeadWait by then.
  hero->events()->onKillEnemy().Add([&](const HitInfo& hit) { seen.push_back(StateOf(hit.target.Get())); });
  HitInfo hit;
  hit.hit = true;
  hit.attackInfo.attacker = hero;
  hit.target = slime;
  // The last hit is what names the attacker, so it is in place before the hit points fall.
  slime->SetLastHit(hit);
  slime->status()->SetHp(0);
  Step(3);
  EXPECT_EQ(seen, std::vector<ActorState>{ActorState::DeadWait});
}

// Falls and rises that leave hit points above 0 change nothing, each told in its own frame; the
// fall to 0 after them sends the actor on once.
TEST_F(ActorStateMachineTest, OnlyAFallToZeroHitPointsEndsTheActor) {
  Actor* actor = Make(Data(ActorType::Zako, "slime"));
  ToIdle();
  std::vector<ActorState> entered;
  actor->stateMachine()->OnChangeState().Add([&entered](ActorState, ActorState to) { entered.push_back(to); });
  // After the first drop the values fall to 1, rise to 9 and fall to 2, so both directions are
  // tried close to 0.
  for (const int32_t hp : {3, 1, 9, 2}) {
    actor->status()->SetHp(hp);
    Step();
    EXPECT_EQ(StateOf(actor), ActorState::Idle) << "hp " << hp;
  }
  EXPECT_TRUE(entered.empty());
  actor->status()->SetHp(0);
  Step(3);
  ASSERT_FALSE(entered.empty());
  // The actor may move on from DeadWait within the three frames, so the test looks at the first
  // state entered and counts the DeadWait entries instead of comparing the whole list.
  EXPECT_EQ(entered.front(), ActorState::DeadWait);
  EXPECT_EQ(std::count(entered.begin(), entered.end(), ActorState::DeadWait), 1);
}

TEST_F(ActorStateMachineTest, UndeadHoldsOffDeathUntilItIsSwitchedOff) {
  Actor* actor = Make(Data(ActorType::NonPlayer, "ally"));
  ToIdle();
  actor->status()->SetUndead(true);
  actor->status()->SetHp(0);
  Step(3);
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
  actor->status()->SetUndead(false);
  // No frame passes in between: clearing the flag while the hit points are 0 changes the state
  // within the call.
  EXPECT_EQ(StateOf(actor), ActorState::DeadWait);
}

// The death check listens to the status for its machine only: while a destroyed machine still
// answers (until the frame ends) it works as before, and once the machine is gone, however it
// went, hit points and the undead flag reach nothing.
TEST_F(ActorStateMachineTest, TheDeathCheckListensOnlyWhileItsMachineAnswers) {
  for (const bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the frame's end");
    Actor* actor = Make(Data(ActorType::NonPlayer, "ally"));
    ToIdle();
    ActorStateMachine* machine = actor->stateMachine();
    ASSERT_NE(machine, nullptr);
    std::vector<ActorState> entered;
    machine->OnChangeState().Add([&entered](ActorState, ActorState to) { entered.push_back(to); });
    // The fall is told at the next frame's status update: after the machine has gone at once,
    // but before a deferred destruction ends it.
    actor->status()->SetHp(0);
    // In the immediate pass the machine is gone before the fall is told, so nothing is entered. In
    // the deferred pass it still enters DeadWait during the next frame and is gone when that frame
    // ends.
    if (immediate)
      engine::DestroyImmediate(machine);
    else
      engine::Destroy(machine);
    Step();
    EXPECT_EQ(entered, immediate ? std::vector<ActorState>{} : std::vector<ActorState>{ActorState::DeadWait});
    EXPECT_EQ(actor->stateMachine(), nullptr);
    // Rises are told at once, the undead flag's fall too.
    actor->status()->SetHp(5);
    actor->status()->SetUndead(true);
    actor->status()->SetHp(0);
    Step(2);
    // Clearing the flag at 0 hit points is what sends an actor with a machine to DeadWait. Here no
    // machine is left to take it, and the status has to go on working by itself.
    actor->status()->SetUndead(false);
    actor->status()->SetHp(7);
    Step();
    EXPECT_EQ(actor->status()->hp(), 7);
  }
}

TEST_F(ActorStateMachineTest, ABossAppearsDuringTheRoundStartWhileOthersWait) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* boss = Make(Data(ActorType::Boss, "dragon"));
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  battle->round = RoundState::Start;
  presentation->appearSeconds = 1.0f;
  Step(2);
  EXPECT_EQ(StateOf(boss), ActorState::Appear);
  EXPECT_EQ(StateOf(zako), ActorState::Init);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_BOSS_DEMO});
  EXPECT_EQ(presentation->announcements, 1);
  EXPECT_FALSE(presentation->announcerHadCallback);
  ASSERT_EQ(presentation->hidden.size(), 1u);
  // The boss is left out of those hidden but is among those shown afterwards. Both lists follow
  // the order in which the actors were made.
  EXPECT_EQ(presentation->hidden[0], (std::vector<Actor*>{hero, zako}));

  int finished = 0;
  // Added while the appearance is already running, and still called. The event is emptied once it
  // has been raised, so this listener does not have to be taken off.
  boss->events()->onAppearFinish().Add([&] { ++finished; });
  Step(30);  // half a second
  EXPECT_EQ(StateOf(boss), ActorState::Appear);
  // With the 32 frames before, this makes 72, or 1.2 seconds, past the 1 second appearance. The
  // round is still in Start, so the boss reaches Idle without waiting for Main.
  Step(40);
  EXPECT_EQ(StateOf(boss), ActorState::Idle);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(boss->events()->onAppearFinish().Empty());
  ASSERT_EQ(presentation->shown.size(), 1u);
  EXPECT_EQ(presentation->shown[0], (std::vector<Actor*>{hero, boss, zako}));
}

// A later boss's appearance hides and shows those on the field then, and only them, whatever an
// earlier appearance gathered.
TEST_F(ActorStateMachineTest, EachAppearanceHidesAndShowsTheFieldAsItIsThen) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* first = Make(Data(ActorType::Boss, "dragon"));
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  presentation->appearSeconds = 0.1f;
  battle->round = RoundState::Start;
  // An appearance of 0.1 seconds takes about 6 frames, so 20 leave ample room for it to end.
  Step(20);
  ASSERT_EQ(StateOf(first), ActorState::Idle);
  // From here on the zako pointer serves only as a value to compare with the recorded lists; it
  // must not be dereferenced.
  engine::DestroyImmediate(zako->GetSceneObject());
  Actor* second = Make(Data(ActorType::Boss, "wyrm"));
  Step(20);
  ASSERT_EQ(StateOf(second), ActorState::Idle);
  using Actors = std::vector<Actor*>;
  EXPECT_EQ(presentation->hidden, (std::vector<Actors>{{hero, zako}, {hero, first}}));
  EXPECT_EQ(presentation->shown, (std::vector<Actors>{{hero, first, zako}, {hero, first, second}}));
}

TEST_F(ActorStateMachineTest, DamageWithoutADamageMotionEndsAfterTwoSecondsOfBattleTimeCountedFromTheFirstEntry) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  BattleTime::SetBattleSpeed(2);
  Step();
  actor->stateMachine()->SetState(ActorState::Damage);
  Step(30);  // 1 s of battle time
  // Asking for the state the actor is already in is refused and leaves the timer alone. At double
  // speed 58 frames make 1.93 seconds and 61 make 2.03. Had the refused call restarted the count,
  // only about 1.03 seconds would have passed at the end and the actor would still be in Damage.
  EXPECT_FALSE(actor->stateMachine()->SetState(ActorState::Damage));
  Step(28);
  EXPECT_EQ(StateOf(actor), ActorState::Damage);
  Step(3);
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
}

TEST_F(ActorStateMachineTest, DamageStaysWhileTheDamageMotionPlaysAndLeavesWhenItGivesWay) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  actor->stateMachine()->SetState(ActorState::Damage);
  actor->anime()->Play(MotionState::DamageBig);
  // 200 frames are 3.3 seconds, well past the 2 second limit that holds without a damage motion,
  // so it is the motion that keeps the state.
  Step(200);
  EXPECT_EQ(StateOf(actor), ActorState::Damage);
  actor->anime()->Play(MotionState::Run);
  Step();
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
}

TEST_F(ActorStateMachineTest, ABlownActorLandsOnlyAfterHalfASecond) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  actor->stateMachine()->SetState(ActorState::Damage);
  actor->anime()->Play(MotionState::DamageBlow);
  // 29 frames are 0.48 seconds and 32 are 0.53, one on each side of the half second. Landing
  // changes the motion but not the state.
  Step(29);
  EXPECT_EQ(actor->anime()->currentState(), MotionState::DamageBlow);
  Step(3);
  EXPECT_EQ(actor->anime()->currentState(), MotionState::DamageBlowLanding);
  EXPECT_EQ(StateOf(actor), ActorState::Damage);
}

TEST_F(ActorStateMachineTest, DownLastsFiveSecondsOfBattleTime) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  actor->stateMachine()->SetState(ActorState::Down);
  EXPECT_TRUE(actor->IsFreeze());
  EXPECT_FALSE(actor->IsDead());
  // 299 frames are 4.98 seconds and 301 are 5.02.
  Step(299);
  EXPECT_EQ(StateOf(actor), ActorState::Down);
  Step(2);
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
}

TEST_F(ActorStateMachineTest, ActionReturnsToIdleWhenTheScriptEndsOrIsCut) {
  Actor* actor = Make(Data(ActorType::Player));
  ToIdle();
  for (bool cut : {false, true}) {
    actor->stateMachine()->SetState(ActorState::Action);
    EXPECT_TRUE(actor->IsAttacking());
    auto& event = cut ? actor->events()->onCancelScript() : actor->events()->onFinishScript();
    event.Invoke(nullptr);
    EXPECT_EQ(StateOf(actor), ActorState::Idle) << cut;
    // Whichever event ends the action, the listeners on both come off. One left behind could end a
    // later action too early.
    EXPECT_TRUE(actor->events()->onFinishScript().Empty());
    EXPECT_TRUE(actor->events()->onCancelScript().Empty());
  }
}

TEST_F(ActorStateMachineTest, IdlePlaysTheIdleMotionAndReplaysItAtTheNextCutSceneOnce) {
  Actor* actor = Make(Data(ActorType::Player));
  ToIdle();
  ActorAnimation* anime = actor->anime();
  EXPECT_EQ(anime->currentState(), MotionState::Idle);
  EXPECT_EQ(anime->lastTransitionDuration(), -1.0f);
  const int plays = anime->playCount();
  // The replay does not depend on the actor still being in Idle: the listener set on entry stays
  // after the state is left. Action starts no motion here, so the count grows by the replay alone.
  actor->stateMachine()->SetState(ActorState::Action);
  Step();
  presentation->cutScene.Invoke();
  EXPECT_EQ(anime->playCount(), plays + 1);
  // An ordinary entry left -1 here, so the 0 shows that the last play was the cut scene's.
  EXPECT_EQ(anime->lastTransitionDuration(), 0.0f);
  presentation->cutScene.Invoke();
  EXPECT_EQ(anime->playCount(), plays + 1);
}

// Each entry's listener takes only itself off, where it stands among the others, including one
// entered while a cut scene is being raised: that one waits for the next cut scene.
TEST_F(ActorStateMachineTest, EachIdleEntryReplaysOnceInItsPlaceAmongTheCutScenesListeners) {
  Actor* first = Make(Data(ActorType::Player));
  Actor* second = Make(Data(ActorType::Player));
  ToIdle();
  presentation->cutScene.Invoke();  // the set-up's entries replay and leave
  ASSERT_TRUE(presentation->cutScene.Empty());
  Step();
  // What each foreign listener saw: its name and the two actors' plays since the start.
  using Heard = std::tuple<char, int, int>;
  std::vector<Heard> heard;
  const int firstStart = first->anime()->playCount();
  const int secondStart = second->anime()->playCount();
  const auto listen = [&](char name, std::function<void()> then = nullptr) {
    // The name and the follow-up are copied because they are parameters of a call that has
    // returned by the time the cut scene is raised. The rest outlives the listeners' use and is
    // taken by reference.
    presentation->cutScene.Add([&, name, then] {
      heard.emplace_back(name, first->anime()->playCount() - firstStart, second->anime()->playCount() - secondStart);
      if (then) then();
    });
  };
  // Passing through Action makes this a new entry into Idle, which plays the motion and adds one
  // more cut scene listener.
  const auto enter = [](Actor* a) {
    a->stateMachine()->SetState(ActorState::Action);
    a->stateMachine()->SetState(ActorState::Idle);
  };
  listen('b');
  enter(first);
  bool reentered = false;
  listen('m', [&] {
    // Enters again on the first raise only; otherwise each raise would add another entry and the
    // listener count would never settle.
    if (!std::exchange(reentered, true)) enter(second);
  });
  enter(second);
  listen('e');
  Step();  // a replay gives way to a motion started in the same frame
  // Each entry played at once.
  const std::vector<Heard> firstRaise = {{'b', 1, 1}, {'m', 2, 1}, {'e', 2, 2}};
  // The listeners stand as b, first's entry, m, second's entry, e. First replays between b and m,
  // so m sees 2 for it. Then m enters second again, whose play raises its count to 2, and the
  // older entry of second leaves without replaying.
  presentation->cutScene.Invoke();
  EXPECT_EQ(heard, firstRaise) << "the first replays; the second, entered again just now, gives way";
  // The three foreign listeners and the entry made during the raise.
  EXPECT_EQ(presentation->cutScene.Count(), 4u);
  heard.clear();
  Step();
  presentation->cutScene.Invoke();
  const std::vector<Heard> secondRaise = {{'b', 2, 2}, {'m', 2, 2}, {'e', 2, 2}};
  EXPECT_EQ(heard, secondRaise) << "the entry made during the last raise listens last";
  // This replay comes after e has recorded its numbers, so it has to be read from the animation
  // itself.
  EXPECT_EQ(second->anime()->playCount() - secondStart, 3);
  EXPECT_EQ(presentation->cutScene.Count(), 3u);
  heard.clear();
  Step();
  presentation->cutScene.Invoke();
  const std::vector<Heard> thirdRaise = {{'b', 2, 3}, {'m', 2, 3}, {'e', 2, 3}};
  EXPECT_EQ(heard, thirdRaise) << "nothing replays twice";
}

TEST_F(ActorStateMachineTest, TheCutSceneReplayGivesWayToAMotionStartedThisFrame) {
  Actor* actor = Make(Data(ActorType::Player));
  ToIdle();
  actor->anime()->Play(MotionState::Run);
  presentation->cutScene.Invoke();
  EXPECT_EQ(actor->anime()->currentState(), MotionState::Run);
}

TEST_F(ActorStateMachineTest, ABlockedIdleNeitherPlaysNorListensForCutScenes) {
  Actor* actor = Make(Data(ActorType::Player));
  // Must be set before the first entry into Idle, since the motion and the listener both come from
  // that entry.
  actor->blockIddle = true;
  ToIdle();
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
  EXPECT_EQ(actor->anime()->playCount(), 0);
  EXPECT_TRUE(presentation->cutScene.Empty());
}

TEST_F(ActorStateMachineTest, ContinueRebornPutsADeadActorBackIntoIdle) {
  Actor* actor = Make(Data(ActorType::Player));
  ToIdle();
  actor->status()->SetHp(0);
  Step();
  // The fall has brought the actor to DeadWait; the test sets Dead by hand instead of waiting for
  // it.
  actor->stateMachine()->SetState(ActorState::Dead);
  EXPECT_TRUE(actor->IsDead());
  actor->ContinueReborn();
  EXPECT_EQ(StateOf(actor), ActorState::Idle);
  // Rebirth takes effect within the call, with no frame in between: the state, the hit points, one
  // link support charge and one added level on the first gauge.
  EXPECT_EQ(actor->status()->hp(), 1000);
  EXPECT_EQ(battle->linkSupportCharges, 1);
  EXPECT_EQ(battle->gauges[0]->nextLevelAdds, 1);
}

TEST_F(ActorStateMachineTest, AComponentThatKeptTheStateMachineTakesItAlongWhenDestroyed) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  // Fetched beforehand because the actor can no longer be asked for it once destroyed, while the
  // status itself lives on.
  ActorStatus* status = actor->status();
  // Does not keep the machine alive; it turns false once the machine is gone, which a plain
  // pointer could not show.
  engine::Ref<ActorStateMachine> kept(actor->stateMachine());
  // The animation never looked the machine up, so it leaves it alone.
  engine::DestroyImmediate(actor->anime());
  Step();
  EXPECT_TRUE(kept);
  engine::DestroyImmediate(actor);
  Step();
  EXPECT_FALSE(kept);
  // Nothing is left to react to the hit points.
  status->SetHp(0);
  Step();
}

}  // namespace
}  // namespace Battle::testing
