/*
 * Shows the actor again on entry, unlocks its animation and listens for scripts that end. The end
 * of a script clears the death loop and sends the actor to neutral, which in turn leads to the
 * exit that takes the listener off. Entry and exit must name the same object and method, or the
 * listener would stay behind.
 */
#include "battle/actors/ActorStateRevive.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleStateInit.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateRevive::OnStateEnter() {
  Actor* a = actor();
  if (!a) return;
  a->GetSceneObject()->SetActive(true);
  if (ActorAnimation* animation = a->anime()) animation->playLock = false;
  if (IActorDeathPresentation* death = IActorDeathPresentation::Get()) death->SetDefaultWeaponForm(*a);
  if (ActorEvents* e = a->events()) {
    scriptEnd_.Add(*e, this, &ActorStateRevive::OnFinishScript);
  }
}

void ActorStateRevive::OnStateExit() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  scriptEnd_.Remove(*e, this, &ActorStateRevive::OnFinishScript);
}

void ActorStateRevive::OnFinishScript(ActionHeader* script) {
  Actor* a = actor();
  if (!a) return;
  IActorDeathPresentation* death = IActorDeathPresentation::Get();
  // The state stays as it is here and the listener remains, so the end of a later script can
  // finish the revival.
  if (death && death->IsFirstContinueScript(*a, script)) return;
  if (ActorAnimation* animation = a->anime()) animation->SetBool(ActorAnimation::Flag::B_DeadLoop, false);
  SetNeutralState();
  if (!death) return;
  death->SetRefreshWhenPlayCutScene();
  // The camera frames the tallest living enemy, as at the battle's start.
  BattleStateInit::SetBattleCamera();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateRevive> stateType;
}  // namespace
