#pragma once
// The scene-wide render state the game sets: fog. Global; a world reset restores the defaults.
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  RenderSettings() = delete;
  static bool Fog();
  static void SetFog(bool on);
  static Color FogColor();
  static void SetFogColor(const Color& color);
  static FogMode GetFogMode();
  static void SetFogMode(FogMode mode);
  static float FogDensity();
  static void SetFogDensity(float density);
};

}  // namespace engine
