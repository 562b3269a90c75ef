#pragma once
#include "engine/SceneObject.h"

namespace Utility {

class LayerUtility {
 public:
  LayerUtility() = delete;

  // The object and every descendant, inactive ones too, each node before its children.
  static void SetAllLayer(engine::SceneObject* gameObject, int layer);
};

}  // namespace Utility
