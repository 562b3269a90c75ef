#pragma once
// The battle presentation's settings asset, as far as the resource cache reads it: the charge
// gauge effect, the per-model buff effect scales and the ailment effect templates that warm the
// effect pool. Loaded from the bundle "cutscene/performancesettings".
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"

namespace Battle::Presentation {

class PerformanceSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.PerformanceSettings";

  engine::Ref<engine::SceneObject> chargeGaugeCharge;
  // Parallel lists: model recipe names and their fixed buff effect scales.
  std::vector<std::string> fixBuffEffectScaleKeyList;
  std::vector<float> fixBuffEffectScaleValueList;
  engine::RefList<engine::SceneObject> poisonEffect;
  engine::RefList<engine::SceneObject> stunEffect;
  engine::RefList<engine::SceneObject> sleepEffect;
  engine::RefList<engine::SceneObject> sleepLoopEffect;

  static void DescribeFields(auto& f) {
    f.Field("chargeGaugeCharge", &PerformanceSettings::chargeGaugeCharge);
    f.Field("fixBuffEffectScaleKeyList", &PerformanceSettings::fixBuffEffectScaleKeyList);
    f.Field("fixBuffEffectScaleValueList", &PerformanceSettings::fixBuffEffectScaleValueList);
    f.Field("poisonEffect", &PerformanceSettings::poisonEffect);
    f.Field("stunEffect", &PerformanceSettings::stunEffect);
    f.Field("sleepEffect", &PerformanceSettings::sleepEffect);
    f.Field("sleepLoopEffect", &PerformanceSettings::sleepLoopEffect);
  }
};

}  // namespace Battle::Presentation
