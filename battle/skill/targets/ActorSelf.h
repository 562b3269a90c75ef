/*
 * Two targets that need no selector: one gives the owner, the other whatever the owner is aiming
 * at, read again on each call. Both store their object before calling for the rebuild, so the new
 * target is already set by then.
 */
#pragma once
// The owner itself.
#include "battle/skill/ActorSkillTarget.h"

namespace Battle::Skill::Targets {

class ActorSelf : public ActorSkillTarget {
 public:
  using ActorSkillTarget::Targets;
  using ActorSkillTarget::Update;
  void Update(Actor& owner) override {
    SetObjectOf(&owner);
    RebuildAtBeginTurn();
  }
  std::vector<Actor*> Targets(Actor& owner) override { return {&owner}; }
};

// The owner's current target; none when it has none.
class ActorTarget : public ActorSkillTarget {
 public:
  using ActorSkillTarget::Targets;
  using ActorSkillTarget::Update;
  void Update(Actor& owner) override {
    SetObjectOf(owner.Target());
    RebuildAtBeginTurn();
  }
  std::vector<Actor*> Targets(Actor& owner) override { return {owner.Target()}; }
};

}  // namespace Battle::Skill::Targets
