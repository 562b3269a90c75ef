#pragma once
// Base of the self-contained constraint components; not part of the controller's list.
#include "engine/Behaviour.h"

namespace Corvel {

class ConstraintBase : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ConstraintBase";

  virtual void UpdateConstraint() {}
};

}  // namespace Corvel
