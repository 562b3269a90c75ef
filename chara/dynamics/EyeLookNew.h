#pragma once
// Turns the eyes without bones by shifting, scaling and turning the eye texture's coordinates
// in each eye material: after animated helper bones, toward a world point, or to fixed values.
#include <cstdint>

#include "chara/dynamics/EyeLookData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"

namespace Corvel {

class EyeLookNew : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.EyeLookNew";

  enum class EyeLookMode : std::int32_t { Animation = 0, LookAtTarget = 1, Override = 2 };

  engine::Ref<EyeLookData> eyeLookData;
  engine::Ref<engine::Transform> selfEyePivot;
  EyeLookMode mode = EyeLookMode::Animation;
  engine::Vector3 lookAtTargetPosition;
};

}  // namespace Corvel
