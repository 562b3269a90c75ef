/*
 * Keeps the fog settings in one State, which the static accessors of RenderSettings all reach
 * through S().
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/World.h"

namespace engine {
namespace {

struct State {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
};

State& S() {
  static State state;
  // Registered once, on the first access. The hook assigns a fresh State, so the initialisers
  // above are also the values after a reset.
  static ResetHookRegistration reset([] { state = State{}; });
  return state;
}

}  // namespace

bool RenderSettings::Fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
Color RenderSettings::FogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { S().fogColor = color; }
FogMode RenderSettings::GetFogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
float RenderSettings::FogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }

}  // namespace engine
