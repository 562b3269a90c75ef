#pragma once
// One condition that starts, fires or ends a skill effect's schedule. The actors read only
// the kinds they report on (the turn count of a lasting effect).
namespace Battle::Skill {

class SkillEffectTrigger {
 public:
  virtual ~SkillEffectTrigger() = default;
};

}  // namespace Battle::Skill
