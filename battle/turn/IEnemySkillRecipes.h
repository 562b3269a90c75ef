#pragma once
// The recipes behind an enemy's active skills, as the skill assets hold them. The planner reads
// two things of a recipe: whether the skill summons (its first effect) and whether it strikes
// every target (its main target). Without an installed source no skill counts as either.
#include <cstdint>

#include "app/ServiceSlot.h"

namespace Battle {

class Actor;

namespace Skill {
class SkillRecipe;
}

class IEnemySkillRecipes {
 public:
  virtual ~IEnemySkillRecipes() = default;
  // The recipe of the actor's active skill at that slot, or null.
  virtual const Skill::SkillRecipe* Recipe(Actor* actor, int32_t skillIndex) = 0;

  static IEnemySkillRecipes* Get() { return app::ServiceSlot<IEnemySkillRecipes>::Get(); }
};

}  // namespace Battle
