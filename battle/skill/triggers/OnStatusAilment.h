#pragma once
// Fires when one of the ailments `type` is added to (or removed from) the actor.
#include "battle/actors/ActorEvents.h"
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnStatusAilment : public ActorSkillEffectTrigger {
 public:
  OnStatusAilment(StatusAilments type, bool add) : type_(type), add_(add) {}
  ~OnStatusAilment() override { OnSetEnabled(false); }

  StatusAilments type() const { return type_; }
  bool add() const { return add_; }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  StatusAilments type_;
  bool add_;
  EventLink<ActorEvents::StatusAilmentsEvent> link_;
};

}  // namespace Battle::Skill::Triggers
