#pragma once
// The player's touch choice of one actor, owned here so the skill system can ask for it while
// the HUD that answers lives above. The battle HUD's actor selector installs itself.
#include <functional>
#include <vector>

#include "app/ServiceSlot.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class IActorSelection {
 public:
  virtual ~IActorSelection() = default;
  // Calls back with the chosen actor, or null when the choice came back empty.
  virtual void SelectActor(const std::vector<Actor*>& candidates, std::function<void(Actor*)> onSelect) = 0;

  static IActorSelection* Get() { return app::ServiceSlot<IActorSelection>::Get(); }
};

}  // namespace Battle::Skill
