/*
 * Holds the enemy recipes of one round as a described field; Make builds a new RoundInfo by asking
 * the recipes still present for their enemies, in list order.
 */
#pragma once
#include <memory>

#include "battle/flow/RoundInfo.h"
#include "battle/resources/ActorInfoRecipe.h"
#include "battle/resources/BattleDataRecipe.h"
#include "engine/RefList.h"

namespace Battle {

class RoundInfoRecipe : public BattleDataRecipe<RoundInfo> {
 public:
  static constexpr const char* kTypeName = "Battle.RoundInfoRecipe";
  engine::RefList<ActorInfoRecipe> enemies;

  std::shared_ptr<RoundInfo> Make() override;

  static void DescribeFields(auto& f) { f.Field("enemies", &RoundInfoRecipe::enemies); }
};

}  // namespace Battle
