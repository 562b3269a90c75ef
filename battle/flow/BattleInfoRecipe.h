#pragma once
// The recipe a developer battle's description is built from; its contents belong to the
// battle resources.
#include "engine/Object.h"

namespace Battle {

class BattleInfoRecipe : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.BattleInfoRecipe";
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
