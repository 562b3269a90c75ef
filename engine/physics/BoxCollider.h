#pragma once
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Box shape in the object's local space; nothing collides, the game reads and writes it.
class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& size);

  static void DescribeFields(auto& f) {
    Collider::DescribeFields(f);
    f.Field("center", &BoxCollider::center_);
    f.Field("size", &BoxCollider::size_);
  }

 private:
  Vector3 center_ = Vector3::zero;
  Vector3 size_ = Vector3::one;
};

}  // namespace engine
