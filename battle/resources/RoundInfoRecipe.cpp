#include "battle/resources/RoundInfoRecipe.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(RoundInfoRecipe);

std::shared_ptr<RoundInfo> RoundInfoRecipe::Make() {
  auto info = std::make_shared<RoundInfo>();
  for (const auto& enemy : enemies) {
    // An emptied slot has nothing to make; the rest keep their order.
    if (ActorInfoRecipe* recipe = enemy.Get()) info->enemies.push_back(*recipe->Make());
  }
  return info;
}

}  // namespace Battle
