/*
 * Raises the attack-self flag on the target's status; a target without one is skipped.
 */
#include "battle/skill/effects/AttackSelf.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"

namespace Battle::Skill::Effects {

void AttackSelf::Apply(Actor& /*owner*/, Actor& target) {
  if (ActorStatus* status = target.status()) status->SetAttackSelf(true);
}

}  // namespace Battle::Skill::Effects
