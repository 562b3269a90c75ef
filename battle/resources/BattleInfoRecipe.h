#pragma once
// A whole battle described without the game server: map, party, buddies, rounds and assets.
#include <memory>

#include "data/battle/ActorType.h"
#include "battle/flow/BattleInfo.h"
#include "battle/resources/ActorInfoRecipe.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleDataRecipe.h"
#include "battle/resources/BuddyInfoRecipe.h"
#include "battle/resources/MapInfoRecipe.h"
#include "battle/resources/RoundInfoRecipe.h"
#include "engine/RefList.h"

namespace Battle {

class BattleInfoRecipe : public BattleDataRecipe<BattleInfo> {
 public:
  static constexpr const char* kTypeName = "Battle.BattleInfoRecipe";
  // The stats every recipe buddy gets for its owned-buddy record.
  static constexpr int32_t kBuddyStat = 10000;

  engine::Ref<MapInfoRecipe> map;
  engine::Ref<ActorInfoRecipe> player;
  engine::Ref<ActorInfoRecipe> npc1;
  engine::Ref<ActorInfoRecipe> npc2;
  engine::Ref<ActorInfoRecipe> helper;  // kept with the recipe; the made battle has no helper
  engine::RefList<BuddyInfoRecipe> buddies;
  engine::RefList<RoundInfoRecipe> rounds;
  std::shared_ptr<BattleAssets> assets;

  std::shared_ptr<BattleInfo> Make() override;
  // The recipe's actor with its kind written into the recipe's own data; null without a recipe.
  static std::shared_ptr<ActorInfo> MakeActorInfo(ActorInfoRecipe* recipe, ActorType type);

  static void DescribeFields(auto& f) {
    f.Field("map", &BattleInfoRecipe::map);
    f.Field("player", &BattleInfoRecipe::player);
    f.Field("npc1", &BattleInfoRecipe::npc1);
    f.Field("npc2", &BattleInfoRecipe::npc2);
    f.Field("helper", &BattleInfoRecipe::helper);
    f.Field("buddies", &BattleInfoRecipe::buddies);
    f.Field("rounds", &BattleInfoRecipe::rounds);
  }
};

}  // namespace Battle
