/*
 * Fires on one of the actor's two link aid events, chosen by start_; if the actor has no events,
 * nothing is linked.
 */
#include "battle/skill/triggers/OnLinkAid.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnLinkAid::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  auto& event = start_ ? events->onStartLinkAid() : events->onFinishedLinkAid();
  link_.Link(event, Guard<>([this] { SendEvent(); }), AliveWhile(events));
}

}  // namespace Battle::Skill::Triggers
