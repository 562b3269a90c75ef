/*
 * Checks the order in which queued presentation commands play and how many Process calls they
 * take. Tests add scripted commands to the fixture's performance queue, step it with Process, and
 * read the shared log, where a command writes "show" and its label when it plays. A sorted
 * insertion places a command by rank, then by member id, then by arrival. The playing command is
 * held apart from the queue, so neither later insertions nor the round end cut it short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using P = PerformanceOrder;

class PerformanceManagerTest : public TurnFixture {
 protected:
  Actor* Member(ActorType type, const std::string& name, int32_t memberId) {
    ActorData data = Data(type, name);
    data.memberId = memberId;
    return Make(data);
  }
  // A command given n frames takes n + 1 updates, the last being the one that finishes it; with
  // the default 0, the first update ends it.
  std::shared_ptr<ScriptedCommand> Command(P order, Actor* actor, const std::string& label, int frames = 0) {
    return std::make_shared<ScriptedCommand>(order, actor, label, &log, frames);
  }
  void Drain() {
    // Process returns false once nothing is left to play. The cap of 100 calls makes a command
    // that never finishes fail the test's checks instead of hanging the run.
    for (int i = 0; i < 100 && performance->Process(); ++i) {
    }
  }
};

TEST_F(PerformanceManagerTest, CommandsPlayByRankThenMemberId) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  Actor* two = Member(ActorType::Zako, "two", 2);
  // Added in the reverse of the expected order, so playing by arrival would fail: both deaths
  // outrank the wait, and member 1 goes before member 2.
  performance->AddCommand(Command(P::WaitAndSee, one, "wait and see"), true);
  performance->AddCommand(Command(P::DeadEnemy, two, "death 2"), true);
  performance->AddCommand(Command(P::DeadEnemy, one, "death 1"), true);
  Drain();
  EXPECT_EQ(log, (std::vector<std::string>{"show death 1", "show death 2", "show wait and see"}));
  EXPECT_TRUE(performance->isEmpty());
}

TEST_F(PerformanceManagerTest, SortedInsertionsKeepEqualCommandsInTheOrderTheyCameAtAnyQueueLength) {
  // Two members share an id, and a command may have no actor: many commands rank equal.
  const std::vector<Actor*> actors = {Member(ActorType::Zako, "one", 1), Member(ActorType::Zako, "two", 2),
                                      Member(ActorType::Zako, "also one", 1), nullptr};
  // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (const size_t count : {5u, 32u, 33u, 80u}) {
    SCOPED_TRACE(count);
    performance->Clear();
    PerformanceCommandList added;
    for (size_t i = 0; i < count; ++i) {
      // Four ranks and four actor choices give at most 16 combinations, so the longer queues are
      // bound to hold equal commands.
      added.push_back(Command(static_cast<P>(random() % 4), actors[random() % actors.size()], "queued"));
      performance->AddCommand(added.back(), true);
    }
    // A stable sort keeps equal commands in arrival order, which makes it the reference here. The
    // lists are compared by pointer, so swapping two equal commands fails even though their labels
    // match.
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& x, const auto& y) { return PerformanceCommandComparer::Compare(*x, *y) < 0; });
    EXPECT_EQ(performance->commands(), added);
  }
}

TEST_F(PerformanceManagerTest, ACommandTakesTwoCallsAndTheFinishingCallStartsNothing) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  performance->AddCommand(Command(P::Stun, one, "a"), true);
  performance->AddCommand(Command(P::Stun, one, "b"), true);
  EXPECT_TRUE(performance->Process());
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(performance->Process());  // a finishes
  EXPECT_EQ(log.size(), 1u);
  // Between commands nothing is current while b still waits, so a null current does not mean the
  // queue is done; isEmpty tells that.
  EXPECT_EQ(performance->current(), nullptr);
  EXPECT_FALSE(performance->isEmpty());
  EXPECT_TRUE(performance->Process());  // b starts
  EXPECT_TRUE(performance->Process());  // b finishes
  EXPECT_FALSE(performance->Process());
  EXPECT_TRUE(performance->isEmpty());
  EXPECT_FALSE(performance->Process());
}

TEST_F(PerformanceManagerTest, ALowerRankAddedWhilePlayingWaitsForTheCurrentOne) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  std::vector<PerformanceCommand*> changed;
  performance->onCommandChanged().Add([&](PerformanceCommand* c) { changed.push_back(c); });
  auto slow = Command(P::WaitAndSee, one, "slow", 2);
  performance->AddCommand(slow, true);
  EXPECT_TRUE(performance->Process());
  // The death ranks ahead of the slow command, yet it only takes the front of the queue and does
  // not interrupt.
  performance->AddCommand(Command(P::DeadEnemy, one, "death"), true);
  EXPECT_EQ(performance->current(), slow.get());
  Drain();
  EXPECT_EQ(log, (std::vector<std::string>{"show slow", "show death"}));
  // Two frames of waiting plus the finishing update.
  EXPECT_EQ(slow->updates, 3);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], slow.get());
}

TEST_F(PerformanceManagerTest, TheRoundEndEmptiesTheQueueButThePlayingCommandFinishes) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  auto playing = Command(P::Poison, one, "playing", 1);
  performance->AddCommand(playing, true);
  performance->AddCommand(Command(P::Seal, one, "queued"), true);
  EXPECT_TRUE(performance->Process());
  // Raised after the first command has started: only the one still queued is dropped. The playing
  // one needs two more calls for its single frame and its finish, and the fourth call finds
  // nothing.
  BattleEvents::onRoundEnd()->Invoke(1);
  EXPECT_TRUE(performance->commands().empty());
  EXPECT_TRUE(performance->Process());
  EXPECT_TRUE(performance->Process());
  EXPECT_FALSE(performance->Process());
  EXPECT_EQ(log, (std::vector<std::string>{"show playing"}));
}

TEST_F(PerformanceManagerTest, InsertionNotifiesSortedThenAdded) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  std::vector<std::string> seen;
  performance->onCommandSorted().Add([&](const PerformanceCommandList& l) { seen.push_back("sorted " + std::to_string(l.size())); });
  performance->onCommandAdded().Add([&](const PerformanceCommandList& l) { seen.push_back("added " + std::to_string(l.size())); });
  performance->AddCommand(Command(P::Seal, one, "a"), true);
  // Passing false skips the sorted notice and raises only the added one, whose list already counts
  // the new command.
  performance->AddCommand(Command(P::Seal, one, "b"), false);
  EXPECT_EQ(seen, (std::vector<std::string>{"sorted 1", "added 1", "added 2"}));
}

TEST_F(PerformanceManagerTest, ATimedCommandWaitsTheEngineFrameTime) {
  Actor* one = Member(ActorType::Zako, "one", 1);
  TimedPerformanceCommand* timed = nullptr;
  class Timed : public TimedPerformanceCommand {
   public:
    using TimedPerformanceCommand::TimedPerformanceCommand;
    void Start() override {}
  };
  // Driven directly through Update, without the queue, so only the elapsed time decides when it
  // ends.
  auto command = std::make_shared<Timed>(P::WaitAndSee, one, 0.1f);
  timed = command.get();
  int updates = 0;
  while (timed->Update()) {
    ++updates;
    // Moves the engine on by one frame; without it no time would pass between updates, and the
    // loop would run into the limit of 100.
    Step(1);
    ASSERT_LT(updates, 100);
  }
  EXPECT_GE(timed->elapsedTime(), 0.1f);
  // At least one update must report that it is still waiting, so a command that ends at once
  // fails.
  EXPECT_GE(updates, 1);
}

}  // namespace
}  // namespace Battle::testing
