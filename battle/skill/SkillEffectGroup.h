/*
 * Forwards one owner, target and weight to a list of borrowed effects, which have to outlive the
 * group's use of them.
 */
#pragma once
// The effect of a group invoker: its members' effects, applied in order.
#include <vector>

#include "battle/skill/ISkillEffect.h"

namespace Battle::Skill {

class SkillEffectGroup : public ISkillEffect {
 public:
  explicit SkillEffectGroup(std::vector<ISkillEffect*> effects) : effects_(std::move(effects)) {}
  const std::vector<ISkillEffect*>& effects() const { return effects_; }
  void SetEffects(std::vector<ISkillEffect*> effects) { effects_ = std::move(effects); }

  void Apply(engine::Object* owner, engine::Object* target, float weight) override {
    // An entry can be null when an invoker has no effect; it is skipped.
    for (ISkillEffect* effect : effects_)
      if (effect) effect->Apply(owner, target, weight);
  }
  // The group makes no failure roll of its own; that is left to each member's Apply.
  bool IsFailedEffect(engine::Object*) override { return false; }
  void FailedEffectAction(engine::Object*) override {}
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }

 private:
  std::vector<ISkillEffect*> effects_;
};

}  // namespace Battle::Skill
