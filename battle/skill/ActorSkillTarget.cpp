/*
 * Asks the battle services to build the sequence again, but only while the turn is beginning.
 */
#include "battle/skill/ActorSkillTarget.h"

#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill {

void ActorSkillTarget::RebuildAtBeginTurn() {
  ISkillBattleServices* services = ISkillBattleServices::Get();
  if (services && services->IsBeginTurn()) services->BuildSequence();
}

}  // namespace Battle::Skill
