/*
 * Describes a recipe that carries a buddy's data and skill assets until Make turns them into a
 * BuddyInfo.
 */
#pragma once
#include <memory>

#include "battle/flow/BuddyData.h"
#include "battle/flow/BuddyInfo.h"
#include "battle/resources/BattleDataRecipe.h"
#include "battle/resources/SkillAssets.h"

namespace Battle {

class BuddyInfoRecipe : public BattleDataRecipe<BuddyInfo> {
 public:
  static constexpr const char* kTypeName = "Battle.BuddyInfoRecipe";
  bool assetBundle = false;
  std::shared_ptr<SkillAssets> assets;
  BuddyData data;

  std::shared_ptr<BuddyInfo> Make() override;

  // Only assetBundle is described; assets and data keep their defaults until code sets them.
  static void DescribeFields(auto& f) { f.Field("assetBundle", &BuddyInfoRecipe::assetBundle); }
};

}  // namespace Battle
