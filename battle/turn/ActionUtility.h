#pragma once
// Priorities of the actions within a phase and the skill lookup of the planners.
#include <cstdint>

#include "data/battle/SkillData.h"

namespace Battle {

class Actor;

enum class CharacterSkillType : int32_t {
  Burst = 0,
  Ability00 = 1,
  Ability01 = 2,
  Ability02 = 3,
  Ability03 = 4,
  AbilityStart = 1,
  AbilityEnd = 5,
  _Length = 5,
  BurstChargeAbility = 1,
};

class ActionUtility {
 public:
  static constexpr int32_t UNKNOWN_PRIORITY = -1;
  static constexpr int32_t BASE_PRIORITY = 1000000;
  static constexpr int32_t MEMBER_ID_PRIORITY_DIGIT = 1000000;
  static constexpr int32_t SKILL_PRIORITY_DIGIT = 1000;
  static constexpr int32_t MAX_ENEMY_COUNT = 3;

  // The party member id dominates, then the skill division, then the slot, then the index.
  static int32_t Priority(const Actor& actor, SkillDivision skillDivision, int32_t skillType, int32_t index);
  // The actor's skill of that slot, or null beyond its skill list.
  static const Battle::SkillData* SkillData(const Actor& actor, int32_t skillType);
};

}  // namespace Battle
