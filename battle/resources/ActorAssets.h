#pragma once
// The assets of one actor; the resource cache fills the rest of it.
#include "engine/Object.h"

namespace Battle {

class ActorModelRecipe;

class ActorAssets {
 public:
  virtual ~ActorAssets() = default;
  engine::Ref<ActorModelRecipe> recipe;
};

}  // namespace Battle
