#pragma once
// The loaded parts of an actor's weapon: the kind's recipe, the three part models, the settings
// of both forms and the normal-attack and first-continue scripts.
#include "battle/resources/ActionHeader.h"
#include "battle/resources/WeaponMeshData.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "battle/resources/WeaponSettings.h"
#include "engine/Object.h"

namespace Battle {

class WeaponAssets {
 public:
  engine::Ref<WeaponModelRecipe> baseRecipe;
  WeaponMeshData shortModel;
  WeaponMeshData longModel;
  WeaponMeshData shieldModel;
  engine::Ref<WeaponSettings> shortSettings;
  engine::Ref<WeaponSettings> longSettings;
  engine::Ref<ActionHeader> shortNormalAttack;
  engine::Ref<ActionHeader> longNormalAttack;
  engine::Ref<ActionHeader> continueHeaderFirst;
};

}  // namespace Battle
