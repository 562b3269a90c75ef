#pragma once
// Base of the actor targets: the recipe record it was made from, and the rebuild of the
// player phase that a target change at the turn's beginning asks for.
#include "battle/actors/Actor.h"
#include "battle/skill/SkillTarget.h"
#include "battle/skill/SkillTargetArgs.h"

namespace Battle::Skill {

class ActorSkillTarget : public SkillTarget<Actor> {
 public:
  using SkillTarget<Actor>::Update;
  using SkillTarget<Actor>::Targets;
  ActorSkillTarget* AsActorSkillTarget() override { return this; }
  SkillTargetArgs args;

 protected:
  // At the turn's beginning the player phase is rebuilt for the new targets.
  static void RebuildAtBeginTurn();
};

}  // namespace Battle::Skill
