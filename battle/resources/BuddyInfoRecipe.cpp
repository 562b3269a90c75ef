/*
 * Registers the recipe type and makes a new BuddyInfo on each call.
 */
#include "battle/resources/BuddyInfoRecipe.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BuddyInfoRecipe);

std::shared_ptr<BuddyInfo> BuddyInfoRecipe::Make() {
  auto info = std::make_shared<BuddyInfo>();
  // With assetBundle set, the info carries no assets, even when the recipe holds some.
  info->assets = assetBundle ? nullptr : assets;
  info->data = data;
  return info;
}

}  // namespace Battle
