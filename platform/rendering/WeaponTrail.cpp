/*
 * Works out opacity on demand from the time of the last smooth stop, so no per-frame update is
 * needed.
 */
#include "platform/rendering/WeaponTrail.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace platform {

void WeaponTrail::SetEmit(bool emit) {
  emit_ = emit;
  if (emit) fadeTime_ = 0.0f;
}

void WeaponTrail::StopSmoothly(float fadeTime) {
  smoothStops_.push_back(fadeTime);
  emit_ = false;
  // The list above keeps the time as given; a negative one fades as 0.
  fadeTime_ = std::max(fadeTime, 0.0f);
  fadeStart_ = engine::Time::Now();
}

float WeaponTrail::Opacity() const {
  if (emit_) return 1.0f;
  if (fadeTime_ <= 0.0f) return 0.0f;
  // Half a second into a 2 s fade gives 1 - 0.5 / 2 = 0.75.
  return std::clamp(1.0f - (engine::Time::Now() - fadeStart_) / fadeTime_, 0.0f, 1.0f);
}

ENGINE_REGISTER_TYPE(WeaponTrail);

}  // namespace platform
