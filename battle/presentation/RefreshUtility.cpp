/*
 * Puts all actors back into their resting presentation, either directly or once at the next cut
 * scene. Arming stores a subscription token that is shared by the whole class, where 0 means not
 * armed. When the cut scene event fires, the handler disarms first and then runs the refresh.
 */
#include "battle/presentation/RefreshUtility.h"

#include <span>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/ActorSoundStatus.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/Event.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Battle {

namespace {

engine::Event<>::Token& Token() {
  static engine::Event<>::Token token = 0;
  return token;
}
// Clears the token when the engine resets, so that a stale one does not make the utility look
// armed and block the next arming.
const engine::ResetHookRegistration resetToken([] { Token() = 0; });

}  // namespace

bool RefreshUtility::isArmed() { return Token() != 0; }

void RefreshUtility::SetRefreshWhenPlayCutScene() {
  IActorPresentation* camera = IActorPresentation::Get();
  if (!camera || Token()) return;
  Token() = camera->onPlayCutScene().Add([] { OnPlayCutScene(); });
}

// The token is zeroed even when there is no presentation left to unsubscribe from, so arming can
// work again later.
void RefreshUtility::ResetRefreshWhenPlayCutScene() {
  if (IActorPresentation* camera = IActorPresentation::Get(); camera && Token()) camera->onPlayCutScene().Remove(Token());
  Token() = 0;
}

void RefreshUtility::OnPlayCutScene() {
  ResetRefreshWhenPlayCutScene();
  RefleshActors();
}

void RefreshUtility::RefleshActors() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  // Copied into a vector because ShowActors takes a contiguous span; the later loops use the same
  // copy.
  std::vector<Actor*> actors;
  for (Actor* a : manager->Actors()) actors.push_back(a);
  // All actors are placed before the first one is turned below.
  for (Actor* a : actors) a->GetTransform()->SetLocalPosition(a->firstPosition);
  IActorPresentation* presentation = IActorPresentation::Get();
  if (presentation) presentation->ShowActors(std::span<Actor* const>(actors.data(), actors.size()));
  for (Actor* a : actors) {
    if (IRoundPresentation* swing = IRoundPresentation::Get()) swing->LookatImmediate(a, a->DefaultLookat());
    auto* changer = a->GetComponent<ActorFormChanger>();
    ActorWeapon* weapon = changer ? changer->weapon() : nullptr;
    if (weapon) changer->FormChange(weapon->defaultForm());
    Presentation::ActorSoundStatus::Of(*a)->Reset();
  }
}

}  // namespace Battle
