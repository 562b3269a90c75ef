#pragma once
// Holds chosen parts at a recorded uniform scale: the animator re-applies it every late frame,
// after the animation wrote the parts, so animation cannot scale them.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace Corvel {

class CharaPartsScaler : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaPartsScaler";

  struct ScaledObject {
    engine::Ref<engine::Transform> target;
    float scale = 1;
  };

  void Apply();

  std::vector<ScaledObject> scaledObjects;
};

}  // namespace Corvel
