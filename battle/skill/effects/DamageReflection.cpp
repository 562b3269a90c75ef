/*
 * Passes the rate to the target's ActorStatus as a forward or a backward reflection, as fixed at
 * construction; a target without a status is skipped.
 */
#include "battle/skill/effects/DamageReflection.h"

#include "battle/actors/ActorStatus.h"

namespace Battle::Skill::Effects {

DamageReflection::DamageReflection(float rate, bool forward, bool ignoreDamage)
    : ActorSkillEffect(false), rate_(rate), forward_(forward), ignoreDamage_(ignoreDamage) {}

void DamageReflection::Apply(Actor& /*owner*/, Actor& target) {
  ActorStatus* status = target.status();
  if (!status) return;
  // The effect passes itself along in both branches, so the status can tell which effect the
  // reflection belongs to.
  if (forward_)
    status->ReflectDamageForward(rate_, ignoreDamage_, this);
  else
    status->ReflectDamageBackward(rate_, ignoreDamage_, this);
}

}  // namespace Battle::Skill::Effects
