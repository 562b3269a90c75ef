#pragma once
// The assets of one map.
#include "engine/Object.h"

namespace Battle {

class MapRecipe;

class MapAssets {
 public:
  virtual ~MapAssets() = default;
  engine::Ref<MapRecipe> recipe;
};

}  // namespace Battle
