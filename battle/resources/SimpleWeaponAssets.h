#pragma once
// Everything a display weapon needs: the kind's recipe, the three parts and the short part's
// motion settings.
#include "battle/resources/WeaponMeshData.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "engine/Object.h"

namespace Battle {

class SimpleWeaponAssets {
 public:
  engine::Ref<WeaponModelRecipe> baseRecipe;
  WeaponMeshData shortModel;
  WeaponMeshData longModel;
  WeaponMeshData shieldModel;
  engine::Ref<engine::Object> shortWeaponMotionSettings;
};

}  // namespace Battle
