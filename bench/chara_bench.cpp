// The cost of one spring step of three characters with full hair and cloth rigs, per bone,
// and the allocations a step makes (there should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "chara/dynamics/WindVolume.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

std::atomic<long> springBenchAllocations{0};

}  // namespace

// Counts every allocation of the process so the step can be shown to make none.
void* operator new(std::size_t size) {
  springBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int kCharacters = 3;
constexpr int kChains = 12;
constexpr int kBonesPerChain = 10;  // 120 bones a character

SceneObject* Child(SceneObject* parent, const std::string& name, const Vector3& localPosition) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  child->GetTransform()->SetLocalPosition(localPosition);
  return child;
}

Corvel::SpringManager* MakeCharacter(int index) {
  SceneObject* root = SceneObject::Create("chara" + std::to_string(index));
  root->GetTransform()->SetPosition(Vector3(2.0F * index, 0, 0));
  root->SetActive(false);
  auto* manager = root->AddComponent<Corvel::SpringManager>();
  manager->automaticUpdates = false;

  std::vector<engine::Ref<Corvel::SpringCapsuleCollider>> capsules;
  for (int i = 0; i < 8; ++i) {
    const float a = 0.785F * i;
    auto* c = Child(root, "limb" + std::to_string(i), Vector3(0.15F * std::cos(a), 0.6F, 0.15F * std::sin(a)))
                  ->AddComponent<Corvel::SpringCapsuleCollider>();
    c->radius = 0.08F;
    c->height = 0.5F;
    capsules.push_back(c);
  }
  std::vector<engine::Ref<Corvel::SpringSphereCollider>> spheres;
  for (int i = 0; i < 4; ++i)
    spheres.push_back(Child(root, "head" + std::to_string(i), Vector3(0.05F * (i - 1.5F), 1.45F, 0))
                          ->AddComponent<Corvel::SpringSphereCollider>());
  std::vector<engine::Ref<Corvel::SpringPanelCollider>> panels;
  for (int i = 0; i < 2; ++i) {
    SceneObject* panel = Child(root, "back" + std::to_string(i), Vector3(0, 1.0F + 0.3F * i, -0.12F));
    panel->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    panels.push_back(panel->AddComponent<Corvel::SpringPanelCollider>());
  }

  for (int chain = 0; chain < kChains; ++chain) {
    const float a = 6.2831853F * chain / kChains;
    SceneObject* parent = Child(root, "hair" + std::to_string(chain), Vector3(0.1F * std::cos(a), 1.5F, 0.1F * std::sin(a)));
    for (int i = 0; i < kBonesPerChain; ++i) {
      auto* bone = parent->AddComponent<Corvel::SpringBone>();
      bone->capsuleColliders = capsules;
      bone->sphereColliders = spheres;
      bone->panelColliders = panels;
      bone->pivotNode = parent->GetTransform()->Parent();
      bone->yAngleLimits = {true, -60, 60};
      parent = Child(parent, "hair" + std::to_string(chain) + "_" + std::to_string(i),
                     Vector3(0.02F * std::cos(a), -0.08F, 0.02F * std::sin(a)));
    }
  }
  root->SetActive(true);
  return manager;
}

void BM_SpringStep(benchmark::State& state) {
  engine::World::Reset();
  std::vector<Corvel::SpringManager*> managers;
  for (int i = 0; i < kCharacters; ++i) managers.push_back(MakeCharacter(i));
  SceneObject::Create("wind")->AddComponent<Corvel::WindVolume>()->weight = 1;
  for (int i = 0; i < 3; ++i) engine::FrameDriver::Step(1.0F / 60);  // starts, wind clock running
  for (int i = 0; i < 30; ++i)
    for (auto* m : managers) m->UpdateDynamics();  // let the rigs settle onto their colliders

  const long before = springBenchAllocations.load();
  for (auto _ : state)
    for (auto* m : managers) m->UpdateDynamics();
  const long allocations = springBenchAllocations.load() - before;

  const int64_t bones = static_cast<int64_t>(kCharacters) * kChains * kBonesPerChain;
  state.SetItemsProcessed(state.iterations() * bones);
  state.counters["ns_per_bone_step"] = benchmark::Counter(
      static_cast<double>(state.iterations() * bones), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_SpringStep);

}  // namespace
