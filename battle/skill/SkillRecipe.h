#pragma once
// The stored description of one skill: an invoke trigger, a main target and ordered effect
// groups of effect entries, all as kinds with their arguments. Build walks it in a fixed order
// into an actor skill builder.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/SkillEffectData.h"
#include "battle/skill/SkillEffectArgs.h"
#include "battle/skill/SkillEffectConditionArgs.h"
#include "battle/skill/SkillEffectTriggerArgs.h"
#include "battle/skill/SkillInvokeTriggerArgs.h"
#include "battle/skill/SkillTargetArgs.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillBuilder;
class Skill;

class SkillRecipe : public engine::Object {
 public:
  struct SkillEffectGroup {
    std::string description;
    std::shared_ptr<SkillTargetArgs> target = std::make_shared<SkillTargetArgs>();
    std::vector<std::shared_ptr<SkillEffectConditionArgs>> conditions;
    std::vector<std::shared_ptr<SkillEffectData>> effects;
  };

  std::string name;
  // Absent counts as kind None.
  std::shared_ptr<SkillInvokeTriggerArgs> skillInvokeTrigger = std::make_shared<SkillInvokeTriggerArgs>();
  std::shared_ptr<SkillTargetArgs> target = std::make_shared<SkillTargetArgs>();
  std::vector<std::shared_ptr<SkillEffectGroup>> groups;

  // Resets the builder first; it may be reused for the next recipe.
  std::shared_ptr<Skill> Build(ActorSkillBuilder& builder, bool repeat) const;
  std::shared_ptr<Skill> Build(Actor* owner, bool repeat) const;

  // The shared empty recipe, made on first use.
  static const std::shared_ptr<SkillRecipe>& Empty();

  // Reads a recipe from its JSON data file: every field under its name, enumerations by their
  // integer values, missing fields at their defaults. Malformed input gives none and the reason.
  static std::shared_ptr<SkillRecipe> FromJson(std::string_view text, std::string* error = nullptr);
  // The same from a record already parsed, as a description holding several recipes has them.
  static std::shared_ptr<SkillRecipe> FromRecord(const nlohmann::json& document, std::string* error = nullptr);
  // Reads one effect entry record the same way (the status-ailment assets hold such records).
  static std::shared_ptr<SkillEffectData> EntryFromJson(const nlohmann::json& record, std::string* error = nullptr);
};

}  // namespace Battle::Skill
