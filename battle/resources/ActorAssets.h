#pragma once
// The assets of one actor: icons, model recipe, weapon, skills and the scripts it plays.
#include <memory>
#include <vector>

#include "battle/resources/ActionHeader.h"
#include "battle/resources/PassiveSkillAssets.h"
#include "battle/resources/SkillAssets.h"
#include "battle/resources/WeaponAssets.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "sequencer/CutScene.h"

namespace Battle {

class ActorModelRecipe;

class ActorAssets {
 public:
  virtual ~ActorAssets() = default;
  engine::Ref<engine::Sprite> icon;
  engine::Ref<engine::Sprite> miniIcon;
  engine::Ref<engine::Sprite> fullBodySprite;
  engine::Ref<ActorModelRecipe> recipe;
  WeaponAssets weapon;
  std::vector<std::shared_ptr<SkillAssets>> skills;
  std::vector<std::shared_ptr<PassiveSkillAssets>> passiveSkills;
  engine::Ref<sequencer::CutScene> deadCutScene;  // no battle load fills it
  engine::Ref<ActionHeader> winActionHeader;
  engine::Ref<ActionHeader> activationActionHeader;
  engine::Ref<sequencer::CutScene> appearEnemyScene;  // no battle load fills it
  engine::Ref<ActionHeader> appearBossActionHeader;
  engine::Ref<ActionHeader> fastDeadEnemyActionHeader;
  engine::Ref<ActionHeader> deadEnemyActionHeader;
  engine::Ref<ActionHeader> downRecoveryActionHeader;
  engine::Ref<ActionHeader> downActionHeader;
  engine::Ref<ActionHeader> appearFromInvoke;
  engine::Ref<ActionHeader> allBurstChargeActionHeader;

  // Set once the model recipe's load has ended, found or not: replacement-motion loads wait for
  // the recipe only while it may still come.
  bool recipeLoadEnded = false;
};

}  // namespace Battle
