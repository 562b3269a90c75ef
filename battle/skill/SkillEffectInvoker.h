#pragma once
// The plain invoker: refreshes its target and applies its effect to every object that passes
// its conditions (on the object itself, or on the objects of a condition target).
#include <memory>
#include <vector>

#include "battle/skill/ISkillEffect.h"
#include "battle/skill/ISkillEffectCondition.h"
#include "battle/skill/ISkillEffectInvoker.h"
#include "battle/skill/ISkillTarget.h"

namespace Battle::Skill {

using ConditionList = std::vector<std::shared_ptr<ISkillEffectCondition>>;

class SkillEffectInvoker : public ISkillEffectInvoker {
 public:
  SkillEffectInvoker(std::shared_ptr<ISkillEffect> effect, std::shared_ptr<ISkillTarget> target,
                     ConditionList conditions, std::shared_ptr<ISkillTarget> conditionTarget);

  ISkillEffect* effect() const override { return effect_.get(); }
  void SetEffect(std::shared_ptr<ISkillEffect> effect) { effect_ = std::move(effect); }
  bool Invoke(engine::Object* owner, float weight) override;
  virtual bool Invoke(engine::Object* owner, engine::Object* target, float weight);

  ISkillTarget* target() const { return target_.get(); }
  const ConditionList& conditions() const { return conditions_; }
  ISkillTarget* conditionTarget() const { return conditionTarget_.get(); }

  // The conditions over a condition target's objects; shared with the group invoker.
  static bool EvaluateConditions(engine::Object* owner, ISkillTarget* conditionTarget, const ConditionList& conditions,
                                 float& weight);

 protected:
  std::shared_ptr<ISkillEffect> effect_;
  std::shared_ptr<ISkillTarget> target_;
  ConditionList conditions_;
  std::shared_ptr<ISkillTarget> conditionTarget_;
};

}  // namespace Battle::Skill
