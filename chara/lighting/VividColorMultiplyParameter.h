#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace Chara::Lighting {

// A kit light's vivid colour source: light colour and intensity.
class VividColorMultiplyParameter : public engine::Behaviour {
 public:
  engine::Color color{1, 1, 1, 1};
  float intensity = 1.0f;

  void SetColor(const engine::Color& value);
  void SetIntensity(float value) { intensity = value; }

  static void DescribeFields(auto& f) {
    f.Field("color", &VividColorMultiplyParameter::color);
    f.Field("intensity", &VividColorMultiplyParameter::intensity);
  }
};

}  // namespace Chara::Lighting
