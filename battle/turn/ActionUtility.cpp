/*
 * Packs member, division, slot and index into one comparable number, and finds a skill by its
 * slot.
 */
#include "battle/turn/ActionUtility.h"

#include "battle/actors/Actor.h"

namespace Battle {

int32_t ActionUtility::Priority(const Actor& actor, SkillDivision skillDivision, int32_t skillType, int32_t index) {
  const int32_t division = static_cast<int32_t>(skillDivision);
  // Slot 2 of division 1, index 0, member 1 gives 6000 + 1000000 + 1000000 = 2006000.
  if (actor.IsCharacter()) {
    return (skillType + 4 * division) * SKILL_PRIORITY_DIGIT + index + actor.MemberId() * MEMBER_ID_PRIORITY_DIGIT +
           BASE_PRIORITY;
  }
  // Enemies rank in reverse, a lower id giving a higher number, and the slot is ignored.
  return division * SKILL_PRIORITY_DIGIT + index + (MAX_ENEMY_COUNT - actor.MemberId()) * MEMBER_ID_PRIORITY_DIGIT +
         BASE_PRIORITY;
}

const Battle::SkillData* ActionUtility::SkillData(const Actor& actor, int32_t skillType) {
  const auto& skills = actor.Skills();
  if (skillType < 0 || static_cast<size_t>(skillType) >= skills.size()) return nullptr;
  return &skills[static_cast<size_t>(skillType)];
}

}  // namespace Battle
