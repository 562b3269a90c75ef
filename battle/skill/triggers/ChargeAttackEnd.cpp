/*
 * Keeps one listener on the actor's events while the trigger is enabled; enabling it again
 * replaces that listener instead of adding a second.
 */
#include "battle/skill/triggers/ChargeAttackEnd.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void ChargeAttackEnd::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  link_.Link(events->onFinishedChargeAttackAction(), Guard<>([this] { SendEvent(); }), AliveWhile(events));
}

}  // namespace Battle::Skill::Triggers
