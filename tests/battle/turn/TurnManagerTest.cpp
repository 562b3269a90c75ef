/*
 * Plays whole turns through the turn manager and checks what it announces, what it asks the
 * planners, what it queues and when automatic play starts a turn. The usual path is ToInput, which
 * polls a turn up to the player's input phase, then Start on the sequence, then Finish, which
 * polls it to its end. Results are read from three places: events holds the manager's
 * announcements, log holds the actions that started, and the fakes hold counts and questions. The
 * automatic play tests step frames instead and let the manager start the turn through the
 * services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;
using T = SkillActionData::TriggerType;

class TurnManagerTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // Makes one listener per event, with the name copied in so that it outlives the call. Turn 2
    // raised as instant by the next event reads "next 2 instant", a plain one "next 2".
    auto record = [this](const std::string& name) {
      return [this, name](int32_t turn, bool instant) {
        events.push_back(name + " " + std::to_string(turn) + (instant ? " instant" : ""));
      };
    };
    turns->onNextTurn().Add(record("next"));
    turns->onStartTurn().Add(record("start"));
    turns->onAfterHealStepTurn().Add(record("heal"));
    turns->onAfterDamageStepTurn().Add(record("damage"));
    turns->onBeginEndTurnAction().Add(record("begin end"));
    turns->onEndTurn().Add(record("end"));
  }
  // Plays the turn handed out by NextTurn to the player's input phase, as the round's loop does.
  std::shared_ptr<TurnSequence> ToInput() {
    // A false from Process need not mean that the turn is over, so the loop asks NextTurn again,
    // which gives the same sequence until it has ended. After 50 polls it gives up and returns the
    // turn in whatever phase it has reached.
    std::shared_ptr<TurnSequence> turn = turns->NextTurn();
    for (int i = 0; i < 50 && turn->order() != O::BeginTurn; ++i)
      if (!turn->Process()) turn = turns->NextTurn();
    return turn;
  }
  static void Finish(TurnSequence& turn) {
    // The bound lets a turn that never ends fail the checks that follow instead of hanging the
    // run. Starting the turn is left to the caller.
    for (int i = 0; i < 500 && turn.Process(); ++i) {
    }
  }
  std::vector<std::string> events;
};

// Process can return false while the turn is still current, as it does here before the start.
// Asking again then gives the same object, raises no event and leaves the count at 1. A new turn,
// counted 2, comes once the first has played to its end, and the target cycle is reset once for
// each of the two.
TEST_F(TurnManagerTest, TheSameTurnIsHandedOutUntilItEnds) {
  std::shared_ptr<TurnSequence> first = turns->NextTurn();
  EXPECT_EQ(turns->turnCount(), 1);
  EXPECT_EQ(first->order(), O::EnemyBeforeAction);
  EXPECT_FALSE(first->Process());
  const size_t raised = events.size();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(turns->NextTurn(), first);
  EXPECT_EQ(events.size(), raised);
  EXPECT_EQ(turns->turnCount(), 1);
  EXPECT_FALSE(turns->isProcessing());
  // Being handed out is not enough for a turn to count as processing; Start makes the difference.
  first->Start();
  EXPECT_TRUE(turns->isProcessing());
  Finish(*first);
  EXPECT_NE(turns->NextTurn(), first);
  EXPECT_EQ(turns->turnCount(), 2);
  EXPECT_EQ(services->cycleResets, 2);
}

TEST_F(TurnManagerTest, ATurnRaisesItsEventsAndQueuesThePlansAtTheirPhases) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ScriptedEnemyPlanner* planner = PlannerOf(enemy);
  planner->SetSkipAction(true);
  std::vector<int> plannedAt;
  // The plan callback captures this by reference and reads it, so it must not run before ToInput
  // has returned. That holds because the enemy plans after the turn has started.
  std::shared_ptr<TurnSequence> turn;
  planner->plan = [&](TurnActionList& list) {
    plannedAt.push_back(static_cast<int>(turn->order()));
    list.push_back(Action(enemy, O::EnemyAction, "enemy attack"));
  };
  planner->skill = [&](T trigger) -> std::shared_ptr<TurnAction> {
    if (trigger == T::EndTurn) return Action(enemy, O::EndTurnAction, "enemy end skill");
    return nullptr;
  };
  turn = ToInput();
  EXPECT_EQ(events, (std::vector<std::string>{"next 1", "start 1"}));
  // Before the start the list holds just the hero's attack, wrapped in a block; the enemy's
  // actions are queued later.
  ASSERT_EQ(turn->actions().size(), 1u);
  EXPECT_TRUE(turn->actions().front()->isBlock());
  EXPECT_EQ(turn->actions().front()->actor(), hero);
  EXPECT_FALSE(turns->isEnemyBeforeAction());

  turn->Start();
  Finish(*turn);
  // One entry means that the enemy planned once, in the phase whose order value is 10.
  EXPECT_EQ(plannedAt, (std::vector<int>{10}));
  EXPECT_EQ(log, (std::vector<std::string>{"start attack hero", "start enemy attack", "start enemy end skill"}));
  EXPECT_EQ(events, (std::vector<std::string>{"next 1", "start 1", "heal 1", "damage 1", "begin end 1", "end 1"}));
  EXPECT_EQ(planner->triggers, (std::vector<T>{T::EnemyBeforeAction, T::BeginTurn, T::EndTurn}));
  EXPECT_FALSE(planner->skipAction());
  // The early mark was false in the input phase; the turn's end sets it again for the turn to
  // come.
  EXPECT_TRUE(turns->isEnemyBeforeAction());
}

// The manager walks each side in the order its actors came, and only that side: enemies made
// between the characters plan and are asked at each trigger phase in their own order, and each
// has its skip reset when the turn ends.
TEST_F(TurnManagerTest, TheEnemiesAmongTheCharactersPlanAndAreAskedInTheOrderTheyCame) {
  MakeCharacter("hero");
  Actor* early = MakeEnemy("early");
  MakeCharacter("other");
  Actor* late = MakeEnemy("late");
  std::vector<std::string> asked;
  for (Actor* enemy : {early, late}) {
    ScriptedEnemyPlanner* planner = PlannerOf(enemy);
    planner->SetSkipAction(true);
    // Copied into both callbacks, because the loop's locals are gone by the time the turn runs
    // them.
    const std::string name = enemy->Name();
    planner->plan = [this, &asked, enemy, name](TurnActionList& list) {
      asked.push_back("plan " + name);
      list.push_back(Action(enemy, O::EnemyAction, name + " attack"));
    };
    planner->skill = [&asked, name](T trigger) -> std::shared_ptr<TurnAction> {
      asked.push_back(std::to_string(static_cast<int>(trigger)) + " " + name);
      // Null adds no action to the phase; here the question itself is what gets recorded.
      return nullptr;
    };
  }
  std::shared_ptr<TurnSequence> turn = ToInput();
  turn->Start();
  Finish(*turn);
  const auto at = [](T trigger) { return std::to_string(static_cast<int>(trigger)); };
  // A trigger goes through both enemies before the next one is asked, so the names alternate
  // instead of one enemy answering all its questions in a row.
  EXPECT_EQ(asked, (std::vector<std::string>{at(T::EnemyBeforeAction) + " early", at(T::EnemyBeforeAction) + " late",
                                             at(T::BeginTurn) + " early", at(T::BeginTurn) + " late", "plan early",
                                             "plan late", at(T::EndTurn) + " early", at(T::EndTurn) + " late"}));
  std::vector<std::string> enemiesPlayed;
  for (const auto& line : log)
    if (line.find("early") != std::string::npos || line.find("late") != std::string::npos) enemiesPlayed.push_back(line);
  EXPECT_EQ(enemiesPlayed, (std::vector<std::string>{"start early attack", "start late attack"}));
  EXPECT_FALSE(PlannerOf(early)->skipAction());
  EXPECT_FALSE(PlannerOf(late)->skipAction());
}

// A turn that starts with nobody to hear its end phases, and no planner to ask at its end
// trigger, still reaches those that came during it: a summoned enemy's end skill plays, and each
// end event is raised for a listener added in the enemy phase, while the other two, whose
// listener was taken off again, are not.
TEST_F(TurnManagerTest, TheEndPhasesReachListenersAndPlannersThatCameDuringTheTurn) {
  // A pointer to a member function lets one loop body run against each of the three events.
  struct Case {
    const char* what;
    TurnEvent& (TurnManager::*event)();
  };
  const std::vector<Case> table{{"heal", &TurnManager::onAfterHealStepTurn},
                                {"damage", &TurnManager::onAfterDamageStepTurn},
                                {"begin end", &TurnManager::onBeginEndTurnAction}};
  MakeCharacter("hero");
  // The character's planner is not one that may answer the end trigger, so the first turn starts
  // with nobody to ask.
  ASSERT_FALSE(ActorTurnAction::AnyMayAnswer(T::EndTurn));
  Actor* summoned = nullptr;
  int unheard = 0;
  for (const Case& c : table) {
    // Takes off the fixture's own recorders, and also the listener of the previous round, which
    // refers to a heard vector that no longer exists.
    for (const Case& each : table) (turns->*each.event)().Clear();
    std::shared_ptr<TurnSequence> turn = ToInput();
    std::vector<std::string> heard;
    // Runs while the turn plays. On reaching the enemy phase it adds the listener under test and,
    // in the first round, the enemy. That enemy stays for the later rounds, so its end skill is
    // expected once in each of the three turns.
    turn->onOrderChanged().Add([&](TurnActionOrder order) {
      if (order != O::BeginEnemyAction) return;
      if (!summoned) {
        summoned = MakeEnemy("summoned");
        PlannerOf(summoned)->skill = [&summoned, this](T trigger) -> std::shared_ptr<TurnAction> {
          return trigger == T::EndTurn ? Action(summoned, O::EndTurnAction, "summoned end skill") : nullptr;
        };
      }
      (turns->*c.event)().Add([&](int32_t, bool) { heard.push_back(c.what); });
      for (const Case& other : table)
        if (&other != &c) {
          // This event has had a listener but has none left when its phase comes, so unheard must
          // stay at 0.
          const auto key = (turns->*other.event)().Add([&](int32_t, bool) { ++unheard; });
          (turns->*other.event)().Remove(key);
        }
    });
    // The log gathers over turns, so it is emptied to count the end skill of this turn alone.
    log.clear();
    turn->Start();
    Finish(*turn);
    EXPECT_EQ(heard, std::vector<std::string>{c.what});
    EXPECT_EQ(std::count(log.begin(), log.end(), "start summoned end skill"), 1) << c.what;
  }
  EXPECT_EQ(unheard, 0);
}

// The enemies' skips are cleared at each turn's end however the planners that set and cleared
// theirs before came and went.
TEST_F(TurnManagerTest, AnEnemysSkipIsClearedAtTheTurnsEndAfterOthersSetClearedAndLeft) {
  MakeCharacter("hero");
  Actor* gone = MakeEnemy("gone");
  Actor* plain = MakeEnemy("plain");
  Actor* skipping = MakeEnemy("skipping");
  // This enemy is destroyed below with its skip still set, so no matching clear ever comes from
  // it.
  PlannerOf(gone)->SetSkipAction(true);
  for (int i = 0; i < 3; ++i) PlannerOf(plain)->SetSkipAction(false);  // none set: nothing to take back
  engine::DestroyImmediate(gone->GetSceneObject());
  Step(1);  // its memory goes at the frame's end
  // A set and clear by one enemy must not hide the skip that another sets right after it.
  PlannerOf(plain)->SetSkipAction(true);
  PlannerOf(plain)->SetSkipAction(false);
  PlannerOf(skipping)->SetSkipAction(true);
  std::shared_ptr<TurnSequence> turn = ToInput();
  turn->Start();
  Finish(*turn);
  EXPECT_FALSE(PlannerOf(skipping)->skipAction());
  EXPECT_FALSE(PlannerOf(plain)->skipAction());
}

// A reservation whose action is instant makes the build start the turn itself: BuildSequence takes
// it from BeginTurn to BeginTurnAction by way of the services' StartTurn. The turn plays the
// ability without the normal attack and asks the enemy nothing. Its number passes on to the turn
// after it, so the count stays at 2 and the next announcements read "next 2 instant" and "start 2
// instant".
TEST_F(TurnManagerTest, AnInstantTurnStartsAtOnceSkipsTheEnemiesAndIsNotCounted) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ScriptedEnemyPlanner* planner = PlannerOf(enemy);
  planner->plan = [&](TurnActionList& list) { list.push_back(Action(enemy, O::EnemyAction, "enemy attack")); };
  std::shared_ptr<TurnSequence> first = ToInput();
  first->Start();
  Finish(*first);  // nobody reserved anything: a plain turn
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  EXPECT_EQ(turns->turnCount(), 2);
  factory->instantAbilities = true;
  EXPECT_FALSE(turn->Process());
  ASSERT_EQ(turn->order(), O::BeginTurn);
  // The questions asked on the way to the input phase are wiped, so the check below sees those of
  // the instant turn alone.
  planner->triggers.clear();
  const int plansBefore = planner->plans;
  events.clear();
  log.clear();
  // Reserving updates the skill's target at once but does not build the sequence; that waits for
  // the BuildSequence call below.
  hero->GetSceneObject()->GetComponent<CharacterTurnAction>()->ReserveSkill(1, true);
  EXPECT_EQ(services->skillTargetUpdates, (std::vector<int32_t>{1}));
  turns->BuildSequence();
  EXPECT_TRUE(turn->instant());
  EXPECT_EQ(turn->order(), O::BeginTurnAction);
  // Two turns have started but the count is 1, because the first was started on its sequence
  // directly and not through the services.
  EXPECT_EQ(services->turnStarts, 1);
  EXPECT_EQ(services->targetLines, 1);
  Finish(*turn);
  EXPECT_EQ(log, (std::vector<std::string>{"start ability 1 hero"}));
  EXPECT_EQ(planner->plans, plansBefore);
  EXPECT_TRUE(planner->triggers.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"heal 2 instant", "damage 2 instant", "begin end 2 instant", "end 2 instant"}));
  EXPECT_FALSE(turns->isEnemyBeforeAction());

  events.clear();
  // Flag and reservation are both taken back, or the turn that follows could be built as an
  // instant one too.
  factory->instantAbilities = false;
  hero->GetSceneObject()->GetComponent<CharacterTurnAction>()->ReserveSkill(1, false);
  std::shared_ptr<TurnSequence> after = turns->NextTurn();
  EXPECT_EQ(turns->turnCount(), 2);
  EXPECT_FALSE(after->Process());
  EXPECT_EQ(events, (std::vector<std::string>{"next 2 instant", "start 2 instant"}));
  // The enemies' before-action skills were not re-armed by the instant turn.
  EXPECT_TRUE(planner->triggers.empty());
}

// The burst joins as a second action behind the attack: the list goes from 1 to 2 on the build and
// back to 1 when the reservation is cleared. Once the turn has started, a build changes nothing,
// so the late reservation leaves it at 1.
TEST_F(TurnManagerTest, BuildSequenceOnlyActsInTheInputPhaseAndFollowsTheReservations) {
  Actor* hero = MakeCharacter("hero");
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  std::shared_ptr<TurnSequence> turn = ToInput();
  ASSERT_EQ(turn->actions().size(), 1u);
  planner->ReserveSkill(0, true);  // switching on does not rebuild by itself
  EXPECT_EQ(turn->actions().size(), 1u);
  turns->BuildSequence();
  ASSERT_EQ(turn->actions().size(), 2u);
  EXPECT_EQ(turn->actions()[1]->name(), "burst hero");
  planner->ReserveSkill(0, false);  // switching off rebuilds
  EXPECT_EQ(turn->actions().size(), 1u);
  turn->Start();
  planner->ReserveSkill(0, true);
  turns->BuildSequence();
  EXPECT_EQ(turn->actions().size(), 1u);
}

// The turn's sequence is built right after its start is announced: a listener's reservation
// asks for no build of its own, and the one that follows has it.
TEST_F(TurnManagerTest, RebuildsAskedWhileTheStartIsAnnouncedWaitForTheBuildAfterIt) {
  Actor* hero = MakeCharacter("hero");
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  // The addresses are compared and not followed, so equal lists mean that the request made inside
  // the listener rebuilt nothing.
  std::vector<const TurnAction*> before;
  std::vector<const TurnAction*> after;
  // current() is already the new turn while its start is announced, so the listener can read the
  // list on both sides of its request.
  turns->onStartTurn().Add([&](int32_t, bool) {
    for (const auto& a : turns->current()->actions()) before.push_back(a.get());
    planner->ReserveSkill(0, true);
    turns->BuildSequence();
    for (const auto& a : turns->current()->actions()) after.push_back(a.get());
  });
  std::shared_ptr<TurnSequence> turn = ToInput();
  EXPECT_EQ(after, before);
  // The build after the announcement has picked up the reservation: the attack and the burst.
  ASSERT_EQ(turn->actions().size(), 2u);
  EXPECT_EQ(turn->actions()[1]->name(), "burst hero");
  planner->ReserveSkill(0, false);  // rebuilds at once again
  EXPECT_EQ(turn->actions().size(), 1u);
}

// The ailment replaces the whole plan: attack and burst both give way to one display action, yet
// slot 0 stays reserved. The planner is asked directly, so no turn has to run.
TEST_F(TurnManagerTest, AStunnedCharacterPlansOnlyTheImpossibilityDisplayAndKeepsItsReservation) {
  Actor* hero = MakeCharacter("hero");
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  planner->ReserveSkill(0, true);
  hero->status()->SetStatusAilments(StatusAilments::Stun);
  TurnActionList list;
  planner->GetTurnActions(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->name(), "cannot act hero");
  EXPECT_EQ(factory->impossible, (std::vector<StatusAilments>{StatusAilments::Stun}));
  EXPECT_TRUE(planner->SkillReserved()[0]);
}

// The supports are reserved as 2, then 0. Their targets are updated in that order, but the plan
// lists them by index, after the attack. The actions belong to the hero and carry the buddies'
// names as owners, and the buddy in slot 0 ends up aiming at the hero's target.
TEST_F(TurnManagerTest, LinkSupportsJoinTheReservingCharactersPlanUnderTheBuddysName) {
  Actor* hero = MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  hero->SetTarget(enemy, true);
  Actor* buddy = Make(Data(ActorType::Player, "buddy"), false);
  Actor* other = Make(Data(ActorType::Player, "other buddy"), false);
  services->linkSupports = {buddy, nullptr, other};
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  planner->ReserveLinkSupport(2, true);
  planner->ReserveLinkSupport(0, true);
  EXPECT_EQ(services->linkTargetUpdates, (std::vector<int32_t>{2, 0}));
  TurnActionList list;
  planner->GetTurnActions(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]->name(), "link 0 hero");
  EXPECT_EQ(list[1]->ownerName(), "buddy");
  EXPECT_EQ(list[1]->actor(), hero);
  EXPECT_EQ(list[2]->ownerName(), "other buddy");
  EXPECT_EQ(buddy->Target(), enemy);
}

// Any one reservation, in any slot, joins the attack; clearing it leaves the attack alone.
TEST_F(TurnManagerTest, EachSingleReservationJoinsThePlanFromAnySlot) {
  Actor* hero = MakeCharacter("hero");
  Actor* buddy = Make(Data(ActorType::Player, "buddy"), false);
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  // Asks the planner for a fresh list on each call, so a cleared reservation shows at once and
  // without a turn.
  const auto names = [&] {
    TurnActionList list;
    planner->GetTurnActions(list);
    std::vector<std::string> found;
    for (const auto& a : list) found.push_back(a->name());
    return found;
  };
  for (int32_t slot = 0; slot < CharacterTurnAction::kSkillSlots; ++slot) {
    SCOPED_TRACE(slot);
    planner->ReserveSkill(slot, true);
    // The factory labels the burst without a slot number, so its slot needs a name of its own; the
    // others are numbered.
    const std::string skill = slot == static_cast<int32_t>(CharacterSkillType::Burst)
                                  ? "burst hero"
                                  : "ability " + std::to_string(slot) + " hero";
    EXPECT_EQ(names(), (std::vector<std::string>{"attack hero", skill}));
    planner->ReserveSkill(slot, false);
    EXPECT_EQ(names(), std::vector<std::string>{"attack hero"});
  }
  for (int32_t index = 0; index < CharacterTurnAction::kLinkSupports; ++index) {
    SCOPED_TRACE(index);
    // Puts the buddy at exactly this index with nobody before it: index 2 gives null, null, buddy.
    services->linkSupports.assign(static_cast<size_t>(index) + 1, nullptr);
    services->linkSupports.back() = buddy;
    planner->ReserveLinkSupport(index, true);
    EXPECT_EQ(names(), (std::vector<std::string>{"attack hero", "link " + std::to_string(index) + " hero"}));
    planner->ReserveLinkSupport(index, false);
    EXPECT_EQ(names(), std::vector<std::string>{"attack hero"});
  }
}

TEST_F(TurnManagerTest, AutomaticPlayStartsAfterTheIdleWaitOrTheStuckTimeout) {
  MakeCharacter("hero");
  Actor* enemy = MakeEnemy("enemy");
  ToInput();
  services->autoFull = true;
  // Everybody idle: 1.2 s of battle time.
  int frames = 0;
  // If the start never comes, the loop stops at 200 frames, well past 1.2 s, and the time check
  // below fails.
  while (services->turnStarts == 0 && frames < 200) {
    Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * engine::testing::EngineTest::kFrame, 1.2f, 0.05f);
  Finish(*turns->current());

  // Somebody stuck in a motion: 5 s, restarted by one frame of failed conditions.
  ToInput();
  services->busy = enemy;
  const int startsBefore = services->turnStarts;
  // Drops whatever the first half has left in the idle wait.
  turns->SetAutoWaitTimeout(0.0f);
  Step(60);  // about 2 s
  // One frame without automatic mode has to throw away the 2 s already waited. If they were kept,
  // the start would come after about 3 s instead of the 5 s expected below.
  services->autoFull = false;
  Step(1);
  services->autoFull = true;
  frames = 0;
  while (services->turnStarts == startsBefore && frames < 400) {
    Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * engine::testing::EngineTest::kFrame, 5.0f, 0.05f);
}

TEST_F(TurnManagerTest, TheUpdateRestsWhileNoTurnWaitsForItsStartAndWakesForOneThatDoes) {
  MakeCharacter("hero");
  MakeEnemy("enemy");
  // Looks at the engine's own state for the update hook, so the test sees the rest itself and not
  // just its effects.
  const auto resting = [this] { return engine::IsUpdateHookSuspended(*turns, engine::UpdateHook::Update); };
  Step(2);
  EXPECT_TRUE(resting()) << "no turn yet";
  ToInput();
  EXPECT_FALSE(resting()) << "a turn handed out";
  services->autoFull = true;
  for (int frames = 0; services->turnStarts == 0 && frames < 200; ++frames) Step(1);
  ASSERT_EQ(services->turnStarts, 1);
  // The frame that starts the turn may leave the hook awake; one more lets it come to rest.
  Step(1);
  EXPECT_TRUE(resting()) << "the turn plays";

  // A phase put back to the start is waited on, and started again, as on the first wait.
  turns->SetAutoWaitTimeout(0.0f);
  // Setting the order is enough to wake the update, with no frame in between.
  turns->current()->SetOrder(O::BeginTurn);
  EXPECT_FALSE(resting());
  int frames = 0;
  for (; services->turnStarts == 1 && frames < 200; ++frames) Step(1);
  EXPECT_EQ(services->turnStarts, 2);
  EXPECT_NEAR(frames * engine::testing::EngineTest::kFrame, 1.2f, 0.05f);

  Finish(*turns->current());
  // The rest is checked a frame after the turn has ended, while the hand-out below must wake the
  // update at once.
  Step(1);
  EXPECT_TRUE(resting()) << "the turn has ended";
  ToInput();
  EXPECT_FALSE(resting());
}

// A phase put back to the early one wakes the resting update and clears the early mark, whether
// a planner may answer the early question or none may; only one that may is asked it.
TEST_F(TurnManagerTest, TheEarlyPhaseWakesTheUpdateAndClearsItsMarkWithOrWithoutAPlannerForIt) {
  MakeCharacter("hero");
  const auto resting = [this] { return engine::IsUpdateHookSuspended(*turns, engine::UpdateHook::Update); };
  services->autoFull = true;
  // The order of the rounds matters: the enemy made in the second stays in the scene, so the round
  // without a planner has to come first.
  for (const bool planned : {false, true}) {
    SCOPED_TRACE(planned ? "an enemy planner" : "no planner for the early question");
    ScriptedEnemyPlanner* planner = planned ? PlannerOf(MakeEnemy("enemy")) : nullptr;
    ASSERT_EQ(ActorTurnAction::AnyMayAnswer(T::EnemyBeforeAction), planned);
    std::shared_ptr<TurnSequence> turn = ToInput();
    // Starts add up over both rounds, so the wait compares with the count as it is now.
    const int starts = services->turnStarts;
    for (int frames = 0; services->turnStarts == starts && frames < 200; ++frames) Step(1);
    Step(1);
    ASSERT_TRUE(resting()) << "the turn plays";
    // The way to the input phase has already brought an early question, which must not be mixed up
    // with the one that follows.
    if (planner) planner->triggers.clear();
    // The mark is raised by hand, or there would be nothing for the early phase to clear.
    turns->SetIsEnemyBeforeAction(true);
    turn->SetOrder(O::EnemyBeforeAction);
    EXPECT_FALSE(resting());
    EXPECT_FALSE(turns->isEnemyBeforeAction());
    if (planner) EXPECT_EQ(planner->triggers, std::vector<T>{T::EnemyBeforeAction});
    // The turn is led back and played out, so that the next round's ToInput is given a new one.
    turn->SetOrder(O::BeginTurn);
    turn->Start();
    Finish(*turn);
    ASSERT_EQ(turn->order(), O::EndTurn);
  }
}

TEST_F(TurnManagerTest, AnActorPlayingAnActionHoldsAutomaticPlay) {
  Actor* hero = MakeCharacter("hero");
  ToInput();
  services->autoFull = true;
  services->playing = hero;
  // At about 30 frames a second this is over 6 s, beyond both the 1.2 s idle wait and the 5 s for
  // a stuck motion, so neither may start the turn while somebody plays.
  Step(200);
  EXPECT_EQ(services->turnStarts, 0);
  services->playing = nullptr;
  // The idle wait only sums while nobody plays.
  EXPECT_EQ(turns->autoWaitTimeout(), 0.0f);
  // Puts the wait at its limit, so that a single frame is enough to start the turn.
  turns->SetAutoWaitTimeout(turns->AUTO_WAIT_TIMEOUT());
  Step(1);
  EXPECT_EQ(services->turnStarts, 1);
}

// The fixture's services with a second rule (every enemy busy) and, when tracked, a motion stamp
// renewed at each change of either rule; they count the motion questions asked.
class StampedTurnServices : public FakeTurnServices {
 public:
  // An actor is idle when both rules allow it: it is not the busy one, and it is not an enemy
  // while all enemies are busy.
  bool IsIdleMotion(Actor* actor) const override {
    ++asked;
    return FakeTurnServices::IsIdleMotion(actor) && !(busyEnemies && actor->IsEnemy());
  }
  bool IsPlayingAction(Actor* actor) const override {
    ++asked;
    return FakeTurnServices::IsPlayingAction(actor);
  }
  // The stamp is 0 in the untracked run, where the wait has nothing to go by but asking the
  // actors.
  uint64_t motionStamp() const override { return tracked ? stamp_ : 0; }
  // The rules should change through here. A field written directly leaves the old stamp standing,
  // and a reader that goes by the stamp may then keep an outdated answer.
  void Set(Actor* newBusy, Actor* newPlaying, bool enemiesBusy) {
    busy = newBusy;
    playing = newPlaying;
    busyEnemies = enemiesBusy;
    stamp_ = NewMotionStamp();
  }
  bool tracked = false;
  bool busyEnemies = false;
  // Mutable because the questions it counts are const methods.
  mutable int64_t asked = 0;

 private:
  uint64_t stamp_ = NewMotionStamp();
};

struct AutoPlayTrace {
  std::vector<float> waits;  // the idle wait after each frame
  std::vector<int> starts;   // the turns started by then
  // Left out of the comparison frame by frame, since this is where the two runs are meant to
  // differ.
  int64_t asked = 0;
};

class TurnManagerAutoPlayTest : public TurnManagerTest {
 protected:
  // A seeded course of motion, registry, retirement and mode changes between frames of automatic
  // play, with the turn finished and handed out again after each start.
  AutoPlayTrace PlayAutoCourse(bool tracked);
};

// Both runs must go through the same course, so the seed is fixed and no draw depends on tracked.
// The C++ standard fixes the output of mt19937, and taking a remainder avoids the library
// distributions, whose results may differ between implementations.
AutoPlayTrace TurnManagerAutoPlayTest::PlayAutoCourse(bool tracked) {
  auto owned = std::make_shared<StampedTurnServices>();
  owned->tracked = tracked;
  // Takes the place of the fake that SetUp installed, so the fixture's services pointer has to
  // move to the new one as well.
  app::ServiceSlot<ITurnServices>::Set(owned);
  StampedTurnServices& fake = *owned;
  services = &fake;
  std::vector<Actor*> actors{MakeCharacter("hero"), MakeEnemy("enemy")};
  std::shared_ptr<TurnSequence> turn = ToInput();
  fake.autoFull = true;
  std::mt19937 rng(20261231);
  // Draws one number whatever the outcome, which keeps the two courses in step. Null, for nobody,
  // has one chance in the number of actors plus one: one in three with two actors.
  const auto pick = [&]() -> Actor* {
    const auto i = static_cast<size_t>(rng() % (actors.size() + 1));
    return i < actors.size() ? actors[i] : nullptr;
  };
  AutoPlayTrace trace;
  int made = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    // Thirteen of the sixty values do something, so about one frame in five changes the scene and
    // the others let the wait grow.
    switch (rng() % 60) {
      case 0: fake.Set(pick(), fake.playing, fake.busyEnemies); break;
      case 1: fake.Set(fake.busy, pick(), fake.busyEnemies); break;
      case 2:
      case 9:
      case 10: fake.Set(nullptr, nullptr, false); break;
      case 3:
      case 11: fake.Set(fake.busy, fake.playing, !fake.busyEnemies); break;
      case 4:
      case 5:
        // A new actor: the registry changes, the motion rules do not.
        if (actors.size() < 6) {
          // Odd numbers become enemies and even ones characters, so the first newcomer is an
          // enemy.
          const std::string name = "actor " + std::to_string(++made);
          actors.push_back(made % 2 ? MakeEnemy(name) : MakeCharacter(name));
        }
        break;
      case 6:
      case 12:
        // All but the first leave, without a word to the services.
        std::erase_if(actors, [first = actors.front()](Actor* a) {
          // The hero, made first, stays. The predicate runs exactly once for each element, so no
          // object is destroyed twice.
          if (a == first) return false;
          engine::DestroyImmediate(a->GetSceneObject());
          return true;
        });
        // Pointers to actors that have left are dropped without Set, so the stamp stays as it was
        // and the stamped run has to notice the departure by other means.
        if (std::ranges::find(actors, fake.busy) == actors.end()) fake.busy = nullptr;
        if (std::ranges::find(actors, fake.playing) == actors.end()) fake.playing = nullptr;
        break;
      case 7:
        if (Actor* a = pick()) a->stateMachine()->SetState(ActorState::Dead);
        break;
      case 8: fake.autoFull = !fake.autoFull; break;
      default: break;
    }
    const int before = fake.turnStarts;
    Step(1);
    // Recorded before the reset below, so the trace holds the manager's own value for the frame.
    trace.waits.push_back(turns->autoWaitTimeout());
    trace.starts.push_back(fake.turnStarts);
    if (fake.turnStarts != before) {
      Finish(*turn);
      turn = ToInput();
      // The new turn begins its idle wait at zero, whatever the last one left behind.
      turns->SetAutoWaitTimeout(0.0f);
    }
  }
  trace.asked = fake.asked;
  return trace;
}

TEST_F(TurnManagerAutoPlayTest, TheStampedWaitAnswersAsTheWalkOnEveryFrame) {
  const AutoPlayTrace stamped = PlayAutoCourse(true);
  // Rebuilds the scene, so that the second run starts without the actors and turns of the first.
  // The framework's own TearDown then matches this second SetUp.
  TearDown();
  SetUp();
  const AutoPlayTrace walked = PlayAutoCourse(false);
  ASSERT_EQ(stamped.starts.size(), walked.starts.size());
  for (size_t frame = 0; frame < stamped.starts.size(); ++frame) {
    // The floats are compared exactly: both runs have to add the same frame times in the same
    // order.
    ASSERT_EQ(stamped.waits[frame], walked.waits[frame]) << "frame " << frame;
    ASSERT_EQ(stamped.starts[frame], walked.starts[frame]) << "frame " << frame;
  }
  // The course starts many turns, and the stamps spare most questions.
  EXPECT_GT(walked.starts.back(), 10);
  EXPECT_LT(stamped.asked * 2, walked.asked);
}

// second is poisoned before first, yet the step belongs to first, who was made earlier. Its
// ailments combine poison with another flag, so poison has to be found among several. Asking twice
// still gives one step, and it is the last action of the turn to start.
TEST_F(TurnManagerTest, OnePoisonStepForAllPoisonedActorsOwnedByTheFirst) {
  Actor* hero = MakeCharacter("hero");
  Actor* first = MakeEnemy("first");
  Actor* second = MakeEnemy("second");
  (void)hero;
  second->status()->SetStatusAilments(StatusAilments::Poison);
  first->status()->SetStatusAilments(StatusAilments::Poison | StatusAilments::Seal);
  turns->AddPoisonCommand();
  turns->AddPoisonCommand();
  std::shared_ptr<TurnSequence> turn = ToInput();
  turn->Start();
  Finish(*turn);
  EXPECT_EQ(factory->poisonOwners, (std::vector<Actor*>{first}));
  EXPECT_EQ(log.back(), "start poison");

  // One removal undoes both requests: the next turn adds no owner, though the test has cured
  // nobody.
  turns->RemovePoisonCommand();
  turn = ToInput();
  turn->Start();
  Finish(*turn);
  EXPECT_EQ(factory->poisonOwners.size(), 1u);
}

// The command alone is not enough: with no poisoned actor, the factory is not asked for a step.
TEST_F(TurnManagerTest, NobodyPoisonedAddsNoPoisonStep) {
  MakeCharacter("hero");
  turns->AddPoisonCommand();
  std::shared_ptr<TurnSequence> turn = ToInput();
  turn->Start();
  Finish(*turn);
  EXPECT_TRUE(factory->poisonOwners.empty());
}

// The round's end cuts the playing turn short: the heal, damage and begin end announcements do not
// come, and polling on afterwards must not announce the end a second time.
TEST_F(TurnManagerTest, TheRoundsEndRaisesTheEndOfTurnOnce) {
  Actor* hero = MakeCharacter("hero");
  (void)hero;
  std::shared_ptr<TurnSequence> turn = ToInput();
  turn->Start();
  events.clear();
  // The state is set first, so a listener to the event already finds the round over.
  battle->round = RoundState::End;
  BattleEvents::onRoundEnd()->Invoke(1);
  Finish(*turn);
  EXPECT_EQ(events, (std::vector<std::string>{"end 1"}));
  EXPECT_EQ(turn->order(), O::EndTurn);
}

TEST_F(TurnManagerTest, SpecialStateActionsGoIntoTheCurrentTurn) {
  Actor* enemy = MakeEnemy("enemy");
  SpecialTurnAction special;
  special.actor = enemy;
  special.order = SpecialTurnActionOrder::BeginEnemyAction;
  // The request is dropped, not kept for later: the turn made next holds 1 action, from the second
  // request, and not 2. With no character in the scene, nothing else is planned by then.
  turns->AddSpecialTurnAction(special);  // no turn yet: nothing
  std::shared_ptr<TurnSequence> turn = ToInput();
  turns->AddSpecialTurnAction(special);
  ASSERT_EQ(turn->actions().size(), 1u);
  EXPECT_EQ(turn->actions().front()->order(), O::BeginEnemyAction);
  // The interface lookup must give back this very component; the cast puts both sides in the same
  // pointer type.
  EXPECT_EQ(ITurnManager::Get(), static_cast<ITurnManager*>(turns));
}

}  // namespace
}  // namespace Battle::testing
