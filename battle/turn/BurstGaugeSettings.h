#pragma once
// The shared tuning of the burst gauges of a battle scene: the start value and one state per
// level (levels 0 and 1).
#include <cstdint>
#include <vector>

#include "battle/turn/BurstGaugeLevelState.h"
#include "engine/Object.h"

namespace Battle::Burst {

class BurstGaugeSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Burst.BurstGaugeSettings";
  static constexpr int32_t MinLevel = 0;
  static constexpr int32_t MaxLevel = 1;

  int32_t startValue = 0;
  // Kept in the asset; a gauge takes its burst length from the actor data.
  int32_t burstTurnCount = 0;
  int32_t burstSkillCost = 0;
  std::vector<BurstGaugeLevelState> states;

  int32_t StartValue() const { return startValue; }
  // Null for a level outside 0..1 or one the asset lacks.
  const BurstGaugeLevelState* GetLevelState(int32_t level) const;

  static void DescribeFields(auto& f) {
    f.Field("startValue", &BurstGaugeSettings::startValue);
    f.Field("burstTurnCount", &BurstGaugeSettings::burstTurnCount);
    f.Field("burstSkillCost", &BurstGaugeSettings::burstSkillCost);
    f.Field("states", &BurstGaugeSettings::states);
  }
};

}  // namespace Battle::Burst
