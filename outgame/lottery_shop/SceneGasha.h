#pragma once
#include <cstdint>
#include <vector>

namespace OutGame {

// The lottery screen; what other parts read of the lottery events it holds.
class SceneGasha {
 public:
  // A featured item of a lottery event.
  struct HotItem {
    std::int32_t item_type = 0;  // MasterItemType code
    std::int32_t item_id = 0;
  };

  // A lottery event as the lottery screens hold it.
  struct LotteryEvent {
    std::int32_t id = 0;
    std::int32_t group_id = 0;  // lottery group id
    std::vector<HotItem> hotItem;  // featured items
  };
};

}  // namespace OutGame
