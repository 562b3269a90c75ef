#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
// The kind of shadows a light casts.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A scene light as values: kind, colour, intensity and shadow strength; nothing is lit.
class Light : public Behaviour {
 public:
  LightType Type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  float ShadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  // How far a point or spot light reaches, in world units.
  float Range() const { return range_; }
  void SetRange(float range) { range_ = range; }
  LightShadows Shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }

  static void DescribeFields(auto& f) {
    f.Field("type", &Light::type_);
    f.Field("color", &Light::color_);
    f.Field("intensity", &Light::intensity_);
    f.Field("shadowStrength", &Light::shadowStrength_);
    f.Field("range", &Light::range_);
    f.Field("shadows", &Light::shadows_);
  }

 private:
  LightType type_ = LightType::Directional;
  Color color_{1, 1, 1, 1};
  float intensity_ = 1.0f;
  float shadowStrength_ = 1.0f;
  float range_ = 10.0f;
  LightShadows shadows_ = LightShadows::None;
};

}  // namespace engine
