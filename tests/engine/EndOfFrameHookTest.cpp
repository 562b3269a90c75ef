/*
 * Checks that a step function called at the end of each frame, with a context pointer, behaves
 * like a coroutine that waits for the end of the frame and calls the same step. Steps and routines
 * append a name and the frame number to a shared log, and the tests compare that log after running
 * a fixed number of frames. The first test drives the same cases through both forms. The later
 * ones cover world resets, refused starts, many stops, and hooks that rest until woken. Contexts
 * are plain pointers into test objects, so the world is reset before an earlier run's hooks could
 * be called again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/EndOfFrameHook.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using Log = std::vector<std::string>;

// Adds no callbacks of its own, so whatever reaches the log comes from the hooks and routines
// started on it.
class Host : public engine::Behaviour {};

// Log entries end in this number: "a2" is what a wrote in frame 2.
std::string Frame() { return std::to_string(engine::Time::FrameCount()); }

// What a hook's step does each time it is called, by the number of the call (from 1).
struct Looper {
  // Routines hold their own copies of this pointer, so the log outlives the run that made it for
  // as long as one of them does.
  std::shared_ptr<Log> log;
  std::string name;
  int calls = 0;
  // Zero turns this and throwAt off, because calls is already 1 at the first comparison.
  int endAt = 0;    // answers false at this call
  int throwAt = 0;  // throws at this call
  std::function<void(int)> during;  // runs inside the step
  // The hook is given a bare pointer to the Looper, so the object must stay alive and at the same
  // address while the hook may still be called.
  static bool Step(void* self) {
    Looper& l = *static_cast<Looper*>(self);
    ++l.calls;
    // Logged before anything else can happen, so a call that stops the hook, throws or answers
    // false still leaves its entry.
    l.log->push_back(l.name + Frame());
    if (l.during) l.during(l.calls);
    if (l.calls == l.throwAt) throw std::runtime_error("step " + std::to_string(l.calls));
    return l.calls != l.endAt;
  }
};

// The routine that a hook stands for.
Routine LoopAtEndOfFrame(engine::EndOfFrameStep step, void* context) {
  // The wait comes before the step, so starting the routine calls nothing until a frame ends.
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    if (!step(context)) co_return;
  }
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references to the caller's temporaries would dangle after the first wait.
Routine EveryEndOfFrame(std::shared_ptr<Log> log, std::string name, std::function<void()> action = {}) {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    log->push_back(name + Frame());
    if (action) action();
  }
}

Routine LogAfter(std::shared_ptr<Log> log, std::string name, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  log->push_back(name + Frame());
}

// The handle is read through the pointer when the wait is reached, so callers set it before
// starting this routine. A hook that ends at the end of frame 2 gives "joined3".
Routine AwaitHandle(std::shared_ptr<Log> log, RoutineHandle* handle) {
  co_await *handle;
  log->push_back("joined" + Frame());
}

class StartInUpdate : public engine::Behaviour {
 public:
  // No frame has this number, so nothing starts until a test sets it. start is called without a
  // check and must be set before that frame comes.
  int64_t at = -1;
  std::function<void()> start;
  void Update() override {
    if (engine::Time::FrameCount() == at) start();
  }
};

class EndOfFrameHookTest : public engine::testing::EngineTest {};

// Each case runs twice, once with the hook and once with the routine it stands for; both
// runs give the same log, messages and handle states, which are also checked as written.
TEST_F(EndOfFrameHookTest, AHookDoesWhatTheRoutineItStandsForDoes) {
  // Hooks and the lambdas in the cases keep the address of this object or its members, so it is
  // handed on by reference and stays in place while frames run.
  struct Run {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    Host* host = nullptr;
    bool asHook = false;
    Looper looper;
    Looper second;
    RoutineHandle handle;
    RoutineHandle Start(Looper& l) {
      // The one difference between the two runs: both forms get the same step, context and host.
      return asHook ? engine::StartEndOfFrameHook(*host, &Looper::Step, &l)
                    : host->StartRoutine(LoopAtEndOfFrame(&Looper::Step, &l));
    }
  };
  struct Case {
    const char* name;
    std::function<void(Run&)> setUp;
    Log expected;
  };
  const Case cases[] = {
      {"among end-of-frame routines, in start order",
       [](Run& w) {
         w.host->StartRoutine(EveryEndOfFrame(w.log, "a"));
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(EveryEndOfFrame(w.log, "b"));
       },
       {"a1", "hook1", "b1", "a2", "hook2", "b2", "a3", "hook3", "b3"}},
      {"started in an update: from that frame's end",
       [](Run& w) {
         auto* starter = engine::SceneObject::Create("starter")->AddComponent<StartInUpdate>();
         starter->at = 2;
         // Runs during frame 2, before that frame's end, so the first entry is hook2 and there is
         // no hook1.
         starter->start = [&w] { w.handle = w.Start(w.looper); };
         w.host->StartRoutine(EveryEndOfFrame(w.log, "a"));
       },
       {"a1", "a2", "hook2", "a3", "hook3"}},
      {"started at the end of a frame: from the next frame's, after what it started after",
       [](Run& w) {
         w.host->StartRoutine(EveryEndOfFrame(w.log, "a", [&w] {
           // The end of frame 1 is already under way here, so the hook is first called in frame 2,
           // behind a and b, which were both started before it.
           if (engine::Time::FrameCount() == 1) w.handle = w.Start(w.looper);
         }));
         w.host->StartRoutine(EveryEndOfFrame(w.log, "b"));
       },
       {"a1", "b1", "a2", "b2", "hook2", "a3", "b3", "hook3"}},
      {"stopped at the end of a frame by a routine before it: not called in that frame",
       [](Run& w) {
         w.host->StartRoutine(EveryEndOfFrame(w.log, "a", [&w] {
           // a comes before the hook, so the stop in frame 2 takes effect ahead of the hook's turn
           // and hook2 is missing. The waiting routine resumes in frame 3 before that frame's end,
           // hence joined3 ahead of a3.
           if (engine::Time::FrameCount() == 2) w.host->StopRoutine(w.handle);
         }));
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(AwaitHandle(w.log, &w.handle));
       },
       {"a1", "hook1", "a2", "joined3", "a3"}},
      {"stopped by a hook before it, no routine at the end of the frame: not called in that frame",
       [](Run& w) {
         w.second.during = [&w](int call) {
           if (call == 2) w.host->StopRoutine(w.handle);
         };
         // The handle is dropped and the hook still runs through frame 3: letting go of a handle
         // does not stop what it names.
         w.Start(w.second);
         w.handle = w.Start(w.looper);
       },
       {"second1", "hook1", "second2", "second3"}},
      {"stopping itself: the step ends, and so does it",
       [](Run& w) {
         w.looper.during = [&w](int call) {
           if (call == 2) {
             w.host->StopRoutine(w.handle);
             // Still running here, since the stop takes hold only once the step has returned. The
             // step then answers true, and the hook ends all the same.
             w.log->push_back(w.handle.IsRunning() ? "still" : "gone");
           }
         };
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(AwaitHandle(w.log, &w.handle));
       },
       {"hook1", "hook2", "still", "joined3"}},
      {"answering false ends it",
       [](Run& w) {
         w.looper.endAt = 2;
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(AwaitHandle(w.log, &w.handle));
         w.host->StartRoutine(EveryEndOfFrame(w.log, "b"));
       },
       {"hook1", "b1", "hook2", "b2", "joined3", "b3"}},
      {"alone at the frame's end, answering false ends it",
       [](Run& w) {
         w.looper.endAt = 2;
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(AwaitHandle(w.log, &w.handle));
       },
       {"hook1", "hook2", "joined3"}},
      {"alone at the frame's end, starting many routines in its step: it goes on, and they run",
       [](Run& w) {
         w.looper.during = [&w](int call) {
           // Without this each later call would start another hundred.
           if (call != 1) return;
           // A wait of 0 seconds begun at the end of frame 1 is over in frame 2, before its end,
           // so r0@2 to r99@2 stand between hook1 and hook2 in start order.
           for (int i = 0; i < 100; ++i) w.host->StartRoutine(LogAfter(w.log, "r" + std::to_string(i) + "@", 0));
         };
         w.handle = w.Start(w.looper);
       },
       [] {
         Log expected{"hook1"};
         for (int i = 0; i < 100; ++i) expected.push_back("r" + std::to_string(i) + "@2");
         expected.push_back("hook2");
         expected.push_back("hook3");
         return expected;
       }()},
      {"a throw ends it, logged",
       [](Run& w) {
         // The entry is written before the throw, so hook1 is in the log. b still runs in the same
         // frame, so the exception does not cut the others short.
         w.looper.throwAt = 1;
         w.handle = w.Start(w.looper);
         w.host->StartRoutine(EveryEndOfFrame(w.log, "b"));
       },
       {"hook1", "b1", "b2", "b3"}},
      {"a hook started during another's step waits for the next frame",
       [](Run& w) {
         w.looper.during = [&w](int call) {
           if (call == 1) {
             // Both starts happen inside the end of frame 1, so both first run in frame 2, the
             // routine ahead of the second hook as it was started first.
             w.host->StartRoutine(EveryEndOfFrame(w.log, "routine"));
             w.handle = w.Start(w.second);
           }
         };
         w.Start(w.looper);
       },
       {"hook1", "hook2", "routine2", "second2", "hook3", "routine3", "second3"}},
      {"a routine started in a step, at a frame's end with no routine waiting there, times its wait from that frame",
       [](Run& w) {
         w.looper.during = [&w](int call) {
           // Counted from frame 1, one frame has passed in frame 2 and two in frame 3, so a wait
           // of 1.5 frames ends in 3. Counted from the frame before, it would already end in 2.
           if (call == 1) w.host->StartRoutine(LogAfter(w.log, "timed", 1.5f * kFrame));
         };
         w.Start(w.looper);
       },
       {"hook1", "hook2", "timed3", "hook3"}},
      {"the host's deactivation stops it",
       [](Run& w) {
         w.looper.during = [&w](int call) {
           // The step under way finishes, and hook2 was logged before this ran; frame 3 has no
           // call.
           if (call == 2) w.host->GetSceneObject()->SetActive(false);
         };
         w.handle = w.Start(w.looper);
       },
       {"hook1", "hook2"}},
  };
  for (const Case& c : cases) {
    std::vector<Log> logs;
    std::vector<std::vector<std::string>> messages;
    std::vector<bool> running;
    // The routine runs first, so index 0 of the result vectors is the routine and index 1 the
    // hook.
    for (const bool asHook : {false, true}) {
      // The previous run's hooks still point into its Run, which is gone by now, so they must be
      // dropped before another frame is stepped.
      engine::World::Reset();
      engine::Debug::ClearMessages();
      Run w;
      w.asHook = asHook;
      w.host = engine::SceneObject::Create("host")->AddComponent<Host>();
      w.looper.log = w.log;
      w.looper.name = "hook";
      w.second.log = w.log;
      w.second.name = "second";
      c.setUp(w);
      Step(3);
      logs.push_back(*w.log);
      std::vector<std::string> texts;
      // Plain log messages are left out; warnings, errors and exceptions have to match between the
      // two runs.
      for (const engine::LogMessage& m : engine::Debug::Messages())
        if (m.type != engine::LogType::Log) texts.push_back(m.text);
      messages.push_back(texts);
      // A case that does not set the handle compares two default ones.
      running.push_back(w.handle.IsRunning());
    }
    // With the next check this ties the routine's log to the written one as well.
    EXPECT_EQ(logs[1], c.expected) << c.name;
    EXPECT_EQ(logs[1], logs[0]) << c.name;
    EXPECT_EQ(messages[1], messages[0]) << c.name;
    EXPECT_EQ(running[1], running[0]) << c.name;
  }
  // The throw's message, and only one.
  engine::World::Reset();
  engine::Debug::ClearMessages();
  auto log = std::make_shared<Log>();
  Looper looper{log, "hook"};
  looper.throwAt = 1;
  auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  const RoutineHandle handle = engine::StartEndOfFrameHook(*host, &Looper::Step, &looper);
  EXPECT_TRUE(handle.IsRunning());
  Step(2);
  EXPECT_FALSE(handle.IsRunning());
  // The message speaks of a routine although a hook threw, the same wording for both forms.
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "routine ended by an exception: step 1"));
  // Hooks are included in this count, so zero shows that the throw took the hook off its host.
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

// A world reset inside a step ends the end-of-frame run at once: no hook after it is called,
// in that frame or later. The hook alone at the frame's end or among others, the new world's
// hooks run from its next frame's end.
TEST_F(EndOfFrameHookTest, AWorldResetInAStepEndsTheRunUnderWay) {
  for (const bool alone : {true, false}) {
    engine::World::Reset();
    auto log = std::make_shared<Log>();
    Looper first{log, "first"};
    Looper second{log, "second"};
    Looper after{log, "after"};
    // The world goes while this step is still on the stack. The step can finish because the
    // loopers belong to the test, not to the world.
    first.during = [](int) { engine::World::Reset(); };
    auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    engine::StartEndOfFrameHook(*host, &Looper::Step, &first);
    if (!alone) engine::StartEndOfFrameHook(*host, &Looper::Step, &second);
    // The second frame shows that the first hook is not called again either.
    Step(2);
    EXPECT_EQ(*log, (Log{"first1"})) << (alone ? "alone" : "among others");
    auto* next = engine::SceneObject::Create("next")->AddComponent<Host>();
    engine::StartEndOfFrameHook(*next, &Looper::Step, &after);
    Step(2);
    // The expected frames are worked out from the current count instead of assuming where the
    // reset left it: if it reads 4, the two steps gave after3 and after4.
    const std::string frame = Frame();
    EXPECT_EQ(*log, (Log{"first1", "after" + std::to_string(std::stoi(frame) - 1), "after" + frame}))
        << (alone ? "alone" : "among others");
  }
}

TEST_F(EndOfFrameHookTest, AHostThatMayNotRunRoutinesGetsNoHook) {
  auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  host->GetSceneObject()->SetActive(false);
  auto log = std::make_shared<Log>();
  Looper looper{log, "hook"};
  engine::Debug::ClearMessages();
  const RoutineHandle handle = engine::StartEndOfFrameHook(*host, &Looper::Step, &looper);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "Routine couldn't be started"));
  // Activating the host later does not bring the refused hook to life; it would have to be started
  // again.
  host->GetSceneObject()->SetActive(true);
  Step(2);
  EXPECT_TRUE(log->empty());
}

// Hooks that end between frames, many of them, leave nothing behind that is called, and those
// still running keep their order.
TEST_F(EndOfFrameHookTest, ManyHooksStartedAndStoppedKeepTheRestInOrder) {
  auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  auto log = std::make_shared<Log>();
  // Held by pointer so that growth of the vector does not move a looper whose address a hook
  // already has.
  std::vector<std::unique_ptr<Looper>> loopers;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 200; ++i) {
    loopers.push_back(std::make_unique<Looper>(Looper{log, "h" + std::to_string(i) + "@"}));
    handles.push_back(engine::StartEndOfFrameHook(*host, &Looper::Step, loopers.back().get()));
  }
  // Leaves 3, 13, 23 and so on to 193, which is 20 hooks, before the first frame has run.
  for (int i = 0; i < 200; ++i)
    if (i % 10 != 3) host->StopRoutine(handles[static_cast<size_t>(i)]);
  Step(2);
  Log expected;
  for (int frame = 1; frame <= 2; ++frame)
    for (int i = 3; i < 200; i += 10) expected.push_back("h" + std::to_string(i) + "@" + std::to_string(frame));
  EXPECT_EQ(*log, expected);
  EXPECT_EQ(host->RunningRoutineCount(), 20u);
}

// A hook that rests is passed over in its place until woken; woken, it is called from that end of
// frame on, or the next one's where its place there has passed. A wake in its own step takes its
// rest back, any set of the time scale wakes it, and a rest asked outside a step does nothing.
// Alone, among hooks, and among hooks and a routine, which the frame runs in three ways.
TEST_F(EndOfFrameHookTest, ARestingHookIsPassedOverInItsPlaceUntilWoken) {
  struct Rester {
    std::shared_ptr<Log> log;
    bool rest = true;       // asks to rest at each call
    bool wakeSelf = false;  // then wakes itself
    static bool Step(void* self) {
      Rester& r = *static_cast<Rester*>(self);
      r.log->push_back("r" + Frame());
      // Takes no argument: it applies to the hook whose step is running, which is why a call
      // between frames has nothing to act on.
      if (r.rest) engine::RestEndOfFrameHook();
      // Hooks are woken by their step function, not by their context. Coming after the rest, this
      // cancels it and the next frame calls the step again.
      if (r.wakeSelf) engine::WakeEndOfFrameHooks(&Step);
      return true;
    }
  };
  const auto wake = [] { engine::WakeEndOfFrameHooks(&Rester::Step); };
  const char* const settings[] = {"alone", "among hooks", "among hooks and a routine"};
  for (const int neighbours : {0, 1, 2}) {
    SCOPED_TRACE(settings[neighbours]);
    engine::World::Reset();
    auto log = std::make_shared<Log>();
    auto* host = engine::SceneObject::Create("h")->AddComponent<Host>();
    std::function<void()> before, after;  // run once by the hook before the rester, and the one after
    Looper first{log, "a"}, last{log, "c"};
    first.during = [&](int) {
      // The function is emptied before it is called, so it acts in one frame although the hook
      // runs in each.
      if (auto f = std::exchange(before, {})) f();
    };
    last.during = [&](int) {
      if (auto f = std::exchange(after, {})) f();
    };
    Rester rester{log};
    // The order of these starts fixes the places: a, then e, then the rester, then c.
    if (neighbours > 0) engine::StartEndOfFrameHook(*host, &Looper::Step, &first);
    if (neighbours > 1) host->StartRoutine(EveryEndOfFrame(log, "e"));
    engine::StartEndOfFrameHook(*host, &Rester::Step, &rester);
    if (neighbours > 0) engine::StartEndOfFrameHook(*host, &Looper::Step, &last);
    // Returns the frames in which the rester was called since the last look and clears the log, so
    // each check below sees only its own frames.
    const auto resterFrames = [&] {
      Log frames;
      for (const std::string& entry : *log)
        if (entry[0] == 'r') frames.push_back(entry.substr(1));
      log->clear();
      return frames;
    };
    Step(3);
    EXPECT_EQ(resterFrames(), (Log{"1"})) << "rests after its first call";
    wake();
    Step(2);
    EXPECT_EQ(resterFrames(), (Log{"4"})) << "woken between frames";
    rester.wakeSelf = true;
    wake();
    Step(2);
    // Frames 6 and 7 have passed. The wake in frame 7 still earns a call in 8, where the rest
    // holds, so frame 9 has none.
    rester.wakeSelf = false;
    Step(2);
    EXPECT_EQ(resterFrames(), (Log{"6", "7", "8"})) << "a wake in its step keeps it awake";
    engine::Time::SetTimeScale(1);
    Step(2);
    EXPECT_EQ(resterFrames(), (Log{"10"})) << "woken by a set of the time scale";
    rester.rest = false;
    wake();
    Step();
    engine::RestEndOfFrameHook();
    Step();
    EXPECT_EQ(resterFrames(), (Log{"12", "13"})) << "a rest asked outside a step";
    // It is called once more in frame 14, rests through 15, and the entries are thrown away, so
    // the next part starts with a resting hook.
    rester.rest = true;
    Step(2);
    resterFrames();
    // The wakes below are made by the neighbouring hooks, which were not started in this setting.
    if (neighbours == 0) continue;
    before = wake;
    Step();
    EXPECT_EQ(*log, (neighbours > 1 ? Log{"a16", "e16", "r16", "c16"} : Log{"a16", "r16", "c16"}))
        << "woken in the end of frame ahead of its place";
    log->clear();
    // c runs in frame 17 after the rester's place has gone by, so the call comes in 18.
    after = wake;
    Step(2);
    EXPECT_EQ(resterFrames(), (Log{"18"})) << "woken in the end of frame behind its place";
  }
}


// Frames whose end has nothing to do, with no hook or with one that rests, end at once; whatever
// then gives their end work has it done from that frame's end on, given between frames or in an
// update: a routine that waits for the end of the frame, one that waits for it after a frame, a
// hook, a wake, and the resting hook's end with a routine after it.
TEST_F(EndOfFrameHookTest, AFrameEndWithNothingToDoTakesWorkGivenItAtOnce) {
  struct Rester {
    std::shared_ptr<Log> log;
    static bool Step(void* self) {
      static_cast<Rester*>(self)->log->push_back("r" + Frame());
      engine::RestEndOfFrameHook();
      return true;
    }
  };
  struct World {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    Host* host = nullptr;
    RoutineHandle rester;
    Looper looper;
  };
  struct Case {
    const char* name;
    bool withRester;
    std::function<void(World&)> give;
    Log expected;  // from frame 4 on, over two frames
    Log expectedInUpdate = {};  // where it differs
  };
  const Case cases[] = {
      {"a routine waiting for the end of the frame, no hook", false,
       [](World& w) { w.host->StartRoutine(EveryEndOfFrame(w.log, "e")); }, {"e4", "e5"}},
      {"a routine waiting for the end of the frame", true,
       [](World& w) { w.host->StartRoutine(EveryEndOfFrame(w.log, "e")); }, {"e4", "e5"}},
      {"a routine that waits a frame and then for its end", true,
       [](World& w) {
         // The log is a parameter, not a capture: captures live in the lambda object, which is
         // gone when this statement ends, while the coroutine keeps its parameters.
         w.host->StartRoutine([](std::shared_ptr<Log> log) -> Routine {
           // Given after frame 3, the next frame is 4 and the entry is late4. Given in the update
           // of frame 4, the next is 5, hence the separate expectation.
           co_await engine::WaitForNextFrame{};
           co_await engine::WaitForEndOfFrame{};
           log->push_back("late" + Frame());
         }(w.log));
       },
       {"late4"},
       {"late5"}},
      {"a hook, no hook before", false,
       [](World& w) { engine::StartEndOfFrameHook(*w.host, &Looper::Step, &w.looper); }, {"hook4", "hook5"}},
      {"a hook", true, [](World& w) { engine::StartEndOfFrameHook(*w.host, &Looper::Step, &w.looper); },
       {"hook4", "hook5"}},
      {"a wake", true, [](World&) { engine::WakeEndOfFrameHooks(&Rester::Step); }, {"r4"}},
      {"the resting hook's end, then a routine", true,
       [](World& w) {
         w.host->StopRoutine(w.rester);
         w.host->StartRoutine(EveryEndOfFrame(w.log, "e"));
       },
       {"e4", "e5"}},
  };
  for (const Case& c : cases) {
    for (const bool inUpdate : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inUpdate ? ", in an update" : ", between frames"));
      engine::World::Reset();
      World w;
      w.host = engine::SceneObject::Create("host")->AddComponent<Host>();
      w.looper.log = w.log;
      w.looper.name = "hook";
      Rester rester{w.log};
      if (c.withRester) w.rester = engine::StartEndOfFrameHook(*w.host, &Rester::Step, &rester);
      // The rester is called in frame 1 only, so the ends of frames 2 and 3 have nothing to do
      // before the work is given.
      Step(3);
      EXPECT_EQ(*w.log, c.withRester ? Log{"r1"} : Log{});
      w.log->clear();
      if (inUpdate) {
        auto* starter = engine::SceneObject::Create("starter")->AddComponent<StartInUpdate>();
        // Three frames have run, so this is the first update the new component gets, and both ways
        // of giving the work are checked over frames 4 and 5.
        starter->at = 4;
        starter->start = [&] { c.give(w); };
      } else {
        c.give(w);
      }
      Step(2);
      EXPECT_EQ(*w.log, inUpdate && !c.expectedInUpdate.empty() ? c.expectedInUpdate : c.expected);
    }
  }
}

}  // namespace
