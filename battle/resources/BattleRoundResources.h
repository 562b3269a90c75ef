#pragma once
// A round's loading over the battle resource cache: its round-start bundle references and the
// actor asset loaders. The battle resources install one while they exist.
#include <memory>

#include "battle/flow/IRoundResources.h"

namespace Battle {

class BattleRoundResources : public IRoundResources {
 public:
  void ReferenceCountUpCommonAssetBundles_RoundStateInit() override;
  engine::Routine ReferenceCountDownCommonAssetBundles_RoundStateInit() override;
  engine::Routine LoadActorAssetsAsync(const ActorData& data) override;
  std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data) override;
  engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, const ActorData& data) override;
};

}  // namespace Battle
