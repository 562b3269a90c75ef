#pragma once
// The battle presentation's settings asset, as far as the resource cache reads it: the charge
// gauge effect, the per-model buff effect scales and the ailment effect templates that warm the
// effect pool. Loaded from the bundle "cutscene/performancesettings".
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "sequencer/CutScene.h"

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
  // The camera's cut scenes: by height class, by all-burst count − 1, by living-character count
  // (element 0 unused), and one each.
  engine::RefList<sequencer::CutScene> vorrakDownCutScenes;
  engine::RefList<sequencer::CutScene> vorrakDowningCutScenes;
  engine::RefList<sequencer::CutScene> vorrakRecoveryDownCutScenes;
  engine::RefList<sequencer::CutScene> chooseActionPhaseCutScenes;
  engine::RefList<sequencer::CutScene> allBurstChageCutScene;
  engine::RefList<sequencer::CutScene> xPersonCutScene;
  engine::Ref<sequencer::CutScene> battleStartCutScene;
  engine::Ref<sequencer::CutScene> waveStartCutScene;
  engine::Ref<sequencer::CutScene> continueCutScene;
  engine::Ref<sequencer::CutScene> continueDecideCutScene;
  engine::Ref<sequencer::CutScene> charaDowningCutScene;
  engine::Ref<sequencer::CutScene> statusAilmentCharacterCutScene;
  engine::Ref<sequencer::CutScene> poisonDamageCutScene;

  // None for a class the list does not reach.
  sequencer::CutScene* VorrakDowningCutScene(int32_t heightClass) const;
  sequencer::CutScene* ChooseActionPhaseCutScene(int32_t heightClass) const;
  // Entry count − 1, else the first entry; none for an empty list.
  sequencer::CutScene* AllBurstChargeCutScene(int32_t chargeableCount) const;
  // Element `count`; none outside the list.
  sequencer::CutScene* PersonCutScene(int32_t count) const;
  // The one-each cut scenes by field name ("battleStartCutScene", ...); none for another name.
  sequencer::CutScene* NamedCutScene(const std::string& name) const;

  static void DescribeFields(auto& f) {
    f.Field("chargeGaugeCharge", &PerformanceSettings::chargeGaugeCharge);
    f.Field("fixBuffEffectScaleKeyList", &PerformanceSettings::fixBuffEffectScaleKeyList);
    f.Field("fixBuffEffectScaleValueList", &PerformanceSettings::fixBuffEffectScaleValueList);
    f.Field("poisonEffect", &PerformanceSettings::poisonEffect);
    f.Field("stunEffect", &PerformanceSettings::stunEffect);
    f.Field("sleepEffect", &PerformanceSettings::sleepEffect);
    f.Field("sleepLoopEffect", &PerformanceSettings::sleepLoopEffect);
    f.Field("vorrakDownCutScenes", &PerformanceSettings::vorrakDownCutScenes);
    f.Field("vorrakDowningCutScenes", &PerformanceSettings::vorrakDowningCutScenes);
    f.Field("vorrakRecoveryDownCutScenes", &PerformanceSettings::vorrakRecoveryDownCutScenes);
    f.Field("chooseActionPhaseCutScenes", &PerformanceSettings::chooseActionPhaseCutScenes);
    f.Field("allBurstChageCutScene", &PerformanceSettings::allBurstChageCutScene);
    f.Field("xPersonCutScene", &PerformanceSettings::xPersonCutScene);
    f.Field("battleStartCutScene", &PerformanceSettings::battleStartCutScene);
    f.Field("waveStartCutScene", &PerformanceSettings::waveStartCutScene);
    f.Field("continueCutScene", &PerformanceSettings::continueCutScene);
    f.Field("continueDecideCutScene", &PerformanceSettings::continueDecideCutScene);
    f.Field("charaDowningCutScene", &PerformanceSettings::charaDowningCutScene);
    f.Field("statusAilmentCharacterCutScene", &PerformanceSettings::statusAilmentCharacterCutScene);
    f.Field("poisonDamageCutScene", &PerformanceSettings::poisonDamageCutScene);
  }
};

}  // namespace Battle::Presentation
