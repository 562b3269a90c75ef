#pragma once
// Keeps its actor inside the battle field's circle every frame.
#include "battle/actors/ActorBehaviour.h"

namespace Battle::ActorParts {

class KeepInsideRing : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorParts.KeepInsideRing";
  static void DescribeFields(auto&) {}

 protected:
  void Update() override;
};

}  // namespace Battle::ActorParts
