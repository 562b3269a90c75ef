#pragma once
// Fires when an attack of the actor starts (or finishes) its damage step; the damage of the
// actor's ailments does not count.
#include "battle/actors/ActorEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnAttack : public ActorSkillEffectTrigger {
 public:
  explicit OnAttack(bool damageStepStart) : damageStepStart_(damageStepStart) {}
  ~OnAttack() override { OnSetEnabled(false); }

  bool damageStepStart() const { return damageStepStart_; }
  void OnDamageStep(const AttackInfo& attack);

 protected:
  void OnSetEnabled(bool value) override;

 private:
  bool damageStepStart_;
  EventLink<ActorEvents::AttackEvent> link_;
};

}  // namespace Battle::Skill::Triggers
