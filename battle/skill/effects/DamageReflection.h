#pragma once
// Sends damage back for as long as the effect stays on the target: forward returns a share of
// what opponents deal to the target to them; backward makes the target take a share of what it
// deals. No recipe kind makes it; code builds it directly.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class DamageReflection : public ActorSkillEffect {
 public:
  DamageReflection(float rate, bool forward, bool ignoreDamage);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

  float rate() const { return rate_; }
  bool forward() const { return forward_; }
  bool ignoreDamage() const { return ignoreDamage_; }

 private:
  float rate_;
  bool forward_;
  bool ignoreDamage_;
};

}  // namespace Battle::Skill::Effects
