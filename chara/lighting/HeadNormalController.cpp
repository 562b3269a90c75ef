/*
 * Turns one world-space head centre into a local centre for each renderer under a root and writes
 * it to the materials that have the property. AcquireSphereCenterUpdateInfos does the lookup for
 * the static ApplyTo, for Apply and for Start. The latter two keep the result in
 * sphereCenterInfos, which Update writes out again without recomputing. Awake offers the static
 * path to other code through a service slot.
 */
#include "chara/lighting/HeadNormalController.h"

#include "app/ServiceSlot.h"
#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(HeadNormalController);

void HeadNormalController::SphereCenterUpdateInfo::Apply(std::string_view propertyName) const {
  // The list may have been gathered many frames ago, so each held reference is tested again before
  // the write.
  for (const auto& material : materials)
    if (material) material->SetVector(propertyName, sphereCenter);
}

// The offset is added to the y coordinate of the bone's position, so tilting the head does not
// turn it: a head at (0, 1.5, 0) with offset 0.1 gives (0, 1.6, 0). With no root or no matching
// bone the fallback is returned as it is, without the offset.
engine::Vector3 HeadNormalController::GetSphereCenterPosition(const engine::SceneObject* rootObject,
                                                              std::string_view headBoneName, float offset) {
  const engine::Transform* head =
      rootObject ? SceneObjectUtil::FindChildByName(rootObject, headBoneName, SceneObjectUtil::SearchOptions::IgnoreNamespace)
                 : nullptr;
  if (!head) return kFallbackCenter;
  engine::Vector3 center = head->Position();
  center.y += offset;
  return center;
}

std::vector<HeadNormalController::SphereCenterUpdateInfo> HeadNormalController::AcquireSphereCenterUpdateInfos(
    const engine::SceneObject* rootObject, std::string_view headBoneName, std::string_view sphereCenterProperty,
    float offset) {
  std::vector<SphereCenterUpdateInfo> infos;
  if (!rootObject) return infos;
  const engine::Vector3 center = GetSphereCenterPosition(rootObject, headBoneName, offset);
  const int property = engine::Shader::PropertyToID(sphereCenterProperty);
  const bool playing = engine::Application::IsPlaying();
  for (engine::Renderer* renderer : rootObject->GetComponentsInChildren<engine::Renderer>(true)) {
    SphereCenterUpdateInfo info;
    // The centre is shared but each renderer has its own transform, so the conversion is done per
    // renderer. An unrotated, unscaled renderer at (0, 1, 0) turns a centre of (0, 1.4, 0) into
    // (0, 0.4, 0).
    const engine::Vector3 local = renderer->GetTransform()->InverseTransformPoint(center);
    info.sphereCenter = engine::Vector4(local.x, local.y, local.z, 0);
    if (!playing)
      for (engine::Material* material : renderer->SharedMaterials())
        if (material && material->HasProperty(property)) info.sharedMaterials.emplace_back(material);
    for (engine::Material* material : renderer->GetMaterials())
      if (material && material->HasProperty(property)) info.materials.emplace_back(material);
    // Pushed even when no material has the property, so there is one entry per renderer found.
    infos.push_back(std::move(info));
  }
  return infos;
}

engine::Vector4 HeadNormalController::ApplyTo(const engine::SceneObject* rootObject, float offset,
                                              std::string_view sphereCenterProperty, std::string_view headBoneName) {
  const auto infos = AcquireSphereCenterUpdateInfos(rootObject, headBoneName, sphereCenterProperty, offset);
  for (const SphereCenterUpdateInfo& info : infos) info.Apply(sphereCenterProperty);
  return infos.empty() ? engine::Vector4::zero : infos.back().sphereCenter;
}

// Call this after changing the offset, bone name or property name, or after swapping materials.
// Update reads the current property name but keeps the materials and centres chosen by the last
// gathering.
void HeadNormalController::Apply() {
  sphereCenterInfos = AcquireSphereCenterUpdateInfos(GetSceneObject(), headBoneName, sphereCenterProperty, offset);
  for (const SphereCenterUpdateInfo& info : sphereCenterInfos) info.Apply(sphereCenterProperty);
}

namespace {

// Adapts the static ApplyTo to the interface and drops the centre it returns. It has no state, so
// one instance can serve any character.
struct Applier : IHeadNormalApplier {
  void ApplyTo(engine::SceneObject* character, float offset, std::string_view propertyName,
               std::string_view headName) override {
    HeadNormalController::ApplyTo(character, offset, propertyName, headName);
  }
};

}  // namespace

void HeadNormalController::Awake() {
  // The slot is given a raw pointer, so the applier is static and outlives the controllers. A
  // controller that finds the slot already filled leaves it alone.
  static Applier applier;
  if (!app::ServiceSlot<IHeadNormalApplier>::Get()) app::ServiceSlot<IHeadNormalApplier>::Set(&applier, this);
}

// Only gathers the centres; the first write comes from Update.
void HeadNormalController::Start() {
  sphereCenterInfos = AcquireSphereCenterUpdateInfos(GetSceneObject(), headBoneName, sphereCenterProperty, offset);
}

void HeadNormalController::Update() {
  for (const SphereCenterUpdateInfo& info : sphereCenterInfos) info.Apply(sphereCenterProperty);
}

}  // namespace Corvel
