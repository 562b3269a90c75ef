#include "battle/turn/BurstGaugeFactory.h"

#include "engine/SceneObject.h"

namespace Battle::Burst {

std::shared_ptr<BurstGauge> BurstGaugeFactory::Make(int32_t turnCount, bool isAutoBurst,
                                                    ActorEvents* onUsedBurstSkill) const {
  return std::make_shared<BurstGauge>(settings, turnCount, isAutoBurst, onUsedBurstSkill);
}

ENGINE_REGISTER_TYPE(BurstGaugeFactory);

}  // namespace Battle::Burst
