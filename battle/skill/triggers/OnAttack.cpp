/*
 * Links to the start or the finish of the damage step, as damageStepStart_ says, and passes each
 * reported attack through a filter before firing.
 */
#include "battle/skill/triggers/OnAttack.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnAttack::OnDamageStep(const AttackInfo& attack) {
  Actor* self = actor.Get();
  // Compared by identity, so another actor's attack is dropped, and so is every attack once the
  // actor is gone.
  if (!self || attack.attacker.Get() != self || attack.reason == DamageType::StatusAilment) return;
  SendEvent();
}

void OnAttack::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  auto& event = damageStepStart_ ? events->onStartDamageStep() : events->onFinishedDamageStep();
  link_.Link(event, Guard<const AttackInfo&>([this](const AttackInfo& a) { OnDamageStep(a); }), AliveWhile(events));
}

}  // namespace Battle::Skill::Triggers
