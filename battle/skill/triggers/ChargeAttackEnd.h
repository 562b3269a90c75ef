#pragma once
// Fires when the actor's charge attack action finishes.
#include "battle/actors/ActorEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class ChargeAttackEnd : public ActorSkillEffectTrigger {
 public:
  ~ChargeAttackEnd() override { OnSetEnabled(false); }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<ActorEvents::Event> link_;
};

}  // namespace Battle::Skill::Triggers
