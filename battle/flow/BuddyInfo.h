#pragma once
#include <memory>

#include "battle/flow/BattleAssetsFwd.h"
#include "battle/flow/BuddyData.h"

namespace Battle {

struct BuddyInfo {
  std::shared_ptr<SkillAssets> assets;  // the link-support skill's recipe and action header
  BuddyData data;
};

}  // namespace Battle
