/*
 * Wraps an optional presentation builder: its step runs first, then the turn components that the
 * actor's scene object still lacks are added.
 */
#include "battle/turn/TurnActorBuilder.h"

#include "battle/actors/Actor.h"
#include "battle/flow/BattleCommandHolder.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/EnemyTurnAction.h"

namespace Battle {

void TurnActorBuilder::BuildModel(Actor& actor, const ActorInfo& info) {
  if (presentation_) presentation_->BuildModel(actor, info);
}

void TurnActorBuilder::BuildActions(Actor& actor, const ActorInfo& info) {
  if (presentation_) presentation_->BuildActions(actor, info);
  engine::SceneObject* object = actor.GetSceneObject();
  if (!object->GetComponent<BattleCommandHolder>()) object->AddComponent<BattleCommandHolder>();
  // An actor on neither side gets the command holder alone.
  if (actor.IsCharacter()) {
    if (!object->GetComponent<CharacterTurnAction>()) object->AddComponent<CharacterTurnAction>();
  } else if (actor.IsEnemy()) {
    auto* planner = object->GetComponent<EnemyTurnAction>();
    if (!planner) planner = object->AddComponent<EnemyTurnAction>();
    // Also runs for a planner that was already there, so building again passes the skills anew.
    planner->Initialize(actor.Skills());
  }
}

// A builder installed earlier stays in the chain only if it is passed in.
void TurnActorBuilder::Install(std::shared_ptr<IActorBuilder> presentation) {
  app::ServiceSlot<IActorBuilder>::Set(std::make_shared<TurnActorBuilder>(std::move(presentation)));
}

}  // namespace Battle
