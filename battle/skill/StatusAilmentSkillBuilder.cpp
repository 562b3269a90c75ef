#include "battle/skill/StatusAilmentSkillBuilder.h"

#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/StatusAilment.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Debug.h"

namespace Battle::Skill {

std::shared_ptr<ISkill> StatusAilmentSkillBuilder::BuildStatusAilmentSkill(StatusAilments type, float valueLowerLimit,
                                                                           float valueUpperLimit) {
  StatusAilment* asset = StatusAilment::GetStatusAilment(type, valueLowerLimit, valueUpperLimit);
  if (!asset) return nullptr;
  std::vector<std::shared_ptr<SkillEffectData>> entries;
  for (const nlohmann::json& record : asset->effects()) {
    std::string error;
    if (auto entry = SkillRecipe::EntryFromJson(record, &error)) {
      entries.push_back(std::move(entry));
    } else {
      engine::Debug::LogError("状態異常の効果を読めません: " + StatusAilment::MemberName(type) + ": " + error);
    }
  }
  return builder_.Build(entries);
}

using FactorySlot = app::ServiceSlot<IStatusAilmentSkillBuilderFactory>;

void StatusAilmentSkillBuilderFactory::Install() {
  if (!FactorySlot::Get()) FactorySlot::Set(std::make_shared<StatusAilmentSkillBuilderFactory>());
}

void StatusAilmentSkillBuilderFactory::Clear() {
  if (dynamic_cast<StatusAilmentSkillBuilderFactory*>(FactorySlot::Get())) FactorySlot::Clear();
}

}  // namespace Battle::Skill
