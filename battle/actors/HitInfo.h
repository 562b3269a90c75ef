#pragma once
#include "battle/actors/AttackInfo.h"

namespace Battle {

// The outcome of one hit or landed damage on an actor.
struct HitInfo {
  bool hit = false;
  AttackInfo attackInfo;
  engine::Ref<Actor> target;
};

}  // namespace Battle
