#pragma once
// The scene's maker of burst gauges: every gauge of the scene shares its settings asset.
#include <cstdint>
#include <memory>

#include "battle/actors/ActorEvents.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Burst {

class BurstGaugeFactory : public foundation::CachedBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Burst.BurstGaugeFactory";

  BurstGaugeFactory() { ++live_; }
  ~BurstGaugeFactory() override { --live_; }
  // Whether a factory is in being at all, active or not: without one no search can find one.
  static bool AnyInBeing() { return live_ > 0; }

  engine::Ref<BurstGaugeSettings> settings;

  // Level 0 at the start value. `onUsedBurstSkill` is the owning actor's events, or null.
  std::shared_ptr<BurstGauge> Make(int32_t turnCount, bool isAutoBurst, ActorEvents* onUsedBurstSkill) const;

  static void DescribeFields(auto& f) { f.Field("settings", &BurstGaugeFactory::settings); }

 private:
  static inline int live_ = 0;
};

}  // namespace Battle::Burst
