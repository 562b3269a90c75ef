#include "battle/actors/ActorStateInit.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/IActorBattleContext.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateInit::OnStateEnter() {
  if (ActorStateMachine* m = machine()) m->InstallDeathCheck();
}

void ActorStateInit::OnStateUpdate() {
  IActorBattleContext* battle = IActorBattleContext::Get();
  Actor* a = actor();
  if (!battle || !a) return;
  if (battle->roundState() == RoundState::Start && a->Type() == ActorType::Boss) SetState(ActorState::Appear);
  if (battle->roundState() == RoundState::Main) SetNeutralState();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateInit> stateType;
}  // namespace
