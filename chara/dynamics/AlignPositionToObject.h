#pragma once
// Moves its object onto a target's world position after animation.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class AlignPositionToObject : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.AlignPositionToObject";

  engine::Ref<engine::Transform> target;

  static void DescribeFields(auto& f) { f.Field("target", &AlignPositionToObject::target); }

 protected:
  void LateUpdate() override;
};

}  // namespace Corvel
