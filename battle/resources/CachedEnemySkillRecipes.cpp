/*
 * Finds a skill's recipe in the asset set the actor already holds and loads nothing itself.
 */
#include "battle/resources/CachedEnemySkillRecipes.h"

#include "battle/actors/Actor.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/SkillAssets.h"

namespace Battle {

const Skill::SkillRecipe* CachedEnemySkillRecipes::Recipe(Actor* actor, int32_t skillIndex) {
  if (!actor || !actor->Assets() || skillIndex < 0) return nullptr;
  const auto& skills = actor->Assets()->skills;
  // Negative indexes are turned away above, since -1 cast to size_t would become huge.
  if (static_cast<size_t>(skillIndex) >= skills.size() || !skills[skillIndex]) return nullptr;
  return skills[skillIndex]->recipe.get();
}

}  // namespace Battle
