#pragma once
// Marks an auxiliary object of a dynamics rig.
#include "engine/Behaviour.h"

namespace Corvel {

class DynamicsNull : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.DynamicsNull";
};

}  // namespace Corvel
