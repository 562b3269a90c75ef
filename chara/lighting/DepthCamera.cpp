/*
 * Awake prepares the target image and directs the camera on the same object into it. Update then
 * publishes that image with the camera's matrices every frame, so shaders follow a moving camera.
 */
#include "chara/lighting/DepthCamera.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(DepthCamera);

void DepthCamera::Awake() {
  if (!depthTex) {
    // Sized once from the screen as it is now; a later change of screen size does not resize it.
    ownedDepthTex_ = std::make_unique<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 0,
                                                             engine::RenderTextureFormat::RFloat);
    ownedDepthTex_->SetName("TranslucencyDepth");
    ownedDepthTex_->SetDontSave(true);
    depthTex = ownedDepthTex_.get();
  }
  // Leaving here keeps m_camera unset, which is what makes Update do nothing without a shader.
  if (!depthMapShader) return;
  mDepthMapMaterial = std::make_unique<engine::Material>(depthMapShader.Get());
  m_camera = GetSceneObject()->GetComponent<engine::Camera>();
  if (m_camera) {
    m_camera->SetTargetTexture(depthTex.Get());
    m_camera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
  }
}

void DepthCamera::Update() {
  if (!m_camera) return;
  m_camera->SetReplacementShader(depthMapShader.Get(), "");
  engine::Shader::SetGlobalMatrix(lightViewMatrixName, m_camera->GetTransform()->WorldToLocalMatrix());
  engine::Shader::SetGlobalMatrix(lightProjMatrixName, m_camera->ProjectionMatrix());
  engine::Shader::SetGlobalTexture(depthMapName, depthTex.Get());
}

}  // namespace Corvel
