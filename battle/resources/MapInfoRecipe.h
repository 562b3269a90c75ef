/*
 * Describes a map by its id, with its assets either attached directly or left to a bundle.
 */
#pragma once
#include <memory>
#include <string>

#include "battle/flow/MapInfo.h"
#include "battle/resources/BattleDataRecipe.h"
#include "battle/resources/MapAssets.h"

namespace Battle {

class MapInfoRecipe : public BattleDataRecipe<MapInfo> {
 public:
  static constexpr const char* kTypeName = "Battle.MapInfoRecipe";
  std::string mapId;
  bool assetBundle = false;
  // Not among the described fields; Make passes it on only while assetBundle is false.
  std::shared_ptr<MapAssets> assets;

  std::shared_ptr<MapInfo> Make() override;

  static void DescribeFields(auto& f) {
    f.Field("mapId", &MapInfoRecipe::mapId);
    f.Field("assetBundle", &MapInfoRecipe::assetBundle);
  }
};

}  // namespace Battle
