#pragma once
// The skill system's side of the link supports: a buddy's skill built from its recipe with a
// fresh builder for the buddy actor, and the skill's target object pointed at an actor.
#include <memory>

#include "battle/turn/ILinkSupportSkills.h"

namespace Battle::Skill {

class LinkSupportSkills : public ILinkSupportSkills {
 public:
  std::shared_ptr<ISkill> Build(Actor* actor, const SkillAssets* recipe) override;
  bool UpdateTarget(ISkill& skill, Actor* actor) override;
  bool SelectsTargetOnUI(const SkillAssets& recipe) override;
};

}  // namespace Battle::Skill
