#pragma once
// Fires when the actor's special state becomes `specialState` (start), or, once it has been
// in that state, on every later value other than it (end).
#include "battle/actors/SpecialState.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "platform/reactive/Subscription.h"

namespace Battle::Skill::Triggers {

class OnChangedSpecialState : public ActorSkillEffectTrigger {
 public:
  OnChangedSpecialState(SpecialState specialState, bool start) : specialState_(specialState), start_(start) {}
  ~OnChangedSpecialState() override { subscription_.Dispose(); }

  SpecialState specialState() const { return specialState_; }
  bool start() const { return start_; }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  void Subscribe(bool equal);

  SpecialState specialState_;
  bool start_;
  platform::reactive::Subscription subscription_;
};

}  // namespace Battle::Skill::Triggers
