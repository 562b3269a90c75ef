#pragma once
// The invoker of an effect that has triggers: it keeps the triggers and the repeat flag for the
// schedules it makes per target. Until the schedules take over, it applies like a plain invoker.
#include <memory>
#include <vector>

#include "battle/skill/ISkillEffectTrigger.h"
#include "battle/skill/SkillEffectInvoker.h"

namespace Battle::Skill {

class SkillEffectScheduler : public SkillEffectInvoker {
 public:
  SkillEffectScheduler(std::shared_ptr<ISkillEffect> effect, std::shared_ptr<ISkillTarget> target, ConditionList conditions,
                       std::shared_ptr<ISkillTarget> conditionTarget,
                       std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers, bool repeat)
      : SkillEffectInvoker(std::move(effect), std::move(target), std::move(conditions), std::move(conditionTarget)),
        triggers_(std::move(triggers)),
        repeat_(repeat) {}

  const std::vector<std::shared_ptr<ISkillEffectTrigger>>& triggers() const { return triggers_; }
  bool repeat() const { return repeat_; }

 private:
  std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers_;
  bool repeat_;
};

}  // namespace Battle::Skill
