#pragma once
// The effect kind that adds status ailments to its targets.
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ISkillEffect.h"

namespace Battle::Skill::Effects {

class StatusAilment : public ISkillEffect {
 public:
  // The ailments it adds, one or several flags.
  virtual Battle::StatusAilments statusAilments() const = 0;
};

}  // namespace Battle::Skill::Effects
