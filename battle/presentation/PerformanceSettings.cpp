#include "battle/presentation/PerformanceSettings.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(PerformanceSettings);

namespace {
sequencer::CutScene* At(const engine::RefList<sequencer::CutScene>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}
}  // namespace

sequencer::CutScene* PerformanceSettings::VorrakDowningCutScene(int32_t heightClass) const {
  return At(vorrakDowningCutScenes, heightClass);
}

sequencer::CutScene* PerformanceSettings::ChooseActionPhaseCutScene(int32_t heightClass) const {
  return At(chooseActionPhaseCutScenes, heightClass);
}

sequencer::CutScene* PerformanceSettings::AllBurstChargeCutScene(int32_t chargeableCount) const {
  const int32_t index = chargeableCount - 1;
  const bool listed = index >= 0 && static_cast<size_t>(index) < allBurstChageCutScene.size();
  return At(allBurstChageCutScene, listed ? index : 0);
}

sequencer::CutScene* PerformanceSettings::PersonCutScene(int32_t count) const { return At(xPersonCutScene, count); }

sequencer::CutScene* PerformanceSettings::NamedCutScene(const std::string& name) const {
  using Member = engine::Ref<sequencer::CutScene> PerformanceSettings::*;
  static const std::pair<const char*, Member> kNamed[] = {
      {"battleStartCutScene", &PerformanceSettings::battleStartCutScene},
      {"waveStartCutScene", &PerformanceSettings::waveStartCutScene},
      {"continueCutScene", &PerformanceSettings::continueCutScene},
      {"continueDecideCutScene", &PerformanceSettings::continueDecideCutScene},
      {"charaDowningCutScene", &PerformanceSettings::charaDowningCutScene},
      {"statusAilmentCharacterCutScene", &PerformanceSettings::statusAilmentCharacterCutScene},
      {"poisonDamageCutScene", &PerformanceSettings::poisonDamageCutScene},
  };
  for (const auto& [key, member] : kNamed)
    if (name == key) return (this->*member).Get();
  return nullptr;
}

}  // namespace Battle::Presentation
