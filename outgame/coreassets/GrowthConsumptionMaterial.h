#pragma once
#include <cstdint>

#include "app/GameDefine.h"

namespace OutGame::CoreAssets {

// One consumed material of a growth: what it is, how many it takes and how many are held.
class GrowthConsumptionMaterial {
 public:
  struct Data {
    GameDefine::ItemType itemType = GameDefine::ItemType::Unknown;
    int32_t itemID = 0;
    int32_t consumption = 0;
    int32_t posessions = 0;
    friend bool operator==(const Data&, const Data&) = default;
  };
};

}  // namespace OutGame::CoreAssets
