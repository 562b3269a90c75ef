#pragma once
// What the link supports need of the skill system while it lives elsewhere: building a buddy's
// skill from its recipe, and pointing the skill's target object at an actor. Installed by the
// skill system; without it link supports still count their charge but invoke nothing.
#include <memory>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleAssetsFwd.h"

namespace Battle {

class Actor;
namespace Skill {
class ISkill;
}

class ILinkSupportSkills {
 public:
  virtual ~ILinkSupportSkills() = default;
  // From the recipe, or the empty recipe when it is null.
  virtual std::shared_ptr<Skill::ISkill> Build(Actor* actor, const SkillAssets* recipe) = 0;
  // False when the skill has no target object.
  virtual bool UpdateTarget(Skill::ISkill& skill, Actor* actor) = 0;
  // Whether the recipe lets the player choose the target on the interface.
  virtual bool SelectsTargetOnUI(const SkillAssets& recipe) = 0;

  static ILinkSupportSkills* Get() { return app::ServiceSlot<ILinkSupportSkills>::Get(); }
};

}  // namespace Battle
