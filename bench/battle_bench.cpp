// The battle kernel's per-frame paths: a frame of state machines, and commands run through a
// serial worker.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/flow/CommandWorker.h"
#include "battle/flow/StateMachine.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

enum class Phase : int32_t { Idle = 0, Busy = 1 };

class CountingState : public Battle::StateBehaviour<Phase> {
 public:
  int updates = 0;
  void OnStateUpdate() override { ++updates; }
};
const engine::TypeRegistration<CountingState> countingStateType;

class BenchMachine : public Battle::StateMachine<Phase> {
 public:
  const CountingState* asset = nullptr;

 protected:
  BehaviourMap Behaviours() override { return {{Phase::Idle, asset}}; }
  TransitionList Transitions() override { return {}; }
};

void BM_StateMachineFrame(benchmark::State& state) {
  engine::World::Reset();
  CountingState asset;
  for (int i = 0; i < 100; ++i) {
    auto* object = engine::SceneObject::Create("machine");
    object->SetActive(false);
    object->AddComponent<BenchMachine>()->asset = &asset;
    object->SetActive(true);
  }
  engine::FrameDriver::Step(1.0f / 30);  // every machine's first Reset
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 30);
  state.SetItemsProcessed(state.iterations() * 100);
  engine::World::Reset();
}
BENCHMARK(BM_StateMachineFrame);

class Order : public Battle::Command {
 public:
  explicit Order(int what) : what(what) {}
  bool Equals(const Battle::Command& other) const override {
    auto* o = dynamic_cast<const Order*>(&other);
    return o && o->what == what;
  }
  int what;
};

// Completes every command as it is handed over.
class AtOnceWorker : public Battle::CommandWorker {
 protected:
  void HandleCommand(const std::shared_ptr<Battle::Command>&, CompletionHandler completion) override {
    completion();
  }
};

void BM_CommandWorker(benchmark::State& state) {
  engine::World::Reset();
  auto* worker = engine::SceneObject::Create("worker")->AddComponent<AtOnceWorker>();
  engine::FrameDriver::Step(1.0f / 30);
  std::vector<std::shared_ptr<Battle::Command>> orders;
  for (int i = 0; i < 1000; ++i) orders.push_back(std::make_shared<Order>(i));
  for (auto _ : state) {
    for (const auto& order : orders) worker->Post(order);
    // One command starts per frame.
    for (int frame = 0; frame <= 1000; ++frame) engine::FrameDriver::Step(1.0f / 30);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::World::Reset();
}
BENCHMARK(BM_CommandWorker)->Unit(benchmark::kMillisecond);

}  // namespace
