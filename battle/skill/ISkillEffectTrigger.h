#pragma once
// A trigger of an effect's schedule: listened to only while enabled.
#include <cstdint>
#include <functional>

#include "battle/flow/SkillEffectData.h"

namespace Battle::Skill {

class ISkillEffectTrigger {
 public:
  virtual ~ISkillEffectTrigger() = default;
  virtual bool enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual SkillEffectTriggerRole eventType() const = 0;
  virtual void SetEventType(SkillEffectTriggerRole value) = 0;
  // Returns the listener's handle for RemoveOnEvent.
  virtual uint64_t AddOnEvent(std::function<void()> listener) = 0;
  virtual void RemoveOnEvent(uint64_t handle) = 0;
  virtual void Clear() = 0;
  virtual void Reset() = 0;
};

}  // namespace Battle::Skill

// Users of the interface name roles through the trigger base.
#include "battle/skill/SkillEffectTrigger.h"  // IWYU pragma: export
