#pragma once
// A group of invokers behind the group's conditions, evaluated on the group target.
#include <memory>
#include <vector>

#include "battle/skill/SkillEffectGroup.h"
#include "battle/skill/SkillEffectInvoker.h"

namespace Battle::Skill {

class SkillEffectInvokerGroup : public ISkillEffectInvoker {
 public:
  SkillEffectInvokerGroup(std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers, std::shared_ptr<ISkillTarget> target,
                          ConditionList conditions);

  ISkillEffect* effect() const override { return effect_.get(); }
  void SetEffect(std::shared_ptr<SkillEffectGroup> effect) { effect_ = std::move(effect); }
  bool Invoke(engine::Object* owner, float weight) override;

  const std::vector<std::shared_ptr<ISkillEffectInvoker>>& invokers() const { return invokers_; }
  ISkillTarget* target() const { return target_.get(); }
  const ConditionList& conditions() const { return conditions_; }

 private:
  std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers_;
  std::shared_ptr<SkillEffectGroup> effect_;
  std::shared_ptr<ISkillTarget> target_;
  ConditionList conditions_;
};

}  // namespace Battle::Skill
