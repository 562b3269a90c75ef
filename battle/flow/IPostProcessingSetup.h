#pragma once
// The environment's post-processing set-up: gives every post-processing component of the scene
// the profile, or none. Installed by the map recipe's environment.
#include "engine/Object.h"

namespace Battle {

class IPostProcessingSetup {
 public:
  virtual ~IPostProcessingSetup() = default;
  virtual void SetupPostProcessing(engine::Object* profile) = 0;
};

}  // namespace Battle
