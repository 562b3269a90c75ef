#pragma once
// Marks a pivot node: never taken as a spring bone's tip.
#include "engine/Behaviour.h"

namespace Corvel {

class SpringBonePivot : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringBonePivot";
};

}  // namespace Corvel
