#pragma once
#include <vector>

#include "engine/Transform.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/TapEffect.h"

namespace OutGame {

// A small pool of tap effects: finished (inactive) ones are reused in creation order, and the
// pool grows to six at most.
class TouchEffectPool : public foundation::ComponentSingleton<TouchEffectPool> {
 public:
  static constexpr int MAX_EFFECT = 5;
  static constexpr const char* TEMPLATE_NAME = "TouchEffectLayer";

  // Plays an effect at the world position under the parent; null when all six are playing or
  // the template is missing.
  TapEffect* PlayEffect(const engine::Vector3& position, engine::Transform* parent);

  const std::vector<engine::Ref<TapEffect>>& poolObj() const { return _poolObj; }

  static void DescribeFields(auto&) {}

 private:
  std::vector<engine::Ref<TapEffect>> _poolObj;
};

}  // namespace OutGame
