/*
 * Listens to one battle-wide event, chosen by alive_, and filters the actors it reports by their
 * type.
 */
#include "battle/skill/triggers/OnActorState.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnActorState::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  engine::Event<Actor*>* event = alive_ ? BattleEvents::onActorAlive() : BattleEvents::onActorDead();
  // With no event to link, the trigger stays silent until it is enabled again.
  if (!event) return;
  link_.Link(*event, Guard<Actor*>([this](Actor* other) {
               if (other && HasFlags(actorType_, other->Type())) SendEvent();
             }),
             AliveWhile(BattleEvents::Instance()));
}

}  // namespace Battle::Skill::Triggers
