// One character's per-frame look and rig work: the look-at controller at its ten-sub-step
// ceiling, the eye look writing two eye materials, and a constraint list of ten rules.
#include <benchmark/benchmark.h>

#include <memory>

#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/IKHeadLook.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/dynamics/TransformLimitController.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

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
