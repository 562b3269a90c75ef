// The battle's hot paths: a frame of state machines, commands run through a serial worker,
// an actor parameter recomputed as effects pile up on it, the resonance rates the damage
// step combines, the damage step itself, and building skills from their recipes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ResonanceEffectContainer.h"
#include "battle/flow/CommandWorker.h"
#include "battle/flow/StateMachine.h"
#include "battle/flow/SystemParameter.h"
#include "battle/resources/BattleResources.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/SkillRecipe.h"
#include "tests/support/WholeBattle.h"
#include "battle/turn/TurnSequence.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

std::atomic<long> battleBenchAllocations{0};

}  // namespace

// Counts every allocation of the process so the damage step can be shown to make none.
void* operator new(std::size_t size) {
  battleBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

struct BenchEffect : Battle::Skill::ISkillEffect {
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
};

Battle::Actor* MakeFighter(const Battle::ActorData& data) {
  auto* object = engine::SceneObject::Create("fighter");
  object->AddComponent<Battle::ActorEvents>();
  auto* status = object->AddComponent<Battle::ActorStatus>();
  object->AddComponent<Battle::ActorAnimation>();
  auto* actor = object->AddComponent<Battle::Actor>();
  status->Initialize(data);
  actor->Initialize(data, nullptr);
  return actor;
}

Battle::ResonanceEffectData Resonance(Battle::ResonanceEffectTargetParameter target, float value) {
  Battle::ResonanceEffectData effect;
  effect.targetParameter = target;
  effect.effectValue = value;
  return effect;
}

// A power attack with every modifier in play: resonance on both sides (the shield-bound one
// included), buffs on attack and defence, a damage-taken guard and a shield that never runs out.
void BM_CreateAttackInfo(benchmark::State& state) {
  using Battle::ActorParameterType;
  using Battle::ResonanceEffectTargetParameter;
  engine::World::Reset();
  Battle::SystemParameter::SetAttackSituationFactors({1.0f, 1.2f, 0.8f});
  Battle::SystemParameter::SetDamageRandomLowerLimit(0.95f);
  Battle::SystemParameter::SetDamageRandomUpperLimit(1.05f);

  Battle::ActorData heroData;
  heroData.type = Battle::ActorType::Player;
  heroData.parameter.attack = 3000;
  heroData.parameter.criticalRate = 0.3f;
  heroData.parameter.criticalPower = 0.5f;
  heroData.resonanceEffects = {Resonance(ResonanceEffectTargetParameter::DamageAttack, 0.2f),
                               Resonance(ResonanceEffectTargetParameter::DamageAttackAgainstShield, 0.1f)};
  Battle::ActorData enemyData;
  enemyData.type = Battle::ActorType::Boss;
  enemyData.parameter.hp = 2000000000;
  enemyData.parameter.defense = 800;
  enemyData.resonanceEffects = {Resonance(ResonanceEffectTargetParameter::DamageDefense, 0.1f)};
  Battle::Actor* hero = MakeFighter(heroData);
  Battle::Actor* enemy = MakeFighter(enemyData);

  BenchEffect attackUp, defenceDown, guard, shield;
  std::vector<std::shared_ptr<Battle::Skill::SkillEffectSchedule>> schedules;
  const auto apply = [&](Battle::Actor* actor, BenchEffect* effect) {
    auto schedule = std::make_shared<Battle::Skill::SkillEffectSchedule>(effect);
    schedule->SetEnabled(true);
    actor->status()->AddSkillEffect(effect, schedule);
    schedules.push_back(schedule);
  };
  apply(hero, &attackUp);
  apply(enemy, &defenceDown);
  apply(enemy, &guard);
  apply(enemy, &shield);
  hero->status()->OperateParameter(hero, Battle::ParameterOperateMode::Correct, ActorParameterType::Attack, 0.3f,
                                   &attackUp, true, false, false);
  enemy->status()->OperateParameter(hero, Battle::ParameterOperateMode::Correct, ActorParameterType::Defense, -0.2f,
                                    &defenceDown, false, false, false);
  enemy->status()->AddDamageTakenEffects(&guard, 20, false);
  enemy->status()->AddShieldEffects(&shield, 2000000000);

  const std::vector<Battle::BattleCalculator::DecayData> decay{{0.0f, 1.0f}, {2000.0f, 0.5f}, {6000.0f, 0.2f}};
  // Warm the reused buffers once.
  benchmark::DoNotOptimize(Battle::BattleCalculator::CreateAttackInfo(
      *hero, *enemy, GameDefine::ElementType::Fire, Battle::DamageValueType::Power, 1.5f, 1.0f, 0.0f, decay, false,
      false, false, Battle::DamageType::Skill, false));

  const long before = battleBenchAllocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Battle::BattleCalculator::CreateAttackInfo(
        *hero, *enemy, GameDefine::ElementType::Fire, Battle::DamageValueType::Power, 1.5f, 1.0f, 0.0f, decay, false,
        false, false, Battle::DamageType::Skill, false));
  }
  const long allocations = battleBenchAllocations.load() - before;
  state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  schedules.clear();
  engine::World::Reset();
}
BENCHMARK(BM_CreateAttackInfo);

// Stand-ins for the effect and trigger families, so the builder makes every invoker kind.
struct BuildBenchEffect : Battle::Skill::ActorSkillEffect {
  BuildBenchEffect() : ActorSkillEffect(false) {}
};
struct BuildBenchTrigger : Battle::Skill::ActorSkillEffectTrigger {
  bool enabled() const override { return false; }
  void SetEnabled(bool) override {}
  Battle::Skill::SkillEffectTrigger::EventType eventType() const override { return type; }
  void SetEventType(Battle::Skill::SkillEffectTrigger::EventType value) override { type = value; }
  uint64_t AddOnEvent(std::function<void()>) override { return 0; }
  void RemoveOnEvent(uint64_t) override {}
  void Clear() override {}
  void Reset() override {}
  Battle::Skill::SkillEffectTrigger::EventType type{};
};

// A recipe of two groups: a gated damage with turn triggers on the current target, and a
// ranked heal plus a rotating one on allies, with a condition target.
std::shared_ptr<Battle::Skill::SkillRecipe> BenchRecipe(int i) {
  using namespace Battle::Skill;
  auto recipe = std::make_shared<SkillRecipe>();
  recipe->target->type = SkillEffectTargetType::Self;
  auto attack = std::make_shared<SkillRecipe::SkillEffectGroup>();
  attack->target->type = SkillEffectTargetType::Opponents;
  attack->target->mode = SkillEffectTargetSelectionMode::First;
  auto gate = std::make_shared<SkillEffectConditionArgs>();
  gate->type = SkillEffectConditionType::HpRate;
  gate->expression = Expressions::ExpressionType::LessOrEquals;
  gate->value = std::to_string(10 + i % 80);
  attack->conditions.push_back(gate);
  auto damage = std::make_shared<Battle::SkillEffectData>();
  damage->effect->type = SkillEffectType::Damage;
  damage->target->type = SkillEffectTargetType::Target;
  auto turns = std::make_shared<SkillEffectTriggerArgs>();
  turns->type = SkillEffectTriggerType::TurnCount;
  turns->value = "3";
  damage->enableTriggers.push_back(turns);
  damage->disableTriggers.push_back(turns);
  attack->effects.push_back(damage);
  recipe->groups.push_back(attack);

  auto support = std::make_shared<SkillRecipe::SkillEffectGroup>();
  for (auto mode : {SkillEffectTargetSelectionMode::Parameter, SkillEffectTargetSelectionMode::Cycle}) {
    auto heal = std::make_shared<Battle::SkillEffectData>();
    heal->effect->type = SkillEffectType::Heal;
    heal->target->type = SkillEffectTargetType::Allies;
    heal->target->mode = mode;
    auto ailment = std::make_shared<SkillEffectConditionArgs>();
    ailment->type = SkillEffectConditionType::StatusAilment;
    ailment->value = "Poison, Stun";
    heal->conditions.push_back(ailment);
    heal->conditionTarget->type = SkillEffectTargetType::All;
    support->effects.push_back(heal);
  }
  recipe->groups.push_back(support);
  return recipe;
}

// 200 recipes built with one builder; the kind tables are filled once, before timing.
void BM_BuildSkills(benchmark::State& state) {
  using namespace Battle::Skill;
  static const bool registered = [] {
    for (auto type : {SkillEffectType::Damage, SkillEffectType::Heal})
      ActorSkillBuilder::AddEffectCreator(type, [](const SkillEffectArgs&) { return std::make_shared<BuildBenchEffect>(); });
    ActorSkillBuilder::AddTriggerCreator(SkillEffectTriggerType::TurnCount,
                                         [](const SkillEffectTriggerArgs&) { return std::make_shared<BuildBenchTrigger>(); });
    return true;
  }();
  (void)registered;
  std::vector<std::shared_ptr<SkillRecipe>> recipes;
  for (int i = 0; i < 200; ++i) recipes.push_back(BenchRecipe(i));
  ActorSkillBuilder builder(nullptr);
  std::vector<std::shared_ptr<Skill>> skills(recipes.size());
  for (auto _ : state) {
    for (size_t i = 0; i < recipes.size(); ++i) skills[i] = recipes[i]->Build(builder, false);
    benchmark::DoNotOptimize(skills.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recipes.size()));
}
BENCHMARK(BM_BuildSkills)->Unit(benchmark::kMicrosecond);

// A script that ends on its first update.
class InstantScriptAction : public Battle::TurnActionOf<InstantScriptAction> {
 public:
  using TurnActionOf::TurnActionOf;
  void Start() override {}
  bool Update() override { return false; }
};

// One turn of 50 actions spread over the phases, each through start, update and retirement.
void BM_TurnSequence(benchmark::State& state) {
  using Battle::TurnActionOrder;
  for (auto _ : state) {
    Battle::TurnSequence turn;
    turn.Ready();
    turn.SetOrder(TurnActionOrder::BeginTurn);
    Battle::TurnActionList actions;
    for (int i = 0; i < 50; ++i) {
      const auto order = static_cast<TurnActionOrder>(2 + i % 15);
      actions.push_back(std::make_shared<InstantScriptAction>(nullptr, order, 50 - i));
    }
    turn.AddActions(actions);
    turn.Start();
    int polls = 0;
    while (turn.Process()) ++polls;
    benchmark::DoNotOptimize(polls);
  }
}
BENCHMARK(BM_TurnSequence);

// Names of 10,000 loads formed from the fixed label patterns, as the loaders do per asset.
void BM_FormatResourceNames(benchmark::State& state) {
  const Battle::BattleResources::Label* labels[] = {&Battle::BattleResources::CharacterIcon,
                                                    &Battle::BattleResources::EnemySkillRecipe,
                                                    &Battle::BattleResources::WeaponMesh,
                                                    &Battle::BattleResources::CharacterSkillLevelRecipe};
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 0; i < 10000; ++i) {
      std::optional<std::string> bundle, asset;
      labels[i % 4]->GetName(bundle, asset, "blade", i, "0023", i % 100);
      total += bundle.value_or("").size() + asset.value_or("").size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FormatResourceNames)->Unit(benchmark::kMillisecond);

// The seeded battle from the scene's start to its Quit, with presentations that take no time:
// the battle, round and actor machines, every turn, action, hit and death, and the report.
void BM_WholeBattle(benchmark::State& state) {
  const auto description =
      Battle::testing::WholeBattle::LoadDescription(std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json");
  Battle::testing::WholeBattle::Options options;
  options.presentationSeconds = 0;
  options.record = false;
  int64_t frames = 0;
  int64_t battles = 0;
  int64_t rounds = 0;
  for (auto _ : state) {
    Battle::testing::WholeBattle battle(description, options);
    battle.Build();
    if (!battle.Run()) state.SkipWithError("the battle never quit");
    frames += battle.frames;
    rounds += battle.manager() ? battle.manager()->CurrentRound() : 0;
    ++battles;
  }
  engine::World::Reset();
  state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["frames_per_battle"] = battles ? static_cast<double>(frames) / static_cast<double>(battles) : 0;
  state.counters["rounds_per_battle"] = battles ? static_cast<double>(rounds) / static_cast<double>(battles) : 0;
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace
