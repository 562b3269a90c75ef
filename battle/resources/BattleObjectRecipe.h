#pragma once
// Recipe data assets that build scene objects under a parent; R is what the build hands back.
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Battle {

template <class R>
class BattleObjectRecipe : public engine::Object {
 public:
  virtual R Make(engine::Transform* parent) = 0;
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
