#pragma once
// Placing world points on the battle canvas, and finding nodes by name.
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace Battle {

class TransformUtility {
 public:
  TransformUtility() = delete;

  // The point through the battle's field camera, relative to the canvas centre; the origin when
  // the battle has no field camera or canvas.
  static engine::Vector3 WorldToCanvas(const engine::Vector3& worldPosition);
  static engine::Vector3 WorldToCanvas(const engine::Vector3& worldPosition, const engine::Camera& camera,
                                       const engine::RectTransform& canvas);
  // Depth first, a parent before its children and earlier siblings first; inactive nodes too.
  static engine::Transform* FindFirstTransformNode(engine::Transform* rootNode, std::string_view targetNodeName);
};

}  // namespace Battle
