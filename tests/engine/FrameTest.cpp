#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/detail/AnimationPhase.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Event;
using engine::SceneObject;
using engine::Time;

std::vector<std::string> order;

class PhaseProbe : public engine::Behaviour {
 protected:
  void FixedUpdate() override { order.push_back("fixed"); }
  void Update() override { order.push_back("update"); }
  void LateUpdate() override { order.push_back("late"); }
  void OnDestroy() override { order.push_back("destroyed"); }
};

engine::Routine Observe() {
  while (true) {
    co_await engine::WaitForNextFrame{};
    order.push_back("routine");
  }
}
engine::Routine ObserveEnd() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    order.push_back("end");
  }
}

class FrameTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    order.clear();
  }
};

TEST_F(FrameTest, OneFrameRunsItsPhasesInOrder) {
  engine::SceneManager::RegisterScene("S", [](engine::Scene&) { order.push_back("scene"); });
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  auto* p = SceneObject::Create("p")->AddComponent<PhaseProbe>();
  p->StartRoutine(Observe());
  p->StartRoutine(ObserveEnd());
  Step();  // p starts
  order.clear();
  engine::FrameDriver::InputPhase() += [] { order.push_back("input"); };
  engine::SceneManager::LoadSceneAsync("S", engine::LoadSceneMode::Additive);
  engine::Destroy(SceneObject::Create("q")->AddComponent<PhaseProbe>());
  order.clear();
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed", "fixed", "update", "update", "routine", "scene", "late",
                                             "late", "end", "destroyed"}));
}

TEST_F(FrameTest, FixedStepsFollowTheAccumulator) {
  Time::SetFixedDeltaTime(0.0333333f);
  auto* p = SceneObject::Create("p")->AddComponent<PhaseProbe>();
  (void)p;
  Step(60);
  long fixed = std::count(order.begin(), order.end(), "fixed");
  EXPECT_EQ(fixed, 30);
  order.clear();
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_EQ(std::count(order.begin(), order.end(), "fixed"), 0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), kFrame);
}

// A hit stop slows the clock; whatever ignores it steps by the fixed step, which must not follow.
TEST_F(FrameTest, TheFixedStepStaysWhatWasSetWhateverTheTimeScale) {
  Time::SetFixedDeltaTime(1.0f / 30);
  for (float scale : {1.0f, 0.05f, 0.0f, 2.0f}) {
    Time::SetTimeScale(scale);
    Step(2, 1.0f / 30);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 30) << "time scale " << scale;
    EXPECT_FLOAT_EQ(Time::DeltaTime(), scale / 30) << "time scale " << scale;
  }
}

TEST_F(FrameTest, ClockAdvancesScaledUnscaledAndClampsLongFrames) {
  Time::SetTimeScale(2);
  Step(3, 0.1f);
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_NEAR(Time::Now(), 0.6f, 1e-5);
  EXPECT_NEAR(Time::UnscaledTime(), 0.3f, 1e-5);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-5);
  Time::SetTimeScale(1);
  Time::SetMaximumDeltaTime(0.25f);
  Step(1, 2.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

// DeltaTime is the fixed step inside a fixed update and a fixed-step routine, also one set there,
// and the frame's scaled time in every other phase; a new world starts from 0.
class DeltaProbe : public engine::Behaviour {
 public:
  std::vector<float> seen;
  float setInFixed = 0;
 protected:
  void FixedUpdate() override {
    seen.push_back(Time::DeltaTime());
    if (setInFixed > 0) {
      Time::SetFixedDeltaTime(setInFixed);
      seen.push_back(Time::DeltaTime());
      setInFixed = 0;
    }
  }
  void Update() override { seen.push_back(Time::DeltaTime()); }
  void LateUpdate() override { seen.push_back(Time::DeltaTime()); }
};

engine::Routine SeeDeltaInFixedStep(std::vector<float>* seen) {
  co_await engine::WaitForFixedUpdate{};
  seen->push_back(Time::DeltaTime());
  co_await engine::WaitForEndOfFrame{};
  seen->push_back(Time::DeltaTime());
}

TEST_F(FrameTest, DeltaTimeIsTheFixedStepOnlyInsideFixedSteps) {
  Time::SetFixedDeltaTime(0.25f);
  Time::SetTimeScale(0.5f);
  Time::SetMaximumDeltaTime(1.0f);
  auto* p = SceneObject::Create("p")->AddComponent<DeltaProbe>();
  Step(1, 0.5f);  // p starts
  p->seen.clear();
  std::vector<float> routine;
  p->StartRoutine(SeeDeltaInFixedStep(&routine));
  p->setInFixed = 0.125f;
  Step(1, 0.8f);  // 0.4 s scaled: one fixed step of 0.25, then 0.125 each
  EXPECT_EQ(p->seen, (std::vector<float>{0.25f, 0.125f, 0.125f, 0.4f, 0.4f}));
  EXPECT_EQ(routine, (std::vector<float>{0.125f, 0.4f}));
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.4f);
  engine::World::Reset();
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(FrameTest, SharedRandomSourceIsSeedableAndInRange) {
  engine::Random::InitState(1234);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(engine::Random::Value());
  engine::Random::InitState(1234);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::Value(), first[static_cast<size_t>(i)]);
  for (int i = 0; i < 1000; ++i) {
    float v = engine::Random::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    int r = engine::Random::Range(3, 6);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 6);
  }
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST_F(FrameTest, AWorldResetRestartsTheSharedRandomStreamAndEachDrawTakesOneStep) {
  std::vector<uint32_t> fresh;
  for (int i = 0; i < 4; ++i) fresh.push_back(engine::Random::NextUInt());
  engine::Random::InitState(7);
  (void)engine::Random::NextUInt();
  engine::World::Reset();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(engine::Random::NextUInt(), fresh[static_cast<size_t>(i)]);
  engine::World::Reset();
  (void)engine::Random::Value();
  (void)engine::Random::Range(0, 10);
  EXPECT_EQ(engine::Random::Range(4, 4), 4);  // an empty range draws nothing
  (void)engine::Random::Range(0.0f, 2.0f);
  EXPECT_EQ(engine::Random::NextUInt(), fresh[3]);
  engine::World::Reset();
  (void)engine::Random::InsideUnitCircle();
  EXPECT_EQ(engine::Random::NextUInt(), fresh[2]);
}

TEST_F(FrameTest, PointsInsideTheUnitCircleFillTheDiscFromTheSeed) {
  engine::Random::InitState(99);
  const engine::Vector2 first = engine::Random::InsideUnitCircle();
  engine::Random::InitState(99);
  EXPECT_EQ(engine::Random::InsideUnitCircle(), first);
  int inner = 0;
  int quadrants[4] = {};
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const engine::Vector2 p = engine::Random::InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0F + 1e-6F);
    if (p.x * p.x + p.y * p.y < 0.25F) ++inner;
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  // Even over the area: the disc of radius 0.5 holds a quarter of the points, not a half.
  EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.25, 0.03);
  for (int q : quadrants) EXPECT_NEAR(static_cast<double>(q) / kDraws, 0.25, 0.03);
}

struct Registry {
  static int& Count() {
    static int count = 0;
    static engine::ResetHookRegistration reset([] { count = 0; });
    return count;
  }
};

TEST_F(FrameTest, WorldResetClearsRegisteredStaticsAndObjects) {
  Registry::Count() = 5;
  engine::Ref<SceneObject> o = SceneObject::Create("o");
  engine::World::Reset();
  EXPECT_EQ(Registry::Count(), 0);
  EXPECT_FALSE(o);
  EXPECT_EQ(Time::FrameCount(), 0);
}

// A registry whose reset hook, the first time it runs, makes other registries register theirs.
struct GrowingRegistry {
  static constexpr int kAdded = 500;
  static int& AddedRuns() {
    static int runs = 0;
    return runs;
  }
  static int& Finished() {
    static int finished = 0;
    return finished;
  }
  static void Use() {
    static engine::ResetHookRegistration reset([finished = &Finished()] {
      static bool grown = false;
      if (!grown) {
        grown = true;
        for (int i = 0; i < kAdded; ++i) engine::World::AddResetHook([] { ++AddedRuns(); });
      }
      ++*finished;  // the hook's own state, read after the registrations
    });
  }
};

// Hooks registered from inside a hook run in the same reset, and the hook that registered them
// finishes its call on its own state, which the registrations did not move.
TEST_F(FrameTest, AResetHookThatRegistersMoreFinishesItsCallAndTheNewOnesRunToo) {
  GrowingRegistry::Use();
  const int finished = GrowingRegistry::Finished();
  const int added = GrowingRegistry::AddedRuns();
  engine::World::Reset();
  EXPECT_EQ(GrowingRegistry::Finished(), finished + 1);
  EXPECT_EQ(GrowingRegistry::AddedRuns(), added + GrowingRegistry::kAdded);
  engine::World::Reset();
  EXPECT_EQ(GrowingRegistry::Finished(), finished + 2);
  EXPECT_EQ(GrowingRegistry::AddedRuns(), added + 2 * GrowingRegistry::kAdded);
}

// A step the frame passed over while its storage was empty works in the frame after that storage
// takes an entry, at first and again after idle frames once the storage was emptied.
TEST_F(FrameTest, AStepPassedOverWhileItsStorageWasEmptyWorksOnceItTakesAnEntryAgain) {
  engine::AudioClip clip("one second", 100, 1, 100);
  engine::AudioSource* source = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::AsyncOperation> unload;
  int loads = 0, loaded = 0;
  engine::SceneManager::RegisterScene("Later", [&loaded](engine::Scene&) { ++loaded; });
  struct Animated final : engine::detail::IAnimated {
    int advances = 0;
    void AdvanceAnimation() override { ++advances; }
  } animated;
  struct Case {
    const char* step;
    std::function<void()> give;    // an entry for the step
    std::function<bool()> worked;  // a frame later
    std::function<void()> empty;   // the step's storage is empty a frame later
  };
  const Case cases[] = {
      {"audio",
       [&] {
         source = SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
         source->SetClip(&clip);
         source->Play();
       },
       [&] { return source->Time() > 0; }, [&] { source->Stop(); }},
      {"render", [&] { camera = SceneObject::Create("eye")->AddComponent<engine::Camera>(); },
       [] { return !engine::Graphics::Log().empty(); }, [&] { camera->SetEnabled(false); }},
      {"asset unloads", [&] { unload = engine::Resources::UnloadUnusedAssets(); }, [&] { return unload->IsDone(); },
       [] {}},
      {"scene loads",
       [&] {
         ++loads;
         engine::SceneManager::LoadSceneAsync("Later", engine::LoadSceneMode::Additive);
       },
       [&] { return loaded == loads; }, [] {}},
      {"animation",
       [&] {
         animated.advances = 0;
         engine::detail::AnimationPhase::Get().Enter(animated);
       },
       [&] { return animated.advances == 1; }, [&] { engine::detail::AnimationPhase::Get().Leave(animated); }},
  };
  // Steps that run back to back, given entries in the same frame: each works.
  const auto both = [](const char* step, const Case& a, const Case& b) {
    return Case{step,
                [&a, &b] {
                  a.give();
                  b.give();
                },
                [&a, &b] { return a.worked() && b.worked(); },
                [&a, &b] {
                  a.empty();
                  b.empty();
                }};
  };
  const Case pairs[] = {both("audio and render", cases[0], cases[1]),
                        both("scene loads and animation", cases[3], cases[4])};
  for (const std::span<const Case> list : {std::span<const Case>(cases), std::span<const Case>(pairs)}) {
    for (const Case& c : list) {
      SCOPED_TRACE(c.step);
      Step(2);
      for (int round = 0; round < 2; ++round) {
        c.give();
        Step();
        EXPECT_TRUE(c.worked()) << "round " << round;
        c.empty();
        Step(3);
      }
      EXPECT_TRUE(engine::Graphics::Log().empty()) << "the last frame's log is cleared";
    }
  }
}

// The input phase calls what a world hooks on it from the next frame on: in a world after a
// reset, after a handler goes, and after a reset from inside the phase by a handler that then
// hooks again, as the input state does.
TEST_F(FrameTest, TheInputPhaseCallsWhatEachWorldHooksOnIt) {
  int calls = 0;
  Event<>& phase = engine::FrameDriver::InputPhase();
  engine::World::Reset();
  Step();
  const Event<>::Token token = phase += [&calls] { ++calls; };
  Step(2);
  EXPECT_EQ(calls, 2);
  phase.Remove(token);
  Step();
  EXPECT_EQ(calls, 2);
  engine::World::Reset();
  Step();
  phase += [&calls] { ++calls; };
  Step();
  EXPECT_EQ(calls, 3);
  phase += [&calls, &phase] {
    engine::World::Reset();
    phase += [&calls] { ++calls; };
  };
  Step();  // the counter, then the reset
  EXPECT_EQ(calls, 4);
  Step(2);  // the counter hooked again alone
  EXPECT_EQ(calls, 6);
}

// How a frame comes to call a handler outside any behaviour: `arm` adds `handler` and then
// `after`, both called in the next frame.
struct OutsideCall {
  const char* name;
  std::function<void(const std::function<void()>& handler, const std::function<void()>& after)> arm;
};

const OutsideCall kOutsideCalls[] = {
    {"input phase",
     [](const auto& handler, const auto& after) {
       engine::FrameDriver::InputPhase() += handler;
       engine::FrameDriver::InputPhase() += after;
     }},
    {"scene loaded",
     [](const auto& handler, const auto& after) {
       engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
       engine::SceneManager::SceneLoaded() += [handler](engine::Scene& s, engine::LoadSceneMode) {
         if (s.Name() == "Next") handler();
       };
       engine::SceneManager::SceneLoaded() += [after](engine::Scene& s, engine::LoadSceneMode) {
         if (s.Name() == "Next") after();
       };
       engine::SceneManager::LoadSceneAsync("Next", engine::LoadSceneMode::Single);
     }},
    {"scene unloaded",
     [](const auto& handler, const auto& after) {
       engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
       engine::SceneManager::CreateScene("Old");
       engine::SceneManager::SceneUnloaded() += [handler](engine::Scene& s) {
         if (s.Name() == "Old") handler();
       };
       engine::SceneManager::SceneUnloaded() += [after](engine::Scene& s) {
         if (s.Name() == "Old") after();
       };
       engine::SceneManager::LoadSceneAsync("Next", engine::LoadSceneMode::Single);
     }},
    {"operation completed",
     [](const auto& handler, const auto& after) {
       auto op = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::CreateScene("Old"));
       op->Completed += [handler](engine::AsyncOperation&) { handler(); };
       op->Completed += [after](engine::AsyncOperation&) { after(); };
     }},
};

engine::Routine AwaitOperation(std::shared_ptr<engine::AsyncOperation> op, std::shared_ptr<bool> resumed) {
  co_await op;
  *resumed = true;
}

// An exception out of a handler the frame calls ends that call only, and is logged like one
// from a behaviour: the handlers after it, the other operations due, the frame's Update,
// LateUpdate and deferred destruction all still happen.
TEST_F(FrameTest, AHandlerThatThrowsOutsideABehaviourEndsOnlyItsOwnCall) {
  for (const OutsideCall& call : kOutsideCalls) {
    SCOPED_TRACE(call.name);
    engine::World::Reset();
    engine::Debug::ClearMessages();
    auto* probe = SceneObject::Create("probe")->AddComponent<PhaseProbe>();
    engine::DontDestroyOnLoad(probe->GetSceneObject());
    Step();  // the probe starts
    order.clear();
    call.arm([] { throw std::runtime_error("handler failure"); }, [] { order.push_back("after"); });
    // Another operation that finishes in the same scene step, after the one armed, and a
    // routine that awaits it.
    auto other = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::CreateScene("Other"));
    auto resumed = std::make_shared<bool>(false);
    probe->StartRoutine(AwaitOperation(other, resumed));
    engine::Ref<SceneObject> doomed = SceneObject::Create("doomed");
    engine::Destroy(doomed.Get());
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(std::count(order.begin(), order.end(), "after"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "update"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "late"), 1);
    EXPECT_FALSE(doomed) << "deferred destruction ran";
    EXPECT_TRUE(other->IsDone());
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "handler failure"));
    EXPECT_NO_THROW(Step(2));
    EXPECT_TRUE(*resumed);
  }
}

}  // namespace
