/*
 * Walks the renderers under an object and either sets their rendering options or looks up the
 * shaders of their materials again by name. Both entry points do nothing for a null parent.
 */
#include "battle/presentation/MeshRendererUtility.h"

#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Battle {

void MeshRendererUtility::Optimize(OptimizeType type, engine::SceneObject* parent) {
  if (!parent) return;
  for (engine::Renderer* r : parent->GetComponentsInChildren<engine::Renderer>(true)) {
    r->SetShadowCastingMode(type == OptimizeType::CastShadowOnly ? engine::ShadowCastingMode::On
                                                                 : engine::ShadowCastingMode::Off);
    // ReceiveShadowKeep leaves the flag as each renderer has it; CastShadowOnly and NoShadow both
    // switch it off.
    if (type == OptimizeType::ReceiveShadowOnly) r->SetReceiveShadows(true);
    else if (type != OptimizeType::ReceiveShadowKeep) r->SetReceiveShadows(false);
    r->SetLightProbeUsage(engine::LightProbeUsage::Off);
    r->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
    r->SetMotionVectorGenerationMode(engine::MotionVectorGenerationMode::ForceNoMotion);
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) skinned->SetSkinnedMotionVectors(false);
  }
}

void MeshRendererUtility::ReassignShader(engine::SceneObject* parent) {
  if (!parent) return;
  for (engine::Renderer* r : parent->GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* material : r->SharedMaterials()) {
      // Empty material slots and materials without a shader have no name to look up.
      if (!material || !material->GetShader()) continue;
      // When the name finds no shader, the material keeps the one it has.
      if (engine::Shader* shader = engine::Shader::Find(material->GetShader()->Name())) material->SetShader(shader);
    }
}

}  // namespace Battle
