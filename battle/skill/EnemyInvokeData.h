#pragma once
// One enemy that a summoning effect can call into the battle.
#include <cstdint>

namespace Battle::Skill {

struct EnemyInvokeData {
  int32_t id = 0;
  int32_t level = 0;
  int32_t coefficient = 0;
};

}  // namespace Battle::Skill
