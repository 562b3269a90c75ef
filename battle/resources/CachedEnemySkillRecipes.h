#pragma once
// The enemy planner's view of an actor's skill recipes: those its cached asset set holds.
#include "battle/turn/IEnemySkillRecipes.h"

namespace Battle {

class CachedEnemySkillRecipes : public IEnemySkillRecipes {
 public:
  // Null for an actor without assets, a slot outside its skills or a recipe that did not load.
  const Skill::SkillRecipe* Recipe(Actor* actor, int32_t skillIndex) override;
};

}  // namespace Battle
