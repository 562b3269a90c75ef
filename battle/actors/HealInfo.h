#pragma once
#include <cstdint>

#include "engine/Object.h"

namespace Battle {

class Actor;

enum class HealType : int32_t { Skill = 0, Share = 1, Drain = 2 };

// One heal carried to its target.
struct HealInfo {
  engine::Ref<Actor> healer;
  int32_t heal = 0;
  HealType reason = HealType::Skill;
};

}  // namespace Battle
