#pragma once
#include "engine/ui/RectTransform.h"

namespace BaseSystem::EngineExtensions {

// One component of a UI rect's anchored position or size delta; the other stays.
class ExRectTransform {
 public:
  static void SetAnchoredPositionX(engine::RectTransform* e, float v);
  static void SetAnchoredPositionY(engine::RectTransform* e, float v);
  static void SetSizeDeltaX(engine::RectTransform* e, float v);
  static void SetSizeDeltaY(engine::RectTransform* e, float v);
};

}  // namespace BaseSystem::EngineExtensions
