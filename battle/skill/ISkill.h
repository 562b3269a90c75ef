#pragma once
// A built runtime skill as the actors' registries use it.
#include <vector>

#include "battle/skill/ISkillEffect.h"

namespace Battle::Skill {

class ISkill {
 public:
  virtual ~ISkill() = default;
  // Applies the whole skill, or only one of its effects, with the weight.
  virtual void Invoke(float weight) = 0;
  virtual void Invoke(int effectIndex, float weight) = 0;
  // The skill's own effects, in recipe order.
  virtual std::vector<ISkillEffect*> effects() const = 0;
};

}  // namespace Battle::Skill
