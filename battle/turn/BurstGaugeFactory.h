#pragma once
// The scene's maker of burst gauges: every gauge of the scene shares its settings asset.
#include <cstdint>
#include <memory>

#include "battle/actors/ActorEvents.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "foundation/utility/CountedInBeing.h"

namespace Battle::Burst {

class BurstGaugeFactory : public foundation::CachedBehaviour, public foundation::CountedInBeing<BurstGaugeFactory> {
 public:
  static constexpr const char* kTypeName = "Battle.Burst.BurstGaugeFactory";

  engine::Ref<BurstGaugeSettings> settings;

  // Level 0 at the start value. `onUsedBurstSkill` is the owning actor's events, or null.
  std::shared_ptr<BurstGauge> Make(int32_t turnCount, bool isAutoBurst, ActorEvents* onUsedBurstSkill) const;

  static void DescribeFields(auto& f) { f.Field("settings", &BurstGaugeFactory::settings); }
};

}  // namespace Battle::Burst
