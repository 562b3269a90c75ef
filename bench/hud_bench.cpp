// The HUD's status panels in a battle frame: ten panels, both detail panels and their skill
// rows, idle and with one hp change per panel per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/hud/BattleUIManager.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/support/FakeActorServices.h"

namespace {
// Relaxed ordering is enough for this counter: only the total matters, and no other data is
// published through it.
std::atomic<long> hudBenchAllocations{0};
}  // namespace

// Counts every allocation so an idle frame can be shown to make none.
void* operator new(std::size_t size) {
  hudBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which would look like a failure here, so an empty
  // request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory came from malloc, so both forms return it with free. Frees are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Battle;

// Builds an actor and registers it with the manager. The components are added while the object is
// inactive, so all three are in place when it becomes active; the status is then initialized
// before the actor.
Actor* MakeActor(ActorManager& manager, ActorType type, const std::string& name) {
  ActorData data;
  data.type = type;
  data.name = name;
  data.parameter.hp = 10000;
  // Only players get skills: four of cost 3 with initial costs 0 to 3, the first a burst skill and
  // the others attack abilities.
  if (type == ActorType::Player) {
    for (int i = 0; i < 4; ++i) {
      SkillData skill;
      skill.cost = 3;
      skill.initialCost = i;
      skill.division = i == 0 ? SkillDivision::BurstSkill : SkillDivision::AttackAbility;
      data.activeSkills.push_back(skill);
    }
  }
  auto* object = engine::SceneObject::Create(name);
  object->SetActive(false);
  object->AddComponent<ActorEvents>();
  auto* status = object->AddComponent<ActorStatus>();
  auto* actor = object->AddComponent<Actor>();
  object->SetActive(true);
  status->Initialize(data);
  actor->Initialize(data, nullptr);
  manager.AddActor(actor);
  return actor;
}

// Five characters and five enemies under the committed HUD; the first character selected.
struct HudScene {
  // Players are at 0 to 4 and enemies at 5 to 9, so actors[5] is the first enemy. The objects
  // belong to the world, and the pointers are good only until its reset.
  std::vector<Actor*> actors;
  engine::SceneObject* hud = nullptr;

  HudScene() {
    engine::World::Reset();
    Battle::testing::FakeSystemParameterLimits::Install();
    Battle::testing::FakeActorBattleContext::Install();
    Battle::testing::FakeActorPresentation::Install();
    BattleTime::Initialize();
    auto* manager = engine::SceneObject::Create("ActorManager")->AddComponent<ActorManager>();
    hud = engine::Instantiate(engine::Templates::Get("Battle/BattleHud"));
    // Steps once so that pending Starts run before the manager instance is fetched and given
    // actors.
    engine::FrameDriver::Step(1.0f / 30);
    auto* ui = Hud::BattleUIManager::Instance();
    for (int i = 0; i < 5; ++i) {
      actors.push_back(MakeActor(*manager, ActorType::Player, "hero" + std::to_string(i)));
      ui->CreateCharacterUI(actors.back(), i);
    }
    for (int i = 0; i < 5; ++i) {
      actors.push_back(MakeActor(*manager, ActorType::Zako, "foe" + std::to_string(i)));
      ui->CreateEnemyUI(actors.back(), i);
    }
    ui->InitializeEnemyDetailUI();
    manager->SetSelectedCharacter(actors[0]);
    actors[0]->SetTarget(actors[5], true);
    // Sixty steps of 1/30 s give two simulated seconds.
    for (int i = 0; i < 60; ++i) engine::FrameDriver::Step(1.0f / 30);  // every tween settles
  }
  ~HudScene() { engine::World::Reset(); }
};

// Switches the HUD on or off and runs one frame before reading the counter, so the one-time work
// of the switch is kept out of the allocations per frame.
void IdleFrame(benchmark::State& state, bool hudEnabled) {
  HudScene scene;
  scene.hud->SetActive(hudEnabled);
  engine::FrameDriver::Step(1.0f / 30);
  const long before = hudBenchAllocations.load();
  for (auto _ : state) engine::FrameDriver::Step(1.0f / 30);
  // The right side is evaluated before the counter's entry is created, so the entry's own
  // allocation is not included.
  state.counters["allocs/frame"] =
      static_cast<double>(hudBenchAllocations.load() - before) / static_cast<double>(state.iterations());
  auto* ui = Hud::BattleUIManager::Instance();
  state.counters["panels"] = static_cast<double>(ui->characterStatusGroup->size() + ui->enemyStatusGroup->size());
}

// The difference from BM_HudIdleFrameDisabled is the HUD's own share of the frame.
void BM_HudIdleFrame(benchmark::State& state) { IdleFrame(state, true); }
BENCHMARK(BM_HudIdleFrame);

// The same frame with the HUD's components switched off: the cost of the battle world alone.
void BM_HudIdleFrameDisabled(benchmark::State& state) { IdleFrame(state, false); }
BENCHMARK(BM_HudIdleFrameDisabled);

void BM_HudHpChange(benchmark::State& state) {
  HudScene scene;
  int32_t hp = 10000;
  const long before = hudBenchAllocations.load();
  for (auto _ : state) {
    // Each frame sets a value different from the last, so no SetHp repeats the current hp. It
    // falls 10000, 9993, 9986 and so on to 95, then returns to 10000, never reaching zero.
    hp = hp > 100 ? hp - 7 : 10000;
    for (Actor* actor : scene.actors) actor->status()->SetHp(hp);
    engine::FrameDriver::Step(1.0f / 30);
  }
  // Items are hp changes, ten per frame, so the rate is per actor and not per frame.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.actors.size()));
  state.counters["allocs/frame"] =
      static_cast<double>(hudBenchAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HudHpChange);

}  // namespace
