/*
 * Holds the slow path of the sibling getters: each finder runs only when its kept reference yields
 * null, and searches through engine::CachedSibling with that getter's own slot.
 */
#include "battle/actors/ActorBehaviour.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleCommandHolder.h"
#include "engine/SiblingCache.h"

namespace Battle {

Actor* ActorBehaviour::FindActor() { return engine::CachedSibling(*this, actor_); }
ActorStatus* ActorBehaviour::FindStatus() { return engine::CachedSibling(*this, status_); }
ActorEvents* ActorBehaviour::FindEvents() { return engine::CachedSibling(*this, events_); }
ActorAnimation* ActorBehaviour::FindAnime() { return engine::CachedSibling(*this, anime_); }
ActorStateMachine* ActorBehaviour::FindStateMachine() { return engine::CachedSibling(*this, stateMachine_); }
BattleCommandHolder* ActorBehaviour::FindCommands() { return engine::CachedSibling(*this, commands_); }

// Of the kept siblings only the state machine is destroyed here. A subclass overriding OnDestroy
// must still call this one, as ActorHitDamage does.
void ActorBehaviour::OnDestroy() { engine::DestroyKept(stateMachine_); }

}  // namespace Battle
