/*
 * Drives a battle turn through its phases by hand and checks which phases are raised, which
 * actions start and what the turn still holds afterwards. A turn is readied, brought to the input
 * phase, given actions and started; from there a Process call takes one step: it climbs to the
 * next action and starts it, lets it run, retires it, plays a queued presentation or ends the
 * turn. A true result means the turn is still waiting or working, while false marks its two stops,
 * the arrival at the input phase and the arrival at the end. Scripted actions and presentations
 * write to a log, so the order of play is compared as lists of text. Ownership is checked through
 * use counts and weak pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "battle/actors/SpecialAction.h"
#include "battle/turn/ActionBlock.h"
#include "battle/turn/TurnActionFactory.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;

// A bare sequence, readied by hand, without the turn manager's hooks.
class TurnSequenceTest : public TurnFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the listener then records phases as numbers, so that a
    // test can compare a whole climb with one list. The turn drops its phase listeners when it
    // ends, which makes 17 the last entry a finished turn can leave here.
    TurnFixture::SetUp();
    sequence.onOrderChanged().Add([this](TurnActionOrder o) { phases.push_back(static_cast<int>(o)); });
  }
  // Readies the sequence and brings it to the player's input phase.
  void ToBeginTurn() {
    // SetOrder jumps to the input phase without a Process call for phase 0. The record is cleared
    // afterwards, so a test that calls Start next finds 2 as its first entry and not the phases
    // passed during the setup.
    sequence.Ready();
    sequence.SetOrder(O::BeginTurn);
    phases.clear();
  }
  // Characters "zero" (member 0) and "one" (member 1); one is made first, so that the order
  // they are made in is not their members' order.
  std::pair<Actor*, Actor*> MakeZeroAndOne() {
    ActorData d0 = Data(ActorType::Player, "zero");
    d0.memberId = 0;
    ActorData d1 = Data(ActorType::Player, "one");
    d1.memberId = 1;
    Actor* one = Make(d1);
    return {Make(d0), one};
  }
  // Shared by the tests that need a single turn. Tests that run several cases make their own
  // sequence per case, because a sequence that has ended has lost its actions and listeners.
  TurnSequence sequence;
  std::vector<int> phases;
};

// The first call returns false although the turn has not ended: it reports that the input phase
// was reached. The calls after it return true without moving the phase, since nothing but Start or
// the round's end takes the turn on from there.
TEST_F(TurnSequenceTest, AnEmptyPhaseZeroMovesToTheInputPhaseAndThenWaits) {
  sequence.Ready();
  EXPECT_FALSE(sequence.Process());
  EXPECT_EQ(sequence.order(), O::BeginTurn);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(sequence.order(), O::BeginTurn);
}

// With the round already over, the same first call that would stop at the input phase goes to the
// end instead. The record holds 17 alone, so listeners are not shown the phases in between, and a
// caller waiting for false is released without player input.
TEST_F(TurnSequenceTest, ARoundEndedBeforeTheFirstPhaseEndsTheTurnInsteadOfWaitingForInput) {
  sequence.Ready();
  phases.clear();
  battle->round = RoundState::End;
  EXPECT_FALSE(sequence.Process());
  EXPECT_EQ(sequence.order(), O::EndTurn);
  EXPECT_EQ(phases, (std::vector<int>{17}));
}

// The first Start comes in phase 0 and is ignored. The second takes the turn from the input phase
// to the one after it, and the third, made from there, does not push it further, so a repeated
// Start cannot skip a phase.
TEST_F(TurnSequenceTest, StartOnlyActsInTheInputPhase) {
  sequence.Ready();
  sequence.Start();
  EXPECT_EQ(sequence.order(), O::EnemyBeforeAction);
  sequence.SetOrder(O::BeginTurn);
  sequence.Start();
  EXPECT_EQ(sequence.order(), O::BeginTurnAction);
  sequence.Start();
  EXPECT_EQ(sequence.order(), O::BeginTurnAction);
}

// The enemy's action is listed first but the hero's phase is lower, 7 against 11, so the list must
// be sorted for the hero to play first. Start raises 2; the first Process raises 3 to 7 and starts
// the hero within the same call. The second call retires the hero, the third climbs 8 to 11 and
// starts the enemy, the fourth retires it and the fifth reaches 17 and returns false.
TEST_F(TurnSequenceTest, ThePhaseClimbsToTheFirstQueuedActionInOneStep) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToBeginTurn();
  sequence.AddActions({Action(enemy, O::EnemyAction, "enemy"), Action(hero, O::CharacterAttackAction, "hero")});
  sequence.Start();
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(phases, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(log, (std::vector<std::string>{"start hero"}));
  EXPECT_TRUE(sequence.Process());  // the hero's action finishes
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(phases, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(log.back(), "start enemy");
  EXPECT_TRUE(sequence.Process());
  EXPECT_FALSE(sequence.Process());
  EXPECT_EQ(sequence.order(), O::EndTurn);
  EXPECT_EQ(phases.back(), 17);
  EXPECT_TRUE(sequence.actions().empty());
  EXPECT_TRUE(sequence.onOrderChanged().Empty());
}

// Past the last action the walk either reaches the end itself, or a presentation queued on the
// way stops it and the turn ends there at once, leaving the presentation queued. Either way the
// end is raised once, and the turn lets its actions and phase listeners go.
TEST_F(TurnSequenceTest, PastTheLastActionTheTurnEndsOnceWhetherTheWalkGetsThereOrAPresentationStopsIt) {
  // In the first case the walk passes through 8 to 17 one by one. In the second the command is
  // queued at phase 11, so the walk stops there, and as no action is left the turn goes from 11 to
  // 17 in the same call, without raising 12 to 16.
  const struct {
    bool queue;
    std::vector<int> raised;
  } cases[] = {{false, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}, {true, {8, 9, 10, 11, 17}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    Actor* hero = MakeCharacter("hero");
    TurnSequence one;
    std::vector<int> raised;
    one.Ready();
    one.SetOrder(O::BeginTurn);
    one.AddAction(Action(hero, O::CharacterAttackAction, "hero"), true, false);
    one.onOrderChanged().Add([&, hero](TurnActionOrder o) {
      raised.push_back(static_cast<int>(o));
      if (c.queue && o == O::EnemyAction)
        performance->AddCommand(std::make_shared<ScriptedCommand>(PerformanceOrder::Poison, hero, "poison", &log), true);
    });
    one.Start();
    EXPECT_TRUE(one.Process());  // climbs and starts the hero
    EXPECT_TRUE(one.Process());  // the hero finishes
    // The climb up to the hero's phase is already covered by other tests; clearing here leaves
    // just the phases raised by the last Process call, the one that must both walk and end the
    // turn.
    raised.clear();
    EXPECT_FALSE(one.Process());
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(one.order(), O::EndTurn);
    EXPECT_TRUE(one.actions().empty());
    EXPECT_TRUE(one.onOrderChanged().Empty());
    EXPECT_EQ(performance->isEmpty(), !c.queue);
    // The command queued in the second case outlives its turn, because ending a turn does not play
    // or remove it. The performance belongs to the fixture and is shared by the cases, so it is
    // emptied by hand.
    performance->Clear();
  }
}

TEST_F(TurnSequenceTest, AFinishedActionIsMarkedDoneAndAnActionRunsForItsFrames) {
  Actor* hero = MakeCharacter("hero");
  ToBeginTurn();
  // The last argument is the number of frames the action runs. With 3, the first Process starts
  // it, the next three find it still running and the fifth retires it. With the default, as in the
  // other tests, the call right after the start already retires it.
  auto slow = Action(hero, O::CharacterAttackAction, "slow", 0, 3);
  sequence.AddAction(slow, true, false);
  sequence.Start();
  EXPECT_TRUE(sequence.Process());  // started
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(sequence.Process());
  EXPECT_FALSE(slow->isDone());
  EXPECT_TRUE(sequence.Process());
  EXPECT_TRUE(slow->isDone());
  EXPECT_EQ(slow->starts, 1);
  // Five Process calls went by, yet there was a single refresh, so refreshing is not tied to the
  // frames an action runs. The current action is empty again once the action is retired.
  EXPECT_EQ(services->refreshes, 1);
  EXPECT_EQ(sequence.current(), nullptr);
}

// One action may stand in the list more than once. Retiring it must remove both of its entries:
// were the second one left behind, the action would come up again after \"second\" and be started
// twice.
TEST_F(TurnSequenceTest, AFinishedActionLeavesTheTurnWithEveryEntryOfItAndTheRestKeepTheirOrder) {
  Actor* hero = MakeCharacter("hero");
  ToBeginTurn();
  auto twice = Action(hero, O::CharacterAttackAction, "twice");
  auto second = Action(hero, O::CharacterAttackAction, "second");
  auto third = Action(hero, O::CharacterAttackAction, "third");
  // Queued unsorted, so that the second entry of the action stands apart from the first.
  for (const auto& a : {twice, second, twice, third}) sequence.AddAction(a, false, false);
  sequence.Start();
  EXPECT_TRUE(sequence.Process());  // started
  EXPECT_TRUE(sequence.Process());  // retired
  EXPECT_EQ(sequence.actions(), (TurnActionList{second, third}));
  // RunUntilDone counts its Process calls, including the last one, which returns false. Two
  // actions take a start and a retirement apiece, which makes four, and the fifth call ends the
  // turn.
  EXPECT_EQ(RunUntilDone(sequence), 5);  // each of the two left starts and retires
  EXPECT_EQ(log, (std::vector<std::string>{"start twice", "start second", "start third"}));
  EXPECT_EQ(twice->starts, 1);
}

// The command is queued by a phase listener, in the middle of the climb, so the turn has to look
// for presentations after raising a phase and not just before it starts to climb. Stopping at 4
// costs four calls in total before the hero starts: the stop, the show, its finish and the climb
// from 4 to 7.
TEST_F(TurnSequenceTest, APresentationQueuedWhileClimbingStopsTheClimbUntilItHasPlayed) {
  Actor* hero = MakeCharacter("hero");
  ToBeginTurn();
  sequence.AddAction(Action(hero, O::CharacterAttackAction, "hero"), true, false);
  sequence.onOrderChanged().Add([&](TurnActionOrder o) {
    if (o == O::AssistLinkSupportAction)
      performance->AddCommand(std::make_shared<ScriptedCommand>(PerformanceOrder::Poison, hero, "poison", &log), true);
  });
  sequence.Start();
  EXPECT_TRUE(sequence.Process());  // climbs to 4, where the command was queued, and stops
  EXPECT_EQ(sequence.order(), O::AssistLinkSupportAction);
  EXPECT_EQ(sequence.current(), nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(sequence.Process());  // the presentation starts
  EXPECT_EQ(log, (std::vector<std::string>{"show poison"}));
  EXPECT_TRUE(sequence.Process());  // and finishes
  EXPECT_EQ(sequence.order(), O::AssistLinkSupportAction);
  EXPECT_TRUE(sequence.Process());  // now the climb goes on
  EXPECT_EQ(sequence.order(), O::CharacterAttackAction);
  EXPECT_EQ(log.back(), "start hero");
}

// Process raises a phase before it decides whether to stop. At a phase without an action to play,
// the queued command holds the turn there; at the action's own phase the action still starts in
// that call, and the command is shown later in the turn.
TEST_F(TurnSequenceTest, APresentationQueuedAtAnyPhaseOfTheClimbHoldsTheActionBackUnlessAtItsOwnPhase) {
  // The first phase climbed to, one further on, and the action's own phase, which starts it.
  const struct {
    O queuedAt;
    bool held;
  } cases[] = {{O::BeginCharacterAction, true}, {O::AttackLinkSupportAction, true}, {O::CharacterAttackAction, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.queuedAt));
    TurnSequence one;
    Actor* hero = MakeCharacter("hero");
    // The presentation writes to a list of its own, so the check that the hero started and the
    // check that nothing was shown yet do not disturb each other.
    std::vector<std::string> shown;
    one.Ready();
    one.SetOrder(O::BeginTurn);
    one.AddAction(Action(hero, O::CharacterAttackAction, "hero"), true, false);
    one.onOrderChanged().Add([&, hero](TurnActionOrder o) {
      if (o == c.queuedAt)
        performance->AddCommand(std::make_shared<ScriptedCommand>(PerformanceOrder::Poison, hero, "poison", &shown), true);
    });
    one.Start();
    // The log belongs to the fixture and still holds \"start hero\" from the case before. Without
    // the clearing, a held action would look as if it had started.
    log.clear();
    EXPECT_TRUE(one.Process());
    EXPECT_EQ(one.order(), c.queuedAt);
    EXPECT_EQ(one.current() == nullptr, c.held);
    EXPECT_EQ(log.empty(), c.held);
    EXPECT_TRUE(shown.empty());
    // Run to the end, the three cases agree: the presentation is shown once and the hero starts
    // once, whichever of them had to wait. Holding an action back therefore delays it but does not
    // lose it.
    EXPECT_GT(RunUntilDone(one), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"show poison"}));
    EXPECT_EQ(log, (std::vector<std::string>{"start hero"}));
    performance->Clear();
  }
}

TEST_F(TurnSequenceTest, AnEndedRoundJumpsStraightToTheEndAndLeavesTheRoundEndEvent) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToBeginTurn();
  // The round-end event is reached through a static accessor and may have other listeners, so the
  // test compares its count with the one taken before and does not expect a fixed number. Start
  // adds one listener, and the turn's end must take it away again.
  const size_t before = BattleEvents::onRoundEnd()->Count();
  sequence.AddActions({Action(hero, O::CharacterAttackAction, "hero", 0, 2), Action(enemy, O::EnemyAction, "enemy")});
  sequence.Start();
  EXPECT_EQ(BattleEvents::onRoundEnd()->Count(), before + 1);
  EXPECT_TRUE(sequence.Process());
  phases.clear();
  battle->round = RoundState::End;
  // The event arrives while the hero's two-frame action is still running. The list is emptied at
  // once, inside the Invoke call, whereas the phase is moved by the Process calls that follow.
  // These raise 17 alone, and the enemy's action does not start.
  BattleEvents::onRoundEnd()->Invoke(1);
  EXPECT_TRUE(sequence.actions().empty());
  while (sequence.Process()) {
  }
  EXPECT_EQ(phases, (std::vector<int>{17}));
  EXPECT_TRUE(sequence.onOrderChanged().Empty());
  EXPECT_EQ(BattleEvents::onRoundEnd()->Count(), before);
  EXPECT_EQ(log, (std::vector<std::string>{"start hero"}));
}

// A listener left behind by a finished turn would be called on a later round end, after its
// sequence has been destroyed at the end of the loop body. Four turns in a row make a leak of one
// per turn show as a difference of four. A turn without actions needs a single Process call from
// Start to its end.
TEST_F(TurnSequenceTest, ManyTurnsDoNotPileUpRoundEndListeners) {
  const size_t before = BattleEvents::onRoundEnd()->Count();
  for (int turn = 0; turn < 4; ++turn) {
    TurnSequence one;
    one.Ready();
    one.SetOrder(O::BeginTurn);
    one.Start();
    EXPECT_EQ(RunUntilDone(one), 1);
    EXPECT_EQ(one.order(), O::EndTurn);
  }
  EXPECT_EQ(BattleEvents::onRoundEnd()->Count(), before);
}

// The second argument of AddAction asks for sorting and the third forces the action in. At the
// burst phase an attack-phase action is too late and is ignored, so the list keeps its one enemy
// action. A null action is ignored even when forced.
TEST_F(TurnSequenceTest, ActionsForAPassedPhaseAreDroppedUnlessForced) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToBeginTurn();
  sequence.AddActions({Action(enemy, O::EnemyAction, "enemy")});
  sequence.Start();
  sequence.SetOrder(O::BurstAction);
  sequence.AddAction(Action(hero, O::CharacterAttackAction, "late"), true, false);
  EXPECT_EQ(sequence.actions().size(), 1u);
  sequence.AddAction(Action(hero, O::CharacterAttackAction, "forced"), true, true);
  ASSERT_EQ(sequence.actions().size(), 2u);
  sequence.AddAction(nullptr, true, true);
  EXPECT_EQ(sequence.actions().size(), 2u);
  // The forced action is sorted by its own phase, ahead of the enemy's, so it is at the front and
  // starts at once. The turn stays at the burst phase for it, since playing an action of a passed
  // phase does not move the order back.
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(log, (std::vector<std::string>{"start forced"}));
  EXPECT_EQ(sequence.order(), O::BurstAction);
}

// The action is split when it comes up and not when it is added, so the targets are asked for at
// that moment. One entry becomes three with the same phase and priority, and the list order
// follows the order of the targets: a, b, c.
TEST_F(TurnSequenceTest, AnAllAttackBecomesOneActionPerLivingTargetSharingItsDoneFlag) {
  Actor* hero = MakeCharacter("hero");
  Actor* a = MakeEnemy("a");
  Actor* b = MakeEnemy("b");
  Actor* c = MakeEnemy("c");
  services->targets = [&](Actor*, int32_t) { return std::vector<Actor*>{a, b, c}; };
  ToBeginTurn();
  auto all = Action(hero, O::BurstAction, "all", 4);
  all->SetAllAttack(true);
  sequence.AddAction(all, true, false);
  sequence.Start();
  EXPECT_TRUE(sequence.Process());
  ASSERT_EQ(sequence.actions().size(), 3u);
  std::vector<Actor*> aims;
  for (auto& action : sequence.actions()) {
    EXPECT_EQ(action->order(), O::BurstAction);
    EXPECT_EQ(action->priority(), 4);
    ASSERT_EQ(action->aimTargets().size(), 1u);
    aims.push_back(action->aimTargets().front().Get());
  }
  EXPECT_EQ(aims, (std::vector<Actor*>{a, b, c}));
  EXPECT_EQ(hero->Target(), a);
  // Marking the third copy done is seen through the original, because they share one flag. The
  // turn does not take that as a reason to skip the remaining copies: the next call retires the
  // first one, and the call after it brings up the second, aimed at b.
  sequence.actions()[2]->SetIsDone(true);
  EXPECT_TRUE(all->isDone());
  // Each copy plays as its own action, aimed at its own target.
  EXPECT_TRUE(sequence.Process());
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(hero->Target(), b);
  EXPECT_EQ(all->starts, 1);
}

// The planner has no choice to offer here. It is asked once, with the trigger type set on the
// placeholder, and the placeholder is marked done in the same call. It still occupies a step of
// its own, so the second action starts on the third Process call and not on the first.
TEST_F(TurnSequenceTest, APlaceholderWithNothingToDoIsRetiredWithoutStarting) {
  Actor* first = MakeEnemy("first");
  Actor* second = MakeEnemy("second");
  ToBeginTurn();
  auto placeholder = Action(first, O::EnemyAction, "placeholder");
  placeholder->SetIsDummy(true);
  placeholder->SetTriggerType(SkillActionData::TriggerType::BeforeAction);
  sequence.AddActions({placeholder, Action(second, O::EndEnemyAction, "second")});
  sequence.Start();
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(PlannerOf(first)->triggers, (std::vector<SkillActionData::TriggerType>{SkillActionData::TriggerType::BeforeAction}));
  EXPECT_TRUE(placeholder->isDone());
  EXPECT_EQ(placeholder->starts, 0);
  EXPECT_TRUE(sequence.Process());  // retired
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(log, (std::vector<std::string>{"start second"}));
}

TEST_F(TurnSequenceTest, APlaceholderComingUpLeavesTheTurnWithEveryEntryOfItAndIsHeldOnlyWhileCurrent) {
  Actor* enemy = MakeEnemy("enemy");
  Actor* other = MakeEnemy("other");
  ToBeginTurn();
  auto placeholder = Action(enemy, O::EnemyAction, "placeholder");
  placeholder->SetIsDummy(true);
  auto middle = Action(other, O::EnemyAction, "middle");
  auto last = Action(other, O::EnemyAction, "last");
  // Queued unsorted, so that the second entry of the placeholder stands apart from the first.
  for (const auto& a : {placeholder, middle, placeholder, last}) sequence.AddAction(a, false, false);
  sequence.Start();
  EXPECT_TRUE(sequence.Process());  // comes up, with nothing chosen
  EXPECT_EQ(sequence.current(), placeholder.get());
  EXPECT_EQ(sequence.actions(), (TurnActionList{middle, last}));
  // The count shows that both list entries are gone while the action is still current. A third
  // owner would mean that the list, or something else in the turn, kept it past the point where it
  // came up.
  EXPECT_EQ(placeholder.use_count(), 2);  // the test and the current action
  EXPECT_TRUE(sequence.Process());        // retired
  EXPECT_EQ(sequence.current(), nullptr);
  EXPECT_EQ(placeholder.use_count(), 1);
  EXPECT_EQ(sequence.actions(), (TurnActionList{middle, last}));
  EXPECT_EQ(RunUntilDone(sequence), 5);  // each of the two left starts and retires
  EXPECT_EQ(log, (std::vector<std::string>{"start middle", "start last"}));
  EXPECT_EQ(placeholder->starts, 0);
}

TEST_F(TurnSequenceTest, APlaceholderIsReplacedByTheEnemysRealActionWhenItHasATarget) {
  Actor* enemy = MakeEnemy("enemy");
  Actor* hero = MakeCharacter("hero");
  auto real = Action(enemy, O::EnemyAction, "real");
  // The lambda holds a reference to the variable and not a copy of the pointer. Assigning another
  // action to it further down therefore changes what the same planner offers to the second turn.
  PlannerOf(enemy)->skill = [&](SkillActionData::TriggerType) { return real; };
  bool targetAlive = true;
  services->targets = [&](Actor*, int32_t) { return targetAlive ? std::vector<Actor*>{hero} : std::vector<Actor*>{}; };
  ToBeginTurn();
  auto placeholder = Action(enemy, O::EnemyAction, "placeholder");
  placeholder->SetIsDummy(true);
  sequence.AddActions({placeholder});
  sequence.Start();
  // A single call does the whole exchange: the placeholder comes up, the planner is asked, targets
  // are looked for, and the real action becomes current and starts. No extra frame is spent on the
  // placeholder.
  EXPECT_TRUE(sequence.Process());
  EXPECT_EQ(sequence.current(), real.get());
  EXPECT_EQ(log, (std::vector<std::string>{"start real"}));

  // Without a living target the real action is dropped unstarted.
  TurnSequence other;
  other.Ready();
  other.SetOrder(O::BeginTurn);
  auto again = Action(enemy, O::EnemyAction, "placeholder");
  again->SetIsDummy(true);
  real = Action(enemy, O::EnemyAction, "real2");
  targetAlive = false;
  other.AddActions({again});
  other.Start();
  // Process still returns true when the choice is dropped: the action is marked done and stays
  // current for one step. That is why two more calls are needed, one to retire it and one to end
  // the turn.
  EXPECT_TRUE(other.Process());
  EXPECT_TRUE(real->isDone());
  EXPECT_EQ(real->starts, 0);
  EXPECT_EQ(RunUntilDone(other), 2);
}

// The repeat count decides whether a failed search for targets is tried again. With 1, the search
// is made once, even though a second one would have found the hero. With 2, it is made a second
// time, and that answer settles whether the action starts or is dropped.
TEST_F(TurnSequenceTest, AnEnemyThatRepeatsAsksForFreshTargetsBeforeItsChoiceIsDropped) {
  struct Case {
    const char* what;
    int repeats;
    bool livingOnSecondAsk;
    int asks;
    bool started;
  } cases[] = {
      {"a single action gives up at once", 1, true, 1, false},
      {"a repeat finds a living target on the second ask", 2, true, 2, true},
      {"a repeat whose second ask finds none gives up", 2, false, 2, false},
  };
  for (const Case& c : cases) {
    Actor* enemy = MakeEnemy("enemy");
    Actor* hero = MakeCharacter("hero");
    enemy->GetSceneObject()->AddComponent<SpecialAction>()->actionRepeatTimes = c.repeats;
    auto real = Action(enemy, O::EnemyAction, "real");
    PlannerOf(enemy)->skill = [&](SkillActionData::TriggerType) { return real; };
    int asks = 0;
    services->targets = [&](Actor*, int32_t) {
      ++asks;
      return asks > 1 && c.livingOnSecondAsk ? std::vector<Actor*>{hero} : std::vector<Actor*>{};
    };
    TurnSequence turn;
    turn.Ready();
    turn.SetOrder(O::BeginTurn);
    auto placeholder = Action(enemy, O::EnemyAction, "placeholder");
    placeholder->SetIsDummy(true);
    turn.AddActions({placeholder});
    turn.Start();
    EXPECT_TRUE(turn.Process()) << c.what;
    EXPECT_EQ(asks, c.asks) << c.what;
    EXPECT_EQ(real->starts, c.started ? 1 : 0) << c.what;
    EXPECT_EQ(turn.current() == real.get() && !real->isDone(), c.started) << c.what;
    // The target callback refers to variables of this pass of the loop. The services outlive the
    // pass, so the callback is taken out before those variables go, or a later call would read
    // dead storage.
    services->targets = nullptr;
  }
}

// A placeholder without a choice, or a choice without a living target, leaves the turn's list
// ahead of its retirement; retired, it leaves the rest as they are, and one put back into the
// list meanwhile leaves it again.
TEST_F(TurnSequenceTest, AnActionOutOfTheListAheadOfItsRetirementLeavesItEvenWhenPutBackMeanwhile) {
  const struct Case {
    const char* what;
    bool chosen;
    bool putBack;
  } cases[] = {
      {"a placeholder without a choice", false, false},
      {"a placeholder without a choice, put back", false, true},
      {"a choice without a living target", true, false},
      {"a choice without a living target, put back", true, true},
  };
  for (const Case& c : cases) {
    Actor* enemy = MakeEnemy("enemy");
    Actor* other = MakeEnemy("other");
    auto real = Action(enemy, O::EnemyAction, "real");
    PlannerOf(enemy)->skill = [&](SkillActionData::TriggerType) { return c.chosen ? real : nullptr; };
    services->targets = [](Actor*, int32_t) { return std::vector<Actor*>{}; };
    TurnSequence turn;
    turn.Ready();
    turn.SetOrder(O::BeginTurn);
    auto placeholder = Action(enemy, O::EnemyAction, "placeholder");
    placeholder->SetIsDummy(true);
    auto after = Action(other, O::EndEnemyAction, "after");
    turn.AddActions({placeholder, after});
    turn.Start();
    EXPECT_TRUE(turn.Process()) << c.what;
    // Which action is current depends on the case: the choice takes the placeholder's place when
    // there is one, otherwise the placeholder itself stays. This second pointer to the same action
    // is the reason the use count below is 2 and not 1.
    const std::shared_ptr<TurnAction> left = c.chosen ? real : placeholder;
    ASSERT_EQ(turn.current(), left.get()) << c.what;
    EXPECT_TRUE(left->isDone()) << c.what;
    ASSERT_EQ(turn.actions().size(), 1u) << c.what;
    // Added unsorted, the action lands behind \"after\", so the list reads [after, left].
    // Retirement has to search the list again and cannot rely on the action having left it before,
    // or the finished action would come up once more.
    if (c.putBack) turn.AddAction(left, false, true);
    EXPECT_TRUE(turn.Process()) << c.what;  // retired
    EXPECT_EQ(turn.current(), nullptr) << c.what;
    ASSERT_EQ(turn.actions().size(), 1u) << c.what;
    EXPECT_EQ(turn.actions().front(), after) << c.what;
    EXPECT_EQ(left.use_count(), 2) << c.what;  // the test's own two: the turn keeps none
    EXPECT_EQ(real->starts + placeholder->starts, 0) << c.what;
    services->targets = nullptr;
  }
}

// The blocks join the turn in one sort: listeners see the sorted turn once, blocks in place.
TEST_F(TurnSequenceTest, MakingTheBlocksRaisesTheSortedTurnOnceWithTheBlocksInIt) {
  TurnActionFactory::Install();
  const auto [zero, one] = MakeZeroAndOne();
  ToBeginTurn();
  sequence.AddActions({Action(zero, O::BurstAction, "zero burst", 0),
                       Action(one, O::CharacterAttackAction, "one attack", 2020000),
                       Action(zero, O::CharacterAttackAction, "zero attack", 1020000)});
  std::vector<std::string> raised;
  // The listener turns the list into text at the moment it is raised, so an early raise, with the
  // plain attacks still listed, would show up as an extra line. A real block's name is made of its
  // inner names with a comma after each, hence \"zero attack,\" before the separator.
  sequence.onActionSorted().Add([&](const TurnActionList& turn) {
    std::string line;
    for (const auto& a : turn) line += (line.empty() ? "" : " | ") + a->name();
    raised.push_back(line);
  });
  sequence.MakeBlock();
  EXPECT_EQ(raised, (std::vector<std::string>{"zero attack, | one attack, | zero burst"}));
}

TEST_F(TurnSequenceTest, ASequenceLetsItsActionsGoWhenItGoesAndTheNextStartsWithNone) {
  Actor* hero = MakeCharacter("hero");
  std::weak_ptr<TurnAction> held;
  std::weak_ptr<TurnAction> heldByOverlap;
  {
    auto first = std::make_shared<TurnSequence>();
    auto action = Action(hero, O::CharacterAttackAction, "first");
    held = action;
    // These sequences are not readied; the actions go in by force and unsorted. The test is about
    // who holds them, and no Process call is made.
    first->AddAction(action, false, true);
    for (int i = 0; i < 40; ++i) first->AddAction(Action(hero, O::CharacterAttackAction, "more"), false, true);
    {
      // Made while the first still stands, as the next turn's is.
      auto overlapping = std::make_shared<TurnSequence>();
      EXPECT_TRUE(overlapping->actions().empty());
      auto other = Action(hero, O::CharacterAttackAction, "overlap");
      heldByOverlap = other;
      overlapping->AddAction(other, false, true);
    }
    // The inner sequence and its local pointer are gone, so its action must be gone too, while the
    // action of the first sequence is still held. This fails if two sequences alive together share
    // one list or clear each other's.
    EXPECT_TRUE(heldByOverlap.expired());
    EXPECT_FALSE(held.expired());
  }
  // By now both the local pointer and the sequence have been destroyed. The next sequence must
  // start empty as well, so that no action of an earlier turn is played again in a later one.
  EXPECT_TRUE(held.expired());
  auto next = std::make_shared<TurnSequence>();
  EXPECT_TRUE(next->actions().empty());
  next->AddAction(Action(hero, O::CharacterAttackAction, "next"), false, true);
  ASSERT_EQ(next->actions().size(), 1u);
  EXPECT_EQ(next->actions().front()->name(), "next");
}

TEST_F(TurnSequenceTest, ReadyInstantKeepsOnlyTheInstantActions) {
  Actor* hero = MakeCharacter("hero");
  ToBeginTurn();
  auto instant = Action(hero, O::AssistAbilityAction, "instant");
  instant->SetIsInstant(true);
  sequence.AddActions({Action(hero, O::CharacterAttackAction, "attack"), instant});
  int sorted = 0;
  sequence.onActionSorted().Add([&](const TurnActionList&) { ++sorted; });
  // The call filters a list that is already filled, so actions must be added before it. The attack
  // is let go, the instant action stays, and listeners are told about the shortened list once.
  sequence.ReadyInstant();
  EXPECT_TRUE(sequence.instant());
  ASSERT_EQ(sequence.actions().size(), 1u);
  EXPECT_EQ(sequence.actions().front(), instant);
  EXPECT_EQ(sorted, 1);
}

TEST_F(TurnSequenceTest, MakeBlockGroupsEachCharactersAttackPhaseActions) {
  const auto [zero, one] = MakeZeroAndOne();
  ToBeginTurn();
  sequence.AddActions({Action(one, O::CharacterAttackAction, "one attack", 2020000),
                       Action(zero, O::CharacterAttackAction, "zero ability", 1026000),
                       Action(zero, O::CharacterAttackAction, "zero attack", 1020000),
                       Action(zero, O::BurstAction, "zero burst", 0)});
  std::vector<std::string> changed;
  sequence.onActionChanged().Add([&](TurnAction* a) { changed.push_back(a->name()); });
  // Four actions become three entries: zero's two attacks join one block, one's attack gets its
  // own, and the burst stays as it was, being of another phase. Inside a block the lower priority
  // number plays first, so 1020000 precedes 1026000 although it was added later.
  sequence.MakeBlock();
  ASSERT_EQ(sequence.actions().size(), 3u);
  EXPECT_TRUE(sequence.actions()[0]->isBlock());
  EXPECT_EQ(sequence.actions()[0]->actor(), zero);
  EXPECT_EQ(sequence.actions()[1]->actor(), one);
  EXPECT_EQ(sequence.actions()[2]->name(), "zero burst");
  sequence.SetOrder(O::BeginTurn);
  sequence.Start();
  while (sequence.Process()) {
  }
  EXPECT_EQ(log, (std::vector<std::string>{"start zero attack", "start zero ability", "start one attack", "start zero burst"}));
  // Blocks raise the change for their inner actions; plain actions are raised by the sequence.
  EXPECT_EQ(changed, (std::vector<std::string>{"zero attack", "zero ability", "one attack", "zero burst"}));
}

// The engine's blocks, turn after turn: each turn's blocks take the lists the last turn's blocks
// gave back, and play the same. A change made while the sequence advances (a phase listener
// dropping a character's plan, or planning a late action) holds for the rest of the turn.
TEST_F(TurnSequenceTest, RealBlocksPlayAlikeTurnAfterTurnAndAChangeMadeDuringAnAdvanceHolds) {
  TurnActionFactory::Install();
  const auto [zero, one] = MakeZeroAndOne();
  enum class Change { None, DropOne, LateBurst };
  struct Case {
    const char* what;
    Change change;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {"as planned", Change::None,
       {"start zero attack", "start zero ability", "start one attack", "start zero burst"}},
      {"one's plan dropped as the attacks' phase comes", Change::DropOne,
       {"start zero attack", "start zero ability", "start zero burst"}},
      // Sorted in by its priority, ahead of the burst planned first.
      {"a burst planned as the attacks' phase comes", Change::LateBurst,
       {"start zero attack", "start zero ability", "start one attack", "start late burst", "start zero burst"}},
  };
  for (int turn = 0; turn < 3; ++turn)
    for (const Case& c : cases) {
      log.clear();
      // Weak pointers watch the actions without keeping them alive. They show at the end of a case
      // whether the sequence, its blocks or a list kept for reuse still holds an action that has
      // already been played or dropped.
      std::vector<std::weak_ptr<TurnAction>> planned;
      auto sequence = std::make_shared<TurnSequence>();
      sequence->Ready();
      sequence->SetOrder(O::BeginTurn);
      TurnActionList plan{Action(one, O::CharacterAttackAction, "one attack", 2020000),
                          Action(zero, O::CharacterAttackAction, "zero ability", 1026000),
                          Action(zero, O::CharacterAttackAction, "zero attack", 1020000),
                          Action(zero, O::BurstAction, "zero burst", 0)};
      for (const auto& a : plan) planned.push_back(a);
      sequence->AddActions(std::move(plan));
      sequence->MakeBlock();
      ASSERT_EQ(sequence->actions().size(), 3u) << c.what;
      for (int i = 0; i < 2; ++i) ASSERT_NE(dynamic_cast<ActionBlock*>(sequence->actions()[i].get()), nullptr);
      // The listener is stored inside the sequence, so it captures a plain pointer. A shared
      // pointer there would make the sequence an owner of itself for as long as the listener stays
      // registered.
      TurnSequence* raw = sequence.get();
      sequence->onOrderChanged().Add([&, raw](TurnActionOrder order) {
        if (order != O::CharacterAttackAction) return;
        // The removal happens while Process is climbing, just as the blocks' phase is raised. The
        // turn must look at its list again after the listeners have run, or it would go on to play
        // the block that was removed.
        if (c.change == Change::DropOne) raw->RemoveActorActions(one);
        if (c.change == Change::LateBurst) {
          auto late = Action(one, O::BurstAction, "late burst", -1);
          planned.push_back(late);
          raw->AddAction(std::move(late), true, false);
        }
      });
      sequence->Start();
      EXPECT_GT(RunUntilDone(*sequence), 0) << c.what;
      EXPECT_EQ(log, c.played) << c.what << ", turn " << turn;
      sequence.reset();
      // AddActions has emptied the entries of the local plan, and the late burst was moved in, so
      // the sequence was the last owner of them. A list given back for reuse that still held its
      // old actions would fail here.
      for (const auto& a : planned) EXPECT_TRUE(a.expired()) << c.what << ", turn " << turn;
    }
}

TEST_F(TurnSequenceTest, RemovingAnActorsActionsRaisesTheSortedList) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToBeginTurn();
  sequence.AddActions({Action(hero, O::CharacterAttackAction, "hero"), Action(enemy, O::EnemyAction, "enemy"),
                       Action(enemy, O::EndEnemyAction, "after")});
  // With the hero's action at the front, the next actor is the enemy behind it and not the hero.
  // When the list is empty the answer is null.
  EXPECT_EQ(sequence.nextActor(), enemy);
  int sorted = 0;
  sequence.onActionSorted().Add([&](const TurnActionList&) { ++sorted; });
  sequence.RemoveActorActions(hero);
  EXPECT_EQ(sorted, 1);
  // Nothing of the hero's is left by now, so the second removal changes nothing and listeners are
  // not raised again.
  sequence.RemoveActorActions(hero);
  EXPECT_EQ(sorted, 1);
  ASSERT_EQ(sequence.actions().size(), 2u);
  EXPECT_NE(sequence.GetAction<ScriptedTurnAction>(), nullptr);
  EXPECT_EQ(sequence.GetActions<ScriptedTurnAction>().size(), 2u);
  sequence.RemoveActions<ScriptedTurnAction>();
  EXPECT_TRUE(sequence.actions().empty());
  EXPECT_EQ(sequence.nextActor(), nullptr);
}


// The turn as a line: a block shows its inner actions in brackets.
std::string Describe(const TurnActionList& actions) {
  std::string line;
  for (const auto& a : actions) {
    if (!line.empty()) line += " | ";
    // Just the scripted block is opened up; another kind of action is shown by its name. Two inner
    // actions a and b read as [a,b], and a space and bar separate the entries of the turn.
    if (const auto* block = dynamic_cast<const ScriptedBlock*>(a.get())) {
      line += "[";
      for (size_t i = 0; i < block->inner.size(); ++i) line += (i ? "," : "") + block->inner[i]->name();
      line += "]";
    } else {
      line += a->name();
    }
  }
  return line;
}

TEST_F(TurnSequenceTest, MakeBlockMovesEachCharactersAttacksIntoItsBlockAndKeepsTheRestInOrder) {
  struct Planned {
    const char* who;  // "zero", "one" (characters) or "enemy"
    O order;
    const char* label;
    int32_t priority;
  };
  struct Case {
    const char* what;
    std::vector<Planned> plan;
    const char* turn;
    int blocks;
    std::vector<std::string> dropped;
  };
  const std::vector<Case> cases{
      {"attacks of two characters among other phases",
       {{"one", O::CharacterAttackAction, "one attack", 2020000},
        {"zero", O::CharacterAttackAction, "zero ability", 1026000},
        {"enemy", O::EnemyAction, "enemy act", 0},
        {"zero", O::CharacterAttackAction, "zero attack", 1020000},
        {"zero", O::AttackLinkSupportAction, "zero link", 5},
        {"zero", O::BurstAction, "zero burst", 0}},
       "zero link | [zero attack,zero ability] | [one attack] | zero burst | enemy act",
       2,
       {}},
      {"one character's attacks planned out of order",
       {{"zero", O::CharacterAttackAction, "zero c", 1030000},
        {"zero", O::CharacterAttackAction, "zero a", 1010000},
        {"zero", O::CharacterAttackAction, "zero b", 1020000}},
       "[zero a,zero b,zero c]",
       1,
       {}},
      {"an attack-phase action of no character is let go",
       {{"enemy", O::CharacterAttackAction, "enemy attack", 1000000},
        {"zero", O::CharacterAttackAction, "zero attack", 1020000},
        {"enemy", O::EnemyAction, "enemy act", 0}},
       "[zero attack] | enemy act",
       1,
       {"enemy attack"}},
      {"equal priorities: the higher member first",
       {{"zero", O::CharacterAttackAction, "zero x", 1020000}, {"one", O::CharacterAttackAction, "one y", 1020000}},
       "[one y] | [zero x]",
       2,
       {}},
      {"no attacks leaves the turn as it was",
       {{"zero", O::BurstAction, "zero burst", 0}, {"enemy", O::EnemyAction, "enemy act", 0}},
       "zero burst | enemy act",
       0,
       {}},
  };
  const auto [zero, one] = MakeZeroAndOne();
  Actor* enemy = MakeEnemy("enemy");
  for (const Case& c : cases) {
    TurnSequence turn;
    turn.Ready();
    turn.SetOrder(O::BeginTurn);
    std::vector<std::shared_ptr<ScriptedTurnAction>> planned;
    TurnActionList list;
    for (const Planned& p : c.plan) {
      // A name other than the two characters' stands for the enemy, so a misspelt one in the table
      // would quietly become an enemy's action.
      Actor* actor = std::string(p.who) == "zero" ? zero : std::string(p.who) == "one" ? one : enemy;
      planned.push_back(Action(actor, p.order, p.label, p.priority));
      list.push_back(planned.back());
    }
    turn.AddActions(std::move(list));
    // The factory counts blocks over the whole test, so a case is judged by the difference and not
    // by the total.
    const int blocksBefore = factory->blocks;
    turn.MakeBlock();
    EXPECT_EQ(Describe(turn.actions()), c.turn) << c.what;
    EXPECT_EQ(factory->blocks - blocksBefore, c.blocks) << c.what;
    // Each planned action is held once by the turn (itself or in its block), and nowhere else;
    // one that joins no block is let go.
    for (const auto& p : planned) {
      // The test's own pointer accounts for one owner. An action that stays has exactly one more,
      // the turn's list or its block, which makes 2. An enemy's attack-phase action joins no block
      // and also leaves the list, which makes 1.
      const bool dropped = std::find(c.dropped.begin(), c.dropped.end(), p->name()) != c.dropped.end();
      EXPECT_EQ(p.use_count(), dropped ? 1 : 2) << c.what << ": " << p->name();
    }
  }
}

// Whatever the batches and their order, and after an action already listed changes phase, the
// turn reads in the full comparison's order: phase, priority, higher member, then made first.
TEST_F(TurnSequenceTest, TheTurnIsKeptInTheComparisonsOrderAcrossBatchesAndAPhaseChanged) {
  struct Planned {
    int who;  // 0 "zero", 1 "one", 2 the enemy
    O order;
    int32_t priority;
  };
  const std::vector<std::vector<Planned>> batches{
      {{2, O::EnemyAction, 0}, {0, O::CharacterAttackAction, 1020000}, {1, O::CharacterAttackAction, 1020000},
       {2, O::BeginEnemyAction, -1}, {0, O::BurstAction, 0}},
      {{1, O::BurstAction, 0}, {2, O::EnemyAction, 0}, {0, O::CharacterAttackAction, 1010000},
       {2, O::EndEnemyAction, -1}, {1, O::CharacterAttackAction, 1030000}},
      {{2, O::BeginEnemyAction, -1}, {0, O::EnemyAction, 5}, {1, O::EnemyAction, 5}, {2, O::EnemyAction, -1}},
  };
  const auto [zero, one] = MakeZeroAndOne();
  Actor* enemy = MakeEnemy("enemy");
  Actor* const who[] = {zero, one, enemy};
  ToBeginTurn();
  TurnActionList all;
  int made = 0;
  // The expected order is worked out afresh from the actions in the order they were made. In the
  // first batch \"1\" and \"2\" have equal phase and priority, so \"2\" leads as the higher
  // member's. In the second, burst \"5\" goes ahead of the older \"4\" for the same reason. The
  // enemy's \"3\" and \"10\" tie on member too, and there the one made first leads.
  const auto expectComparisonsOrder = [&](const char* when) {
    TurnActionList expected = all;
    std::stable_sort(expected.begin(), expected.end(), TurnActionComparer());
    EXPECT_EQ(sequence.actions(), expected) << when;
  };
  for (size_t b = 0; b < batches.size(); ++b) {
    TurnActionList batch;
    for (const Planned& p : batches[b]) {
      batch.push_back(Action(who[p.who], p.order, std::to_string(made++), p.priority));
      all.push_back(batch.back());
    }
    // The last batch comes one by one, each sorted in as it joins.
    if (b + 1 < batches.size())
      sequence.AddActions(std::move(batch));
    else
      for (auto& a : batch) sequence.AddAction(std::move(a), true, false);
    expectComparisonsOrder("after a batch");
  }
  // A listed action moved to an earlier phase takes its place at the next sort.
  all[1]->SetOrder(O::BeginEnemyAction);
  // Changing an action's phase does not tell the sequence. It is the sorted add of a further
  // action that brings the list into order, so that add has to sort the entries already there and
  // not merely find a place for the new one.
  auto last = Action(enemy, O::EndEnemyAction, "last", -1);
  all.push_back(last);
  sequence.AddAction(last, true, false);
  expectComparisonsOrder("after a phase changed");
}

TEST_F(TurnSequenceTest, AddingAListTakesTheActionsItKeepsAndLeavesThoseOfAPassedPhase) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToBeginTurn();
  sequence.SetOrder(O::BurstAction);
  auto late = Action(enemy, O::EnemyAction, "late");
  auto passed = Action(hero, O::CharacterAttackAction, "passed");
  TurnActionList list{late, passed, nullptr};
  // The list is handed over as movable, but it is emptied entry by entry and not taken whole. A
  // kept action leaves a null behind, a refused one stays with the caller, and the size remains 3.
  // A caller can thus see which actions were turned down.
  sequence.AddActions(std::move(list));
  ASSERT_EQ(sequence.actions().size(), 1u);
  EXPECT_EQ(sequence.actions().front(), late);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[1], passed);
  EXPECT_EQ(late.use_count(), 2);
}

TEST_F(TurnSequenceTest, APlaceholderIsLetGoOnceItsChoiceIsCurrentAndTheChoiceIsHeldByTheTurn) {
  Actor* enemy = MakeEnemy("enemy");
  Actor* hero = MakeCharacter("hero");
  auto real = Action(enemy, O::EnemyAction, "real");
  PlannerOf(enemy)->skill = [&](SkillActionData::TriggerType) { return real; };
  services->targets = [&](Actor*, int32_t) { return std::vector<Actor*>{hero}; };
  ToBeginTurn();
  // A weak pointer, because the test must not keep the placeholder alive itself. The inner scope
  // ends the strong one, after which the sequence is its last owner.
  std::weak_ptr<TurnAction> placeholder;
  {
    auto made = Action(enemy, O::EnemyAction, "placeholder");
    made->SetIsDummy(true);
    placeholder = made;
    sequence.AddActions({made});
  }
  sequence.Start();
  EXPECT_TRUE(sequence.Process());
  EXPECT_TRUE(placeholder.expired());
  EXPECT_EQ(sequence.current(), real.get());
  ASSERT_EQ(sequence.actions().size(), 1u);
  EXPECT_EQ(sequence.actions().front(), real);
  EXPECT_EQ(real.use_count(), 3);  // the test, the turn's list and the current action
  EXPECT_EQ(log, (std::vector<std::string>{"start real"}));
  // After the end just the test's pointer is left. The planner's lambda refers to the variable and
  // so adds no owner, and the turn has given up both its list entry and its current action.
  EXPECT_EQ(RunUntilDone(sequence), 2);  // retired, then the turn ends
  EXPECT_TRUE(real->isDone());
  EXPECT_EQ(real.use_count(), 1);
}

}  // namespace
}  // namespace Battle::testing
