#pragma once
#include "engine/math/Color.h"

namespace Chara::Lighting {

// Colour and intensity of a light object, whichever component carries them.
class IColorSource {
 public:
  virtual ~IColorSource() = default;
  virtual engine::Color GetColor() = 0;
  virtual float GetIntensity() = 0;
  virtual void SetColor(const engine::Color& newColor) = 0;
  virtual void SetIntensity(float newIntensity) = 0;
};

}  // namespace Chara::Lighting
