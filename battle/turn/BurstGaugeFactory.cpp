#include "battle/turn/BurstGaugeFactory.h"

#include "engine/SceneObject.h"
#include "platform/PooledAllocator.h"

namespace Battle::Burst {

std::shared_ptr<BurstGauge> BurstGaugeFactory::Make(int32_t turnCount, bool isAutoBurst,
                                                    ActorEvents* onUsedBurstSkill) const {
  // One an actor, made and dropped with it on the engine's thread: from the engine's size-class pool.
  return platform::MakePooled<BurstGauge>(settings, turnCount, isAutoBurst, onUsedBurstSkill);
}

ENGINE_REGISTER_TYPE(BurstGaugeFactory);

}  // namespace Battle::Burst
