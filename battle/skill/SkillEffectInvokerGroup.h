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
  // The group's effect is held in the group itself: a copy would answer an effect of its own.
  SkillEffectInvokerGroup(const SkillEffectInvokerGroup&) = delete;
  SkillEffectInvokerGroup& operator=(const SkillEffectInvokerGroup&) = delete;

  // The group's own effect lives in the group, without a heap block of its own; one set from
  // outside (null included) replaces it. Its list of the members' effects is made when first
  // asked for: most groups are only invoked, and the members never change.
  ISkillEffect* effect() const override;
  void SetEffect(std::shared_ptr<SkillEffectGroup> effect) {
    set_ = std::move(effect);
    replaced_ = true;
  }
  bool Invoke(engine::Object* owner, float weight) override;

  const std::vector<std::shared_ptr<ISkillEffectInvoker>>& invokers() const { return invokers_; }
  ISkillTarget* target() const { return target_.get(); }
  const ConditionList& conditions() const { return conditions_; }

 private:
  std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers_;
  mutable SkillEffectGroup own_;
  std::shared_ptr<SkillEffectGroup> set_;
  bool replaced_ = false;
  mutable bool ownListed_ = false;
  std::shared_ptr<ISkillTarget> target_;
  ConditionList conditions_;
};

}  // namespace Battle::Skill
