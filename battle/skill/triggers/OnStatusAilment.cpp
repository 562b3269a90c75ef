/*
 * Links to the actor's added or removed ailment event, as add_ says, and filters each report by
 * its flags.
 */
#include "battle/skill/triggers/OnStatusAilment.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnStatusAilment::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  auto& event = add_ ? events->onAddStatusAilment() : events->onRemoveStatusAilment();
  link_.Link(event, Guard<const StatusAilmentEffectInfo&>([this](const StatusAilmentEffectInfo& info) {
               // One shared flag is enough: if type_ holds two ailments, either one fires the
               // trigger.
               if ((info.status & type_) != StatusAilments::None) SendEvent();
             }),
             AliveWhile(events));
}

}  // namespace Battle::Skill::Triggers
