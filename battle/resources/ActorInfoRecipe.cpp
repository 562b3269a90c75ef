/*
 * Makes a new ActorInfo on each call, leaving its assets null when asset bundles are to supply
 * them.
 */
#include "battle/resources/ActorInfoRecipe.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorInfoRecipe);

std::shared_ptr<ActorInfo> ActorInfoRecipe::Make() {
  auto info = std::make_shared<ActorInfo>();
  info->assets = assetBundle ? nullptr : assets;
  info->data = data;
  return info;
}

}  // namespace Battle
