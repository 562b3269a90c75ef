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
#include "battle/resources/BattleResourcesUtility.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/SkillEffectScheduler.h"
#include "battle/skill/targets/ActorSelf.h"
#include "battle/skill/triggers/OnAttack.h"
#include "battle/skill/triggers/OnChangedSpecialState.h"
#include "battle/skill/triggers/OnLinkAid.h"
#include "battle/skill/triggers/OnRound.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "battle/resources/ActionHeader.h"
#include "battle/turn/ITurnManager.h"
#include "battle/turn/TurnManager.h"
#include "battle/skill/SkillRecipe.h"
#include "tests/battle/turn/FakeTurnManager.h"
#include "tests/support/WholeBattle.h"
#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "battle/turn/TurnSequence.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "app/ServiceSlot.h"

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

// The rate damage's decimal product over rates as skills hold them, with the allocations it
// makes (none: no text is formatted).
void BM_DecimalProduct(benchmark::State& state) {
  std::vector<float> rates;
  for (int i = 1; i <= 64; ++i) rates.push_back(0.0137f * static_cast<float>(i));
  std::size_t i = 0;
  const long before = battleBenchAllocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Battle::BattleCalculator::DecimalProduct(rates[i % 64], rates[(i * 7 + 3) % 64]));
    ++i;
  }
  const long allocations = battleBenchAllocations.load() - before;
  state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecimalProduct);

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

// Names of 10,000 loads formed from the fixed label patterns, as the loaders do per asset: half
// straight from the labels, half through the naming rules of skills, headers, motions and weapons.
void BM_FormatResourceNames(benchmark::State& state) {
  const Battle::BattleResources::Label* labels[] = {&Battle::BattleResources::CharacterIcon,
                                                    &Battle::BattleResources::EnemySkillRecipe,
                                                    &Battle::BattleResources::WeaponMesh,
                                                    &Battle::BattleResources::CharacterSkillLevelRecipe};
  Battle::ActorData player;
  player.type = Battle::ActorType::Player;
  player.weaponShort.type = GameDefine::SoulbrandType::Buster;
  player.weaponShort.elementType = GameDefine::ElementType::Fire;
  Battle::SkillData skill;
  skill.type = Battle::SkillType::Ability;
  skill.recipeId = "123";
  skill.actionHeaderId = "Skill_Blade_Elementals_Weapon_01";
  player.activeSkills = {skill, skill};
  Battle::ActorData enemy;
  enemy.type = Battle::ActorType::Zako;
  enemy.modelId = "em012";
  enemy.activeSkills = {skill};
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 0; i < 10000; ++i) {
      std::optional<std::string> bundle, asset;
      std::string bundleName, assetName;
      switch (i % 8) {
        case 4:
          player.activeSkills[1].level = i % 100;
          Battle::BattleResources::SkillRecipeName(player, player.activeSkills[1], bundle, asset);
          break;
        case 5: Battle::BattleResources::SkillActionHeaderName(player, i & 1, (i & 2) != 0, bundle, asset); break;
        case 6: Battle::BattleResources::SkillActionHeaderName(enemy, 0, false, bundle, asset); break;
        case 7:
          asset = Battle::BattleResources::WeaponMotionName("Atk01_Arms_Short", "Spear");
          Battle::BattleResourcesUtility::GetWeaponModelRecipeName(GameDefine::SoulbrandType::Sniper, bundleName,
                                                                   assetName);
          break;
        default: labels[i % 4]->GetName(bundle, asset, "blade", i, "0023", i % 100); break;
      }
      total += bundle.value_or("").size() + asset.value_or("").size() + bundleName.size() + assetName.size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FormatResourceNames)->Unit(benchmark::kMillisecond);

// --- skill events ----------------------------------------------------------------------------

struct EventBenchEffect : Battle::Skill::ActorSkillEffect {
  EventBenchEffect() : ActorSkillEffect(false) {}
  using ActorSkillEffect::Apply;
  void Apply(Battle::Actor&, Battle::Actor&, float) override { ++applied; }
  static inline long applied = 0;
};

// Schedule k of an actor: enabled at once, on an attack or a round start or a special state
// (with a default invoke), or applied on each link aid; ended after 1 to 5 counted turns; half
// of them repeat.
std::shared_ptr<Battle::Skill::SkillEffectScheduler> EventBenchScheduler(Battle::Actor* actor, int k) {
  using namespace Battle::Skill;
  using Role = SkillEffectTrigger::EventType;
  std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers;
  auto bind = [&](std::shared_ptr<ActorSkillEffectTrigger> t, Role role) {
    t->actor = actor;
    t->SetEventType(role);
    triggers.push_back(std::move(t));
  };
  switch (k % 4) {
    case 0: bind(std::make_shared<Triggers::OnAttack>(true), Role::OnEnable); break;
    case 1: bind(std::make_shared<Triggers::OnRound>([](const int32_t&) { return true; }), Role::OnEnable); break;
    case 2: bind(std::make_shared<Triggers::OnChangedSpecialState>(Battle::SpecialState::LongDown, true), Role::OnEnable); break;
    default: bind(std::make_shared<Triggers::OnLinkAid>(true), Role::OnInvoke); break;
  }
  bind(std::make_shared<Triggers::OnTurnCount>(1 + k % 5), Role::OnDisable);
  return std::make_shared<SkillEffectScheduler>(std::make_shared<EventBenchEffect>(), std::make_shared<Targets::ActorSelf>(),
                                                ConditionList{}, nullptr, std::move(triggers), k % 2 == 0);
}

// 8 actors with 30 schedules each, driven through 100 turns of turn, round, attack, link-aid and
// special-state events; every start and end registers or unregisters on the actor's status.
void BM_SkillEvents(benchmark::State& state) {
  using Battle::BattleEvents;
  long turnsPlayed = 0;
  EventBenchEffect::applied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Reset();
    auto& turns = Battle::testing::FakeTurnManager::Install();
    engine::SceneObject::Create("BattleEvents")->AddComponent<BattleEvents>();
    std::vector<Battle::Actor*> actors;
    std::vector<std::shared_ptr<Battle::Skill::SkillEffectScheduler>> schedulers;
    for (int a = 0; a < 8; ++a) {
      Battle::ActorData data;
      data.type = a < 4 ? Battle::ActorType::Player : Battle::ActorType::Zako;
      data.parameter.hp = 1000;
      Battle::Actor* actor = MakeFighter(data);
      actors.push_back(actor);
      for (int k = 0; k < 30; ++k) {
        schedulers.push_back(EventBenchScheduler(actor, k));
        schedulers.back()->Invoke(actor, 1.0f);
      }
    }
    state.ResumeTiming();

    for (int turn = 1; turn <= 100; ++turn) {
      if (turn % 10 == 1) BattleEvents::onRoundStart()->Invoke(1 + turn / 10);
      turns.NextTurn(turn, turn % 7 == 0);
      for (Battle::Actor* actor : actors) {
        Battle::AttackInfo attack;
        attack.attacker = actor;
        actor->events()->onStartDamageStep().Invoke(attack);
        actor->events()->onStartLinkAid().Invoke();
        actor->status()->SetSpecialState(turn % 3 == 0 ? Battle::SpecialState::LongDown : Battle::SpecialState::None);
      }
    }
    turnsPlayed += 100;

    state.PauseTiming();
    schedulers.clear();
    engine::World::Reset();
    app::ServiceSlot<Battle::ITurnManager>::Clear();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(EventBenchEffect::applied);
  state.SetItemsProcessed(turnsPlayed);
  state.counters["applications_per_run"] =
      static_cast<double>(EventBenchEffect::applied) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkillEvents)->Unit(benchmark::kMillisecond);

// --- whole battle --------------------------------------------------------------------------

namespace {

// Plays a committed battle from the scene's start to its Quit with presentations that take no
// time, and reports battles a second, frames, rounds and turns a battle and CPU a turn.
void PlayCommittedBattle(benchmark::State& state, const std::string& file) {
  const auto description = std::make_shared<const nlohmann::json>(
      Battle::testing::WholeBattle::LoadDescription(std::string(GAME_SOURCE_DIR) + "/tests/battle/data/" + file));
  Battle::testing::WholeBattle::Options options;
  options.presentationSeconds = 0;
  options.record = false;
  int64_t frames = 0;
  int64_t battles = 0;
  int64_t rounds = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    Battle::testing::WholeBattle battle(description, options);
    battle.Build();
    if (Battle::TurnManager* manager = Battle::TurnManager::Instance())
      manager->onStartTurn().Add([&turns](int32_t, bool) { ++turns; });
    if (!battle.Run()) state.SkipWithError("the battle never quit");
    frames += battle.frames;
    rounds += battle.manager() ? battle.manager()->CurrentRound() : 0;
    ++battles;
  }
  engine::World::Reset();
  Master::MasterData::SetMission(nullptr);
  Master::MasterData::Reset();
  const auto per = [](int64_t n, int64_t d) { return d ? static_cast<double>(n) / static_cast<double>(d) : 0.0; };
  state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["frames_per_battle"] = per(frames, battles);
  state.counters["rounds_per_battle"] = per(rounds, battles);
  state.counters["turns_per_battle"] = per(turns, battles);
  // Seconds of CPU a turn: the inverse of a rate over the turns, shown in the counter's unit.
  state.counters["cpu_per_turn"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// The plain seeded battle: the battle, round and actor machines, every turn, action, hit and
// death, and the report.
void BM_WholeBattle(benchmark::State& state) { PlayCommittedBattle(state, "whole_battle.json"); }
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

// The seeded battle with skills: recipes built for every actor, bursts, abilities, a link
// support, poison, a summon, the boss's activation and down with the all-burst charge.
void BM_WholeBattleWithSkills(benchmark::State& state) {
  Battle::Skill::Effects::InvokeEnemyLoader::ResetShared();
  PlayCommittedBattle(state, "skills_battle.json");
}
BENCHMARK(BM_WholeBattleWithSkills)->Unit(benchmark::kMillisecond);

}  // namespace

// One frame of the seeded battle while it waits for its next turn, the auto play's wait held
// open: what the frames a battle idles through cost.
void BM_IdleBattleFrames(benchmark::State& state) {
  const auto description =
      Battle::testing::WholeBattle::LoadDescription(std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json");
  Battle::testing::WholeBattle::Options options;
  options.presentationSeconds = 0;
  options.record = false;
  Battle::testing::WholeBattle battle(description, options);
  battle.Build();
  for (int i = 0; i < 2000; ++i) {
    engine::FrameDriver::Step(1.0f / 30.0f);
    auto* tm = Battle::TurnManager::Instance();
    if (tm && tm->current() && tm->current()->order() == Battle::TurnActionOrder::BeginTurn) break;
  }
  for (auto _ : state) {
    if (auto* tm = Battle::TurnManager::Instance()) tm->SetAutoWaitTimeout(-1e9f);
    engine::FrameDriver::Step(1.0f / 30.0f);
  }
  engine::World::Reset();
}
BENCHMARK(BM_IdleBattleFrames);

namespace {

// One frame of an actor's playing action script of N events, one of them due: the director's
// cost must not grow with the events that are not due.
class CountingReceiver : public engine::Behaviour,
                         public Battle::IActionEventReceiver,
                         public Battle::IActionEventReceiverOf<Battle::EffectEventArgs> {
 public:
  int64_t received = 0;
  void OnStartScript(Battle::ActionScript*) override {
    GetSceneObject()->GetComponent<Battle::ActionDirector>()->PlayInfo().play = true;
  }
  void OnFinishScript(Battle::ActionScript*) override {}
  void OnCancelScript(Battle::ActionScript*) override {}
  void OnReceiveEvent(Battle::ActionScript*, Battle::EffectEventArgs&, const Battle::IActionEvent&, float) override {
    ++received;
  }
};

void BM_DirectorFrame(benchmark::State& state) {
  engine::World::Reset();
  constexpr float kFrame = 1.0f / 32;  // exact in binary, so each frame reaches the next key
  const auto count = static_cast<int>(state.range(0));
  Battle::ActionHeader header;
  header.SetDuration(static_cast<float>(count + 1) * kFrame);
  for (int i = 0; i < count; ++i) {
    Battle::EffectEvent& e = header.effects.emplace_back();
    e._key = static_cast<float>(i) * kFrame;
  }
  auto* object = engine::SceneObject::Create("actor");
  auto* receiver = object->AddComponent<CountingReceiver>();
  auto* director = object->AddComponent<Battle::ActionDirector>();
  Battle::BattleTime::Initialize();
  engine::FrameDriver::Step(kFrame);
  int frame = count;
  for (auto _ : state) {
    if (frame == count) {
      state.PauseTiming();
      director->Action(&header, 0);
      frame = 0;
      state.ResumeTiming();
    }
    engine::FrameDriver::Step(kFrame);
    ++frame;
  }
  state.SetItemsProcessed(receiver->received);
  engine::World::Reset();
}

}  // namespace
BENCHMARK(BM_DirectorFrame)->Arg(10)->Arg(1000);
