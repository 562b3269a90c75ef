/*
 * Feeds the inherited counter from the actor's skill invocations or from its script events, never
 * from both at once.
 */
#include "battle/skill/triggers/OnSkill.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnSkill::OnSetEnabled(bool value) {
  // All three are dropped, because invoke is public and may have changed since the last enabling.
  finish_.Unlink();
  cancel_.Unlink();
  invoked_.Unlink();
  if (!value) return;
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  if (invoke) {
    invoked_.Link(events->onInvokeSkill(), Guard<ISkill*, int32_t>([this](ISkill*, int32_t index) {
                    if (IsTargetSkill(index)) CountUp();
                  }),
                  AliveWhile(events));
    return;
  }
  auto counted = [this](ActionHeader*) { CountUp(); };
  // Both links share one counter: with a count of 2, one finished and one cancelled script
  // together fire the trigger.
  finish_.Link(events->onFinishScript(), Guard<ActionHeader*>(counted), AliveWhile(events));
  cancel_.Link(events->onCancelScript(), Guard<ActionHeader*>(counted), AliveWhile(events));
}

}  // namespace Battle::Skill::Triggers
