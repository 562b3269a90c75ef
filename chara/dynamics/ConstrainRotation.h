#pragma once
// Copies a target's world rotation onto its object every frame.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class ConstrainRotation : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ConstrainRotation";

  engine::Ref<engine::Transform> target;

  static void DescribeFields(auto& f) { f.Field("target", &ConstrainRotation::target); }

 protected:
  void Update() override;
};

}  // namespace Corvel
