#pragma once
// The built-in ailment-skill builder: one actor skill builder for the actor, reused for every
// ailment, building each ailment's skill from the effect records of its data asset.
#include <memory>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/IStatusAilmentSkillBuilder.h"

namespace Battle::Skill {

class StatusAilmentSkillBuilder : public IStatusAilmentSkillBuilder {
 public:
  explicit StatusAilmentSkillBuilder(Actor* owner) : builder_(owner) {}

  // Null when the ailment has no asset; records that do not read are left out with an error
  // logged, as content faults.
  std::shared_ptr<ISkill> BuildStatusAilmentSkill(StatusAilments type, float valueLowerLimit,
                                                  float valueUpperLimit) override;

 private:
  ActorSkillBuilder builder_;
};

// Makes the built-in builder for each actor. The battle manager installs one for the battle's
// life; a factory the scene put in first stays.
class StatusAilmentSkillBuilderFactory : public IStatusAilmentSkillBuilderFactory {
 public:
  static void Install();
  // Removes the installed factory when it is one of these.
  static void Clear();

  std::unique_ptr<IStatusAilmentSkillBuilder> CreateBuilder(Actor* owner) override {
    return std::make_unique<StatusAilmentSkillBuilder>(owner);
  }
};

}  // namespace Battle::Skill
