#pragma once
// Switches off what the target may do (attacks, skills, burst, link supports) for as long as
// the effect's schedule on the target lasts.
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ActionDisable : public ActorSkillEffect {
 public:
  enum class ActionType : int32_t { All = 0, Attack = 1, ActiveSkills = 2, BuddySkills = 3, BurstSkill = 4 };

  explicit ActionDisable(ActionType type) : ActorSkillEffect(false), type_(type) {}

  ActionType type() const { return type_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  ActionType type_;
};

}  // namespace Battle::Skill::Effects
