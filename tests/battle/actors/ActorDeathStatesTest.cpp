/*
 * Runs the real dead-wait, dead and revive states inside the turn fixture, with the death
 * presentation and the panels replaced by recording fakes. A test takes or gives hit points, steps
 * frames and ends the death script by hand through the fake. The log, the announced names and the
 * panel count then show what the states asked for and in which order. Actors are made first and
 * brought to Idle before they are killed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorStateDead.h"
#include "battle/actors/ActorStateDeadWait.h"
#include "battle/actors/ActorStateRevive.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IBattleInterfacePanels.h"
#include "battle/turn/PerformanceCommands.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

// Nothing is played here: a death request is logged as text and its finish callback kept, so the
// death stays in progress until the test calls Finish.
class FakeDeathPresentation : public IActorDeathPresentation {
 public:
  void EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) override {
    log.push_back(std::string(fast ? "short death " : "full death ") + actor.Name());
    finishes[&actor] = std::move(onFinish);
  }
  void PlayerDead(Actor& actor, std::function<void()> onFinish) override {
    log.push_back("character death " + actor.Name());
    finishes[&actor] = std::move(onFinish);
  }
  void PrepareToFitCharacters() override { log.push_back("fit characters"); }
  void SetContinueAction(Actor& actor) override { log.push_back("continue after " + actor.Name()); }
  void SetDefaultWeaponForm(Actor& actor) override { log.push_back("default weapon " + actor.Name()); }
  bool IsFirstContinueScript(Actor& /*actor*/, const ActionHeader* script) override {
    // A null script must not match: firstContinue is null until a test sets it, and tests raise
    // script events with null.
    return script != nullptr && script == firstContinue;
  }
  float BodyHeight(Actor& actor) override { return heights.count(&actor) ? heights[&actor] : 1.0f; }
  void PlayActionPhaseCutScene(Actor& enemy) override { log.push_back("cut scene of " + enemy.Name()); }
  void SetRefreshWhenPlayCutScene() override { log.push_back("refresh"); }

  // Ends the death script of the actor.
  void Finish(Actor* actor) {
    // Taken out of the map before it runs, so a death registered from inside the callback would
    // keep its own entry. at() throws if no death is waiting.
    auto finish = std::move(finishes.at(actor));
    finishes.erase(actor);
    finish();
  }

  std::vector<std::string> log;
  std::map<Actor*, std::function<void()>> finishes;
  std::map<Actor*, float> heights;
  const ActionHeader* firstContinue = nullptr;
};

class FakePanels : public IBattleInterfacePanels {
 public:
  void CloseTurnActionPanel() override { ++closes; }
  int closes = 0;
};

class ActorDeathStatesTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // Puts the real states under test in place; entries for other states keep what the base
    // fixture gave them.
    for (auto& [state, behaviour] : states) {
      if (state == ActorState::DeadWait) behaviour = std::make_unique<ActorStateDeadWait>();
      if (state == ActorState::Dead) behaviour = std::make_unique<ActorStateDead>();
      if (state == ActorState::Revive) behaviour = std::make_unique<ActorStateRevive>();
    }
    auto fake = std::make_shared<FakeDeathPresentation>();
    death = fake.get();
    app::ServiceSlot<IActorDeathPresentation>::Set(fake);
    auto fakePanels = std::make_shared<FakePanels>();
    panels = fakePanels.get();
    app::ServiceSlot<IBattleInterfacePanels>::Set(fakePanels);
    if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead())
      dead->Add([this](Actor* a) { announced.push_back(a->Name()); });
  }

  // Hit points gone, published at the frame, then into Dead as the dead presentation command
  // puts it there when the queue reaches it.
  void Kill(Actor* actor) {
    actor->status()->SetHp(0);
    Step(1);
    // A failed ASSERT returns from Kill alone; the calling test goes on.
    ASSERT_EQ(StateOf(actor), ActorState::DeadWait);
    actor->stateMachine()->SetState(ActorState::Dead);
  }
  // A hero, a friend still standing and an enemy, idle; the hero killed into Dead.
  Actor* HeroDownBesideAFriend() {
    Actor* hero = MakeCharacter("hero");
    MakeCharacter("friend");
    MakeEnemy("enemy");
    ToIdle();
    Kill(hero);
    return hero;
  }
  static ActorStateDead* DeadState(Actor* actor) {
    return dynamic_cast<ActorStateDead*>(actor->stateMachine()->GetBehaviour(ActorState::Dead));
  }

  FakeDeathPresentation* death = nullptr;
  FakePanels* panels = nullptr;
  std::vector<std::string> announced;
};

// Two stages: zero hit points give DeadWait and one queued command, and processing that command
// gives Dead. The empty log in between shows that waiting starts no death script.
TEST_F(ActorDeathStatesTest, RunningOutOfHitPointsWaitsForTheQueueToReachTheDeath) {
  Actor* enemy = MakeEnemy("enemy");
  MakeEnemy("other");
  ToIdle();
  enemy->status()->SetHp(0);
  Step(1);
  EXPECT_EQ(StateOf(enemy), ActorState::DeadWait);
  ASSERT_EQ(performance->commands().size(), 1u);
  EXPECT_NE(dynamic_cast<DeadCommand*>(performance->commands().front().get()), nullptr);
  EXPECT_TRUE(death->log.empty());

  performance->Process();
  EXPECT_EQ(StateOf(enemy), ActorState::Dead);
  EXPECT_EQ(death->log, (std::vector<std::string>{"short death enemy"}));
  EXPECT_EQ(announced, (std::vector<std::string>{"enemy"}));
  EXPECT_EQ(presentation->stopped, (std::vector<Actor*>{enemy}));
}

// Who is left decides the death: first falls while last stands, so it gets the short one and the
// panel stays; last leaves no enemy, so the panel closes once and the full death plays.
TEST_F(ActorDeathStatesTest, TheLastEnemysDeathClosesThePanelAndPlaysTheFullDeath) {
  Actor* first = MakeEnemy("first");
  Actor* last = MakeEnemy("last");
  MakeCharacter("hero");
  ToIdle();
  Kill(first);
  EXPECT_EQ(panels->closes, 0);
  Kill(last);
  EXPECT_EQ(panels->closes, 1);
  EXPECT_EQ(death->log, (std::vector<std::string>{"short death first", "full death last"}));
  EXPECT_TRUE(DeadState(last)->deadActionHeaderPlayed());
  EXPECT_FALSE(DeadState(last)->deadActionHeaderFinished());
  EXPECT_EQ(announced, (std::vector<std::string>{"first", "last"}));
}

// Two moments are kept apart: fitting the remaining characters follows the end of the script,
// while the continue call comes on entering Dead, before the last character's script has ended.
TEST_F(ActorDeathStatesTest, OnlyTheLastCharactersDeathPreparesTheContinue) {
  Actor* first = MakeCharacter("first");
  Actor* last = MakeCharacter("last");
  MakeEnemy("enemy");
  ToIdle();
  Kill(first);
  EXPECT_EQ(death->log, (std::vector<std::string>{"character death first"}));
  death->Finish(first);
  EXPECT_EQ(death->log.back(), "fit characters");
  EXPECT_TRUE(DeadState(first)->deadActionHeaderFinished());
  Kill(last);
  EXPECT_EQ(death->log, (std::vector<std::string>{"character death first", "fit characters", "character death last",
                                                  "continue after last"}));
  EXPECT_EQ(panels->closes, 0);
}

// The sequence waits at Charge for the callback, however many frames pass. After Finish, the first
// update only picks the next step, the second runs it and raises onDeadFinish at Correct, and
// later updates reach Exit without raising it again.
TEST_F(ActorDeathStatesTest, TheDeathFinishesOnTheSecondUpdateAfterTheScriptEndedAndOnlyOnce) {
  Actor* enemy = MakeEnemy("enemy");
  MakeEnemy("other");
  ToIdle();
  Kill(enemy);
  int finished = 0;
  enemy->events()->onDeadFinish().Add([&] { ++finished; });
  Step(3);
  EXPECT_EQ(finished, 0) << "the script still plays";
  EXPECT_EQ(DeadState(enemy)->sequence().Now(), ActorStateDead::Sequence::Charge);
  death->Finish(enemy);
  Step(1);
  EXPECT_EQ(finished, 0) << "the first update sets the next step";
  Step(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(DeadState(enemy)->sequence().Now(), ActorStateDead::Sequence::Correct);
  Step(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(DeadState(enemy)->sequence().Now(), ActorStateDead::Sequence::Exit);
}

// A finished death suspends the machine's Update hook, so entering another state has to wake it.
// Of the frames after Finish, the second raises onDeadFinish with the hook still running and the
// third reaches Exit and suspends it.
TEST_F(ActorDeathStatesTest, AFinishedDeathRestsTheMachineUntilTheActorLeavesDeadAndADeathAgainFinishesAgain) {
  Actor* hero = MakeCharacter("hero");
  MakeCharacter("friend");
  MakeEnemy("enemy");
  ToIdle();
  int finished = 0;
  hero->events()->onDeadFinish().Add([&] { ++finished; });
  const auto resting = [&] { return engine::IsUpdateHookSuspended(*hero->stateMachine(), engine::UpdateHook::Update); };
  // The second round shows that entering Dead again starts the sequence afresh; progress left over
  // from the first would end it early or not finish it again.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Kill(hero);
    Step(3);
    EXPECT_FALSE(resting()) << "the death script still plays";
    death->Finish(hero);
    Step(2);
    EXPECT_EQ(finished, round);
    EXPECT_FALSE(resting()) << "the finish is taken at the next update";
    Step(1);
    EXPECT_EQ(DeadState(hero)->sequence().Now(), ActorStateDead::Sequence::Exit);
    EXPECT_TRUE(resting());
    Step(5);
    EXPECT_EQ(finished, round);
    hero->status()->SetHp(300);
    EXPECT_EQ(StateOf(hero), ActorState::Revive);
    EXPECT_FALSE(resting()) << "entering a state wakes the machine";
    hero->stateMachine()->SetState(ActorState::Idle);
    Step(1);
  }
}

// A finished death acts at two times: the enemy's action leaves the turn with the finish, while
// its scene object goes inactive at the next cut scene event, provided another enemy still stands.
TEST_F(ActorDeathStatesTest, TheFinishedDeathLeavesTheTurnAndADefeatedEnemyVanishesAtTheNextCutScene) {
  Actor* enemy = MakeEnemy("enemy");
  Actor* other = MakeEnemy("other");
  ToIdle();
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  turn->AddActions({Action(enemy, TurnActionOrder::EnemyAction, "enemy acts"), Action(other, TurnActionOrder::EnemyAction, "other acts")});
  Kill(enemy);
  death->Finish(enemy);
  Step(2);
  ASSERT_EQ(turn->actions().size(), 1u);
  EXPECT_EQ(turn->actions().front()->actor(), other);
  EXPECT_TRUE(enemy->GetSceneObject()->ActiveSelf()) << "visible while no cut scene plays";
  presentation->cutScene.Invoke();
  EXPECT_FALSE(enemy->GetSceneObject()->ActiveSelf());

  // The last enemy stays on screen.
  Kill(other);
  death->Finish(other);
  Step(2);
  presentation->cutScene.Invoke();
  EXPECT_TRUE(other->GetSceneObject()->ActiveSelf());
}

TEST_F(ActorDeathStatesTest, AHealAboveZeroRevivesAtOnceAndRebuildsTheTurnOnce) {
  Actor* hero = HeroDownBesideAFriend();
  Step(1);
  int revived = 0;
  hero->events()->onRevive().Add([&] { ++revived; });
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  while (turn->order() != TurnActionOrder::BeginTurn) turn->Process();
  // What the factory made serves as the trace of a rebuild; the check asks for more than before,
  // not for an exact number.
  const size_t before = factory->made.size();

  hero->status()->SetHp(300);
  Step(1);
  EXPECT_EQ(StateOf(hero), ActorState::Revive);
  EXPECT_EQ(revived, 1);
  EXPECT_GT(factory->made.size(), before) << "the player's part of the turn was rebuilt";
  EXPECT_EQ(death->log.back(), "default weapon hero");

  // The watch is gone: a second heal does nothing more.
  hero->stateMachine()->SetState(ActorState::Idle);
  hero->status()->SetHp(500);
  Step(1);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(StateOf(hero), ActorState::Idle);
}

// Entering Dead above 0 revives within the same call, so the listener runs nested in itself:
// SetHp(300) revives and logs once, the listener sets Dead, and that entry revives and logs again.
// The size check prevents a third round.
TEST_F(ActorDeathStatesTest, ARevivalThatEntersDeadAgainRevivesOnceMoreAndLeavesNoWatchBehind) {
  Actor* hero = HeroDownBesideAFriend();
  Step(1);
  std::vector<ActorState> seen;
  hero->events()->onRevive().Add([&] {
    seen.push_back(StateOf(hero));
    // Back into Dead from inside the revival, still above 0: that entry's watch revives at once,
    // inside its own Subscribe, and must let go of its handle.
    if (seen.size() == 1) hero->stateMachine()->SetState(ActorState::Dead);
  });
  hero->status()->SetHp(300);
  EXPECT_EQ(seen, (std::vector<ActorState>{ActorState::Revive, ActorState::Revive}));
  EXPECT_EQ(StateOf(hero), ActorState::Revive);

  // No watch is left: a fall to 0 and a rise, or a heal, revive nothing more.
  hero->stateMachine()->SetState(ActorState::Idle);
  hero->status()->SetHp(600);
  Step(1);
  hero->status()->SetHp(900);
  Step(1);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(StateOf(hero), ActorState::Idle);
}

// No frame is stepped between SetHp and the checks, so they hold only if both the state change and
// onRevive happen inside the call.
TEST_F(ActorDeathStatesTest, TheRevivalRunsInsideTheHealBeforeTheHealerGoesOn) {
  Actor* hero = HeroDownBesideAFriend();
  std::vector<ActorState> seenAtRevive;
  hero->events()->onRevive().Add([&] { seenAtRevive.push_back(StateOf(hero)); });
  hero->status()->SetHp(300);
  EXPECT_EQ(StateOf(hero), ActorState::Revive);
  EXPECT_EQ(seenAtRevive, std::vector<ActorState>{ActorState::Revive});
  // A continue puts the revived actor into Idle itself, and nothing revives it again.
  hero->ContinueReborn();
  Step(2);
  EXPECT_EQ(StateOf(hero), ActorState::Idle);
  EXPECT_EQ(seenAtRevive.size(), 1u);
}

// The watch lasts as long as the stay in Dead: leaving for Idle at 0 drops it, so the later rise
// to 300 raises no onRevive.
TEST_F(ActorDeathStatesTest, LeavingDeadAnotherWayEndsTheWatchOnTheHitPoints) {
  Actor* hero = HeroDownBesideAFriend();
  Step(1);
  int revived = 0;
  hero->events()->onRevive().Add([&] { ++revived; });
  // Out of Dead without a rise, as the action-impossible presentation does.
  hero->stateMachine()->SetState(ActorState::Idle);
  hero->status()->SetHp(300);
  Step(2);
  EXPECT_EQ(StateOf(hero), ActorState::Idle);
  EXPECT_EQ(revived, 0);
}

// Dead is set without taking hit points, so the entry itself must look at them and revive before
// SetState returns; waiting for a change would leave the actor dead.
TEST_F(ActorDeathStatesTest, AnActorStillAboveZeroWhenItDiesRevivesAtOnce) {
  Actor* hero = MakeCharacter("hero");
  MakeEnemy("enemy");
  ToIdle();
  int revived = 0;
  hero->events()->onRevive().Add([&] { ++revived; });
  hero->stateMachine()->SetState(ActorState::Dead);
  EXPECT_EQ(StateOf(hero), ActorState::Revive);
  EXPECT_EQ(revived, 1);
  hero->stateMachine()->SetState(ActorState::Idle);
  hero->status()->SetHp(1);
  Step(1);
  hero->status()->SetHp(400);
  Step(1);
  EXPECT_EQ(revived, 1);
}

// The choice of enemy follows three rules: fallen is highest at 9 but dead and so left out, small
// loses with 1 against 3, and of the two at 3 the one made first wins.
TEST_F(ActorDeathStatesTest, TheRevivalEndsAfterTheSecondContinueScriptWithTheTallestEnemysCutScene) {
  Actor* hero = MakeCharacter("hero");
  Actor* small = MakeEnemy("small");
  Actor* tall = MakeEnemy("tall");
  Actor* alsoTall = MakeEnemy("also tall");
  Actor* fallen = MakeEnemy("fallen");
  death->heights = {{small, 1.0f}, {tall, 3.0f}, {alsoTall, 3.0f}, {fallen, 9.0f}};
  ToIdle();
  Kill(fallen);
  Kill(hero);
  hero->status()->SetHp(100);
  Step(1);
  ASSERT_EQ(StateOf(hero), ActorState::Revive);
  death->log.clear();

  // A non-null address to stand for a script; the fake compares it without reading through it.
  auto* first = reinterpret_cast<ActionHeader*>(death);
  death->firstContinue = first;
  hero->events()->onFinishScript().Invoke(first);
  EXPECT_EQ(StateOf(hero), ActorState::Revive);
  EXPECT_TRUE(death->log.empty());

  // A cancelled script counts like a finished one, and null is not the first continue script, so
  // this end completes the revival.
  hero->events()->onCancelScript().Invoke(nullptr);
  EXPECT_EQ(StateOf(hero), ActorState::Idle);
  EXPECT_EQ(death->log, (std::vector<std::string>{"refresh", "cut scene of tall"}));

  // Out of Revive, script ends no longer reach it.
  hero->events()->onFinishScript().Invoke(nullptr);
  EXPECT_EQ(death->log.size(), 2u);
}

// However often the revival was entered since it was last left, leaving it takes every one of
// its script listeners off both events, and the listeners of others, added among them, stay.
TEST_F(ActorDeathStatesTest, LeavingTheRevivalTakesOffEveryEntrysScriptListenersAndNoOtherListener) {
  for (int entries : {1, 2, 3}) {
    SCOPED_TRACE(entries);
    Actor* hero = MakeCharacter("hero " + std::to_string(entries));
    MakeEnemy("enemy " + std::to_string(entries));
    ToIdle();
    Kill(hero);
    std::vector<std::string> others;
    hero->events()->onFinishScript().Add([&](ActionHeader*) { others.push_back("finish before"); });
    hero->status()->SetHp(100);
    ASSERT_EQ(StateOf(hero), ActorState::Revive);
    hero->events()->onCancelScript().Add([&](ActionHeader*) { others.push_back("cancel between"); });
    // Entered again without a leave, as a kept copy's enter may be called.
    for (int i = 1; i < entries; ++i) {
      hero->stateMachine()->GetBehaviour(ActorState::Revive)->OnStateEnter();
      hero->events()->onFinishScript().Add([&](ActionHeader*) { others.push_back("finish after"); });
    }
    hero->stateMachine()->SetState(ActorState::Idle);
    death->log.clear();

    hero->events()->onFinishScript().Invoke(nullptr);
    hero->events()->onCancelScript().Invoke(nullptr);
    EXPECT_TRUE(death->log.empty()) << "a script end reached the revival after it was left";
    // Finish is raised before cancel, so three entries give finish before, finish after, finish
    // after, cancel between.
    std::vector<std::string> expected{"finish before"};
    for (int i = 1; i < entries; ++i) expected.push_back("finish after");
    expected.push_back("cancel between");
    EXPECT_EQ(others, expected);
    EXPECT_EQ(StateOf(hero), ActorState::Idle);
  }
}

// The frame counts bracket the delay: 20 frames stay short of 0.5 of battle time, and 40 have
// passed it.
TEST_F(ActorDeathStatesTest, TheDelayedDeathMotionRunsAfterItsBattleTime) {
  Actor* enemy = MakeEnemy("enemy");
  bool ran = false;
  enemy->StartRoutine(ActorStateDead::PlayDeadMotionDelay(0.5f, [&] { ran = true; }));
  Step(20);
  EXPECT_FALSE(ran);
  Step(20);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Battle::testing
