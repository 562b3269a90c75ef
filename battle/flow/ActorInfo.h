/*
 * Pairs one actor's data, held by value, with assets it shares ownership of.
 */
#pragma once
#include <memory>

#include "data/battle/ActorData.h"
#include "battle/flow/BattleAssetsFwd.h"

namespace Battle {

struct ActorInfo {
  std::shared_ptr<ActorAssets> assets;
  ActorData data;
};

}  // namespace Battle
