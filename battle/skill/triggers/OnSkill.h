#pragma once
// Counts the action scripts of the actor that finished or were cancelled (or, with `invoke`,
// the skills it invoked) and fires at `count`.
#include "battle/actors/ActorEvents.h"
#include "data/battle/SkillData.h"
#include "battle/skill/triggers/CountableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnSkill : public CountableSkillEffectTrigger {
 public:
  explicit OnSkill(int32_t count = 1) : CountableSkillEffectTrigger(count, true) {}
  ~OnSkill() override { OnSetEnabled(false); }

  SkillType type = SkillType::Any;
  SkillCategory category = SkillCategory::Any;
  bool invoke = false;

  // Every skill index is a target.
  bool IsTargetSkill(int32_t /*index*/) const { return true; }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<ActorEvents::ActionHeaderEvent> finish_;
  EventLink<ActorEvents::ActionHeaderEvent> cancel_;
  EventLink<ActorEvents::SkillEvent> invoked_;
};

}  // namespace Battle::Skill::Triggers
