#pragma once
// What makes a skill fire by itself (a passive skill that plays an action script).
#include <cstdint>
#include <functional>

#include "battle/skill/SkillInvokeTriggerArgs.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillInvokeTrigger {
 public:
  virtual ~ActorSkillInvokeTrigger() = default;
  virtual void SetEnabled(bool value) = 0;
  virtual uint64_t AddOnEvent(std::function<void()> listener) = 0;

  engine::Ref<Actor> actor;
  SkillInvokeTriggerArgs args;
};

}  // namespace Battle::Skill
