/*
 * Drives behaviours through whole frames with Step and checks which life-cycle calls reach them,
 * in which order and in which frame. The probes append each call to one shared journal, which the
 * tests compare with a literal list, often clearing it first to drop the calls made during
 * preparation. Other helper behaviours add components from inside a call or throw from one, to
 * show that the calls after them still come. The fixture empties the journal before each test,
 * because it is a global that outlives them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;

// One list for all probes of a test, so it shows the order of calls across objects and not only
// within one.
std::vector<std::string> journal;

// Records every life-cycle call as "<tag>.<call>".
class Probe : public engine::Behaviour {
 public:
  // Calls made from inside AddComponent are recorded under this default, because a test can set
  // the tag only after AddComponent has returned.
  std::string tag = "p";
  int updates = 0;
  bool throwInUpdate = false;

 protected:
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override {
    // Counted and recorded before the throw below, so an Update that fails still shows in both
    // places.
    ++updates;
    journal.push_back(tag + ".Update");
    if (throwInUpdate) throw std::runtime_error("boom in update");
  }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { journal.push_back(tag + (paused ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { journal.push_back(tag + ".Quit"); }
};

// Adds a probe to its own object during its first Update.
class Spawner : public engine::Behaviour {
 public:
  // Null until the first Update has added the probe; the same pointer keeps later Updates from
  // adding another.
  Probe* spawned = nullptr;

 protected:
  void Update() override {
    if (!spawned) {
      spawned = GetSceneObject()->AddComponent<Probe>();
      spawned->tag = "late";
    }
  }
};

class LifecycleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
  }
};

TEST_F(LifecycleTest, AddComponentWakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  SceneObject* o = SceneObject::Create("o");
  Probe* p = o->AddComponent<Probe>();
  // No frame has run yet: both calls were made within AddComponent, since the object is active.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
  Step();
  EXPECT_EQ(p->updates, 2);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToWake) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->SetActive(false);
  SceneObject* child = SceneObject::Create("child");
  // The child's own flag is left alone; the inactive parent above it is what keeps the probe from
  // waking.
  child->GetTransform()->SetParent(parent->GetTransform());
  child->AddComponent<Probe>();
  Step();
  EXPECT_TRUE(journal.empty());
  // Activating the ancestor wakes the probe within this call, with no Step in between.
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyWhenFirstEnabled) {
  SceneObject* o = SceneObject::Create("o");
  // Hidden first, so the probe can be disabled before it wakes; on an active object AddComponent
  // would already have run its OnEnable.
  o->SetActive(false);
  Probe* p = o->AddComponent<Probe>();
  p->SetEnabled(false);
  o->SetActive(true);
  // Two frames with the object active and the flag off: Awake belongs to the object's activation
  // and has run, while OnEnable and Start wait for the flag.
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake"}));
  p->SetEnabled(true);
  EXPECT_EQ(journal.back(), "p.OnEnable");
  Step();
  // Places 0 and 1 hold Awake and OnEnable, so place 2 is the first call of the frame just run.
  EXPECT_EQ(journal[2], "p.Start");
  p->SetEnabled(false);
  p->SetEnabled(true);
  Step();
  // Start ran once only.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Start"), 1);
}

TEST_F(LifecycleTest, EnableFlagAndActiveStateRunTheirCallsAtOnce) {
  SceneObject* o = SceneObject::Create("o");
  Probe* p = o->AddComponent<Probe>();
  Step();
  journal.clear();
  p->SetEnabled(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
  Step();
  EXPECT_EQ(journal.size(), 1u) << "no Update while disabled";
  p->SetEnabled(true);
  // The flag stays on here: the object's state alone is enough to disable the behaviour, which is
  // why the last entry below is a second OnDisable.
  o->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.OnDisable"}));
  Step();
  EXPECT_EQ(journal.size(), 3u) << "no Update while inactive";
  EXPECT_FALSE(p->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  std::vector<Probe*> probes;
  for (const char* tag : {"a", "b", "c"}) {
    Probe* p = SceneObject::Create(tag)->AddComponent<Probe>();
    p->tag = tag;
  }
  // This frame also holds the Start calls, so it is run and cleared away; the frame after it shows
  // the update hooks alone.
  Step();
  journal.clear();
  Step();
  // Every Update comes before the first LateUpdate: the frame goes through all behaviours for one
  // hook before it turns to the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate"}));
}

// Adds a probe to its own object in its Start.
class StartSpawner : public Probe {
 protected:
  void Start() override {
    // Recorded before the new probe is added, so s.Start stands ahead of that probe's Awake in the
    // journal.
    Probe::Start();
    GetSceneObject()->AddComponent<Probe>()->tag = "spawned";
  }
};

// A behaviour added by another's Start wakes at once and starts in the frame's second run of
// starts, after the fixed steps and before Update; a frame after that starts nothing more.
TEST_F(LifecycleTest, ABehaviourAddedByAStartStartsBeforeThatFramesUpdate) {
  SceneObject::Create("s")->AddComponent<StartSpawner>()->tag = "s";
  // Drops the Awake and OnEnable of the first behaviour, which ran before it was tagged.
  journal.clear();
  Step();
  // Tagged once added: its Awake and OnEnable ran under the default tag.
  EXPECT_EQ(journal, (std::vector<std::string>{"s.Start", "p.Awake", "p.OnEnable", "spawned.Start",
                                               "s.Update", "spawned.Update", "s.LateUpdate", "spawned.LateUpdate"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"s.Update", "spawned.Update", "s.LateUpdate", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  Spawner* s = SceneObject::Create("s")->AddComponent<Spawner>();
  Step();
  ASSERT_NE(s->spawned, nullptr);
  // The probe was added while updates were already running, too late for this frame's starts. It
  // therefore has no update after the first Step and one after the second.
  EXPECT_EQ(s->spawned->updates, 0);
  Step();
  EXPECT_EQ(s->spawned->updates, 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  Probe* bad = SceneObject::Create("bad")->AddComponent<Probe>();
  bad->throwInUpdate = true;
  // Created after the failing one, so its Update comes later in the frame; a frame that stopped at
  // the throw would leave its count at 0.
  Probe* good = SceneObject::Create("good")->AddComponent<Probe>();
  Step();
  EXPECT_EQ(good->updates, 1);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "boom in update"));
}

// Counts its calls of one hook, and throws from it when asked: a standard exception, or
// something else.
class HookThrower : public engine::Behaviour {
 public:
  // The only hook that counts or throws; calls of the other two return at once, so each run
  // examines a single list.
  engine::UpdateHook hook = engine::UpdateHook::Update;
  bool throws = false;
  bool standard = true;
  int calls = 0;

 protected:
  void Update() override { Called(engine::UpdateHook::Update); }
  void LateUpdate() override { Called(engine::UpdateHook::LateUpdate); }
  void FixedUpdate() override { Called(engine::UpdateHook::FixedUpdate); }

 private:
  // Counts before it throws, so the thrower's own count tells how often its hook was called and
  // can serve as the measure for the others.
  void Called(engine::UpdateHook called) {
    if (called != hook) return;
    ++calls;
    if (!throws) return;
    if (standard) throw std::runtime_error("boom in a hook");
    // An int is not a std::exception, so a handler for standard exceptions misses it and there is
    // no message to log; the test expects "unknown exception" instead.
    throw 7;
  }
};

// A per-frame hook that throws is logged and ends only its own call: every other behaviour of
// its list is called as often, whether the list is walked place by place (all awake) or by its
// awake ones (half suspended, then resumed).
TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndEndsOnlyItsOwnCall) {
  constexpr int kCount = 8;
  // Even, so that suspending the odd places passes it by, and neither first nor last, so that
  // behaviours are called both before and after the throw.
  constexpr int kThrower = 2;
  for (const auto hook : {engine::UpdateHook::Update, engine::UpdateHook::LateUpdate, engine::UpdateHook::FixedUpdate}) {
    for (const bool standard : {true, false}) {
      for (const bool sparse : {false, true}) {
        // Names the combination in failure messages. Twelve are run: three hooks, two kinds of
        // exception, and the dense and sparse walks.
        const std::string course = std::to_string(static_cast<int>(hook)) + (standard ? " standard" : " other") +
                                   (sparse ? " sparse" : " dense");
        SceneObject* node = SceneObject::Create("node");
        std::vector<HookThrower*> all;
        for (int i = 0; i < kCount; ++i) {
          all.push_back(node->AddComponent<HookThrower>());
          all.back()->hook = hook;
        }
        // Takes the new behaviours through their first frame before any of them is suspended or
        // throws.
        Step();
        // Every other one suspended, the thrower kept: four of eight are too few for the walk by place.
        if (sparse)
          for (int i = 1; i < kCount; i += 2) engine::SuspendUpdateHook(*all[i], hook);
        all[kThrower]->throws = true;
        all[kThrower]->standard = standard;
        for (HookThrower* b : all) b->calls = 0;
        // The same texts are logged in several combinations, so a message left from an earlier one
        // would satisfy the check below.
        engine::Debug::ClearMessages();
        Step(3);
        // The thrower's own count is the yardstick, not the 3 frames, because FixedUpdate need not
        // run once a frame. It must be above 0, or a hook that never ran would pass with all
        // counts equal.
        const int runs = all[kThrower]->calls;
        EXPECT_GT(runs, 0) << course;
        // In a sparse run places 1, 3, 5 and 7 must stay at 0, while 0, 2, 4 and 6 match the
        // thrower.
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(all[i]->calls, sparse && i % 2 == 1 ? 0 : runs) << course << " " << i;
        EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, standard ? "boom in a hook" : "unknown exception"))
            << course;
        // Resumed, the suspended ones are called as often as the rest again.
        for (int i = 1; i < kCount; i += 2) engine::ResumeUpdateHook(*all[i], hook);
        for (HookThrower* b : all) b->calls = 0;
        Step(3);
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(all[i]->calls, all[kThrower]->calls) << course << " resumed " << i;
        // Left alive, this thrower would go on logging in the next combination and hide a missing
        // message there.
        engine::DestroyImmediate(node);
      }
    }
  }
}

// Throws from its OnDisable: a standard exception, or something else.
class ThrowingOnDisable : public Probe {
 public:
  bool standard = true;

 protected:
  void OnDisable() override {
    // Records the call before throwing, so the journal shows that it was made.
    Probe::OnDisable();
    // The tag in the text tells which behaviour threw, so a test can look for the message of one
    // of them.
    if (standard) throw std::runtime_error("boom in " + tag);
    throw 7;
  }
};

// An OnDisable that throws is logged and ends only its own call: the rest of the change goes
// on, in its order, however the behaviours were disabled.
TEST_F(LifecycleTest, AnOnDisableThatThrowsIsLoggedAndTheRestOfTheChangeGoesOn) {
  struct Course {
    const char* name;
    // The one step in which the courses differ. It is handed all three objects, and each course
    // uses those it needs.
    void (*change)(SceneObject& node, SceneObject& hidden, ThrowingOnDisable& first);
    std::vector<std::string> calls;
  };
  // a sits on the node, b and then c on its child, so the expected order is parent before child
  // and, on one object, the order of adding.
  const std::vector<std::string> disables = {"a.OnDisable", "b.OnDisable", "c.OnDisable"};
  // The whole subtree is disabled before the first OnDestroy, rather than each behaviour being
  // disabled and destroyed in turn.
  const std::vector<std::string> destroyed = {"a.OnDisable", "b.OnDisable", "c.OnDisable",
                                              "a.OnDestroy", "b.OnDestroy", "c.OnDestroy"};
  const Course courses[] = {
      {"hidden in place", [](SceneObject& node, SceneObject&, ThrowingOnDisable&) { node.SetActive(false); },
       disables},
      {"moved under a hidden parent",
       [](SceneObject& node, SceneObject& hidden, ThrowingOnDisable&) {
         node.GetTransform()->SetParent(hidden.GetTransform(), false);
       },
       disables},
      {"moved under a hidden parent, keeping its world pose",
       [](SceneObject& node, SceneObject& hidden, ThrowingOnDisable&) {
         node.GetTransform()->SetParent(hidden.GetTransform(), true);
       },
       disables},
      {"destroyed", [](SceneObject& node, SceneObject&, ThrowingOnDisable&) { engine::DestroyImmediate(&node); },
       destroyed},
      {"disabled by itself", [](SceneObject&, SceneObject&, ThrowingOnDisable& first) { first.SetEnabled(false); },
       {"a.OnDisable"}},
  };
  for (const Course& course : courses) {
    for (const bool standard : {true, false}) {
      engine::Debug::ClearMessages();
      SceneObject* hidden = SceneObject::Create("hidden");
      // Inactive before the node is moved under it, so the move itself is what disables the node's
      // behaviours.
      hidden->SetActive(false);
      SceneObject* node = SceneObject::Create("node");
      auto* a = node->AddComponent<ThrowingOnDisable>();
      a->tag = "a";
      a->standard = standard;
      SceneObject* child = SceneObject::Create("child");
      child->GetTransform()->SetParent(node->GetTransform(), false);
      auto* b = child->AddComponent<ThrowingOnDisable>();
      b->tag = "b";
      b->standard = standard;
      // A plain probe behind the two that throw: its OnDisable shows that the change went on after
      // both of them.
      child->AddComponent<Probe>()->tag = "c";
      Step();
      journal.clear();
      course.change(*node, *hidden, *a);
      EXPECT_EQ(journal, course.calls) << course.name;
      // Only a is disabled in every course, so its message is the one that can be checked for all
      // of them.
      EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, standard ? "boom in a" : "unknown exception"))
          << course.name;
      engine::Ref<SceneObject> kept = node;
      Step();  // the frame goes on
      // The course that destroys the node has already done this, hence the check on the reference
      // first.
      if (kept) engine::DestroyImmediate(node);
      engine::DestroyImmediate(hidden);
    }
  }
}

// A fresh world starts the application's state over, but keeps the folders the process chose.
TEST_F(LifecycleTest, AWorldResetKeepsTheDataFoldersAndStartsTheRestOver) {
  // Both folders outlive a reset, so the values set below would carry over into later tests if the
  // old ones were not put back at the end.
  const std::string data = engine::Application::PersistentDataPath();
  const std::string assets = engine::Application::DataPath();
  engine::Application::SetPersistentDataPath("/tmp/chosen-data");
  engine::Application::SetDataPath("/tmp/chosen-assets");
  engine::Application::SetTargetFrameRate(30);
  engine::Application::Quit();
  engine::World::Reset();
  EXPECT_EQ(engine::Application::PersistentDataPath(), "/tmp/chosen-data");
  EXPECT_EQ(engine::Application::DataPath(), "/tmp/chosen-assets");
  // The 30 set before the reset is gone and the rate reads -1 again, just as the quitting state
  // set by Quit is cleared.
  EXPECT_EQ(engine::Application::TargetFrameRate(), -1);
  EXPECT_FALSE(engine::Application::IsQuitting());
  engine::Application::SetPersistentDataPath(data);
  engine::Application::SetDataPath(assets);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveWokenBehaviour) {
  SceneObject* a = SceneObject::Create("a");
  a->AddComponent<Probe>()->tag = "a";
  SceneObject* b = SceneObject::Create("b");
  // Set before the probe is added, so that AddComponent does not wake it.
  b->SetActive(false);
  b->AddComponent<Probe>()->tag = "b";
  // This probe did wake, but is destroyed before the calls go out, so it must not be reached. Only
  // the component is destroyed, not its object.
  engine::DestroyImmediate(SceneObject::Create("gone")->AddComponent<Probe>());
  journal.clear();
  engine::Application::Pause(true);
  engine::Application::Pause(false);
  engine::Application::Quit();
  // b's object was never active, so b never woke and hears nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

class AsyncStarter : public engine::Behaviour {
 public:
  // Tells how far the start routine has come: 0 before it is called, 1 up to its wait, 2 once it
  // has resumed.
  int phase = 0;

 protected:
  engine::Routine StartAsync() override {
    phase = 1;
    co_await engine::WaitForNextFrame{};
    phase = 2;
  }
};

// Throws before it makes a routine: the start it made stands, and the starts after it run.
class FailingAsyncStarter : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  // Without a co_await or co_return this is a plain function and not a coroutine, so the exception
  // leaves the call itself instead of being caught inside a routine.
  engine::Routine StartAsync() override { throw std::runtime_error("boom in async start"); }
  void Update() override { ++updates; }
};

TEST_F(LifecycleTest, AnAsyncStartThatThrowsIsLoggedAndTheStartsGoOn) {
  auto* bad = SceneObject::Create("bad")->AddComponent<FailingAsyncStarter>();
  // Created after the failing one, so its start comes behind the throw and shows that the starts
  // went on.
  AsyncStarter* good = SceneObject::Create("good")->AddComponent<AsyncStarter>();
  Step();
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "boom in async start"));
  EXPECT_EQ(good->phase, 1);
  EXPECT_EQ(bad->updates, 1) << "started, and updated from its first frame";
  Step();
  EXPECT_EQ(good->phase, 2);
  EXPECT_EQ(bad->updates, 2);
}

TEST_F(LifecycleTest, StartMayBeARoutine) {
  AsyncStarter* s = SceneObject::Create("s")->AddComponent<AsyncStarter>();
  // AddComponent does not call StartAsync. The first frame does, and runs the routine up to its
  // wait; the second frame resumes it.
  EXPECT_EQ(s->phase, 0);
  Step();
  EXPECT_EQ(s->phase, 1);
  Step();
  EXPECT_EQ(s->phase, 2);
}

}  // namespace
