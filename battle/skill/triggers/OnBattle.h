/*
 * Declares a trigger that owns a single link to a battle-wide event.
 */
#pragma once
// Fires when the battle starts.
#include "battle/flow/BattleEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnBattle : public ActorSkillEffectTrigger {
 public:
  // Inside a destructor the call reaches this class's own override, while link_ still exists.
  ~OnBattle() override { OnSetEnabled(false); }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<engine::Event<>> link_;
};

}  // namespace Battle::Skill::Triggers
