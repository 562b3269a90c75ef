#pragma once
#include <string_view>

#include "engine/Transform.h"

namespace BaseSystem::EngineExtensions {

class ExTransform {
 public:
  // Destroys the object of every child, at the end of the frame.
  static void DestroyChildren(engine::Transform* e);
  // One component of the local position; the others stay.
  static void SetX(engine::Transform* e, float x);
  static void SetY(engine::Transform* e, float y);
  // Depth first, pre-order (the node itself, then each child in order, inactive ones too): the
  // first node named exactly `targetNodeName`; null for a null node or name, or no match.
  static engine::Transform* FindFirstRecursive(engine::Transform* e, const char* targetNodeName);
  static engine::Transform* FindFirstRecursive(engine::Transform* e, std::string_view targetNodeName);
};

}  // namespace BaseSystem::EngineExtensions
