#pragma once
// The per-combatant records of the battle result report, which the battle counters fill.
#include <cstdint>
#include <string>
#include <vector>

namespace Battle {

struct ResultDetail {
  struct Skill {
    int32_t skill_id = 0;
    int32_t count = 0;
  };
  struct Character {
    int32_t character_id = 0;
    int32_t burst_count = 0;
    int32_t burst_skill_count = 0;
    int32_t dead_count = 0;
    std::vector<Skill> skills;
  };
  struct Buddy {
    int32_t buddy_id = 0;
    std::vector<Skill> skills;
  };
  struct Support {
    std::string user_id;  // filled by the result report
    int32_t buddy_id = 0;
    int32_t skill_count = 0;
  };
};

}  // namespace Battle
