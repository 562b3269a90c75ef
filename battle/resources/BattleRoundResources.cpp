/*
 * Passes a round's requests on to the static functions of BattleResources and keeps no state of
 * its own. Counting up happens within the call, while counting down and the loads return routines
 * that the caller has to run.
 */
#include "battle/resources/BattleRoundResources.h"

#include <utility>

#include "battle/resources/BattleResources.h"

namespace Battle {

void BattleRoundResources::ReferenceCountUpCommonAssetBundles_RoundStateInit() {
  BattleResources::ReferenceCountUpCommonAssetBundles_RoundStateInit();
}

engine::Routine BattleRoundResources::ReferenceCountDownCommonAssetBundles_RoundStateInit() {
  return BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit();
}

engine::Routine BattleRoundResources::LoadActorAssetsAsync(const ActorData& data) {
  // The cache's routine keeps its copy.
  return BattleResources::LoadActorAssetsAsync(data);
}

// The caller shares ownership, so the set can outlast its place in the cache.
std::shared_ptr<ActorAssets> BattleRoundResources::GetActorAssets(const ActorData& data) {
  return BattleResources::GetSharedActorAssets(data);
}

engine::Routine BattleRoundResources::LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets,
                                                                     const ActorData& data) {
  // Moving assets hands this call's share to the routine.
  return BattleResources::LoadActorPerformanceAssetsAsync(std::move(assets), data);
}

}  // namespace Battle
