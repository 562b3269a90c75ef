/*
 * Turns a request for a choice of actors into a call on the matching window and passes the result
 * to the caller's callback. Character and enemy requests collect their candidates from the actor
 * manager and end in the overload that takes a list, which asks for a single actor. Link-aid
 * requests open a window of their own. If the manager or the window is missing, the request ends
 * without calling back.
 */
#include "battle/hud/ActorSelector.h"

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/LinkWidgets.h"
#include "battle/hud/TargetSelectWindow.h"
#include "battle/hud/WindowManager.h"
#include "engine/TypeRegistry.h"

namespace Battle::Hud {

void ActorSelector::Awake() {
  Create(false, GetSceneObject());
  app::ServiceSlot<Skill::IActorSelection>::Set(this, this);
}

IActorSelector* ActorSelector::actorSelector() { return WindowManager::GetWindow<TargetSelectWindow>(); }

LinkAidSelectWindow* ActorSelector::linkAidSelector() { return WindowManager::GetWindow<LinkAidSelectWindow>(); }

void ActorSelector::SelectCharacter(ActorCallback onSelect) { SelectActor(Target::Character, std::move(onSelect)); }

void ActorSelector::SelectEnemy(ActorCallback onSelect) { SelectActor(Target::Enemy, std::move(onSelect)); }

void ActorSelector::SelectActor(Target target, ActorCallback onSelect) {
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  std::vector<Actor*> candidates;
  for (Actor* actor : target == Target::Character ? actors->Characters() : actors->Enemies()) candidates.push_back(actor);
  SelectActor(candidates, std::move(onSelect));
}

void ActorSelector::SelectActor(const std::vector<Actor*>& candidates, ActorCallback onSelect) {
  IActorSelector* selector = actorSelector();
  if (!selector) return;
  // An empty choice reaches the callback as a null actor, so callbacks have to accept null.
  selector->Select(candidates, 1, [onSelect = std::move(onSelect)](const std::vector<Actor*>& chosen) {
    if (onSelect) onSelect(chosen.empty() ? nullptr : chosen.front());
  });
}

void ActorSelector::SelectLinkAidActors(PairCallback onSelect) {
  // A request made while a confirmation is open is dropped, not queued, and its callback does not
  // run.
  if (ConfirmWindow::isOpenConfirmWindow()) return;
  LinkAidSelectWindow* window = linkAidSelector();
  if (!window) return;
  engine::Ref<LinkAidSelectWindow> ref(window);
  window->Open(
      onSelect,
      [ref, onSelect] {
        // Sender and receiver are read when this handler runs, so they are the window's pair at
        // that moment. The reference is tested first because the handler may outlive the window.
        if (ref && onSelect) onSelect(ref->sender(), ref->receiver());
      },
      nullptr, nullptr, false);
}

engine::SceneObject* ActorSelector::InstantiateTemplateObject(const std::string& name) {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  BattleManager* battle = BattleManager::Instance();
  engine::Transform* canvas = battle ? battle->Canvas() : nullptr;
  engine::SceneObject* made = lobby ? lobby->InstantiateTemplate(name, canvas) : nullptr;
  if (made) made->SetActive(false);
  return made;
}

ENGINE_REGISTER_TYPE(ActorSelector);

}  // namespace Battle::Hud
