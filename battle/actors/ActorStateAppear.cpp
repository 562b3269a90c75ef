#include "battle/actors/ActorStateAppear.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/SpareList.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {
// The characters, then the enemies but `except`, gathered into a list whose room is kept between
// an appearance's hiding and showing: each would otherwise grow a list of its own a doubling at a
// time.
struct Everyone;
using ActorList = SpareList<std::vector<Actor*>, Everyone>;
void Gather(std::vector<Actor*>& out, Actor* except) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  out.reserve(manager->registered().size());
  for (Actor* c : manager->Characters()) out.push_back(c);
  for (Actor* e : manager->Enemies())
    if (e != except) out.push_back(e);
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
    ActorList hidden;
    Gather(*hidden, a);
    presentation->HideActors(*hidden);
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
    ActorList everyone;
    Gather(*everyone, nullptr);
    presentation->ShowActors(*everyone);
  }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateAppear> stateType;
}  // namespace
