#pragma once
// The local settings a developer battle is built from.
#include "battle/flow/BattleInfoRecipe.h"
#include "engine/Object.h"

namespace Battle {

class LocalBattleSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.LocalBattleSettings";

  BattleInfoRecipe* Recipe() const { return recipe.Get(); }

  static void DescribeFields(auto& f) { f.Field("recipe", &LocalBattleSettings::recipe); }

  engine::Ref<BattleInfoRecipe> recipe;
};

}  // namespace Battle
