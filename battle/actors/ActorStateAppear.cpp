#include "battle/actors/ActorStateAppear.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/IActorPresentation.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {
std::vector<Actor*> Everyone(Actor* except) {
  std::vector<Actor*> out;
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return out;
  for (Actor* c : manager->Characters()) out.push_back(c);
  for (Actor* e : manager->Enemies())
    if (e != except) out.push_back(e);
  return out;
}
}  // namespace

void ActorStateAppear::OnStateEnter() {
  Actor* a = actor();
  IActorPresentation* presentation = IActorPresentation::Get();
  if (presentation) {
    presentation->PlaySE(SEIndex::SE_BTL_BOSS_DEMO, true);
    presentation->Appear(a);
    presentation->PlayOpeningAnnouncer(nullptr);
  }
  if (ActorEvents* e = a ? a->events() : nullptr) e->onFinishScript().Add(this, &ActorStateAppear::OnFinishScript);
  if (presentation) {
    const std::vector<Actor*> hidden = Everyone(a);
    presentation->HideActors(hidden);
  }
}

void ActorStateAppear::OnFinishScript(ActionHeader* /*header*/) {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (e) e->onFinishScript().Remove(this, &ActorStateAppear::OnFinishScript);
  SetNeutralState();
  if (e) {
    e->onAppearFinish().Invoke();
    e->onAppearFinish().Clear();
  }
}

void ActorStateAppear::OnStateExit() {
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    const std::vector<Actor*> everyone = Everyone(nullptr);
    presentation->ShowActors(everyone);
  }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateAppear> stateType;
}  // namespace
