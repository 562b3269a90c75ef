#pragma once
// Fattens a sphere or capsule collider as a joint bends (an elbow, a knee), before the
// spring step reads it.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class SpringCapsuleCollider;
class SpringSphereCollider;

class ExpandingCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ExpandingCollider";

  struct TransformPair {
    engine::Ref<engine::Transform> transform1;
    engine::Ref<engine::Transform> transform2;
  };

  engine::Ref<engine::Transform> upperEndPoint1;
  engine::Ref<engine::Transform> upperEndPoint2;
  std::vector<TransformPair> lowerSegments;
  float minRadius = 0;
  float maxRadius = 0;
  float rampPower = 5;
  float startDotProduct = 0.1F;
  engine::Ref<SpringCapsuleCollider> capsuleCollider;
  engine::Ref<SpringSphereCollider> sphereCollider;

  // The radius for the current pose.
  float ComputeRadius() const;

  static void DescribeFields(auto& f) {
    f.Field("upperEndPoint1", &ExpandingCollider::upperEndPoint1);
    f.Field("upperEndPoint2", &ExpandingCollider::upperEndPoint2);
    f.Field("minRadius", &ExpandingCollider::minRadius);
    f.Field("maxRadius", &ExpandingCollider::maxRadius);
    f.Field("rampPower", &ExpandingCollider::rampPower);
    f.Field("startDotProduct", &ExpandingCollider::startDotProduct);
  }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Corvel
