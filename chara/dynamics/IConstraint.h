#pragma once
// One rule of a character's ordered constraint list: which bones it reads, which one it moves,
// and applying it once to the current pose.
#include <vector>

#include "engine/Transform.h"

namespace Corvel {

class IConstraint {
 public:
  IConstraint() = default;
  IConstraint(const IConstraint&) = default;
  IConstraint& operator=(const IConstraint&) = default;
  virtual ~IConstraint() = default;
  virtual std::vector<engine::Transform*> FindDependencies() = 0;
  virtual engine::Transform* GetConstrainedObject() = 0;
  virtual void Apply() = 0;
};

}  // namespace Corvel
