#include "battle/actors/ActorStateRevive.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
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
    e->onFinishScript().Add(this, &ActorStateRevive::OnFinishScript);
    e->onCancelScript().Add(this, &ActorStateRevive::OnFinishScript);
  }
}

void ActorStateRevive::OnStateExit() {
  Actor* a = actor();
  if (ActorEvents* e = a ? a->events() : nullptr) {
    e->onFinishScript().Remove(this, &ActorStateRevive::OnFinishScript);
    e->onCancelScript().Remove(this, &ActorStateRevive::OnFinishScript);
  }
}

void ActorStateRevive::OnFinishScript(ActionHeader* script) {
  Actor* a = actor();
  if (!a) return;
  IActorDeathPresentation* death = IActorDeathPresentation::Get();
  if (death && death->IsFirstContinueScript(*a, script)) return;
  if (ActorAnimation* animation = a->anime()) animation->SetBool(ActorAnimation::Flag::B_DeadLoop, false);
  SetNeutralState();
  if (!death) return;
  death->SetRefreshWhenPlayCutScene();
  // The camera frames the tallest living enemy; of equal heights the first in enemy order.
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  Actor* tallest = nullptr;
  float height = 0.0f;
  for (Actor* enemy : manager->Enemies()) {
    if (!enemy->IsAlive()) continue;
    const float h = death->BodyHeight(*enemy);
    if (!tallest || h > height) {
      tallest = enemy;
      height = h;
    }
  }
  if (tallest) death->PlayActionPhaseCutScene(*tallest);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateRevive> stateType;
}  // namespace
