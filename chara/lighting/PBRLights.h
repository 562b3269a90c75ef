/*
 * Declares four behaviours that do their work in a per-frame Update and keep their settings in
 * public fields. Each passes a chosen set of those fields to a visitor through DescribeFields; the
 * parameter names, the remembered light numbers, the engine light references and the deferred
 * light's material and renderer stay out of it. The two numbered types also override OnDisable.
 * The preview refers to a PBRPointLight, so that class has to be declared before it.
 */
#pragma once
// Numbered direct and point lights for the physically based shaders, the deferred point light
// drawn as a camera-facing quad, and its preview sphere.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

class PBRDirectLight : public engine::Behaviour {
 public:
  int lightNumber = 1;
  bool useLightComponent = true;
  engine::Color color{1, 1, 1, 1};
  float intensity = 1;
  std::string mLightDirParameter;
  std::string mLightColorParameter;
  // Starts at -1, which differs from the default lightNumber of 1, so a first comparison of the
  // two sees a change.
  int mLightNumber = -1;
  engine::Ref<engine::Light> mLight;

  engine::Color ComputeLightColor();
  void UpdateLightParameterNames();

  // Each entry pairs a string with a member pointer, so renaming a member leaves the string as it
  // was, and a new setting reaches the visitor only when it gets a line here.
  static void DescribeFields(auto& f) {
    f.Field("lightNumber", &PBRDirectLight::lightNumber);
    f.Field("useLightComponent", &PBRDirectLight::useLightComponent);
    f.Field("color", &PBRDirectLight::color);
    f.Field("intensity", &PBRDirectLight::intensity);
  }

 protected:
  void Update() override;
  void OnDisable() override;
};

class PBRPointLight : public engine::Behaviour {
 public:
  int lightNumber = 1;
  bool useLightComponent = true;
  float range = 10;
  engine::Color color{1, 1, 1, 1};
  float intensity = 1;
  float areaLightRadius = 0;
  std::string lightPosParameter;
  std::string lightColorParameter;
  // Starts at -1 for the same reason as mLightNumber in PBRDirectLight: it cannot equal the
  // default lightNumber of 1.
  int previousLightNumber = -1;
  engine::Ref<engine::Light> lightComponent;

  // Hands back two values through its reference parameters, so the caller supplies a colour and a
  // float to be written.
  void ComputeLightColorAndRange(engine::Color& outColor, float& outRange);
  engine::Color GetActualColor();
  void UpdateLightParameterNames();

  static void DescribeFields(auto& f) {
    f.Field("lightNumber", &PBRPointLight::lightNumber);
    f.Field("useLightComponent", &PBRPointLight::useLightComponent);
    f.Field("range", &PBRPointLight::range);
    f.Field("color", &PBRPointLight::color);
    f.Field("intensity", &PBRPointLight::intensity);
    f.Field("areaLightRadius", &PBRPointLight::areaLightRadius);
  }

 protected:
  void Update() override;
  void OnDisable() override;
};

class PBRDeferredPointLight : public engine::Behaviour {
 public:
  engine::Ref<engine::Shader> pointLightShader;
  engine::Ref<engine::Camera> pointLightCamera;
  bool useLightComponent = true;
  float range = 10;
  engine::Color color{1, 1, 1, 1};
  float intensity = 1;
  float areaLightRadius = 0;
  float meshScale = 0.1F;
  // Owned here and destroyed with this object, so a plain pointer taken from it must not be used
  // after that. Empty until a material is made.
  std::unique_ptr<engine::Material> mMaterial;
  engine::Ref<engine::Renderer> mRenderer;
  engine::Ref<engine::Light> mLight;

  void ComputeLightColorAndRange(engine::Color& outColor, float& outRange);
  void ReacquireMaterial();

  static void DescribeFields(auto& f) {
    f.Field("pointLightShader", &PBRDeferredPointLight::pointLightShader);
    f.Field("pointLightCamera", &PBRDeferredPointLight::pointLightCamera);
    f.Field("useLightComponent", &PBRDeferredPointLight::useLightComponent);
    f.Field("range", &PBRDeferredPointLight::range);
    f.Field("color", &PBRDeferredPointLight::color);
    f.Field("intensity", &PBRDeferredPointLight::intensity);
    f.Field("areaLightRadius", &PBRDeferredPointLight::areaLightRadius);
    f.Field("meshScale", &PBRDeferredPointLight::meshScale);
  }

 protected:
  void Start() override;
  void Update() override;
};

class PBRPointLightVisualization : public engine::Behaviour {
 public:
  // Refers to the light itself rather than holding a second set of its settings.
  engine::Ref<PBRPointLight> lightObject;
  float scaleFactor = 1;
  engine::Ref<engine::Material> previewMaterial;

  bool AcquireMaterial();

  static void DescribeFields(auto& f) {
    f.Field("lightObject", &PBRPointLightVisualization::lightObject);
    f.Field("scaleFactor", &PBRPointLightVisualization::scaleFactor);
    f.Field("previewMaterial", &PBRPointLightVisualization::previewMaterial);
  }

 protected:
  void Update() override;
};

}  // namespace Chara::Lighting
