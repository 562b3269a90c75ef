#pragma once
#include "engine/animation/AnimationCurve.h"

namespace BaseSystem::EngineExtensions {

// Time and value of a curve's last key (0 for a curve without keys).
class ExAnimationCurve {
 public:
  static float GetEndTime(const engine::AnimationCurve& e) { return e.Length() > 0 ? e.Keys().back().time : 0; }
  static float GetEndValue(const engine::AnimationCurve& e) { return e.Length() > 0 ? e.Keys().back().value : 0; }
};

}  // namespace BaseSystem::EngineExtensions
