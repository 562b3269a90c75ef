#pragma once
// Where the battle asks the player to touch actors: one actor goes to the target window, a
// link-aid pair to the link-aid window. Installed as the skill system's actor selection while
// it lives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/skill/IActorSelection.h"
#include "engine/SceneObject.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle::Hud {

class IActorSelector;
class LinkAidSelectWindow;

class ActorSelector : public foundation::SingletonBehaviour<ActorSelector>, public Skill::IActorSelection {
 public:
  enum class Target : int32_t { Character = 0, Enemy = 1 };
  using ActorCallback = std::function<void(Actor*)>;
  using PairCallback = std::function<void(Actor* sender, Actor* receiver)>;

  // The windows as the registry has them; null while the battle has none.
  static IActorSelector* actorSelector();
  static LinkAidSelectWindow* linkAidSelector();

  void SelectCharacter(ActorCallback onSelect);
  void SelectEnemy(ActorCallback onSelect);
  void SelectActor(Target target, ActorCallback onSelect);
  void SelectActor(const std::vector<Actor*>& candidates, ActorCallback onSelect) override;
  void SelectLinkAidActors(PairCallback onSelect);

  // The named lobby template under the battle canvas, inactive; null when there is none.
  static engine::SceneObject* InstantiateTemplateObject(const std::string& name);
  template <class T>
  static T* InstantiateTemplate(const std::string& name) {
    engine::SceneObject* made = InstantiateTemplateObject(name);
    return made ? made->GetComponent<T>() : nullptr;
  }

 protected:
  void Awake() override;
};

}  // namespace Battle::Hud
