#include "battle/resources/MaterialShaderAutoReference.h"

#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace foundation {

ENGINE_REGISTER_TYPE(MaterialShaderAutoReference);

void MaterialShaderAutoReference::Refresh() {
  const std::vector<engine::Renderer*> renderers = GetSceneObject()->GetComponentsInChildren<engine::Renderer>();
  if (static_cast<int>(renderers.size()) == rendererCount) return;
  rendererCount = static_cast<int>(renderers.size());
  for (engine::Renderer* renderer : renderers) {
    if (appliedRenderers.contains(renderer->GetInstanceID())) continue;
    for (engine::Material* material : renderer->SharedMaterials()) {
      if (!material || !material->GetShader()) continue;
      if (engine::Shader* shader = engine::Shader::Find(material->GetShader()->Name())) material->SetShader(shader);
    }
    appliedRenderers.insert(renderer->GetInstanceID());
  }
}

void MaterialShaderAutoReference::Start() {
  if (refreshOnStart) Refresh();
  ApplyBattleSpeed();
  engine::Ref<MaterialShaderAutoReference> self(this);
  speedToken_ = Battle::BattleTime::onChangedBattleSpeed().Add([self](float) {
    if (self) self->ApplyBattleSpeed();
  });
  subscribed_ = true;
}

void MaterialShaderAutoReference::Update() {
  if (refreshOnUpdate) Refresh();
}

void MaterialShaderAutoReference::OnDestroy() {
  if (subscribed_) Battle::BattleTime::onChangedBattleSpeed().Remove(speedToken_);
  subscribed_ = false;
}

void MaterialShaderAutoReference::ApplyBattleSpeed() {
  const float speed = Battle::BattleTime::battleSpeed();
  for (engine::ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>())
    system->SetSimulationSpeed(speed);
  for (engine::Animator* animator : GetSceneObject()->GetComponentsInChildren<engine::Animator>()) animator->SetSpeed(speed);
}

}  // namespace foundation
