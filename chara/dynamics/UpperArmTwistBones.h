#pragma once
// Keeps the upper-arm twist bones of both arms on the shoulder-elbow line after animation, so
// the skin does not collapse when the arm twists.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class UpperArmTwistBones : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.UpperArmTwistBones";

  enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };
  enum class ArmSide : std::int32_t { Left = 0, Right = 1 };

  struct TwistBones {
    engine::Ref<engine::Transform> upperArmBone;
    engine::Ref<engine::Transform> forearmBone;
    std::vector<engine::Ref<engine::Transform>> twistBones;
    // The twist bones' axis that must face along the upper arm.
    Axis upAxis = Axis::Z;
  };

  TwistBones leftArmTwistBones;
  TwistBones rightArmTwistBones;

  static void OrientTwistBones(const TwistBones& twistBones, ArmSide armSide);

 protected:
  void LateUpdate() override;
};

}  // namespace Corvel
