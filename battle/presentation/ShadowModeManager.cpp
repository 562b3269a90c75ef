/*
 * Switches between flat mesh shadows and real light shadows. Awake takes the mode from the option
 * record, and mode changes go through Apply, which turns one kind on and the other off.
 * AddMeshShadow registers new meshes under the current mode, and Update drops dead ones and pins
 * the rest to the ground height.
 */
#include "battle/presentation/ShadowModeManager.h"

#include <algorithm>

#include "data/records/RecordBanker.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace Battle {

using Mode = data::record::ShadowMode;

void ShadowModeManager::Awake() {
  Create(false, GetSceneObject());
  if (data::record::RecordBanker::IsExist())
    if (auto* record = data::record::RecordBanker::Instance()->optionRecord()) _mode = record->Data().ShadowMode();
  // Apply is called directly because SetMode would skip a mode equal to the stored one, leaving
  // the scene unadjusted.
  Apply(_mode);
}

void ShadowModeManager::SetMode(Mode mode) {
  if (mode == _mode) return;
  _mode = mode;
  Apply(mode);
}

void ShadowModeManager::SetCurrentMode(Mode mode) {
  _mode = mode;
  Apply(mode);
}

void ShadowModeManager::Apply(Mode mode) {
  const bool meshOn = mode == Mode::Simple;
  if (_meshShadows)
    for (const auto& renderer : *_meshShadows)
      if (renderer) renderer->SetEnabled(meshOn);

  if (lights.empty()) return;
  // The authored types are taken once; later changes by other code are not seen.
  if (!_baseLightShadows) {
    // This must happen before any light is switched off below, or None would be remembered as the
    // authored type. Null lights get an entry too, which keeps the indices in step with the list.
    _baseLightShadows.emplace();
    for (const auto& light : lights) _baseLightShadows->push_back(light ? light->Shadows() : engine::LightShadows::None);
  }
  const bool lightsOn = mode == Mode::Detail;
  for (size_t i = 0; i < lights.size(); ++i) {
    engine::Light* light = lights[i].Get();
    if (!light) continue;
    // A light appended after the types were taken has no entry and stays without shadows.
    const engine::LightShadows base = i < _baseLightShadows->size() ? (*_baseLightShadows)[i] : engine::LightShadows::None;
    light->SetShadows(lightsOn ? base : engine::LightShadows::None);
  }
}

void ShadowModeManager::AddMeshShadow(engine::Transform* parent) {
  if (!meshShadowTemplate) return;
  engine::SceneObject* shadow = engine::Instantiate(meshShadowTemplate.Get(), parent, false);
  if (!shadow) return;
  if (!_meshShadows) _meshShadows.emplace();
  engine::MeshRenderer* renderer = shadow->GetComponentInChildren<engine::MeshRenderer>(true);
  if (!renderer) return;
  _meshShadows->emplace_back(renderer);
  // Apply reaches only meshes already in the list, so a new one is matched to the mode here.
  renderer->SetEnabled(_mode == Mode::Simple);
}

void ShadowModeManager::Update() {
  if (!_meshShadows || _meshShadows->empty()) return;
  // Destroyed renderers must go first, since the loop below dereferences each entry unchecked.
  std::erase_if(*_meshShadows, [](const engine::Ref<engine::MeshRenderer>& renderer) { return !renderer; });
  // Held on the ground while the actor jumps or is knocked up.
  for (const auto& renderer : *_meshShadows) {
    engine::Transform* transform = renderer->GetSceneObject()->GetTransform();
    engine::Vector3 at = transform->Position();
    // Only the world height is overridden; x and z still come from the parent.
    at.y = kShadowHeight;
    transform->SetPosition(at);
  }
}

ENGINE_REGISTER_TYPE(ShadowModeManager);

}  // namespace Battle
