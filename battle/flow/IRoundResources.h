#pragma once
// What a round's loading asks of the battle resources: the round-start bundle references and
// the loaders of one actor's assets. Installed with the battle resources.
#include <memory>

#include "app/ServiceSlot.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BattleAssetsFwd.h"
#include "engine/Routine.h"

namespace Battle {

class IRoundResources {
 public:
  virtual ~IRoundResources() = default;
  // A reference on every bundle of the round-start list.
  virtual void ReferenceCountUpCommonAssetBundles_RoundStateInit() = 0;
  // Gives them back once each has loaded or failed.
  virtual engine::Routine ReferenceCountDownCommonAssetBundles_RoundStateInit() = 0;
  // Model recipe, weapon, motions, skills and icons into the resource cache. Both loads read
  // `data` before they return the routine, so a routine that needs it later keeps its own copy:
  // a round's enemies need not be copied for them.
  virtual engine::Routine LoadActorAssetsAsync(const ActorData& data) = 0;
  // The cached assets of the actor; null when none were loaded.
  virtual std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data) = 0;
  // The actor's performance scripts and voice set into its assets.
  virtual engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets,
                                                          const ActorData& data) = 0;

  static IRoundResources* Get() { return app::ServiceSlot<IRoundResources>::Get(); }
};

}  // namespace Battle
