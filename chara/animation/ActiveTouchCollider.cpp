#include "chara/animation/ActiveTouchCollider.h"

#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ActiveTouchCollider);

std::optional<ActiveTouchCollider::Hit> ActiveTouchCollider::CheckHitByRaycast(const engine::Vector2& screenPoint,
                                                                                 const engine::Camera* camera) {
  if (!camera || !Enabled()) return std::nullopt;
  if (colliders.empty())
    for (engine::Collider* c : GetSceneObject()->GetComponentsInChildren<engine::Collider>(false)) colliders.emplace_back(c);
  const engine::Ray ray = engine::Physics::ScreenPointToRay(*camera, {screenPoint.x, screenPoint.y, 0});
  std::optional<Hit> best;
  for (size_t i = 0; i < colliders.size(); ++i) {
    engine::Collider* collider = colliders[i].Get();
    if (!collider) continue;
    auto hit = engine::Physics::Raycast(ray, *collider);
    if (!hit) continue;
    const int32_t priority = i < priorities.size() ? priorities[i] : 0;
    if (best && (hit->distance > best->distanceFromCamera ||
                 (hit->distance == best->distanceFromCamera && priority <= best->priority)))
      continue;
    best = Hit{collider->GetSceneObject()->GetTransform(), hit->distance, priority};
  }
  return best;
}

}  // namespace Corvel
