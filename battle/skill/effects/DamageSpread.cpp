/*
 * Hands the spread rate to the target's ActorStatus together with the effect itself; a target
 * without a status is skipped.
 */
#include "battle/skill/effects/DamageSpread.h"

#include "battle/actors/ActorStatus.h"

namespace Battle::Skill::Effects {

DamageSpread::DamageSpread(float rate) : ActorSkillEffect(false), rate_(rate) {}

void DamageSpread::Apply(Actor& /*owner*/, Actor& target) {
  if (ActorStatus* status = target.status()) status->SpreadDamage(rate_, this);
}

}  // namespace Battle::Skill::Effects
