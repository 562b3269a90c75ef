/*
 * Turns a world point into a canvas position by way of the camera's viewport, and looks up nodes
 * by name through plain recursion. It keeps no state; the short form fetches the battle's camera
 * and canvas on each call and hands them to the long one.
 */
#include "battle/presentation/TransformUtility.h"

#include "battle/flow/BattleManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Battle {

engine::Vector3 TransformUtility::WorldToCanvas(const engine::Vector3& worldPosition) {
  BattleManager* manager = BattleManager::Get();
  engine::Camera* camera = manager ? manager->Main3DCamera() : nullptr;
  engine::RectTransform* canvas = manager ? manager->Canvas() : nullptr;
  if (!camera || !canvas) return {};
  return WorldToCanvas(worldPosition, *camera, *canvas);
}

engine::Vector3 TransformUtility::WorldToCanvas(const engine::Vector3& worldPosition, const engine::Camera& camera,
                                                const engine::RectTransform& canvas) {
  const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
  const engine::Rect rect = canvas.GetRect();
  const float w = rect.width;
  const float h = rect.height;
  // Shifts the viewport's corner origin to the canvas centre: on a 1280 by 720 canvas, viewport
  // (0.75, 0.5) gives (320, 0). Depth is dropped, so the result cannot tell how far away the point
  // lay.
  return {viewport.x * w - w * 0.5f, viewport.y * h - h * 0.5f, 0.0f};
}

engine::Transform* TransformUtility::FindFirstTransformNode(engine::Transform* rootNode,
                                                            std::string_view targetNodeName) {
  if (!rootNode || targetNodeName.empty()) return nullptr;
  if (rootNode->GetSceneObject()->Name() == targetNodeName) return rootNode;
  for (int i = 0; i < rootNode->ChildCount(); ++i) {
    if (engine::Transform* found = FindFirstTransformNode(rootNode->GetChild(i), targetNodeName)) return found;
  }
  return nullptr;
}

}  // namespace Battle
