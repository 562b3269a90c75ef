#pragma once
// The schedule of one applied skill effect on one target: Dormant, Armed (its enable triggers
// listen) or Active (its invoke and disable triggers listen). Parameters and the effect
// containers hold schedules by identity and read the disable triggers for turns left.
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
  using TriggerList = std::vector<std::shared_ptr<ISkillEffectTrigger>>;
  using EventType = SkillEffectTrigger::EventType;

  explicit SkillEffectSchedule(ISkillEffect* effect = nullptr, bool repeat = false)
      : effect_(effect), repeat_(repeat) {}
  virtual ~SkillEffectSchedule() = default;
  SkillEffectSchedule(const SkillEffectSchedule&) = delete;
  SkillEffectSchedule& operator=(const SkillEffectSchedule&) = delete;

  engine::Event<> onEnable;
  engine::Event<> onInvoke;
  engine::Event<> onDisable;
  engine::Event<> onReset;
  TriggerList enableTriggers;
  TriggerList invokeTriggers;
  // The triggers that end the schedule.
  TriggerList disableTriggers;

  TriggerList& eventTriggers(EventType type);

  ISkillEffect* effect() const { return effect_; }
  void SetEffect(ISkillEffect* value) { effect_ = value; }
  bool repeat() const { return repeat_; }
  void SetRepeat(bool value) { repeat_ = value; }
  bool enabled() const { return enabled_; }
  // True arms the enable triggers (or re-fires the invoke triggers while active); false ends
  // an active schedule. A schedule without enable triggers has nothing to wait for and starts.
  virtual void SetEnabled(bool value);
  // Restarts what ends an active schedule; does nothing while it is not active.
  virtual void Reset();
  // Drops every listener; the triggers stay subscribed to the schedule.
  void Clear();

  void AddTrigger(const std::shared_ptr<ISkillEffectTrigger>& trigger);
  void AddTriggers(const TriggerList& triggers);

  void OnEnable();
  void OnInvoke();
  void OnDisable();

  // The same effect and repeat, with no triggers and no listeners.
  std::shared_ptr<SkillEffectSchedule> Clone() const;
  // A running copy of this schedule for `target`, as a stacked effect gets it.
  virtual std::shared_ptr<SkillEffectSchedule> RecreateSchedule(Actor* target);

 private:
  // Keeps a re-arm made inside the schedule's own enable or disable chain until the chain ends,
  // so a disable trigger that fires on enable cannot recurse.
  struct ChainGuard {
    explicit ChainGuard(SkillEffectSchedule& s) : s(s) { ++s.depth_; }
    ~ChainGuard();
    SkillEffectSchedule& s;
  };
  void Arm();

  ISkillEffect* effect_;
  bool repeat_;
  bool enabled_ = false;
  int depth_ = 0;
  bool rearmPending_ = false;
  bool rearming_ = false;
};

}  // namespace Battle::Skill
