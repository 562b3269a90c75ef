#include "battle/skill/StatusAilmentSkillBuilder.h"

#include <map>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/StatusAilment.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Debug.h"

namespace Battle::Skill {

namespace {

using Entries = std::vector<std::shared_ptr<SkillEffectData>>;

// An ailment's entries as last read, with the records they were read from. The asset comes back
// from the resources after every world reset: the same records are not read again, so the entries
// outlive the resets. Only records that all read are kept, so a faulty asset still reports its
// fault at every build.
struct ReadAilment {
  std::vector<nlohmann::json> records;
  std::shared_ptr<const Entries> entries;
};

std::map<StatusAilments, ReadAilment>& ReadAilments() {
  static std::map<StatusAilments, ReadAilment> read;
  return read;
}

std::shared_ptr<const Entries> EntriesOf(StatusAilments type, const std::vector<nlohmann::json>& records) {
  ReadAilment& kept = ReadAilments()[type];
  if (kept.entries && kept.records == records) return kept.entries;
  auto entries = std::make_shared<Entries>();
  bool complete = true;
  for (const nlohmann::json& record : records) {
    std::string error;
    if (auto entry = SkillRecipe::EntryFromJson(record, &error)) {
      entries->push_back(std::move(entry));
    } else {
      complete = false;
      engine::Debug::LogError("状態異常の効果を読めません: " + StatusAilment::MemberName(type) + ": " + error);
    }
  }
  if (complete) {
    kept.records = records;
    kept.entries = entries;
  } else {
    kept = {};
  }
  return entries;
}

}  // namespace

std::shared_ptr<ISkill> StatusAilmentSkillBuilder::BuildStatusAilmentSkill(StatusAilments type, float valueLowerLimit,
                                                                           float valueUpperLimit) {
  StatusAilment* asset = StatusAilment::GetStatusAilment(type, valueLowerLimit, valueUpperLimit);
  if (!asset) return nullptr;
  // Held here: a build that adds an ailment of the same kind may read its records anew.
  const std::shared_ptr<const Entries> entries = EntriesOf(type, asset->effects());
  return builder_.Build(*entries);
}

using FactorySlot = app::ServiceSlot<IStatusAilmentSkillBuilderFactory>;

void StatusAilmentSkillBuilderFactory::Install() {
  if (!FactorySlot::Get()) FactorySlot::Set(std::make_shared<StatusAilmentSkillBuilderFactory>());
}

void StatusAilmentSkillBuilderFactory::Clear() {
  if (dynamic_cast<StatusAilmentSkillBuilderFactory*>(FactorySlot::Get())) FactorySlot::Clear();
}

}  // namespace Battle::Skill
