#pragma once
// A one-sided rectangle in the local X-Y plane: tips on or behind it are moved to its front
// (+Z) side. Its aligned-plane test is also the ground test of spring bones.
#include <cstdint>

#include "chara/dynamics/SpringBone.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

class SpringPanelCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringPanelCollider";
  using CollisionStatus = SpringBone::CollisionStatus;

  enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2, AxisCount = 3 };

  float width = 0.25F;
  float height = 0.25F;
  // When set and disabled, the panel collides with nothing.
  engine::Ref<engine::SkinnedMeshRenderer> linkedRenderer;

  // World positions; the tail is moved in place.
  CollisionStatus CheckForCollisionAndReact(const engine::Vector3& headPosition, float length,
                                            engine::Vector3& tailPosition, float tailRadius) const;
  // The plane where coordinate `upAxis` is 0, free on its positive side; local positions.
  static CollisionStatus CheckForCollisionWithAlignedPlaneAndReact(const engine::Vector3& localHeadPosition,
                                                                   float localLength,
                                                                   engine::Vector3& localTailPosition,
                                                                   float localTailRadius, Axis upAxis);
  engine::Vector3 GetPlaneNormal() const;

  static void DescribeFields(auto& f) {
    f.Field("width", &SpringPanelCollider::width);
    f.Field("height", &SpringPanelCollider::height);
    f.Field("linkedRenderer", &SpringPanelCollider::linkedRenderer);
  }
};

}  // namespace Corvel
