/*
 * Makes a new map info on each call, without assets when the map is marked as bundled.
 */
#include "battle/resources/MapInfoRecipe.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MapInfoRecipe);

std::shared_ptr<MapInfo> MapInfoRecipe::Make() {
  auto info = std::make_shared<MapInfo>();
  info->resourceID = mapId;
  info->assets = assetBundle ? nullptr : assets;
  return info;
}

}  // namespace Battle
