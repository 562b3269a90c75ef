#pragma once
// A kit light's vivid colour: the vivid-light blend with the light colour written as a per-channel
// linear map (pre-clamp scale and offset) and a post-clamp scale that mixes in the intensity.
#include <string>

#include "chara/lighting/IColorSource.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Chara::Lighting {

class VividColorMultiplyParameter : public engine::Behaviour, public IColorSource {
 public:
  static constexpr float DefaultVividLightIntensity = 0.25F;
  static constexpr float DefaultIntensity = 0.25F;

  engine::Color color = GetDefaultColor();
  float vividLightIntensity = DefaultVividLightIntensity;
  std::string scaleProperty = "_LightColorScale";
  std::string offsetProperty = "_LightColorOffset";
  std::string postClampScaleProperty = "_LightColorPostClampScale";
  int scalePropertyId = 0;
  int offsetPropertyId = 0;
  int postClampScalePropertyId = 0;
  engine::Vector4 preClampScale;
  engine::Vector4 preClampOffset;
  engine::Vector4 postClampScale;

  engine::Color GetColor() override { return color; }
  float GetIntensity() override { return vividLightIntensity; }
  // Stores the colour and pushes the three vectors at once.
  void SetColor(const engine::Color& value) override;
  // Stored only: the next frame's push carries it.
  void SetIntensity(float value) override { vividLightIntensity = value; }
  void ResetColor() { color = GetDefaultColor(); }
  void ResetVividLightIntensity() { vividLightIntensity = DefaultVividLightIntensity; }
  static constexpr engine::Color GetDefaultColor() { return {0.66667F, 0.66667F, 0.66667F, 0.0F}; }

  void UpdateColor();

  // `vividLightOpacity` is accepted and takes no part.
  static void ComputeMultiplyVividColorScaleAndOffset(const engine::Vector3& blendColor, float vividLightOpacity,
                                                      engine::Vector3& scale, engine::Vector3& offset);
  static void ComputeVividColorScaleAndOffset(const engine::Vector3& blendColor, engine::Vector3& scale,
                                              engine::Vector3& offset);
  static engine::Vector3 ClampValues(const engine::Vector3& value, float min, float max);
  // Per component: greaterResult where the component is >= compareValue.
  static engine::Vector3 VectorConditional(const engine::Vector3& compareVector, float compareValue,
                                           const engine::Vector3& greaterResult, const engine::Vector3& lesserResult);
  static engine::Vector3 VectorExpand(float value) { return {value, value, value}; }
  static engine::Vector3 InvertVector(const engine::Vector3& vector) {
    return {1.0F / vector.x, 1.0F / vector.y, 1.0F / vector.z};
  }

  static void DescribeFields(auto& f) {
    f.Field("color", &VividColorMultiplyParameter::color);
    f.Field("vividLightIntensity", &VividColorMultiplyParameter::vividLightIntensity);
    f.Field("scaleProperty", &VividColorMultiplyParameter::scaleProperty);
    f.Field("offsetProperty", &VividColorMultiplyParameter::offsetProperty);
    f.Field("postClampScaleProperty", &VividColorMultiplyParameter::postClampScaleProperty);
  }

 protected:
  void Start() override;
  void Update() override { UpdateColor(); }

 private:
  void LookUpIds();
  bool idsLookedUp_ = false;
};

}  // namespace Chara::Lighting
