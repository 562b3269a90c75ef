#pragma once
// Shows a node's world position and orientation (Euler degrees) for inspection, refreshed
// every frame after animation.
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class ShowWorldOrientation : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ShowWorldOrientation";

  engine::Vector3 worldPosition;
  engine::Vector3 worldRotation;

  static void DescribeFields(auto& f) {
    f.Field("worldPosition", &ShowWorldOrientation::worldPosition);
    f.Field("worldRotation", &ShowWorldOrientation::worldRotation);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace Corvel
