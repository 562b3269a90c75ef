#include "battle/skill/StatusAilmentSkillBuilder.h"

#include <string>
#include <vector>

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

}  // namespace Battle::Skill
