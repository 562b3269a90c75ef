#pragma once
// The light's depth for translucency: its camera draws depth into a float image, published with
// the light's view and projection matrices.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

namespace Corvel {

class DepthCamera : public engine::Behaviour {
 public:
  // Preset, or made at creation (screen size, one float channel).
  engine::Ref<engine::RenderTexture> depthTex;
  engine::Ref<engine::Shader> depthMapShader;
  std::string lightViewMatrixName = "_TranslucencyLightViewMatrix";
  std::string lightProjMatrixName = "_TranslucencyLightProjMatrix";
  std::string depthMapName = "_TranslucencyLightDepthMap";
  std::unique_ptr<engine::Material> mDepthMapMaterial;
  engine::Ref<engine::Camera> m_camera;

  void SetSupportCondition(bool /*support*/) {}

 protected:
  void Awake() override;
  // Without a shader or a camera there is no light view to publish.
  void Update() override;

 private:
  std::unique_ptr<engine::RenderTexture> ownedDepthTex_;
};

}  // namespace Corvel
