/*
 * Picks nothing itself but asks the battle services on each call, so the answer follows the skill
 * being executed.
 */
#pragma once
// The targets of the skill the owner is running.
#include "battle/skill/ActorSkillTarget.h"
#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill::Targets {

class ActorSkillTargetReference : public ActorSkillTarget {
 public:
  using ActorSkillTarget::Targets;
  using ActorSkillTarget::Update;
  void Update(Actor& owner) override {
    SetObjectsOf(Targets(owner));
    RebuildAtBeginTurn();
  }
  std::vector<Actor*> Targets(Actor& owner) override {
    ISkillBattleServices* services = ISkillBattleServices::Get();
    // Without services the list is empty, and Update then stores an empty set.
    return services ? services->GetExecutionSkillTargetsByActor(owner) : std::vector<Actor*>{};
  }
};

}  // namespace Battle::Skill::Targets
