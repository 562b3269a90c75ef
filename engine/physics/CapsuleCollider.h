#pragma once
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Capsule shape in the object's local space. The direction is the axis the height runs along:
// 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int direction);

  static void DescribeFields(auto& f) {
    Collider::DescribeFields(f);
    f.Field("center", &CapsuleCollider::center_);
    f.Field("radius", &CapsuleCollider::radius_);
    f.Field("height", &CapsuleCollider::height_);
    f.Field("direction", &CapsuleCollider::direction_);
  }

 private:
  Vector3 center_ = Vector3::zero;
  float radius_ = 0.5F;
  float height_ = 2.0F;
  int direction_ = 1;
};

}  // namespace engine
