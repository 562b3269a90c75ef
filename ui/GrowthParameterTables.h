#pragma once
// The growth parameter tables as the detail views read them: the built-in growth asset once it
// is loaded, empty tables before.
#include "ui/IGrowthParameterTables.h"

namespace ui {

class GrowthParameterTables final : public IGrowthParameterTables {
 public:
  const std::vector<int32_t>& characterLevelLimitTable() const override;
  const std::vector<int32_t>& characterLevelLimitIncreasingTable() const override;
  const std::vector<int32_t>& soulbrandLevelLimitTable() const override;
  const std::vector<int32_t>& soulbrandLevelLimitIncreasingTable() const override;

  // Fills the app's slot.
  static void Install();
};

}  // namespace ui
