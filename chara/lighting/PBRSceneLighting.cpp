/*
 * Writes the ambient and environment settings into global shader properties and feeds the same
 * settings to two preview materials. SetEnvironment stores a value and passes it to
 * ApplyEnvironment, which only writes globals and keeps nothing. The viewer reads the stored
 * environment each frame, makes its materials when first needed and then refreshes their
 * properties, so it follows changes without being told.
 */
#include "chara/lighting/PBRSceneLighting.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(PBRSceneLighting);
ENGINE_REGISTER_TYPE(PBRSceneLightingViewer);

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

// The switch has no default, which lets a compiler warn when a new ambient type is added without a
// case.
int PBRSceneLighting::AmbientTypeToInt(EnvironmentLighting::AmbientType type) {
  switch (type) {
    case EnvironmentLighting::AmbientType::IrradianceMap: return 0;
    case EnvironmentLighting::AmbientType::Tricolor: return 1;
    case EnvironmentLighting::AmbientType::SingleColor: return 2;
  }
  return 0;
}

void PBRSceneLighting::SetEnvironment(const EnvironmentLighting& inEnvironment) {
  environment = inEnvironment;
  ApplyEnvironment(environment);
}

void PBRSceneLighting::ApplyEnvironment(const EnvironmentLighting& env) const {
  Shader::SetGlobalInt("_IndirectDiffuseStyle", AmbientTypeToInt(env.ambientType));
  Shader::SetGlobalColor("_AmbientSkyColor", env.skyColor * intensity);
  Shader::SetGlobalColor("_AmbientHorizonColor", env.horizonColor * intensity);
  Shader::SetGlobalColor("_AmbientGroundColor", env.groundColor * intensity);
  Shader::SetGlobalTexture("_IrradianceMap", env.irradianceMap.Get());
  // The overall intensity multiplies the map's own: 0.5 here with an overall 2 publishes 1.
  Shader::SetGlobalFloat("_IrradianceIntensity", env.irradianceIntensity * intensity);
  Shader::SetGlobalTexture("_EnvironmentMap", env.environmentMap.Get());
  Shader::SetGlobalFloat("_EnvironmentIntensity", env.environmentIntensity * intensity);
  // At least 1 is published: a count of 0, the default, goes out as 1, while 7 stays 7.
  Shader::SetGlobalFloat("_EnvironmentDetailScale", static_cast<float>(std::max(1, env.environmentMipMapCount)));
}

// Each material is made once and handed to its renderer only in that same call. Update comes here
// only when both renderers are set.
void PBRSceneLightingViewer::ReacquireMaterials() {
  if (!mIrradiancePreviewMaterial && ambientPreviewShader) {
    mIrradiancePreviewMaterial = std::make_unique<engine::Material>(ambientPreviewShader.Get());
    if (irradiancePreview) irradiancePreview->SetSharedMaterial(mIrradiancePreviewMaterial.get());
  }
  if (!mEnvironmentPreviewMaterial && environmentPreviewShader) {
    mEnvironmentPreviewMaterial = std::make_unique<engine::Material>(environmentPreviewShader.Get());
    if (environmentPreview) environmentPreview->SetSharedMaterial(mEnvironmentPreviewMaterial.get());
  }
}

void PBRSceneLightingViewer::Update() {
  // The environment preview shader and the user-interface camera are not required: without the
  // first its material stays null and is skipped below.
  if (!sceneLighting || !irradiancePreview || !environmentPreview || !ambientPreviewShader || !sceneCamera) return;
  ReacquireMaterials();
  const Vector3 forward = sceneCamera->Forward();
  const Vector3 right = sceneCamera->Right();
  const Vector3 up = sceneCamera->Up();
  // Without a user-interface camera the previews are seen from straight ahead.
  const Vector3 uiForward = uiCamera ? uiCamera->Forward() : Vector3::forward;
  const PBRSceneLighting::EnvironmentLighting& env = sceneLighting->environment;
  struct Preview {
    engine::Material* material;
    engine::Renderer* renderer;
    engine::Texture* cubeMap;
    float intensity;
  };
  for (const Preview& preview :
       {Preview{mIrradiancePreviewMaterial.get(), irradiancePreview.Get(), env.irradianceMap.Get(), env.irradianceIntensity},
        Preview{mEnvironmentPreviewMaterial.get(), environmentPreview.Get(), env.environmentMap.Get(),
                env.environmentIntensity}}) {
    if (!preview.material) continue;
    // Steps 100 units back from the preview against the viewing direction: a preview at the origin
    // seen along (0, 0, 1) gives (0, 0, -100).
    const Vector3 viewPos = preview.renderer->GetSceneObject()->GetTransform()->Position() - uiForward * 100.0F;
    preview.material->SetTexture("_CubeMap", preview.cubeMap);
    // This is the map's own intensity, without the overall factor that ApplyEnvironment multiplies
    // in.
    preview.material->SetFloat("_Intensity", preview.intensity);
    preview.material->SetVector("_ViewPos", Vector4(viewPos.x, viewPos.y, viewPos.z, 0));
    preview.material->SetVector("_ViewDir", Vector4(forward.x, forward.y, forward.z, 0));
    preview.material->SetVector("_ViewRight", Vector4(right.x, right.y, right.z, 0));
    preview.material->SetVector("_ViewUp", Vector4(up.x, up.y, up.z, 0));
  }
}

}  // namespace Chara::Lighting
