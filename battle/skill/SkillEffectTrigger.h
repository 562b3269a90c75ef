#pragma once
// One condition that starts, fires or ends a skill effect's schedule. A trigger listens to its
// event source only while enabled; kinds hook `OnSetEnabled` to subscribe and unsubscribe.
#include <cstdint>
#include <functional>

#include "battle/skill/ISkillEffectTrigger.h"
#include "engine/Event.h"

namespace Battle::Skill {

class SkillEffectTrigger : public ISkillEffectTrigger {
 public:
  // The role a trigger plays in its schedule.
  using EventType = SkillEffectTriggerRole;

  bool enabled() const override { return enabled_; }
  // An equal value does nothing; otherwise the value is stored before the kind reacts.
  void SetEnabled(bool value) override;
  EventType eventType() const override { return eventType_; }
  void SetEventType(EventType value) override { eventType_ = value; }
  uint64_t AddOnEvent(std::function<void()> listener) override { return onEvent_.Add(std::move(listener)); }
  void RemoveOnEvent(uint64_t handle) override { onEvent_.Remove(handle); }
  void Clear() override { onEvent_.Clear(); }
  void Reset() override {}
  // Calls the listeners, only while enabled.
  virtual void SendEvent();

 protected:
  virtual void OnSetEnabled(bool /*value*/) {}

 private:
  bool enabled_ = false;
  EventType eventType_ = EventType::OnEnable;
  engine::Event<> onEvent_;
};

}  // namespace Battle::Skill
