/*
 * Keeps a list of caster objects and moves them to the caster layer just for the span in which
 * this camera culls and renders. Registering and unregistering rebuild castingSceneObjects
 * together with the parallel sceneObjectLayers, from which OnPostRender restores the layers by
 * index. Update first brings the shader keyword into line with the state of the render target,
 * then publishes the texture and its settings as globals. ApplyShadows is the one place that
 * switches the keyword.
 */
#include "chara/lighting/OffsetShadowCamera.h"

#include <algorithm>

#include "engine/rendering/Shader.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(OffsetShadowCamera);

// The ids are static and looked up from fixed names, so a further instance just assigns them
// again. Doing it here means RegisterRenderers can test materials before Start has run.
OffsetShadowCamera::OffsetShadowCamera() {
  globalShadowOffsetProperty = engine::Shader::PropertyToID("_GlobalShadowOffset");
  offsetShadowMapProperty = engine::Shader::PropertyToID("_OffsetShadowMap");
  offsetShadowDepthBiasProperty = engine::Shader::PropertyToID("_OffsetShadowDepthBias");
  shadowStrengthProperty = engine::Shader::PropertyToID("_ShadowStrength");
  castOffsetShadowProperty = engine::Shader::PropertyToID("_CastOffsetShadow");
}

void OffsetShadowCamera::RegisterRenderers(const std::vector<engine::Renderer*>& newRenderers) {
  // Starts from the held casters and appends the new ones; the rebuild below then drops dead
  // references and repeats. Holding A and B and registering B and C gives A, B, C.
  std::vector<engine::Ref<engine::SceneObject>> casters = castingSceneObjects;
  for (engine::Renderer* renderer : newRenderers) {
    if (!renderer) continue;
    for (engine::Material* material : renderer->GetMaterials()) {
      if (material && material->HasProperty(castOffsetShadowProperty) && material->GetInt(castOffsetShadowProperty) != 0) {
        casters.emplace_back(renderer->GetSceneObject());
        // One marked material is enough, so the remaining ones need no test.
        break;
      }
    }
  }
  castingSceneObjects.clear();
  for (const auto& caster : casters)
    if (caster && std::find(castingSceneObjects.begin(), castingSceneObjects.end(), caster) == castingSceneObjects.end())
      castingSceneObjects.push_back(caster);
  // Reads the current layers of the whole list again. Registering between OnPreCull and
  // OnPostRender would therefore record the caster layer as an object's own.
  RetrieveSceneObjectLayers();
}

void OffsetShadowCamera::UnregisterRenderers(const std::vector<engine::Renderer*>& renderersToRemove) {
  std::vector<engine::Ref<engine::SceneObject>> kept;
  for (const auto& caster : castingSceneObjects) {
    // Casters that no longer exist are dropped here too, whatever the argument holds.
    if (!caster) continue;
    engine::Renderer* first = caster->GetComponent<engine::Renderer>();
    if (std::find(renderersToRemove.begin(), renderersToRemove.end(), first) == renderersToRemove.end())
      kept.push_back(caster);
  }
  castingSceneObjects = std::move(kept);
  RetrieveSceneObjectLayers();
}

void OffsetShadowCamera::RetrieveSceneObjectLayers() {
  sceneObjectLayers.clear();
  // An empty reference gets a 0 as a placeholder so that both lists keep the same indices.
  for (const auto& caster : castingSceneObjects) sceneObjectLayers.push_back(caster ? caster->Layer() : 0);
}

void OffsetShadowCamera::ApplyShadows(bool enable) {
  if (enable == previousShadowsEnabled) return;
  if (enable)
    engine::Shader::EnableKeyword(kDropShadowKeyword);
  else
    engine::Shader::DisableKeyword(kDropShadowKeyword);
  previousShadowsEnabled = enable;
}

// The keyword needs the flag, a controller and a created target together. Update calls this each
// frame, so a keyword turned on by OnEnable goes off again while the target is not there.
void OffsetShadowCamera::ReacquireRenderTargets() {
  ApplyShadows(shadowsEnabled && renderTargetController && renderTargetController->IsTargetCreated(renderTargetIndex));
}

void OffsetShadowCamera::Start() {
  renderTargetController = GetSceneObject()->GetComponent<ScreenSizeRenderTargets>();
  shadowOffsetVector = engine::Vector4::zero;
  cameraComponent = GetSceneObject()->GetComponent<engine::Camera>();
  // The mask has the caster layer's bit alone: layer 31 gives 1U << 31, shifted as unsigned
  // because that bit is the sign bit of an int. The remainder keeps the shift below 32. The mask
  // is set once, so choose shadowCasterLayer before Start.
  if (cameraComponent) cameraComponent->SetCullingMask(static_cast<int32_t>(1U << (static_cast<unsigned>(shadowCasterLayer) % 32U)));
}

void OffsetShadowCamera::OnEnable() {
  shadowsEnabled = true;
  ApplyShadows(true);
}

void OffsetShadowCamera::OnDisable() {
  shadowsEnabled = false;
  ApplyShadows(false);
}

void OffsetShadowCamera::Update() {
  // Comes before the early return so that clearing shadowsEnabled directly still turns the keyword
  // off.
  ReacquireRenderTargets();
  if (!shadowsEnabled) return;
  // Just x and y are refreshed; z and w keep the zeros set in Start.
  shadowOffsetVector.x = shadowOffset.x;
  shadowOffsetVector.y = shadowOffset.y;
  engine::Shader::SetGlobalVector(globalShadowOffsetProperty, shadowOffsetVector);
  engine::Shader::SetGlobalTexture(offsetShadowMapProperty,
                                   renderTargetController ? renderTargetController->GetRenderTexture(renderTargetIndex) : nullptr);
  engine::Shader::SetGlobalFloat(offsetShadowDepthBiasProperty, depthBias);
  engine::Shader::SetGlobalFloat(shadowStrengthProperty, shadowStrength);
}

void OffsetShadowCamera::OnPreCull() {
  for (const auto& caster : castingSceneObjects)
    if (caster) caster->SetLayer(shadowCasterLayer);
}

void OffsetShadowCamera::OnPostRender() {
  // Puts back the layers recorded at the last retrieval. If other code moves a caster to a new
  // layer, RetrieveSceneObjectLayers must run afterwards or the old layer returns here.
  for (size_t i = 0; i < castingSceneObjects.size() && i < sceneObjectLayers.size(); ++i)
    if (castingSceneObjects[i]) castingSceneObjects[i]->SetLayer(sceneObjectLayers[i]);
}

}  // namespace Corvel
