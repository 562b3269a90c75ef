#pragma once
// Moves the target's burst gauge by whole levels, starting the new level empty.
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class BurstLevel : public ActorSkillEffect {
 public:
  explicit BurstLevel(int32_t amount) : ActorSkillEffect(false), amount_(amount) {}

  int32_t amount() const { return amount_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  int32_t amount_;
};

}  // namespace Battle::Skill::Effects
