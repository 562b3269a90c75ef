#pragma once
#include <cstdint>
#include <string>

#include "app/GameDefine.h"

namespace Outgame {

// One item entry of a reward or a present.
struct ItemContentData {
  GameDefine::MasterItemType masterItemType = GameDefine::MasterItemType::Unknown;
  GameDefine::MissionRewardType rewardType = GameDefine::MissionRewardType::Unknown;
  int32_t itemId = 0;
  int32_t amount = 0;
  std::string itemName;
};

}  // namespace Outgame
