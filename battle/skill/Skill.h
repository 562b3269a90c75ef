/*
 * Keeps what SkillBuilder::Build hands over and shares ownership of it, while the plain accessors
 * lend raw pointers. The invokers refresh their targets when they run; targetObjects does not
 * refresh and answers what the main target holds at that moment.
 */
#pragma once
// A skill at run time: its owner, main target, invokers and optional invoke trigger.
#include <functional>
#include <memory>
#include <vector>

#include "battle/skill/ActorSkillInvokeTrigger.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/ISkillEffectInvoker.h"
#include "battle/skill/ISkillTarget.h"
#include "engine/Object.h"

namespace Battle::Skill {

class Skill : public ISkill {
 public:
  Skill(engine::Object* owner, std::shared_ptr<ISkillTarget> target,
        std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers,
        std::shared_ptr<ActorSkillInvokeTrigger> skillInvokeTrigger);

  engine::Object* owner() const override { return owner_.Get(); }
  void SetOwner(engine::Object* owner) { owner_ = owner; }
  ISkillTarget* target() const override { return target_.get(); }
  const std::shared_ptr<ISkillTarget>& sharedTarget() const { return target_; }
  // Changes only the skill's own main target: invokers already built keep the targets they were
  // given.
  void SetTarget(std::shared_ptr<ISkillTarget> target) { target_ = std::move(target); }
  std::vector<ISkillEffect*> effects() const override;
  // Counts the invokers that succeeded in a row from index 0, not all that could succeed.
  int Invoke(float weight) override;
  bool Invoke(int index, float weight) override;

  const std::vector<std::shared_ptr<ISkillEffectInvoker>>& invokers() const { return invokers_; }
  ActorSkillInvokeTrigger* skillInvokeTrigger() const { return skillInvokeTrigger_.get(); }
  std::vector<engine::Object*> targetObjects() const;
  // A finished group counts as one, whatever its number of members.
  int effectCount() const { return static_cast<int>(invokers_.size()); }
  void SetInvokeTriggerEvent(std::function<void()> onEvent);

 private:
  engine::Ref<engine::Object> owner_;
  std::shared_ptr<ISkillTarget> target_;
  std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers_;
  std::shared_ptr<ActorSkillInvokeTrigger> skillInvokeTrigger_;
};

}  // namespace Battle::Skill
