/*
 * Holds the environment settings that one behaviour publishes to the shaders and another shows on
 * two preview renderers. Publishing happens at start, on SetEnvironment and, if enabled, every
 * frame; the viewer only reads the settings through its reference.
 */
#pragma once
// The scene's image-based ambient and environment lighting for the physically based shaders,
// and the developer scenes' preview of it.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Texture.h"

namespace Chara::Lighting {

class PBRSceneLighting : public engine::Behaviour {
 public:
  struct EnvironmentLighting {
    // The numbers match what AmbientTypeToInt returns for the shaders, so change both together.
    enum class AmbientType : int32_t { IrradianceMap = 0, Tricolor = 1, SingleColor = 2 };

    AmbientType ambientType = AmbientType::IrradianceMap;
    engine::Color skyColor;
    engine::Color horizonColor;
    engine::Color groundColor;
    engine::Ref<engine::Texture> irradianceMap;
    float irradianceIntensity = 0;
    engine::Ref<engine::Texture> environmentMap;
    float environmentIntensity = 0;
    // Values below 1 are published as 1.
    int environmentMipMapCount = 0;
  };

  // When off, a direct change to environment or intensity reaches the shaders only at the next
  // explicit apply.
  bool applyEveryFrame = true;
  float intensity = 1;
  EnvironmentLighting environment;

  // Stores the value and applies it at once.
  void SetEnvironment(const EnvironmentLighting& inEnvironment);
  // Leaves the stored environment alone, so with applyEveryFrame on, a different value passed here
  // lasts only until the next Update.
  void ApplyEnvironment(const EnvironmentLighting& inEnvironment) const;
  // 0 for a value outside the three types.
  static int AmbientTypeToInt(EnvironmentLighting::AmbientType type);

  // The environment is not described here, only the two plain settings.
  static void DescribeFields(auto& f) {
    f.Field("applyEveryFrame", &PBRSceneLighting::applyEveryFrame);
    f.Field("intensity", &PBRSceneLighting::intensity);
  }

 protected:
  void Start() override { ApplyEnvironment(environment); }
  void Update() override {
    if (applyEveryFrame) ApplyEnvironment(environment);
  }
};

class PBRSceneLightingViewer : public engine::Behaviour {
 public:
  engine::Ref<PBRSceneLighting> sceneLighting;
  engine::Ref<engine::Renderer> irradiancePreview;
  engine::Ref<engine::Renderer> environmentPreview;
  engine::Ref<engine::Transform> sceneCamera;
  engine::Ref<engine::Transform> uiCamera;
  engine::Ref<engine::Shader> ambientPreviewShader;
  engine::Ref<engine::Shader> environmentPreviewShader;
  bool showSliders = true;
  // Owned by the viewer; the preview renderer receives a plain pointer to it.
  std::unique_ptr<engine::Material> mIrradiancePreviewMaterial;
  std::unique_ptr<engine::Material> mEnvironmentPreviewMaterial;

  void ReacquireMaterials();

 protected:
  void Update() override;
};

}  // namespace Chara::Lighting
