// One battle frame of the presentation: 8 actors whose models play three 20-event clips (one a
// layer) through the relay, 30 fly texts, 50 effects in their holders and 10 bullets in flight,
// against the same frame on the stand-ins (the actors without animators, every fly text, effect
// and bullet a wait of battle time, as the test stand-ins end them). Whatever ends is replaced
// outside the timing, so both frames always carry the full load. Each reports its allocations
// per frame, the replacements left out.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/flow/WaitBattleTime.h"
#include "battle/presentation/Bullets.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/presentation/ValueEffect.h"
#include "bench/presentation/PresentationBenchWorld.h"
#include "engine/HierarchyVersion.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "tests/battle/presentation/FlyTextFixture.h"

namespace {

using presentation_bench::World;

constexpr int kActors = 8;
constexpr int kLayers = 3;
constexpr int kEventsPerClip = 20;
constexpr int kFlyTexts = 30;
constexpr int kEffects = 50;
constexpr int kBullets = 10;
constexpr float kEffectSeconds = 3.0f;
constexpr float kFlyTextSeconds = 1.0f;
constexpr float kBulletSeconds = 2.5f;  // 25 units at 10 a battle second
constexpr int kTopUpEvery = 10;

engine::Vector3 Project(const engine::Vector3& p) { return {p.x * 40.0f + 640.0f, p.y * 40.0f + 360.0f, 0.0f}; }

// The actors: the party in a row, the enemies 25 units ahead; with `animated`, each model plays a
// clip of 20 events on each of three layers.
std::vector<Battle::Actor*> Actors(World& world, bool animated) {
  std::vector<Battle::Actor*> actors;
  for (int i = 0; i < kActors; ++i) {
    World::Figure figure = world.AddActor(false);
    figure.actor->GetTransform()->SetPosition({static_cast<float>(i % 4), 0, i < 4 ? 0.0f : 25.0f});
    actors.push_back(figure.actor);
    if (!animated) continue;
    world.AddLayeredModel(figure.actor, "a" + std::to_string(i) + "l", kEventsPerClip);
  }
  return actors;
}

// The real load: fly texts, effects and bullets on the battle scene's own services.
class RealLoad {
 public:
  explicit RealLoad(const std::vector<Battle::Actor*>& actors) : actors_(actors) {
    Battle::ValueEffect::SetProjection(Project);
    manager_ = engine::SceneObject::Create("EffectManager")->AddComponent<Battle::Effect::EffectManager>();
    Battle::Effect::GiveFlyTexts(*manager_);
    nlohmann::json node = {{"name", "fx"},
                           {"components", {{{"type", "engine.MeshRenderer"}}, {{"type", "engine.ParticleSystem"}}}}};
    effect_ = engine::Templates::FromJson(node, "fx");
    manager_->AddPoolEffect(effect_);
  }
  ~RealLoad() { Battle::ValueEffect::SetProjection(nullptr); }

  void TopUp() {
    for (int i = 0; i < kFlyTexts; ++i)
      if (texts_.size() <= static_cast<size_t>(i) || !texts_[static_cast<size_t>(i)]) {
        Battle::Actor* actor = actors_[static_cast<size_t>(i) % actors_.size()];
        manager_->GenerateDamageText(actor, 1234, false, Battle::AttackSituationType::Even, false, false);
        engine::Ref<Battle::ValueEffect> made = Newest();
        if (texts_.size() <= static_cast<size_t>(i)) texts_.push_back(made);
        else texts_[static_cast<size_t>(i)] = made;
      }
    for (int i = 0; i < kEffects; ++i)
      if (effects_.size() <= static_cast<size_t>(i) || !effects_[static_cast<size_t>(i)]) {
        Battle::Actor* actor = actors_[static_cast<size_t>(i) % actors_.size()];
        Battle::Effect::EffectUtility::Make(effect_, actor, engine::Vector3::zero, std::nullopt, kEffectSeconds);
        engine::Ref<engine::SceneObject> holder = NewestHolder();
        if (effects_.size() <= static_cast<size_t>(i)) effects_.push_back(holder);
        else effects_[static_cast<size_t>(i)] = holder;
      }
    for (int i = 0; i < kBullets; ++i)
      if (bullets_.size() <= static_cast<size_t>(i) || !bullets_[static_cast<size_t>(i)]) {
        Battle::Actor* owner = actors_[static_cast<size_t>(i) % 4];
        Battle::Actor* target = actors_[4 + static_cast<size_t>(i) % 4];
        engine::Ref<Battle::Bullets::Bullet> bullet(Battle::Bullets::BulletFactory::Fire({owner, target, {}}, nullptr));
        if (bullets_.size() <= static_cast<size_t>(i)) bullets_.push_back(bullet);
        else bullets_[static_cast<size_t>(i)] = bullet;
      }
  }

 private:
  // The text just made: the canvas's last child.
  engine::Ref<Battle::ValueEffect> Newest() const {
    engine::RectTransform* canvas = manager_->effectCanvas.Get();
    if (!canvas || canvas->ChildCount() == 0) return {};
    return engine::Ref<Battle::ValueEffect>(
        canvas->GetChild(canvas->ChildCount() - 1)->GetSceneObject()->GetComponent<Battle::ValueEffect>());
  }
  // The holder just made: the newest "effectParent" at the scene's root.
  engine::Ref<engine::SceneObject> NewestHolder() {
    engine::SceneObject* newest = nullptr;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
      if (root->Name() == "effectParent" && (!newest || root->GetInstanceID() > newest->GetInstanceID()))
        newest = root;
    return engine::Ref<engine::SceneObject>(newest);
  }

  std::vector<Battle::Actor*> actors_;
  Battle::Effect::EffectManager* manager_ = nullptr;
  engine::SceneObject* effect_ = nullptr;
  std::vector<engine::Ref<Battle::ValueEffect>> texts_;
  std::vector<engine::Ref<engine::SceneObject>> effects_;
  std::vector<engine::Ref<Battle::Bullets::Bullet>> bullets_;
};

// The stand-ins' load: every presentation a wait of its battle time.
class Waiter : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Bench.Waiter";
  static void DescribeFields(auto&) {}
};

engine::Routine WaitThenEnd(float seconds, bool* done) {
  co_await Battle::WaitBattleTime(seconds);
  *done = true;
}

class StandInLoad {
 public:
  StandInLoad() : host_(engine::SceneObject::Create("stand-ins")->AddComponent<Waiter>()) {
    for (int i = 0; i < kFlyTexts; ++i) seconds_.push_back(kFlyTextSeconds);
    for (int i = 0; i < kEffects; ++i) seconds_.push_back(kEffectSeconds);
    for (int i = 0; i < kBullets; ++i) seconds_.push_back(kBulletSeconds);
    done_ = std::make_unique<bool[]>(seconds_.size());
    for (size_t i = 0; i < seconds_.size(); ++i) done_[i] = true;
  }
  void TopUp() {
    for (size_t i = 0; i < seconds_.size(); ++i)
      if (done_[i]) {
        done_[i] = false;
        host_->StartRoutine(WaitThenEnd(seconds_[i], &done_[i]));
      }
  }

 private:
  Waiter* host_;
  std::vector<float> seconds_;
  std::unique_ptr<bool[]> done_;
};

}  // namespace
ENGINE_REGISTER_TYPE(Waiter);
namespace {

template <typename Load>
void Frame(benchmark::State& state, bool animated) {
  World world(kLayers);
  engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::vector<Battle::Actor*> actors = Actors(world, animated);
  auto load = [&] {
    if constexpr (std::is_same_v<Load, RealLoad>) return std::make_unique<RealLoad>(actors);
    else return std::make_unique<StandInLoad>();
  }();
  load->TopUp();
  World::Step(2);
  std::size_t excluded = 0;
  const std::size_t before = presentation_bench::Allocations();
  int frame = 0;
  // Frames in which nothing was made, moved or destroyed: what a frame costs by itself.
  std::size_t steadyFrames = 0;
  std::size_t steadyAllocations = 0;
  for (auto _ : state) {
    const uint64_t shape = engine::HierarchyVersion();
    const std::size_t start = presentation_bench::Allocations();
    World::Step();
    if (engine::HierarchyVersion() == shape) {
      ++steadyFrames;
      steadyAllocations += presentation_bench::Allocations() - start;
    }
    if (++frame % kTopUpEvery == 0) {
      state.PauseTiming();
      const std::size_t start = presentation_bench::Allocations();
      load->TopUp();
      excluded += presentation_bench::Allocations() - start;
      state.ResumeTiming();
    }
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(presentation_bench::Allocations() - before - excluded), benchmark::Counter::kAvgIterations);
  state.counters["allocs/steady frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["steady frames %"] =
      100.0 * static_cast<double>(steadyFrames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  load.reset();
}

void BM_PresentationFrame(benchmark::State& state) { Frame<RealLoad>(state, true); }
void BM_FakePresentationFrame(benchmark::State& state) { Frame<StandInLoad>(state, false); }
BENCHMARK(BM_PresentationFrame);
BENCHMARK(BM_FakePresentationFrame);

}  // namespace
