// The battle's hot paths: a frame of state machines, commands run through a serial worker,
// an actor parameter recomputed as effects pile up on it, and the resonance rates the damage
// step combines.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ResonanceEffectContainer.h"
#include "battle/flow/CommandWorker.h"
#include "battle/flow/StateMachine.h"
#include "battle/skill/SkillEffectSchedule.h"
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

// One operator placed by a new effect (its refresh walks every operator present), then taken
// off again without a refresh so that the count stays at the argument.
void BM_ParameterRefresh(benchmark::State& state) {
  const int present = static_cast<int>(state.range(0));
  Battle::IntActorParameter parameter(1000, Battle::ActorParameterType::Attack, Battle::ParameterOperateMode::Correct,
                                      true);
  std::vector<int> effects(static_cast<std::size_t>(present) + 1);
  Battle::Skill::SkillEffectSchedule schedule;
  for (int i = 0; i < present; ++i) {
    parameter.Correct(&effects[static_cast<std::size_t>(i)], 0.01f, false);
    parameter.AddSchedule(&effects[static_cast<std::size_t>(i)], &schedule);
  }
  const void* added = &effects.back();
  for (auto _ : state) {
    parameter.Correct(added, 0.05f, false);
    parameter.AddSchedule(added, &schedule);
    benchmark::DoNotOptimize(parameter.value());
    parameter.RemoveOperators(added, false, &schedule);
  }
}
BENCHMARK(BM_ParameterRefresh)->Arg(0)->Arg(10)->Arg(100);

// Four categories with five conditions each, every condition holding one effect on the target.
void BM_ResonanceRate(benchmark::State& state) {
  using C = Battle::ResonanceEffectCondition;
  Battle::ActorData data;
  data.gender = GameDefine::GenderType::Female;
  data.deckPosition = 1;
  std::vector<Battle::ResonanceEffectData> records;
  const C conditions[] = {C::None, C::Female, C::DeckCenter, C::SlashType, C::WeaponHammer};
  for (int category = 0; category < 4; ++category) {
    for (C condition : conditions) {
      records.push_back({static_cast<Battle::VorrakCategoryType>(category), condition,
                         Battle::ResonanceEffectTargetParameter::Attack, 0.01f});
    }
  }
  Battle::ResonanceEffectContainer container(data, records);
  for (auto _ : state) {
    benchmark::DoNotOptimize(container.GetRateForParameter(Battle::ResonanceEffectTargetParameter::Attack));
  }
}
BENCHMARK(BM_ResonanceRate);

}  // namespace
