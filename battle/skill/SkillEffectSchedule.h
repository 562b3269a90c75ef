#pragma once
// The schedule of one applied skill effect on one target: active between its start and its
// end. Parameters and the effect containers hold schedules by identity; the skill system's
// trigger-driven schedules derive from this and drive `enabled` from their triggers.
#include <memory>
#include <vector>

#include "battle/skill/SkillEffectTrigger.h"
#include "engine/Event.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ISkillEffect;

class SkillEffectSchedule {
 public:
  explicit SkillEffectSchedule(ISkillEffect* effect = nullptr, bool repeat = false)
      : effect_(effect), repeat_(repeat) {}
  virtual ~SkillEffectSchedule() = default;
  SkillEffectSchedule(const SkillEffectSchedule&) = delete;
  SkillEffectSchedule& operator=(const SkillEffectSchedule&) = delete;

  engine::Event<> onDisable;
  engine::Event<> onReset;
  // The triggers that end the schedule.
  std::vector<std::shared_ptr<SkillEffectTrigger>> disableTriggers;

  ISkillEffect* effect() const { return effect_; }
  bool repeat() const { return repeat_; }
  bool enabled() const { return enabled_; }
  // Setting it false while active ends the schedule and raises `onDisable`.
  virtual void SetEnabled(bool value);
  // Restarts what ends an active schedule; does nothing while it is not active.
  virtual void Reset();
  // A running copy of this schedule for `target`, as a stacked effect gets it.
  virtual std::shared_ptr<SkillEffectSchedule> RecreateSchedule(Actor* target);

 private:
  ISkillEffect* effect_;
  bool repeat_;
  bool enabled_ = false;
};

}  // namespace Battle::Skill
