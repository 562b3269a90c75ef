#pragma once
// The shadow, probe and motion-vector options of every renderer under an object (inactive ones
// included), by what the object is; and re-binding materials to the shaders of their names.
#include <cstdint>

#include "engine/SceneObject.h"

namespace Battle {

class MeshRendererUtility {
 public:
  enum class OptimizeType : int32_t { CastShadowOnly = 0, ReceiveShadowOnly = 1, ReceiveShadowKeep = 2, NoShadow = 3 };

  MeshRendererUtility() = delete;

  static void Optimize(OptimizeType type, engine::SceneObject* parent);
  static void ReassignShader(engine::SceneObject* parent);
};

}  // namespace Battle
