#pragma once
// The battle-wide asset set: the link-aid skill recipe and the presentation settings.
#include <memory>

#include "battle/presentation/PerformanceSettings.h"
#include "engine/Object.h"

namespace Battle {

namespace Skill {
class SkillRecipe;
}

class BattleAssets {
 public:
  virtual ~BattleAssets() = default;
  std::shared_ptr<Skill::SkillRecipe> linkAidRecipe;
  engine::Ref<Presentation::PerformanceSettings> performanceSettings;
};

}  // namespace Battle
