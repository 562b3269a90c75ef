// The effect service's hot paths: taking effects from the pool and giving them back, one frame of
// fly texts against the bare projections they make, and the name search of the head tracker and
// the trails against a bare walk of the same tree.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/EffectActorHeadTracker.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/PoolEffectParent.h"
#include "battle/presentation/PoolableEffect.h"
#include "battle/presentation/ValueEffect.h"
#include "bench/presentation/PresentationBenchWorld.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/transform/GUtility.h"
#include "tests/battle/presentation/FlyTextFixture.h"

namespace {

using Battle::Effect::EffectManager;

engine::SceneObject* EffectTemplate(const std::string& name) {
  nlohmann::json node = {{"name", name}, {"components", {{{"type", "engine.ParticleSystem"}}}}};
  return engine::Templates::FromJson(node, name);
}

// 10,000 take-and-return cycles over `names` distinct effects, each warmed once.
void BM_PoolCycle(benchmark::State& state) {
  engine::World::Reset();
  Battle::BattleTime::Initialize();
  auto* manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
  Battle::PoolEffectParent* pool = manager->poolEffectParent();
  std::vector<engine::SceneObject*> templates;
  for (int64_t i = 0; i < state.range(0); ++i) {
    templates.push_back(EffectTemplate("fx_" + std::to_string(i)));
    manager->AddPoolEffect(templates.back());
  }
  engine::Transform* holder = engine::SceneObject::Create("effectParent")->GetTransform();
  for (auto _ : state) {
    for (int cycle = 0; cycle < 10000; ++cycle) {
      engine::SceneObject* taken = pool->Generate(templates[static_cast<size_t>(cycle) % templates.size()],
                                                  engine::Vector3::zero, engine::Quaternion::identity, holder);
      taken->GetComponent<Battle::PoolableEffect>()->ReturnToPool();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  engine::World::Reset();
}
BENCHMARK(BM_PoolCycle)->Arg(1)->Arg(100);

engine::Vector3 Project(const engine::Vector3& p) { return {p.x * 40.0f + 640.0f, p.y * 40.0f + 360.0f, 0.0f}; }

// The texts' actors stand in a row; every text re-anchors to its actor's chest each frame.
std::vector<Battle::Actor*> Row(int count) {
  std::vector<Battle::Actor*> actors;
  for (int i = 0; i < count; ++i) {
    Battle::Actor* actor = engine::SceneObject::Create("actor")->AddComponent<Battle::Actor>();
    actor->GetTransform()->SetPosition({static_cast<float>(i), 0, 5});
    actors.push_back(actor);
  }
  return actors;
}

// One frame with `n` fly texts on their curves. A batch is made, outside the timing, in the frame
// after the last one ended, so that every frame steps `n` texts and a batch's ending is shared out
// over its frames.
void BM_FlyTexts(benchmark::State& state) {
  engine::World::Reset();
  Battle::BattleTime::Initialize();
  Battle::ValueEffect::SetProjection(Project);
  auto* manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
  Battle::Effect::GiveFlyTexts(*manager);
  const std::vector<Battle::Actor*> actors = Row(static_cast<int>(state.range(0)));
  // A damage text's life in frames, from one run through; every text of a batch lives as long.
  int lifetime = 20;
  if (!actors.empty()) {
    engine::Ref<Battle::ValueEffect> probe(
        manager->GenerateDamageText(actors.front(), 1234, false, Battle::AttackSituationType::Even, false, false));
    for (lifetime = 0; probe && probe->IsActiveAndEnabled() && lifetime < 1000; ++lifetime)
      engine::FrameDriver::Step(1.0f / 30.0f);
    lifetime = std::max(lifetime, 1);
  }
  int frame = 0;
  std::size_t excluded = 0;
  const std::size_t before = presentation_bench::Allocations();
  for (auto _ : state) {
    if (frame++ % lifetime == 0) {
      state.PauseTiming();
      const std::size_t start = presentation_bench::Allocations();
      for (Battle::Actor* actor : actors)
        manager->GenerateDamageText(actor, 1234, false, Battle::AttackSituationType::Even, false, false);
      excluded += presentation_bench::Allocations() - start;
      state.ResumeTiming();
    }
    engine::FrameDriver::Step(1.0f / 30.0f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(presentation_bench::Allocations() - before - excluded), benchmark::Counter::kAvgIterations);
  state.counters["frames/batch"] = lifetime;
  Battle::ValueEffect::SetProjection(nullptr);
  engine::World::Reset();
}
BENCHMARK(BM_FlyTexts)->Arg(0)->Arg(30);

// The projections alone, for the same actors.
void BM_Project(benchmark::State& state) {
  engine::World::Reset();
  const std::vector<Battle::Actor*> actors = Row(static_cast<int>(state.range(0)));
  Battle::ValueEffect::Projection projection = Project;
  for (auto _ : state) {
    for (Battle::Actor* actor : actors) {
      engine::Vector3 point = actor->GetTransform()->Position();
      point.y += actor->ChestOffsetY();
      benchmark::DoNotOptimize(projection(point));
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_Project)->Arg(30);

// A model-like tree of `n` nodes: a spine with limbs, no node matching the searched names.
engine::Transform* Tree(int count) {
  engine::Transform* root = engine::SceneObject::Create("model_root")->GetTransform();
  engine::Transform* spine = root;
  for (int i = 1; i < count; ++i) {
    engine::Transform* node = engine::SceneObject::Create("joint_Bone_" + std::to_string(i))->GetTransform();
    node->SetParent(i % 5 == 0 ? root : spine, false);
    if (i % 3 == 0) spine = node;
  }
  return root;
}

// The head tracker's search for its four names, none found: the whole tree is read.
void BM_SearchTransform(benchmark::State& state) {
  engine::World::Reset();
  engine::Transform* root = Tree(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Battle::Effect::EffectActorHeadTracker::SearchHead(root));
  engine::World::Reset();
}

// The four searches in turn, as the plain name search gives them.
void BM_SearchTransformFourWalks(benchmark::State& state) {
  engine::World::Reset();
  engine::Transform* root = Tree(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const char* name : {"head", "joint_Head", "neck", "joint_Neck"})
      benchmark::DoNotOptimize(Utility::GUtility::SearchTransform(root, name, false));
  engine::World::Reset();
}
BENCHMARK(BM_SearchTransformFourWalks)->Arg(300);
BENCHMARK(BM_SearchTransform)->Arg(300);

size_t Walk(const engine::Transform* node) {
  size_t read = node->GetSceneObject()->Name().size();
  for (int i = 0; i < node->ChildCount(); ++i) read += Walk(node->GetChild(i));
  return read;
}

// One bare walk of the same tree, reading every name.
void BM_WalkTree(benchmark::State& state) {
  engine::World::Reset();
  engine::Transform* root = Tree(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Walk(root));
  engine::World::Reset();
}
BENCHMARK(BM_WalkTree)->Arg(300);

}  // namespace
