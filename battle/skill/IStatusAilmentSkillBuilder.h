#pragma once
// Builds, for one actor, the skill that does an ailment's work (damage over time, shields,
// parameter changes) from the ailment's asset with the given value limits written in.
// A factory installed in the slot replaces the built-in builder (StatusAilmentSkillBuilder).
#include <memory>

#include "battle/actors/StatusAilments.h"
#include "battle/skill/ISkill.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class IStatusAilmentSkillBuilder {
 public:
  virtual ~IStatusAilmentSkillBuilder() = default;
  virtual std::shared_ptr<ISkill> BuildStatusAilmentSkill(StatusAilments type, float valueLowerLimit,
                                                          float valueUpperLimit) = 0;
};

class IStatusAilmentSkillBuilderFactory {
 public:
  virtual ~IStatusAilmentSkillBuilderFactory() = default;
  virtual std::unique_ptr<IStatusAilmentSkillBuilder> CreateBuilder(Actor* owner) = 0;
};

}  // namespace Battle::Skill
