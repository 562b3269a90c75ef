/*
 * Follows battle commands from the place they are posted to the end of the script they start. A
 * command goes in through an actor's holder or straight to the battle's manager, whose worker runs
 * commands one at a time; a fake action player records each request, and the actor's script events
 * then complete the command. Tests end scripts by letting frames pass or, with scriptSeconds at
 * -1, by calling Finish themselves. Several set a command's status by hand after it completed, so
 * that a second or misdirected completion becomes visible. Turn order matters just where a
 * character may hand over before its script ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/flow/BattleCommandHolder.h"
#include "battle/flow/BattleCommandInvoker.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/turn/AttackCommand.h"
#include "battle/turn/ITurnManager.h"
#include "battle/turn/LinkSupportCommand.h"
#include "battle/turn/PassiveSkillCommand.h"
#include "battle/turn/SkillCommand.h"
#include "engine/SceneObject.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/FakeActorActions.h"

namespace Battle::testing {
namespace {

class RoutingTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    actions = &FakeActorActions::Install();
    auto* object = engine::SceneObject::Create("BattleCommandManager");
    commandManager = object->AddComponent<BattleCommandManager>();
  }

  // The holder is what makes commands() usable for posting. Tests that drive a handler directly
  // use plain Make instead.
  Actor* MakeWithHolder(ActorType type, const std::string& name) {
    Actor* a = Make(Data(type, name));
    a->GetSceneObject()->AddComponent<BattleCommandHolder>();
    return a;
  }

  FakeActorActions* actions = nullptr;
  BattleCommandManager* commandManager = nullptr;
};

// SetUp adds nothing but the manager component to its object, so the worker found here is one the
// manager provided itself. The serial mode is what the ordering tests below rest on.
TEST_F(RoutingTest, ManagerBringsASerialInvokerWhenTheSceneHasNoWorker) {
  ASSERT_EQ(BattleCommandManager::Instance(), commandManager);
  ASSERT_NE(commandManager->worker(), nullptr);
  EXPECT_NE(dynamic_cast<BattleCommandInvoker*>(commandManager->worker()), nullptr);
  EXPECT_EQ(commandManager->worker()->queueMode, CommandWorker::ProcessingMode::Serial);
}

TEST_F(RoutingTest, SkillThroughTheHolderSucceedsWhenTheScriptEndsAndNotBefore) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  ASSERT_NE(hero->commands(), nullptr);
  auto command = std::make_shared<SkillCommand>(hero, 2, true);
  hero->commands()->Post(command);
  EXPECT_EQ(command->status(), CommandStatus::Queuing);

  // A few frames let the command pass from the holder to the battle's worker and on to the action
  // player; right after Post it is still Queuing.
  Step(3);
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, hero);
  EXPECT_EQ(actions->played[0].what, "skill");
  EXPECT_EQ(actions->played[0].index, 2);
  EXPECT_TRUE(actions->played[0].force);
  EXPECT_FALSE(actions->played[0].allBurst);
  EXPECT_EQ(command->status(), CommandStatus::Processing);

  // That makes 53 frames since the post, with the script still running; the 20 after it bring the
  // count to 73, past its end.
  Step(50);  // well short of the script's second
  EXPECT_EQ(command->status(), CommandStatus::Processing);
  Step(20);
  EXPECT_EQ(command->status(), CommandStatus::Success);
}

// Posts one command of each kind through the same holder and compares the recorded request field
// by field. Each has to finish before the next is posted, so the last record is the one belonging
// to the current case.
TEST_F(RoutingTest, EachKindStartsItsOwnAction) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  actions->scriptSeconds = 0.05f;
  struct Case {
    std::shared_ptr<ActorCommand> command;
    std::string what;
    int32_t index;
    bool force;
  };
  Case cases[] = {
      {std::make_shared<AttackCommand>(hero), "attack", 0, false},
      {std::make_shared<LinkSupportCommand>(hero, 3, true), "link", 3, true},
      // A passive skill never passes its force on; the player is asked for its direction.
      {std::make_shared<PassiveSkillCommand>(hero, 1, true), "passive", 1, false},
  };
  for (auto& c : cases) {
    hero->commands()->Post(c.command);
    // The bound of 20 frames keeps a command that never ends from hanging the test; the status
    // check after the loop then reports it.
    for (int i = 0; i < 20 && !c.command->isDone(); ++i) Step();
    ASSERT_EQ(c.command->status(), CommandStatus::Success) << c.what;
    ASSERT_FALSE(actions->played.empty());
    EXPECT_EQ(actions->played.back().what, c.what);
    EXPECT_EQ(actions->played.back().index, c.index) << c.what;
    EXPECT_EQ(actions->played.back().force, c.force) << c.what;
  }
  // Three commands and three records: no kind started its action twice.
  EXPECT_EQ(actions->played.size(), 3u);
}

// Each actor has its own holder, so the holders alone would let both commands run at once. It is
// the shared worker behind them that puts the second after the first.
TEST_F(RoutingTest, TwoActorsCommandsStartOneAfterTheOther) {
  Actor* a = MakeWithHolder(ActorType::Player, "a");
  Actor* b = MakeWithHolder(ActorType::NonPlayer, "b");
  auto first = std::make_shared<SkillCommand>(a, 0, true);
  auto second = std::make_shared<SkillCommand>(b, 0, true);
  a->commands()->Post(first);
  b->commands()->Post(second);

  Step(10);
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, a);
  EXPECT_EQ(second->status(), CommandStatus::Queuing);  // waiting in the battle's worker

  for (int i = 0; i < 120 && !first->isDone(); ++i) Step();
  ASSERT_TRUE(first->isDone());
  // The frame in which the first command was seen done is the earliest one the second may start
  // in. The check below allows the same frame, since the worker may go straight on to the next
  // command.
  const int64_t firstDone = engine::Time::FrameCount();
  Step(2);
  ASSERT_EQ(actions->played.size(), 2u);
  EXPECT_EQ(actions->played[1].actor, b);
  EXPECT_GE(actions->played[1].frame, firstDone);
}

// The fake records the request even though it refuses it, which is why one entry is expected. The
// command still ends as Success, so a refused action does not hold up the queue or count as a
// failure.
TEST_F(RoutingTest, RefusedActionStillSucceedsThroughTheCancel) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  actions->refused.push_back(hero);
  auto command = std::make_shared<AttackCommand>(hero);
  hero->commands()->Post(command);
  Step(4);
  EXPECT_EQ(command->status(), CommandStatus::Success);
  EXPECT_EQ(actions->played.size(), 1u);
}

// A kind of command that has no action of its own.
class Shout : public Command {};
// Adds nothing to SkillCommand, yet is expected to be turned away like Shout: kinds are matched by
// their exact type, and deriving from a known one is not enough.
class LoudSkill : public SkillCommand {
 public:
  using SkillCommand::SkillCommand;
};

TEST_F(RoutingTest, ForeignKindsEndInErrorAtOnce) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  std::shared_ptr<Command> foreign[] = {std::make_shared<Shout>(), std::make_shared<LoudSkill>(hero, 0, false)};
  // One frame per command is enough for the error, and the second post shows that the first left
  // the worker free.
  for (auto& command : foreign) {
    commandManager->Post(command);
    Step();
    EXPECT_EQ(command->status(), CommandStatus::Error);
  }
  // At the holder too, and the holder is free for the next command afterwards.
  auto odd = std::make_shared<LoudSkill>(hero, 0, false);
  hero->commands()->Post(odd);
  Step();
  EXPECT_EQ(odd->status(), CommandStatus::Error);
  EXPECT_TRUE(actions->played.empty());
}

// The enemy's command skips its holder and goes to the manager, while the hero's takes the usual
// way through one. Both share the battle's worker, so the hero's can start only when the enemy's
// script end has completed the direct one.
TEST_F(RoutingTest, DirectPostCompletesOnTheScriptEndSoTheBattleWorkerMovesOn) {
  Actor* enemy = MakeWithHolder(ActorType::Zako, "enemy");
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  auto ai = std::make_shared<SkillCommand>(enemy, 1, false);
  commandManager->Post(ai);
  auto turn = std::make_shared<AttackCommand>(hero);
  hero->commands()->Post(turn);
  // Two scripts run one after the other here. A single one is over within 73 frames in the skill
  // test above, so 200 leave room for both.
  for (int i = 0; i < 200 && !turn->isDone(); ++i) Step();
  EXPECT_EQ(ai->status(), CommandStatus::Success);
  EXPECT_EQ(turn->status(), CommandStatus::Success);
  ASSERT_EQ(actions->played.size(), 2u);
  EXPECT_EQ(actions->played[0].actor, enemy);
  EXPECT_EQ(actions->played[1].actor, hero);
}

// The two skill commands have the same actor and index and differ in force alone, so force takes
// no part in whether commands count as equal. Only one of them is played, but both must end,
// because the dropped one is still being waited for at the hero's holder.
TEST_F(RoutingTest, CommandEqualToOneWaitingInTheBattleQueueIsDroppedThereAndEndsWithTheNextScript) {
  Actor* blocker = MakeWithHolder(ActorType::Zako, "blocker");
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  // Scripts no longer end by themselves from here on; Finish ends them at a moment the test picks.
  actions->scriptSeconds = -1;
  // Keeps the battle's worker busy so the hero's commands wait in its queue.
  auto busy = std::make_shared<AttackCommand>(blocker);
  commandManager->Post(busy);
  Step();
  auto waiting = std::make_shared<SkillCommand>(hero, 0, false);
  commandManager->Post(waiting);
  auto twin = std::make_shared<SkillCommand>(hero, 0, true);
  hero->commands()->Post(twin);
  Step(3);
  // A command accepted into the battle's queue reads Queuing, as the second one does in the two
  // actors' test. Processing here and a queue of one entry together show that the twin was not
  // taken in.
  EXPECT_EQ(twin->status(), CommandStatus::Processing);  // the holder's step; dropped at the manager
  EXPECT_EQ(commandManager->worker()->queue().size(), 1u);

  // Frees the worker, which then plays the waiting command. The two records are the blocker's
  // attack and a single skill of the hero's.
  FakeActorActions::Finish(blocker);
  Step(2);
  ASSERT_EQ(actions->played.size(), 2u);
  EXPECT_EQ(actions->played[1].actor, hero);
  FakeActorActions::Finish(hero);
  // One script end completes both: the played command through the battle's worker, its twin
  // through the wait at the holder.
  EXPECT_EQ(waiting->status(), CommandStatus::Success);
  EXPECT_EQ(twin->status(), CommandStatus::Success);
}

// A turn manager reduced to the one answer the hand-over needs, the actor whose turn comes next.
// The three events share a single TurnEvent, so a listener added through one accessor would be
// called by a raise of another. The next actor is a plain pointer set by the test and may be null.
class NextActorTurns : public ITurnManager {
 public:
  TurnEvent& onNextTurn() override { return e; }
  TurnEvent& onBeginEndTurnAction() override { return e; }
  TurnEvent& onEndTurn() override { return e; }
  bool hasCurrent() const override { return true; }
  void AddSpecialTurnAction(const SpecialTurnAction&) override {}
  Actor* nextActor() const override { return next; }
  TurnEvent e;
  Actor* next = nullptr;
};

// A character's command may end at the ready event, before its script does, but only if another
// character follows. With nobody next, or an enemy next, it goes on until Finish.
TEST_F(RoutingTest, ReadyForTheNextScriptLetsACharacterHandOverToTheNextCharacter) {
  auto turns = std::make_shared<NextActorTurns>();
  app::ServiceSlot<ITurnManager>::Set(turns);
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  Actor* mate = MakeWithHolder(ActorType::NonPlayer, "mate");
  Actor* enemy = MakeWithHolder(ActorType::Zako, "enemy");
  actions->scriptSeconds = -1;

  struct Case {
    Actor* next;
    CommandStatus expected;
  };
  const Case cases[] = {{nullptr, CommandStatus::Processing}, {enemy, CommandStatus::Processing},
                        {mate, CommandStatus::Success}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next ? c.next->Name() : std::string("none"));
    auto command = std::make_shared<SkillCommand>(hero, 0, true);
    hero->commands()->Post(command);
    Step(3);
    // Set after the command has started, so it is the answer at the moment of the ready event that
    // counts. In the last case the command starts while the enemy is still next, and it hands over
    // to the mate all the same.
    turns->next = c.next;
    hero->events()->onReadyNextScript().Invoke(nullptr);
    EXPECT_EQ(command->status(), c.expected);
    // Needed in each case, handed over or not: it ends the script so that the next round starts
    // with a free actor.
    FakeActorActions::Finish(hero);
    EXPECT_EQ(command->status(), CommandStatus::Success);
    Step();
  }
}

// The counterpart to the test above: the next actor is a character here, but the command's owner
// is a Zako, and that alone rules out the early end.
TEST_F(RoutingTest, AnEnemysCommandIsNotHandedOverAtItsNextScriptsReadinessButEndsWithItsScript) {
  auto turns = std::make_shared<NextActorTurns>();
  app::ServiceSlot<ITurnManager>::Set(turns);
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  Actor* enemy = MakeWithHolder(ActorType::Zako, "enemy");
  actions->scriptSeconds = -1;
  ActorEvents* e = enemy->events();
  // Taken before the first command, so the comparison at the end of each round shows a listener
  // left behind by any of them.
  const size_t readyBefore = e->onReadyNextScript().Count();
  enum class End { Finish, Cancel };
  // Finish comes again after Cancel to show that a cancelled command leaves the next one able to
  // end normally.
  for (End end : {End::Finish, End::Cancel, End::Finish}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto command = std::make_shared<AttackCommand>(enemy);
    enemy->commands()->Post(command);
    Step(3);
    ASSERT_EQ(command->status(), CommandStatus::Processing);
    turns->next = hero;
    e->onReadyNextScript().Invoke(nullptr);
    EXPECT_EQ(command->status(), CommandStatus::Processing);
    if (end == End::Cancel) e->onCancelScript().Invoke(nullptr);
    else FakeActorActions::Finish(enemy);
    EXPECT_EQ(command->status(), CommandStatus::Success);
    Step();
    EXPECT_EQ(e->onReadyNextScript().Count(), readyBefore);
  }
}

TEST_F(RoutingTest, ManyWaitingCommandsAndOneLostWithItsActorEachEndOnlyWithTheirOwnScript) {
  // Characters hand over early, so their commands' waits stay listening side by side; one actor
  // goes while its wait listens. Each command is marked failed once handed over, so that any
  // completion by another's script end would show.
  auto turns = std::make_shared<NextActorTurns>();
  app::ServiceSlot<ITurnManager>::Set(turns);
  actions->scriptSeconds = -1;
  Actor* next = MakeWithHolder(ActorType::NonPlayer, "next");
  turns->next = next;
  constexpr int kActors = 40;
  constexpr int kLost = 7;
  std::vector<Actor*> heroes;
  std::vector<std::shared_ptr<Command>> commands;
  // The second round runs after all actors of the first are gone, so waits left over or used again
  // from the first would complete the wrong commands here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    heroes.clear();
    commands.clear();
    for (int i = 0; i < kActors; ++i) {
      Actor* hero = MakeWithHolder(ActorType::Player, "hero " + std::to_string(i));
      auto command = std::make_shared<AttackCommand>(hero);
      hero->commands()->Post(command);
      Step(3);
      ASSERT_EQ(command->status(), CommandStatus::Processing) << i;
      // The scripts never end by themselves, so without this hand-over the first hero would keep
      // the battle's worker and the later heroes' commands would never start.
      hero->events()->onReadyNextScript().Invoke(nullptr);
      ASSERT_EQ(command->status(), CommandStatus::Success) << i;
      command->SetStatus(CommandStatus::Failure);
      heroes.push_back(hero);
      commands.push_back(command);
      if (i == kLost) {
        // Goes while its script is unfinished and its wait still listens. The loop then starts 32
        // more commands, which must not be tied to what this one left.
        engine::Destroy(hero->GetSceneObject());
        Step(2);
      }
    }
    // Scripts end in the reverse of the order they began in, from 39 down to 0 without 7, so a
    // wait matched by position instead of by actor would complete the wrong command.
    for (int i = kActors; i-- > 0;) {
      if (i == kLost) continue;
      FakeActorActions::Finish(heroes[static_cast<size_t>(i)]);
      // Goes through all 40 commands after each end, the lost actor's included: exactly one may
      // read Success, the one whose script just ended.
      for (int j = 0; j < kActors; ++j)
        EXPECT_EQ(commands[static_cast<size_t>(j)]->status(), j == i ? CommandStatus::Success : CommandStatus::Failure)
            << i << " " << j;
      commands[static_cast<size_t>(i)]->SetStatus(CommandStatus::Failure);
      // A second end of the same script finds nothing to complete, because the wait stopped
      // listening after the first.
      FakeActorActions::Finish(heroes[static_cast<size_t>(i)]);
      EXPECT_EQ(commands[static_cast<size_t>(i)]->status(), CommandStatus::Failure) << i;
    }
    for (int i = 0; i < kActors; ++i)
      if (i != kLost) engine::Destroy(heroes[static_cast<size_t>(i)]->GetSceneObject());
    Step(2);
  }
}

TEST_F(RoutingTest, AWaitWhoseActorGoesInItsScriptsEndIsNotReusedWhileThatEndIsStillRaised) {
  // A listener ahead of the lost actor's wait destroys the actor at once and starts so many
  // commands of another that the kept waits run out: the lost wait, which the same raise calls
  // next, ends its own command and none of theirs.
  actions->scriptSeconds = -1;
  Actor* lost = Make(Data(ActorType::Player, "lost"));
  Actor* other = Make(Data(ActorType::Player, "other"));
  BattleCommandInvokerHandler handler;
  constexpr size_t kOthers = 300;
  std::vector<std::shared_ptr<Command>> others;
  // Hands a command straight to the handler, without holder or worker, so that any number can be
  // waiting at the same time. The completion handler is what sets the command's status when the
  // owner's script ends.
  const auto start = [&handler](Actor* owner) {
    auto command = std::make_shared<AttackCommand>(owner);
    handler.HandleCommand(*command, command, CommandWorker::CompletionHandler(command));
    command->SetStatus(CommandStatus::Failure);  // so that a completion shows
    return command;
  };
  // Has to be added before the command is started, so that it runs ahead of the command's own wait
  // when the script end is raised.
  lost->events()->onFinishScript().Add([&](ActionHeader*) {
    // Out of its action first, so that none of its own listeners is left for the raise to call.
    lost->stateMachine()->SetState(ActorState::Idle);
    engine::DestroyImmediate(lost->GetSceneObject());
    for (size_t i = 0; i < kOthers; ++i) others.push_back(start(other));
  });
  const auto command = start(lost);
  const auto ended = [&others] {
    return std::count_if(others.begin(), others.end(),
                         [](const auto& c) { return c->status() == CommandStatus::Success; });
  };
  // All of it happens inside this one call: the listener destroys the actor and starts 300
  // commands, then the raise reaches the lost wait. That wait may complete its own command, and
  // none of the 300.
  FakeActorActions::Finish(lost);
  EXPECT_EQ(command->status(), CommandStatus::Success);
  ASSERT_EQ(others.size(), kOthers);
  EXPECT_EQ(ended(), 0);
  // The 300 waits all listen to the same actor, so one script end completes every one of them.
  // This also shows that none was lost when the earlier raise went on.
  FakeActorActions::Finish(other);
  EXPECT_EQ(ended(), static_cast<std::ptrdiff_t>(kOthers));
  Step(2);
}

TEST_F(RoutingTest, ACommandStartedWhileTheOneBeforeStillWaitsEndsOnlyWithItsOwnScript) {
  // A character handing over early leaves its command's wait listening while the next one
  // starts: each script end completes its own command alone, in either order, and again after.
  auto turns = std::make_shared<NextActorTurns>();
  app::ServiceSlot<ITurnManager>::Set(turns);
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  Actor* mate = MakeWithHolder(ActorType::NonPlayer, "mate");
  actions->scriptSeconds = -1;
  // The order is swapped and swapped back, so each round starts from waits that the round before
  // used in a different order.
  for (bool heroEndsFirst : {true, false, true}) {
    SCOPED_TRACE(heroEndsFirst);
    auto first = std::make_shared<SkillCommand>(hero, 0, true);
    hero->commands()->Post(first);
    Step(3);
    turns->next = mate;
    hero->events()->onReadyNextScript().Invoke(nullptr);
    ASSERT_EQ(first->status(), CommandStatus::Success);
    // The mate's own holder is not asked to hand over: only the battle's worker ends its command.
    auto second = std::make_shared<AttackCommand>(mate);
    commandManager->worker()->Post(second);
    Step(3);
    ASSERT_EQ(second->status(), CommandStatus::Processing);
    if (heroEndsFirst) {
      // The hand-over has already made this Success, and without the reset the check after Finish
      // would pass even if nothing happened.
      first->SetStatus(CommandStatus::Processing);  // so that a second completion would show
      FakeActorActions::Finish(hero);
      EXPECT_EQ(first->status(), CommandStatus::Success);
      EXPECT_EQ(second->status(), CommandStatus::Processing);
      FakeActorActions::Finish(mate);
      EXPECT_EQ(second->status(), CommandStatus::Success);
    } else {
      FakeActorActions::Finish(mate);
      EXPECT_EQ(second->status(), CommandStatus::Success);
      // Same reset as in the other branch. Here the hero's wait has also outlived the whole of the
      // mate's command.
      first->SetStatus(CommandStatus::Processing);
      FakeActorActions::Finish(hero);
      EXPECT_EQ(first->status(), CommandStatus::Success);
    }
    Step();
  }
}

TEST_F(RoutingTest, HowEverACommandEndsNoListenerOfItStaysOnTheActorsScriptEvents) {
  auto turns = std::make_shared<NextActorTurns>();
  app::ServiceSlot<ITurnManager>::Set(turns);
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  Actor* mate = MakeWithHolder(ActorType::NonPlayer, "mate");
  actions->scriptSeconds = -1;
  ActorEvents* e = hero->events();
  // The number of listeners on each of the three script events a command's wait may use. Comparing
  // all three at once catches a wait that leaves one event but stays on another.
  const auto counts = [e] {
    return std::array<size_t, 3>{e->onFinishScript().Count(), e->onCancelScript().Count(),
                                 e->onReadyNextScript().Count()};
  };
  const auto before = counts();
  enum class End { Finish, Cancel, ReadyThenFinish };
  // Finish is repeated last, after a hand-over, so that a wait used again is shown to clean up as
  // well as a new one.
  for (End end : {End::Finish, End::Cancel, End::ReadyThenFinish, End::Finish}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto command = std::make_shared<SkillCommand>(hero, 0, true);
    hero->commands()->Post(command);
    Step(3);
    ASSERT_EQ(command->status(), CommandStatus::Processing);
    if (end == End::Cancel) {
      e->onCancelScript().Invoke(nullptr);
    } else {
      if (end == End::ReadyThenFinish) {
        // Only this case names a next actor before raising the ready event, which is what turns
        // the event into a hand-over.
        turns->next = mate;
        e->onReadyNextScript().Invoke(nullptr);
        EXPECT_EQ(command->status(), CommandStatus::Success);
      }
      // Also needed after a hand-over: the command is complete by then, but its wait goes on
      // listening until the script ends, and the counts fall back only after that.
      FakeActorActions::Finish(hero);
    }
    EXPECT_EQ(command->status(), CommandStatus::Success);
    Step();
    EXPECT_EQ(counts(), before);
  }
}

// A holder keeps the owner it has while the same one comes again, and takes the next one when
// another comes: each command then listens on its own owner's script events only, and ends with
// that owner's script, whichever actor's holder it went through.
TEST_F(RoutingTest, OneHolderGivenCommandsOfTwoOwnersInTurnEndsEachWithItsOwnOwnersScript) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  Actor* other = MakeWithHolder(ActorType::Enemy, "other");
  actions->scriptSeconds = -1;
  BattleCommandHolder* holder = hero->commands();
  ActorEvents* heroEvents = hero->events();
  ActorEvents* otherEvents = other->events();
  const auto finishing = [&] {
    return std::array<size_t, 2>{heroEvents->onFinishScript().Count(), otherEvents->onFinishScript().Count()};
  };
  const auto before = finishing();
  struct Case {
    Actor* owner;
    Actor* bystander;
  };
  // The order covers the same owner twice running and a change in both directions: hero, hero,
  // other, other, hero.
  for (const Case& c : {Case{hero, other}, Case{hero, other}, Case{other, hero}, Case{other, hero}, Case{hero, other}}) {
    SCOPED_TRACE(c.owner->Name());
    auto command = std::make_shared<AttackCommand>(c.owner);
    holder->Post(command);
    Step(3);
    ASSERT_EQ(command->status(), CommandStatus::Processing);
    ASSERT_FALSE(actions->played.empty());
    EXPECT_EQ(actions->played.back().actor, c.owner);
    // Ends the wrong actor's script first. A wait left on the previous owner's events would
    // complete the command here.
    FakeActorActions::Finish(c.bystander);
    EXPECT_EQ(command->status(), CommandStatus::Processing) << "another actor's script end";
    FakeActorActions::Finish(c.owner);
    EXPECT_EQ(command->status(), CommandStatus::Success);
    Step();
    EXPECT_EQ(finishing(), before);
  }
  // The last command was the hero's, so the handler has taken him back after serving the other
  // actor.
  EXPECT_EQ(holder->handler().owner(), hero);
}

TEST_F(RoutingTest, WithoutAnActionPlayerEveryKindEndsInErrorAndLeavesNoWaitBehind) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  // Cleared after the actor and the holder are in place, so the missing player is noticed when a
  // command starts and not earlier.
  app::ServiceSlot<IActorActions>::Clear();
  ActorEvents* e = hero->events();
  const size_t finishing = e->onFinishScript().Count();
  const size_t cancelling = e->onCancelScript().Count();
  std::shared_ptr<ActorCommand> kinds[] = {
      std::make_shared<AttackCommand>(hero), std::make_shared<SkillCommand>(hero, 0, true),
      std::make_shared<LinkSupportCommand>(hero, 1, true), std::make_shared<PassiveSkillCommand>(hero, 2, false)};
  for (auto& command : kinds) {
    commandManager->Post(command);
    // One frame is enough for the error. As no script will ever start, a wait left listening would
    // stay until some later script of this actor completed the wrong command.
    Step();
    EXPECT_EQ(command->status(), CommandStatus::Error);
    EXPECT_EQ(e->onFinishScript().Count(), finishing);
    EXPECT_EQ(e->onCancelScript().Count(), cancelling);
  }
  // Once a player is there again, the next command plays and ends with its script.
  FakeActorActions& again = FakeActorActions::Install();
  again.scriptSeconds = 0.05f;
  auto attack = std::make_shared<AttackCommand>(hero);
  commandManager->Post(attack);
  for (int i = 0; i < 20 && !attack->isDone(); ++i) Step();
  EXPECT_EQ(attack->status(), CommandStatus::Success);
  ASSERT_EQ(again.played.size(), 1u);
  EXPECT_EQ(again.played[0].actor, hero);
}

// A command whose actor went before it started ends in error as the battle worker takes it, and
// the worker moves on to the next actor's command, which ends with its own script.
TEST_F(RoutingTest, ACommandWhoseActorIsGoneEndsInErrorAndTheNextOnePlays) {
  Actor* gone = MakeWithHolder(ActorType::Enemy, "gone");
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  actions->scriptSeconds = 0.05f;
  auto lost = std::make_shared<AttackCommand>(gone);
  auto next = std::make_shared<SkillCommand>(hero, 0, true);
  commandManager->Post(lost);
  commandManager->Post(next);
  // Destroyed at once, before any frame has run, so the command is still in the queue when its
  // actor goes.
  engine::DestroyImmediate(gone->GetSceneObject());
  Step();
  EXPECT_EQ(lost->status(), CommandStatus::Error);
  for (int i = 0; i < 20 && !next->isDone(); ++i) Step();
  EXPECT_EQ(next->status(), CommandStatus::Success);
  // The lost command never reached the action player; the single record is the hero's skill.
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, hero);
}

// With no manager to pass the command on to, the holder has to end it itself, or whoever waits for
// it would wait for ever.
TEST_F(RoutingTest, HolderWithoutABattleManagerEndsTheCommandInError) {
  Actor* hero = MakeWithHolder(ActorType::Player, "hero");
  engine::Destroy(commandManager->GetSceneObject());
  // Lets the destruction take effect before the command is posted.
  Step();
  auto command = std::make_shared<AttackCommand>(hero);
  hero->commands()->Post(command);
  Step(2);
  EXPECT_EQ(command->status(), CommandStatus::Error);
}

}  // namespace
}  // namespace Battle::testing
