#pragma once
#include <memory>
#include <string>

#include "battle/flow/BattleAssetsFwd.h"

namespace Battle {

struct MapInfo {
  std::string resourceID;
  std::shared_ptr<MapAssets> assets;  // includes the map recipe
};

}  // namespace Battle
