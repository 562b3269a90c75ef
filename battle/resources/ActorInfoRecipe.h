#pragma once
#include <memory>

#include "data/battle/ActorData.h"
#include "battle/flow/ActorInfo.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleDataRecipe.h"

namespace Battle {

// One combatant: its data and, unless they come from asset bundles, its assets.
class ActorInfoRecipe : public BattleDataRecipe<ActorInfo> {
 public:
  static constexpr const char* kTypeName = "Battle.ActorInfoRecipe";
  bool assetBundle = false;  // true: the cache loads the assets by id
  std::shared_ptr<ActorAssets> assets;
  ActorData data;  // set by code; the made info carries a copy

  std::shared_ptr<ActorInfo> Make() override;

  static void DescribeFields(auto& f) { f.Field("assetBundle", &ActorInfoRecipe::assetBundle); }
};

}  // namespace Battle
