#pragma once
// A kit light's colour multiplier: pushes its colour, converted to linear space and scaled by
// its intensity, to the global shader vector the character shaders read.
#include <string>

#include "chara/lighting/IColorSource.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace Chara::Lighting {

class ColorMultiplyParameter : public engine::Behaviour, public IColorSource {
 public:
  float intensity = 1.0f;
  engine::Color color{1, 1, 1, 1};
  std::string colorProperty = "_LightColor";
  int colorPropertyId = 0;

  engine::Color GetColor() override { return color; }
  float GetIntensity() override { return intensity; }
  // Stored only: the next frame's push carries them.
  void SetColor(const engine::Color& value) override;
  void SetIntensity(float value) override { intensity = value; }
  void ResetColorToDefault() { color = engine::Color(1, 1, 1, 1); }

  static void DescribeFields(auto& f) {
    f.Field("intensity", &ColorMultiplyParameter::intensity);
    f.Field("color", &ColorMultiplyParameter::color);
    f.Field("colorProperty", &ColorMultiplyParameter::colorProperty);
  }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Chara::Lighting
