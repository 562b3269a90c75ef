#pragma once
// Fires every `count` rounds. No recipe kind makes it.
#include "battle/flow/BattleEvents.h"
#include "battle/skill/triggers/CountableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnRoundCount : public CountableSkillEffectTrigger {
 public:
  explicit OnRoundCount(int32_t count) : CountableSkillEffectTrigger(count, true) {}
  ~OnRoundCount() override { OnSetEnabled(false); }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<engine::Event<int>> link_;
};

}  // namespace Battle::Skill::Triggers
