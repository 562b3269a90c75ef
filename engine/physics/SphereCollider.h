#pragma once
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Sphere shape in the object's local space.
class SphereCollider : public Collider {
 public:
  // Spheres take part in trigger contacts while they exist.
  SphereCollider();
  ~SphereCollider() override;
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  static void DescribeFields(auto& f) {
    Collider::DescribeFields(f);
    f.Field("center", &SphereCollider::center_);
    f.Field("radius", &SphereCollider::radius_);
  }

 private:
  Vector3 center_ = Vector3::zero;
  float radius_ = 0.5F;
};

}  // namespace engine
