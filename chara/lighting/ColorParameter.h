#pragma once
// Global shader colours pushed every frame: a fixed colour times an intensity, or the colour and
// intensity of the light object the component sits on.
#include <optional>
#include <string>

#include "chara/lighting/ColorSource.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace Chara::Lighting {

class ColorParameter : public engine::Behaviour {
 public:
  float intensity = 1;
  engine::Color color{1, 1, 1, 1};
  std::string shaderParameter;
  int colorPropertyId = 0;

  static void DescribeFields(auto& f) {
    f.Field("intensity", &ColorParameter::intensity);
    f.Field("color", &ColorParameter::color);
    f.Field("shaderParameter", &ColorParameter::shaderParameter);
  }

 protected:
  void Start() override;
  void Update() override;
};

class ColorSourceParameter : public engine::Behaviour {
 public:
  std::string shaderParameter;
  std::optional<ColorSource> colorSource;
  int shaderPropertyId = 0;

  static void DescribeFields(auto& f) { f.Field("shaderParameter", &ColorSourceParameter::shaderParameter); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Chara::Lighting
