#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Corvel {

// The per-joint touch colliders of a model: each collider sits on the joint it stands for.
class ActiveTouchCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ActiveTouchCollider";

  struct Hit {
    engine::Transform* transform = nullptr;  // the joint
    float distanceFromCamera = 0;
    int32_t priority = 0;
  };

  // Empty: every collider below the model.
  engine::RefList<engine::Collider> colliders;
  // Parallel to the colliders; a nearer hit wins, equal distances go to the higher priority.
  std::vector<int32_t> priorities;

  // The joint hit by the ray from the camera through the screen point; none without camera,
  // while switched off, or without hit.
  std::optional<Hit> CheckHitByRaycast(const engine::Vector2& screenPoint, const engine::Camera* camera);

  static void DescribeFields(auto& f) {
    f.Field("colliders", &ActiveTouchCollider::colliders);
    f.Field("priorities", &ActiveTouchCollider::priorities);
  }
};

}  // namespace Corvel
