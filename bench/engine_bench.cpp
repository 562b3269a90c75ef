// The cost of the engine's per-frame dispatch against the floor of plain virtual calls, and
// of routines that wake every frame against routines that sleep.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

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
BENCHMARK(BM_DispatchBehaviours)->Arg(10000);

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

}  // namespace
