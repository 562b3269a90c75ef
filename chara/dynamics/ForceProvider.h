#pragma once
// A scene source of force on every spring bone; spring managers collect the active ones when
// they start.
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringBone;

class ForceProvider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ForceProvider";

  virtual engine::Vector3 GetForceOnBone(const SpringBone& springBone) const;
};

}  // namespace Corvel
