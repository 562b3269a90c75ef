#pragma once
#include <cstdint>
#include <vector>

namespace ui {

// The growth parameter tables the detail view model reads for the maximum level of a master
// row. Installed through app::ServiceSlot by the growth data's owner; a table that is missing
// or too short reads as 0.
class IGrowthParameterTables {
 public:
  virtual ~IGrowthParameterTables() = default;
  // By rarity - 1.
  virtual const std::vector<int32_t>& characterLevelLimitTable() const = 0;
  // By grow rank limit.
  virtual const std::vector<int32_t>& characterLevelLimitIncreasingTable() const = 0;
  // By rarity - 1.
  virtual const std::vector<int32_t>& soulbrandLevelLimitTable() const = 0;
  // By grow level limit.
  virtual const std::vector<int32_t>& soulbrandLevelLimitIncreasingTable() const = 0;
};

}  // namespace ui
