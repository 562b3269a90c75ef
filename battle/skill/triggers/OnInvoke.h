#pragma once
// The trigger that fires the moment it is enabled and again on each reset while enabled; the
// scheduler's default enable and invoke triggers are of this kind.
#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle::Skill::Triggers {

class OnInvoke : public ActorSkillEffectTrigger {
 public:
  void Reset() override {
    if (enabled()) SendEvent();
  }

 protected:
  void OnSetEnabled(bool value) override {
    if (value) SendEvent();
  }
};

}  // namespace Battle::Skill::Triggers
