// The character kit's per-frame costs: one spring step of three characters with full hair and
// cloth rigs, per bone, with the allocations a step makes (there should be none); and one
// character's look and rig work (the look-at controller at its ten-sub-step ceiling, the eye
// look writing two eye materials, a constraint list of ten rules).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/IKHeadLook.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "chara/dynamics/TransformLimitController.h"
#include "chara/dynamics/WindVolume.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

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

SceneObject* Node(const char* name, SceneObject* parent, const Vector3& position) {
  SceneObject* node = SceneObject::Create(name);
  if (parent) node->GetTransform()->SetParent(parent->GetTransform(), false);
  node->GetTransform()->SetLocalPosition(position);
  return node;
}

// Four aims, two orients, two points and a limit on the first aimed bone, which runs at the head
// of the list and again after its aim: ten entries.
void AddConstraints(SceneObject* chara) {
  auto* limits = chara->AddComponent<Corvel::TransformLimitController>();
  auto* controller = chara->AddComponent<Corvel::ConstraintController>();
  controller->updateAutomatically = true;
  SceneObject* target = Node("target", chara, {0, 1.5f, 2});
  for (int i = 0; i < 4; ++i) {
    auto aim = std::make_shared<Corvel::AimConstraint>();
    aim->constrainedObject = Node("aimed", chara, {0.1f * i, 1, 0})->GetTransform();
    aim->targets.emplace_back(target->GetTransform());
    controller->aimConstraints.push_back(aim);
    if (i == 0) {
      auto limit = std::make_shared<Corvel::TransformLimitController::TransformLimits>();
      limit->target = aim->constrainedObject;
      limit->enableRotYMin = limit->enableRotYMax = true;
      limit->rotMin.y = -30;
      limit->rotMax.y = 30;
      limits->limits.push_back(limit);
    }
  }
  for (int i = 0; i < 2; ++i) {
    auto orient = std::make_shared<Corvel::OrientConstraint>();
    orient->constrainedObject = Node("oriented", chara, {0, 0.5f, 0})->GetTransform();
    orient->targets.emplace_back(target->GetTransform());
    controller->orientConstraints.push_back(orient);
    auto point = std::make_shared<Corvel::PointConstraint>();
    point->constrainedObject = Node("placed", chara, Vector3::zero)->GetTransform();
    point->targets.emplace_back(target->GetTransform());
    point->targets.emplace_back(chara->GetTransform());
    controller->pointConstraints.push_back(point);
  }
}

void BM_LookAndConstraints(benchmark::State& state) {
  engine::World::Reset();
  SceneObject* chara = Node("chara", nullptr, Vector3::zero);
  SceneObject* pivot = Node("pivot", chara, {0, 1.5f, 0});
  chara->AddComponent<engine::Animator>();
  engine::Material leftEye, rightEye;
  leftEye.SetName("M_Eye_L");
  rightEye.SetName("M_Eye_R");
  Node("face", chara, Vector3::zero)->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterials({&leftEye, &rightEye});
  chara->AddComponent<Corvel::IKHeadLook>();
  chara->AddComponent<Corvel::EyeLookNew>();
  auto* look = chara->AddComponent<Corvel::LookAtController>();
  look->lookPivot = pivot->GetTransform();
  SceneObject* lookTarget = Node("lookTarget", nullptr, {3, 1.5f, 3});
  look->LookAt(lookTarget->GetTransform(), 1);
  AddConstraints(chara);
  constexpr float kFrame = 0.1f;  // long enough for the ten-sub-step ceiling
  engine::FrameDriver::Step(kFrame);
  engine::FrameDriver::Step(kFrame);
  float side = 3;
  for (auto _ : state) {
    side = -side;  // keep the head chasing
    lookTarget->GetTransform()->SetPosition({side, 1.5f, 3});
    engine::FrameDriver::Step(kFrame);
  }
  benchmark::DoNotOptimize(look->currentLookPosition);
  if (chara->GetComponent<Corvel::EyeLookNew>()->eyeMaterials.size() != 2) state.SkipWithError("eye materials not found");
  engine::World::Reset();
}
BENCHMARK(BM_LookAndConstraints);

}  // namespace
