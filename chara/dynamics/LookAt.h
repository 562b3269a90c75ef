#pragma once
// Points one axis of its object at a point fixed in a target's space.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"

namespace Corvel {

class LookAt : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.LookAt";

  enum class LookAxis : std::int32_t { X = 0, Y = 1, Z = 2 };

  LookAxis lookAxis = LookAxis::Z;
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetOffset;
  engine::Ref<engine::Transform> upTarget;

  static void DescribeFields(auto& f) {
    f.Field("lookAxis", &LookAt::lookAxis);
    f.Field("target", &LookAt::target);
    f.Field("targetOffset", &LookAt::targetOffset);
    f.Field("upTarget", &LookAt::upTarget);
  }

 protected:
  void Update() override;
};

}  // namespace Corvel
