#pragma once
// The invoker of an effect that has triggers: one schedule per target it reaches, which the
// triggers arm, fire and end; while a schedule is active its effect is registered on the
// target's status.
#include <map>
#include <memory>
#include <vector>

#include "battle/skill/ISkillEffectTrigger.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class SkillEffectScheduler : public SkillEffectInvoker {
 public:
  SkillEffectScheduler(std::shared_ptr<ISkillEffect> effect, std::shared_ptr<ISkillTarget> target, ConditionList conditions,
                       std::shared_ptr<ISkillTarget> conditionTarget,
                       std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers, bool repeat);
  ~SkillEffectScheduler() override;

  using SkillEffectInvoker::Invoke;
  // Makes or reuses the target's schedule and enables it; false for an owner or target that is
  // not a live actor.
  bool Invoke(engine::Object* owner, engine::Object* target, float weight) override;
  std::shared_ptr<SkillEffectSchedule> GetCachedSchedule(Actor* owner, Actor* target, float weight);
  static std::shared_ptr<ISkillEffectTrigger> CreateInvokeTrigger(SkillEffectTrigger::EventType eventType);

  const std::vector<std::shared_ptr<ISkillEffectTrigger>>& triggers() const { return triggers_; }
  bool repeat() const { return repeat_; }
  // The schedule made for `target`, or null (also once the target is gone).
  std::shared_ptr<SkillEffectSchedule> schedule(engine::Object* target) const;

 private:
  bool IsSameTarget(engine::Object* target) const;

  std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers_;
  bool repeat_;
  std::map<engine::Object*, std::shared_ptr<SkillEffectSchedule>> schedules_;
  std::map<engine::Object*, float> weights_;
  // The targets themselves: an actor that is gone may leave its address to a new one, which
  // must not find the old schedule.
  std::map<engine::Object*, engine::Ref<Actor>> targets_;
  // Replaced schedules stay subscribed to their triggers, so they live as long as the scheduler.
  std::vector<std::shared_ptr<SkillEffectSchedule>> retired_;
};

}  // namespace Battle::Skill
