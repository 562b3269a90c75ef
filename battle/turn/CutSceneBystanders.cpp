/*
 * Registers a handler on the presentation's cut scene event; when the handler runs it takes itself
 * off, then gathers the other living actors from the manager and hides them in one call.
 */
#include "battle/turn/CutSceneBystanders.h"

#include <memory>
#include <span>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "engine/Event.h"

namespace Battle {

void CutSceneBystanders::HideAtNextCutScene(Actor* acting) {
  IActorPresentation* presentation = IActorPresentation::Get();
  if (!presentation) return;
  // Add returns the token only after the handler is built, so both share it through a pointer,
  // which is filled by the time the event fires.
  auto token = std::make_shared<engine::Event<>::Token>(0);
  engine::Ref<Actor> self(acting);
  *token = presentation->onPlayCutScene().Add([self, token]() {
    IActorPresentation* p = IActorPresentation::Get();
    if (!p) return;
    p->onPlayCutScene().Remove(*token);
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    std::vector<Actor*> bystanders;
    for (Actor* actor : manager->Actors()) {
      ActorStatus* status = actor->status();
      if (actor == self.Get() || !status || status->hp() < 1) continue;
      bystanders.push_back(actor);
    }
    if (!bystanders.empty()) p->HideActors(std::span<Actor* const>(bystanders));
  });
}

}  // namespace Battle
