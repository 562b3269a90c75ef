/*
 * Adapts recipes and skill targets to the link support interface, keeping no state between calls.
 */
#include "battle/skill/LinkSupportSkills.h"

#include "battle/actors/Actor.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/ISkillTarget.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"

namespace Battle::Skill {

std::shared_ptr<ISkill> LinkSupportSkills::Build(Actor* actor, const SkillAssets* assets) {
  // Null assets and a null recipe both fall back to the empty recipe, so Build is called either
  // way.
  const SkillRecipe* recipe = assets && assets->recipe ? assets->recipe.get() : SkillRecipe::Empty().get();
  return recipe->Build(actor, false);
}

// False means the skill has no target object; true says only that Update ran, not that it chose
// anyone.
bool LinkSupportSkills::UpdateTarget(ISkill& skill, Actor* actor) {
  ISkillTarget* target = skill.target();
  if (!target) return false;
  target->Update(actor);
  return true;
}

bool LinkSupportSkills::SelectsTargetOnUI(const SkillAssets& assets) {
  // A missing recipe or target answers false before the mode is read.
  return assets.recipe && assets.recipe->target && assets.recipe->target->mode == SkillEffectTargetSelectionMode::UI;
}

}  // namespace Battle::Skill
