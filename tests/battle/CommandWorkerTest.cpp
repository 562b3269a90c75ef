#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/CommandFilter.h"
#include "battle/flow/CommandHandler.h"
#include "battle/flow/CommandLooper.h"
#include "battle/flow/CommandWorker.h"
#include "battle/flow/SerialCommandLooper.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedCommandWorker.h"

namespace {

using Battle::Command;
using Battle::CommandStatus;
using Battle::CommandWorker;
using battle::testing::ScriptedCommandWorker;

// Two commands are the same when they do the same thing.
class Order : public Command {
 public:
  explicit Order(int what, int32_t sender = 0) : what(what) { SetSender(sender); }
  bool Equals(const Command& other) const override {
    auto* o = dynamic_cast<const Order*>(&other);
    return o && o->what == what;
  }
  int what;
};
class Note : public Command {};

std::shared_ptr<Order> MakeOrder(int what, int32_t sender = 0) { return std::make_shared<Order>(what, sender); }

class CommandWorkerTest : public engine::testing::EngineTest {
 protected:
  ScriptedCommandWorker* Worker(CommandWorker::ProcessingMode mode = CommandWorker::ProcessingMode::Serial,
                                int framesPerCommand = -1) {
    auto* object = engine::SceneObject::Create("worker");
    object->SetActive(false);
    auto* worker = object->AddComponent<ScriptedCommandWorker>();
    worker->queueMode = mode;
    worker->framesPerCommand = framesPerCommand;
    object->SetActive(true);
    return worker;
  }
};

TEST_F(CommandWorkerTest, ACommandGoesFromQueuingThroughProcessingToItsEnd) {
  auto* worker = Worker();
  auto order = MakeOrder(1);
  EXPECT_EQ(order->status(), CommandStatus::Idle);
  EXPECT_FALSE(order->isDone());
  worker->Post(order);
  EXPECT_EQ(order->status(), CommandStatus::Queuing);
  Step();
  EXPECT_EQ(order->status(), CommandStatus::Processing);
  EXPECT_FALSE(order->isDone());
  worker->Complete(0);
  EXPECT_EQ(order->status(), CommandStatus::Success);
  EXPECT_TRUE(order->isDone());
}

TEST_F(CommandWorkerTest, TheCompletionTextDecidesSuccessOrError) {
  struct Case {
    const char* text;
    CommandStatus status;
  };
  const Case cases[] = {{"", CommandStatus::Success}, {"motion missing", CommandStatus::Error}, {" ", CommandStatus::Error}};
  for (const Case& c : cases) {
    auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 1);
    worker->error = c.text;
    auto order = MakeOrder(1);
    worker->Post(order);
    Step(2);
    EXPECT_EQ(order->status(), c.status) << "'" << c.text << "'";
  }
  // Without any text at all.
  auto* worker = Worker();
  auto order = MakeOrder(1);
  worker->Post(order);
  Step();
  worker->handled[0].complete();
  EXPECT_EQ(order->status(), CommandStatus::Success);
}

TEST_F(CommandWorkerTest, ADuplicateStillWaitingIsDroppedAndKeepsIdle) {
  auto* worker = Worker();
  auto first = MakeOrder(7);
  auto same = MakeOrder(7);
  auto other = MakeOrder(8);
  worker->Post(first);
  worker->Post(same);
  worker->Post(other);
  EXPECT_EQ(same->status(), CommandStatus::Idle);
  EXPECT_EQ(worker->queue().size(), 2u);

  Step();  // the first is being processed: no longer in the queue
  auto again = MakeOrder(7);
  worker->Post(again);
  EXPECT_EQ(again->status(), CommandStatus::Queuing);
  EXPECT_EQ(worker->queue().size(), 2u);
}

TEST_F(CommandWorkerTest, SerialModeStartsOneCommandAtATimeAtMostOnePerFrame) {
  auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 2);
  auto a = MakeOrder(1), b = MakeOrder(2), c = MakeOrder(3);
  for (auto& o : {a, b, c}) worker->Post(o);
  Step();
  EXPECT_EQ(a->status(), CommandStatus::Processing);
  EXPECT_EQ(b->status(), CommandStatus::Queuing);
  Step();
  EXPECT_EQ(a->status(), CommandStatus::Processing);
  Step();  // a ends in this frame, and b starts in it
  EXPECT_EQ(a->status(), CommandStatus::Success);
  EXPECT_EQ(b->status(), CommandStatus::Processing);
  EXPECT_EQ(c->status(), CommandStatus::Queuing);
  Step(4);
  EXPECT_EQ(c->status(), CommandStatus::Success);
  ASSERT_EQ(worker->handled.size(), 3u);
  EXPECT_EQ(worker->handled[2].command, c);
}

TEST_F(CommandWorkerTest, ParallelModeRunsSendersSideBySideAndEachSendersCommandsInTurn) {
  auto* worker = Worker(CommandWorker::ProcessingMode::ParallelEachSender);
  auto one = MakeOrder(1, 1), two = MakeOrder(2, 2), oneAgain = MakeOrder(3, 1);
  for (auto& o : {one, two, oneAgain}) worker->Post(o);
  Step();
  EXPECT_EQ(one->status(), CommandStatus::Processing);
  EXPECT_EQ(two->status(), CommandStatus::Processing);
  EXPECT_EQ(oneAgain->status(), CommandStatus::Queuing);
  worker->Complete(1);  // sender 2 is done: sender 1 still waits
  Step();
  EXPECT_EQ(oneAgain->status(), CommandStatus::Queuing);
  worker->Complete(0);
  Step();
  EXPECT_EQ(oneAgain->status(), CommandStatus::Processing);

  // The shared queue is emptied every frame, so only posts of one frame are compared.
  auto dup = MakeOrder(3, 1);
  worker->Post(dup);
  EXPECT_EQ(dup->status(), CommandStatus::Queuing);
}

class RefuseWhat : public Battle::CommandFilter<Order> {
 public:
  explicit RefuseWhat(int what) : what(what) {}
  int what;
  int asked = 0;

 protected:
  bool ValidateCommand(Order& order) override {
    ++asked;
    return order.what != what;
  }
};

TEST_F(CommandWorkerTest, ARefusingFilterFailsTheCommandWithoutHandingItOver) {
  auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 1);
  RefuseWhat refuse(2);
  worker->AddFilter(&refuse);
  worker->AddFilter(&refuse);  // a set: one validator
  auto pass = MakeOrder(1), refused = MakeOrder(2);
  auto note = std::make_shared<Note>();
  for (const std::shared_ptr<Command>& c : std::vector<std::shared_ptr<Command>>{pass, refused, note}) worker->Post(c);
  Step(6);
  EXPECT_EQ(pass->status(), CommandStatus::Success);
  EXPECT_EQ(refused->status(), CommandStatus::Failure);
  EXPECT_EQ(note->status(), CommandStatus::Success) << "a filter of orders lets every other command through";
  EXPECT_EQ(worker->handled.size(), 2u);
  EXPECT_EQ(refuse.asked, 2) << "asked once per order";

  EXPECT_TRUE(worker->RemoveFilter(&refuse));
  EXPECT_FALSE(worker->RemoveFilter(&refuse));
  auto now = MakeOrder(2);
  worker->Post(now);
  Step(2);
  EXPECT_EQ(now->status(), CommandStatus::Success);
}

TEST_F(CommandWorkerTest, PredicateAndCallbackFiltersAndTheirIdentity) {
  auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 1);
  worker->AddFilter<Order>([](Order& o) { return o.what < 10; });
  CommandWorker::CommandValidator refuseAll([](Command&) { return false; });
  CommandWorker::CommandValidator copy = refuseAll;
  CommandWorker::CommandValidator lookalike([](Command&) { return false; });
  worker->AddFilter(refuseAll);
  EXPECT_FALSE(worker->RemoveFilter(lookalike)) << "another callback is another validator";
  EXPECT_TRUE(worker->RemoveFilter(copy)) << "a copy is the same validator";

  auto small = MakeOrder(3), big = MakeOrder(30);
  worker->Post(small);
  worker->Post(big);
  Step(4);
  EXPECT_EQ(small->status(), CommandStatus::Success);
  EXPECT_EQ(big->status(), CommandStatus::Failure);
}

TEST_F(CommandWorkerTest, NextCommandIsTheHeadOnlyWhenEveryFilterPassesIt) {
  auto* worker = Worker();
  EXPECT_EQ(worker->NextCommand(), nullptr);
  EXPECT_FALSE(worker->ValidateNextCommand());
  RefuseWhat refuse(1);
  worker->AddFilter(&refuse);
  worker->Post(MakeOrder(1));
  worker->Post(MakeOrder(2));
  EXPECT_EQ(worker->NextCommand(), nullptr) << "the refused head hides the rest";
  worker->RemoveFilter(&refuse);
  ASSERT_NE(worker->NextCommand(), nullptr);
  EXPECT_TRUE(worker->ValidateNextCommand<Order>());
  EXPECT_FALSE(worker->ValidateNextCommand<Note>());
  EXPECT_TRUE(worker->ValidateNextCommand<Order>([](Order& o) { return o.what == 1; }));
  EXPECT_FALSE(worker->ValidateNextCommand<Order>([](Order& o) { return o.what == 2; }));
  EXPECT_EQ(worker->queue().size(), 2u) << "looking removes nothing";
}

TEST_F(CommandWorkerTest, ADisabledWorkerKeepsItsQueueAndStartsNothing) {
  auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 1);
  worker->SetEnabled(false);
  auto order = MakeOrder(1);
  worker->Post(order);
  Step(3);
  EXPECT_EQ(order->status(), CommandStatus::Queuing);
  worker->SetEnabled(true);
  Step(2);
  EXPECT_EQ(order->status(), CommandStatus::Success);
}

TEST_F(CommandWorkerTest, AnEmptyOrMovedFromCompletionDoesNothingAndTheMovedOneStillEnds) {
  CommandWorker::CompletionHandler empty;
  empty("nobody");
  auto* worker = Worker();
  auto order = MakeOrder(1);
  worker->Post(order);
  Step();
  CommandWorker::CompletionHandler taken = std::move(worker->handled[0].complete);
  worker->handled[0].complete("moved from");  // NOLINT(bugprone-use-after-move): what is left must do nothing
  EXPECT_EQ(order->status(), CommandStatus::Processing);
  taken();
  EXPECT_EQ(order->status(), CommandStatus::Success);
}

TEST_F(CommandWorkerTest, ACompletionAfterTheCommandIsGoneDoesNothing) {
  auto* worker = Worker();
  worker->Post(MakeOrder(1));
  Step();
  CommandWorker::CompletionHandler complete = worker->handled[0].complete;
  complete();
  worker->handled.clear();
  auto second = MakeOrder(2);
  worker->Post(second);
  Step();  // the looper lets go of the first as the second starts: nobody holds it now
  complete("late");
  EXPECT_EQ(second->status(), CommandStatus::Processing);
}

TEST_F(CommandWorkerTest, PendingCommandsEnumerateInTheOrderTheyWillStart) {
  auto* serial = Worker();
  auto a = MakeOrder(1), b = MakeOrder(2), c = MakeOrder(3);
  for (auto& o : {a, b, c}) serial->Post(o);
  Step();
  EXPECT_EQ(serial->looper()->GetEnumerator(), (std::vector<std::shared_ptr<Command>>{b, c}))
      << "the command being processed is not pending";

  auto* parallel = Worker(CommandWorker::ProcessingMode::ParallelEachSender);
  auto s1a = MakeOrder(1, 1), s2a = MakeOrder(2, 2), s1b = MakeOrder(3, 1), s2b = MakeOrder(4, 2);
  for (auto& o : {s1a, s2a, s1b, s2b}) parallel->Post(o);
  Step();
  auto late = MakeOrder(5, 1);
  auto early = MakeOrder(6, 2);
  early->SetTimestamp(-1);
  parallel->Post(late);
  parallel->Post(early);
  EXPECT_EQ(parallel->looper()->GetEnumerator(), (std::vector<std::shared_ptr<Command>>{early, s1b, s2b, late}));
}

class Recorder : public Battle::CommandHandler {
 public:
  using CommandHandler::CommandHandler;
  std::vector<std::shared_ptr<Command>> seen;

 protected:
  void HandleCommand(const std::shared_ptr<Command>& command) override { seen.push_back(command); }
};

TEST_F(CommandWorkerTest, APlainHandlerPostsWithoutTheDuplicateTestAndHearsTheLooper) {
  Battle::CommandQueue queue;
  Battle::SerialCommandLooper looper(queue);
  {
    Recorder recorder(looper);
    auto order = MakeOrder(1);
    recorder.Post(order);
    recorder.Post(MakeOrder(1));
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(order->status(), CommandStatus::Queuing);
    looper.Process();
    EXPECT_EQ(recorder.seen, (std::vector<std::shared_ptr<Command>>{order}));
  }
  looper.Process();  // a handler gone with its owner hears nothing
}

TEST_F(CommandWorkerTest, RunningCommandsThroughASerialWorkerAllocatesNothingPerFrame) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  auto* worker = Worker(CommandWorker::ProcessingMode::Serial, 0);
  worker->handled.reserve(64);
  std::vector<std::shared_ptr<Command>> orders;
  for (int i = 0; i < 32; ++i) {
    orders.push_back(MakeOrder(i));
    worker->Post(orders.back());
  }
  Step();
  engine::testing::AllocationProbe probe;
  Step(20);
  EXPECT_EQ(probe.Allocated(), 0u);
}

// The product's own worker loop, without the scripted kind's countdowns: commands stay
// running until the test completes them.
class PlainWorker : public CommandWorker {
 public:
  std::vector<std::shared_ptr<Command>> started;
  std::vector<CompletionHandler> completions;

 protected:
  void HandleCommand(const std::shared_ptr<Command>& command, CompletionHandler completion) override {
    started.push_back(command);
    completions.push_back(completion);
  }
};

// Posts its order to the worker from its own Update, once.
class Poster : public engine::Behaviour {
 public:
  CommandWorker* worker = nullptr;
  std::shared_ptr<Command> order;

 protected:
  void Update() override {
    if (worker && order) worker->Post(std::exchange(order, nullptr));
  }
};

PlainWorker* MakePlainWorker(CommandWorker::ProcessingMode mode) {
  auto* object = engine::SceneObject::Create("plain");
  object->SetActive(false);
  auto* worker = object->AddComponent<PlainWorker>();
  worker->queueMode = mode;
  object->SetActive(true);
  return worker;
}

// An idle worker rests, and a post wakes it in its place: one posted to earlier in the frame
// still starts the command in that frame, one posted to after its turn in the next, as a
// worker called every frame does.
TEST_F(CommandWorkerTest, AnIdleWorkerRestsUntilAPostAndStartsItWhenItsTurnComes) {
  for (auto mode : {CommandWorker::ProcessingMode::Serial, CommandWorker::ProcessingMode::ParallelEachSender}) {
    for (bool posterFirst : {true, false}) {
      engine::World::Reset();
      Poster* poster = posterFirst ? engine::SceneObject::Create("poster")->AddComponent<Poster>() : nullptr;
      PlainWorker* worker = MakePlainWorker(mode);
      if (!poster) poster = engine::SceneObject::Create("poster")->AddComponent<Poster>();
      poster->worker = worker;
      Step(2);
      const auto rests = [&] { return engine::IsUpdateHookSuspended(*worker, engine::UpdateHook::Update); };
      EXPECT_TRUE(rests());
      auto order = MakeOrder(1);
      poster->order = order;
      Step();
      const std::string what = std::string(mode == CommandWorker::ProcessingMode::Serial ? "serial" : "parallel") +
                               (posterFirst ? ", poster first" : ", worker first");
      EXPECT_EQ(order->status(), posterFirst ? CommandStatus::Processing : CommandStatus::Queuing) << what;
      Step();
      EXPECT_EQ(order->status(), CommandStatus::Processing) << what;
      EXPECT_TRUE(rests()) << what << ": a running command alone needs no frames";
    }
  }
}

// A command queued behind a running one keeps the worker awake until it starts.
TEST_F(CommandWorkerTest, AWorkerWithACommandWaitingBehindARunningOneStaysAwake) {
  for (auto mode : {CommandWorker::ProcessingMode::Serial, CommandWorker::ProcessingMode::ParallelEachSender}) {
    engine::World::Reset();
    PlainWorker* worker = MakePlainWorker(mode);
    auto first = MakeOrder(1, 7), second = MakeOrder(2, 7);
    worker->Post(first);
    worker->Post(second);
    Step(3);
    EXPECT_FALSE(engine::IsUpdateHookSuspended(*worker, engine::UpdateHook::Update));
    EXPECT_EQ(second->status(), CommandStatus::Queuing);
    worker->completions.at(0)();
    Step();
    EXPECT_EQ(second->status(), CommandStatus::Processing);
    EXPECT_EQ(worker->started, (std::vector<std::shared_ptr<Command>>{first, second}));
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*worker, engine::UpdateHook::Update));
  }
}


// The queue against a plain double-ended queue, through seeded runs of posts, takes (of the
// front itself, or of what is left once it was moved out) and clears: runs that drain it, that
// keep a few waiting as the buffer fills (its taken places are then reused), and that keep it
// long.
TEST(CommandQueueTest, TakesInPostOrderWhateverMixOfPostsAndTakesCameBefore) {
  struct Case {
    const char* name;
    int postWeight, takeWeight, clearWeight;
  };
  const Case cases[] = {{"drained often", 1, 1, 0}, {"kept short", 3, 2, 0}, {"kept long", 4, 1, 0}, {"cleared or moved", 3, 2, 1}};
  for (const Case& c : cases) {
    std::mt19937 random(7);
    Battle::CommandQueue queue;
    std::deque<std::shared_ptr<Command>> reference;
    std::weak_ptr<Command> lastTaken;
    int what = 0;
    for (int step = 0; step < 4000; ++step) {
      const int roll = static_cast<int>(random() % static_cast<uint32_t>(c.postWeight + c.takeWeight + c.clearWeight));
      if (roll < c.postWeight) {
        auto order = MakeOrder(what++);
        queue.push_back(order);
        reference.push_back(order);
      } else if (roll < c.postWeight + c.takeWeight) {
        if (reference.empty()) continue;
        ASSERT_EQ(queue.front(), reference.front()) << c.name << " step " << step;
        lastTaken = reference.front();
        reference.pop_front();
        if (step % 2 == 0) {
          queue.pop_front();
        } else {
          // As the loopers take: the front moved out first.
          std::shared_ptr<Command> taken = std::move(queue.front());
          queue.pop_front();
          EXPECT_FALSE(lastTaken.expired());
        }
        EXPECT_TRUE(lastTaken.expired()) << c.name << ": a taken command is let go at once";
      } else if (step % 3 == 0) {
        queue.clear();
        reference.clear();
      } else {
        // Moved away and back: a queue moved from is empty, and the one moved to takes over.
        Battle::CommandQueue moved = std::move(queue);
        ASSERT_TRUE(queue.empty());
        ASSERT_EQ(queue.size(), 0u);
        queue = std::move(moved);
        ASSERT_TRUE(moved.empty());
      }
      ASSERT_EQ(queue.size(), reference.size()) << c.name << " step " << step;
      ASSERT_EQ(queue.empty(), reference.empty());
      ASSERT_TRUE(std::equal(queue.begin(), queue.end(), reference.begin(), reference.end())) << c.name << " step " << step;
    }
  }
}

// A command whose end posts another: the queue is whole again before the ended one goes.
TEST(CommandQueueTest, ACommandLetGoByATakeMayQueueAnother) {
  struct Reposter : Command {
    Battle::CommandQueue* queue = nullptr;
    std::shared_ptr<Command> next;
    ~Reposter() override {
      if (queue && next) queue->push_back(std::move(next));
    }
  };
  for (int waiting : {0, 1, 3}) {
    Battle::CommandQueue queue;
    auto last = MakeOrder(100);
    {
      auto reposter = std::make_shared<Reposter>();
      reposter->queue = &queue;
      reposter->next = last;
      queue.push_back(std::move(reposter));
    }
    std::vector<std::shared_ptr<Command>> expected;
    for (int i = 0; i < waiting; ++i) {
      expected.push_back(MakeOrder(i));
      queue.push_back(expected.back());
    }
    expected.push_back(last);
    queue.pop_front();
    EXPECT_EQ(std::vector<std::shared_ptr<Command>>(queue.begin(), queue.end()), expected) << waiting << " waiting";
  }
}

// A command let go by a clear may post: whether its buffer was the queue's own or a larger one,
// the post lands in a queue that is whole again, behind nothing.
TEST(CommandQueueTest, ACommandLetGoByAClearMayQueueAnother) {
  struct Reposter : Command {
    Battle::CommandQueue* queue = nullptr;
    std::shared_ptr<Command> next;
    ~Reposter() override {
      if (queue && next) queue->push_back(std::move(next));
    }
  };
  struct Case {
    int waiting;
    int reposterAt;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{3, 2}, Case{5, 3}}) {
    SCOPED_TRACE(std::to_string(c.waiting) + " waiting, the reposter at " + std::to_string(c.reposterAt));
    Battle::CommandQueue queue;
    auto last = MakeOrder(100);
    for (int i = 0; i < c.waiting; ++i) {
      if (i != c.reposterAt) {
        queue.push_back(MakeOrder(i));
        continue;
      }
      auto reposter = std::make_shared<Reposter>();
      reposter->queue = &queue;
      reposter->next = last;
      queue.push_back(std::move(reposter));
    }
    queue.clear();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front(), last);
    auto after = MakeOrder(101);
    queue.push_back(after);
    EXPECT_EQ(std::vector<std::shared_ptr<Command>>(queue.begin(), queue.end()),
              (std::vector<std::shared_ptr<Command>>{last, after}));
  }
}

// A copy holds the same commands and goes its own way; a move hands them over and leaves the
// source empty and usable; whether the waiting ones fit the queue's own places or not, and with
// the front taken or not.
TEST(CommandQueueTest, CopiesAndMovesKeepTheWaitingCommandsInOrder) {
  for (int waiting : {0, 1, 2, 3, 5}) {
    for (bool taken : {false, true}) {
      SCOPED_TRACE(std::to_string(waiting) + " waiting" + (taken ? ", the first taken" : ""));
      Battle::CommandQueue queue;
      std::vector<std::shared_ptr<Command>> expected;
      for (int i = 0; i < waiting; ++i) {
        expected.push_back(MakeOrder(i));
        queue.push_back(expected.back());
      }
      if (taken && waiting > 0) {
        queue.pop_front();
        expected.erase(expected.begin());
      }
      const auto contents = [](const Battle::CommandQueue& q) {
        return std::vector<std::shared_ptr<Command>>(q.begin(), q.end());
      };
      Battle::CommandQueue copy(queue);
      EXPECT_EQ(contents(copy), expected);
      auto extra = MakeOrder(100);
      copy.push_back(extra);
      if (!copy.empty()) copy.pop_front();
      EXPECT_EQ(contents(queue), expected) << "the copy's changes leave the original";

      Battle::CommandQueue assigned;
      assigned.push_back(MakeOrder(200));
      assigned = queue;
      EXPECT_EQ(contents(assigned), expected);

      // Assigned to itself, by copy or move, a queue keeps what it holds.
      Battle::CommandQueue& same = assigned;
      assigned = same;
      EXPECT_EQ(contents(assigned), expected) << "copied onto itself";
      assigned = std::move(same);
      EXPECT_EQ(contents(assigned), expected) << "moved onto itself";

      Battle::CommandQueue moved(std::move(queue));
      EXPECT_EQ(contents(moved), expected);
      EXPECT_TRUE(queue.empty());
      queue.push_back(extra);
      EXPECT_EQ(contents(queue), std::vector<std::shared_ptr<Command>>{extra}) << "a queue moved from takes posts";

      Battle::CommandQueue target;
      target.push_back(MakeOrder(300));
      target = std::move(moved);
      EXPECT_EQ(contents(target), expected);
      EXPECT_TRUE(moved.empty());
      expected.push_back(extra);
      target.push_back(extra);
      EXPECT_EQ(contents(target), expected) << "a queue moved to takes posts behind its own";
    }
  }
}

// A queue that never holds more than two at a time takes no memory of its own; a third waiting
// one does, once.
TEST(CommandQueueTest, UpToTwoWaitingAllocateNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  std::vector<std::shared_ptr<Command>> orders;
  for (int i = 0; i < 8; ++i) orders.push_back(MakeOrder(i));
  {
    engine::testing::AllocationProbe probe;
    Battle::CommandQueue queue;
    for (int round = 0; round < 3; ++round) {
      queue.push_back(orders[0]);
      queue.push_back(orders[1]);
      queue.pop_front();
      queue.push_back(orders[2]);
      queue.pop_front();
      queue.pop_front();
    }
    queue.push_back(orders[3]);
    queue.clear();
    EXPECT_EQ(probe.Allocated(), 0u);
  }
  engine::testing::AllocationProbe probe;
  Battle::CommandQueue queue;
  for (int i = 0; i < 3; ++i) queue.push_back(orders[static_cast<size_t>(i)]);
  EXPECT_GT(probe.Allocated(), 0u);
}

// Commands posted while one is being handed over, and while one runs, queue behind those
// already waiting, in the order posted; each starts only once the one before it completed.
TEST_F(CommandWorkerTest, CommandsPostedDuringACommandQueueBehindTheWaitingOnesInOrder) {
  class Chaining : public CommandWorker {
   public:
    std::vector<int> started;
    std::vector<CompletionHandler> completions;
    int postOnStart = 0;  // orders each start posts
    int next = 100;

   protected:
    void HandleCommand(const std::shared_ptr<Command>& command, CompletionHandler completion) override {
      started.push_back(static_cast<Order&>(*command).what);
      completions.push_back(completion);
      for (int i = 0; i < postOnStart; ++i) Post(MakeOrder(next++));
    }
  };
  struct Case {
    const char* name;
    int waiting;      // posted before the first frame
    int postOnStart;  // posted by each start
    bool postOnComplete;  // the test posts one while each runs
  };
  const Case cases[] = {
      {"a start posts one", 1, 1, false},
      {"a start posts two behind two waiting", 2, 2, false},
      {"one posted while the first runs", 2, 0, true},
      {"both", 3, 1, true},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    auto* object = engine::SceneObject::Create("chaining");
    object->SetActive(false);
    auto* worker = object->AddComponent<Chaining>();
    object->SetActive(true);
    worker->postOnStart = c.postOnStart;
    std::vector<int> expected;
    for (int i = 0; i < c.waiting; ++i) worker->Post(MakeOrder(i));
    // Start order: what waits first, then what each start and completion posted, in turn.
    std::deque<int> pending;
    for (int i = 0; i < c.waiting; ++i) pending.push_back(i);
    int next = 100, completionPosts = 1000;
    for (int round = 0; round < 6 && !pending.empty(); ++round) {
      expected.push_back(pending.front());
      pending.pop_front();
      for (int i = 0; i < c.postOnStart; ++i) pending.push_back(next++);
      if (c.postOnComplete) pending.push_back(completionPosts++);
    }
    int posted = 1000;
    for (size_t n = 0; n < expected.size(); ++n) {
      Step();
      ASSERT_EQ(worker->started.size(), n + 1) << c.name << ": one start a frame, only once the last completed";
      Step();
      ASSERT_EQ(worker->started.size(), n + 1) << c.name;
      if (c.postOnComplete) worker->Post(MakeOrder(posted++));
      worker->completions[n]();
    }
    EXPECT_EQ(worker->started, expected) << c.name;
  }
}


// Handlers of both forms, some of which add or remove handlers while a command is handed over:
// those present when it started run once each, in the order added, unless removed before their
// turn; one added meanwhile hears only the next command. Each handler is called as "a", "b"...;
// the actions run on its first call only.
TEST(CommandLooperTest, HandlersAddedOrRemovedDuringAHandOverCountFromTheNext) {
  struct Action {
    char by;       // the handler that acts
    char removes;  // 0, or the handler it removes (itself included)
    char adds;     // 0, or the name of a handler it adds
  };
  struct Case {
    const char* name;
    const char* forms;  // per handler: 'p' a plain call, 'f' a std::function
    std::vector<Action> actions;
    const char* first;   // calls while the first command is handed over
    const char* second;  // and the next
  };
  const Case cases[] = {
      {"nothing changes", "pfp", {}, "abc", "abc"},
      {"one removes itself", "pfp", {{'b', 'b', 0}}, "abc", "ac"},
      {"a plain one removes itself", "fpf", {{'b', 'b', 0}}, "abc", "ac"},
      {"one removes a later one", "pfp", {{'a', 'c', 0}}, "ab", "ab"},
      {"one removes an earlier one", "pfp", {{'c', 'a', 0}}, "abc", "bc"},
      {"one removes the next", "fpf", {{'a', 'b', 0}}, "ac", "ac"},
      {"one adds a plain one", "fp", {{'a', 0, 'x'}}, "ab", "abx"},
      {"one adds and removes itself", "pp", {{'a', 'a', 'x'}}, "ab", "bx"},
      {"the last adds", "ff", {{'b', 0, 'x'}}, "ab", "abx"},
      {"alone, removes itself", "p", {{'a', 'a', 0}}, "a", ""},
      {"alone, adds one", "f", {{'a', 0, 'x'}}, "a", "ax"},
      {"alone, adds one and removes itself", "p", {{'a', 'a', 'x'}}, "a", "x"},
      {"the first removes itself among four", "pfpf", {{'a', 'a', 0}}, "abcd", "bcd"},
      {"the last removes the first and adds", "fpfp", {{'d', 'a', 'x'}}, "abcd", "bcdx"},
  };
  for (const Case& c : cases) {
    Battle::CommandQueue queue;
    Battle::SerialCommandLooper looper(queue);
    std::function<void(char)> act;
    struct Handler {
      char name;
      std::function<void(char)>* act;
      Battle::CommandLooper::Token token = 0;
      bool acted = false;
    };
    std::deque<Handler> handlers;  // stable places for the plain calls' contexts
    std::string calls;
    auto add = [&](char name, bool plain) {
      Handler& h = handlers.emplace_back(Handler{name, &act});
      if (plain) {
        h.token = looper.AddHandleCommand(
            [](void* context, const std::shared_ptr<Command>&) {
              auto* handler = static_cast<Handler*>(context);
              (*handler->act)(handler->name);
            },
            &h);
      } else {
        h.token = looper.AddHandleCommand([&act, name](const std::shared_ptr<Command>&) { act(name); });
      }
    };
    auto find = [&](char name) -> Handler& {
      return *std::find_if(handlers.begin(), handlers.end(), [name](const Handler& h) { return h.name == name; });
    };
    act = [&](char name) {
      calls += name;
      Handler& h = find(name);
      if (h.acted) return;
      h.acted = true;
      for (const Action& a : c.actions) {
        if (a.by != name) continue;
        if (a.adds) add(a.adds, true);
        if (a.removes) EXPECT_TRUE(looper.RemoveHandleCommand(find(a.removes).token)) << c.name;
      }
    };
    for (size_t i = 0; c.forms[i]; ++i) add(static_cast<char>('a' + i), c.forms[i] == 'p');
    auto command = MakeOrder(1);
    looper.HandleCommand(command);
    EXPECT_EQ(calls, c.first) << c.name;
    calls.clear();
    looper.HandleCommand(command);
    EXPECT_EQ(calls, c.second) << c.name;
    EXPECT_FALSE(looper.RemoveHandleCommand(0)) << c.name;
  }
}

}  // namespace
