// The cost of the engine's per-frame dispatch against the floor of plain virtual calls, of
// routines that wake every frame against routines that sleep, of routines ending beside many
// others, of raising an event, and of a fixed step's trigger contacts.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerContacts.h"

namespace {

// An overridden but empty Update: the cost measured is the dispatch itself.
class Ticker : public engine::Behaviour {
 protected:
  void Update() override {}
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
  void Update() override {}
};

void BM_DispatchBehaviours(benchmark::State& state) {
  engine::World::Reset();
  for (int64_t i = 0; i < state.range(0); ++i) engine::SceneObject::Create("t")->AddComponent<Ticker>();
  engine::FrameDriver::Step(1.0f / 60);  // every Start runs
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_DispatchBehaviours)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_BareVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainTicker>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareVirtualCalls)->Arg(10000);

// 1,000 behaviours that update beside `range` that never do: disabled, on inactive objects or
// in templates, a third each.
void BM_IdleBehaviours(benchmark::State& state) {
  engine::World::Reset();
  for (int i = 0; i < 1000; ++i) engine::SceneObject::Create("t")->AddComponent<Ticker>();
  engine::SceneObject* inactive = engine::SceneObject::Create("inactive");
  inactive->SetActive(false);
  engine::SceneObject* templ = engine::SceneObject::CreateTemplate("template");
  for (int64_t i = 0; i < state.range(0); ++i) {
    switch (i % 3) {
      case 0: engine::SceneObject::Create("off")->AddComponent<Ticker>()->SetEnabled(false); break;
      case 1: inactive->AddComponent<Ticker>(); break;
      default: templ->AddComponent<Ticker>(); break;
    }
  }
  engine::FrameDriver::Step(1.0f / 60);
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 60);
  engine::World::Reset();
}
BENCHMARK(BM_IdleBehaviours)->Arg(100000);

// One object with an updating behaviour made and destroyed every frame, beside `range`
// disabled behaviours on objects of their own.
void BM_ChurnAmongIdle(benchmark::State& state) {
  engine::World::Reset();
  for (int64_t i = 0; i < state.range(0); ++i)
    engine::SceneObject::Create("off")->AddComponent<Ticker>()->SetEnabled(false);
  engine::FrameDriver::Step(1.0f / 60);
  for (auto _ : state) {
    engine::SceneObject* o = engine::SceneObject::Create("churn");
    o->AddComponent<Ticker>();
    engine::Destroy(o);
    engine::FrameDriver::Step(1.0f / 60);
  }
  engine::World::Reset();
}
BENCHMARK(BM_ChurnAmongIdle)->Arg(0)->Arg(100000);

// The same churn beside `range` updating behaviours: against BM_DispatchBehaviours of as many,
// what the churn adds to a frame.
void BM_ChurnAmongLive(benchmark::State& state) {
  engine::World::Reset();
  for (int64_t i = 0; i < state.range(0); ++i) engine::SceneObject::Create("t")->AddComponent<Ticker>();
  engine::FrameDriver::Step(1.0f / 60);
  for (auto _ : state) {
    engine::SceneObject* o = engine::SceneObject::Create("churn");
    o->AddComponent<Ticker>();
    engine::Destroy(o);
    engine::FrameDriver::Step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_ChurnAmongLive)->Arg(10000)->Arg(100000);

// Each iteration makes a root object and destroys the oldest, among `range` others.
void BM_DestroyAmongRoots(benchmark::State& state) {
  engine::World::Reset();
  std::deque<engine::SceneObject*> roots;
  for (int64_t i = 0; i < state.range(0); ++i) roots.push_back(engine::SceneObject::Create("r"));
  engine::FrameDriver::Step(1.0f / 60);
  for (auto _ : state) {
    roots.push_back(engine::SceneObject::Create("r"));
    engine::DestroyImmediate(roots.front());
    roots.pop_front();
    engine::FrameDriver::Step(1.0f / 60);
  }
  engine::World::Reset();
}
BENCHMARK(BM_DestroyAmongRoots)->Arg(0)->Arg(100000);

class Host : public engine::Behaviour {};

engine::Routine EveryFrame() {
  while (true) co_await engine::WaitForNextFrame{};
}

void BM_ResumeRoutines(benchmark::State& state) {
  engine::World::Reset();
  Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(EveryFrame());
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_ResumeRoutines)->Arg(100)->Arg(10000);

engine::Routine Sleep() {
  while (true) co_await engine::WaitForSeconds{1000};
}

// One frame while every routine sleeps: the cost should not grow with their number.
void BM_SleepingRoutines(benchmark::State& state) {
  engine::World::Reset();
  Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(Sleep());
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_SleepingRoutines)->Arg(10000);

engine::Routine OneFrame() { co_await engine::WaitForNextFrame{}; }

// 100 routines a frame that end after one wait, on a host that also holds `range` sleeping
// ones: an end should not cost more for the sleepers beside it.
void BM_EndRoutinesAmongSleepers(benchmark::State& state) {
  engine::World::Reset();
  Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(Sleep());
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) host->StartRoutine(OneFrame());
    engine::FrameDriver::Step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  engine::World::Reset();
}
BENCHMARK(BM_EndRoutinesAmongSleepers)->Arg(0)->Arg(20000);

// 100 routines started and stopped at once beside `range` sleeping ones.
void BM_StopRoutinesAmongSleepers(benchmark::State& state) {
  engine::World::Reset();
  Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(Sleep());
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) host->StopRoutine(host->StartRoutine(Sleep()));
  state.SetItemsProcessed(state.iterations() * 100);
  engine::World::Reset();
}
BENCHMARK(BM_StopRoutinesAmongSleepers)->Arg(0)->Arg(20000);

// One raise of an event with `range` handlers.
void BM_RaiseEvent(benchmark::State& state) {
  engine::Event<int> event;
  int64_t sum = 0;
  for (int64_t i = 0; i < state.range(0); ++i) event.Add([&sum](int v) { sum += v; });
  for (auto _ : state) event.Invoke(1);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(8)->Arg(64);

// One step of the trigger contacts among `range(0)` triggers flying in four lanes a unit apart,
// neighbours touching at exactly the sum of their radii, as a volley of bullets does: all at one
// speed (range(1) = 1), or each at its own.
void BM_TriggerContactsFlying(benchmark::State& state) {
  engine::World::Reset();
  const bool together = state.range(1) != 0;
  std::vector<engine::Transform*> flying;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("bullet");
    o->GetTransform()->SetPosition({static_cast<float>(i % 4), 0, 0});
    o->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    flying.push_back(o->GetTransform());
  }
  engine::TriggerContacts::Step();
  for (auto _ : state) {
    for (size_t i = 0; i < flying.size(); ++i) {
      engine::Vector3 at = flying[i]->LocalPosition();
      at.z += together ? 0.25f : 0.25f + 0.03125f * static_cast<float>(i % 8);
      if (at.z > 25) at.z = 0;
      flying[i]->SetLocalPosition(at);
    }
    engine::TriggerContacts::Step();
  }
  benchmark::DoNotOptimize(engine::TriggerContacts::ContactCount());
  engine::World::Reset();
}
BENCHMARK(BM_TriggerContactsFlying)->Args({10, 1})->Args({10, 0})->Args({30, 1});

// The floor under BM_ResumeRoutines: resuming bare coroutines that suspend at once, with no
// scheduler at all.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine Suspender() {
  while (true) co_await std::suspend_always{};
}

void BM_BareCoroutineResumes(benchmark::State& state) {
  std::vector<std::coroutine_handle<BareCoroutine::promise_type>> handles;
  for (int64_t i = 0; i < state.range(0); ++i) handles.push_back(Suspender().handle);
  for (auto _ : state) {
    for (auto h : handles) h.resume();
    benchmark::ClobberMemory();
  }
  for (auto h : handles) h.destroy();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareCoroutineResumes)->Arg(10000);

}  // namespace
