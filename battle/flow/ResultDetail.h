#pragma once
// The per-combatant records of the battle result report, which the battle counters fill.
#include <cstdint>
#include <optional>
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

  // The report itself, in the order it is written.
  int32_t result = 0;
  int32_t deck_number = 0;
  std::vector<int32_t> dead_member_ids;
  std::string started_at;  // device-local "yyyy-MM-dd HH:mm:ss"
  int32_t link_aid_count = 0;
  int32_t continue_count = 0;
  int32_t speed = 1;
  std::vector<int32_t> waves;  // turns each wave took
  std::vector<Character> characters;  // a character's skills are written as null when none was used
  std::optional<std::vector<Buddy>> buddies;
  std::optional<Support> support;
};

}  // namespace Battle
