#pragma once
// Recomputes the head-sphere centre shader value for all materials under a character. The
// head-normal controller installs it through app::ServiceSlot; without one nothing is written.
#include <string_view>

#include "engine/SceneObject.h"

namespace Corvel {

class IHeadNormalApplier {
 public:
  virtual ~IHeadNormalApplier() = default;
  virtual void ApplyTo(engine::SceneObject* character, float offset, std::string_view propertyName,
                       std::string_view headName) = 0;
};

}  // namespace Corvel
