#pragma once
// Counts the applications of the effect it was built with, when told of them.
#include "battle/skill/triggers/CountableSkillEffectTrigger.h"

namespace engine {
class Object;
}

namespace Battle::Skill::Triggers {

class OnSkillEffect : public CountableSkillEffectTrigger {
 public:
  OnSkillEffect() : CountableSkillEffectTrigger(1, true) {}

  ISkillEffect* effect() const { return effect_; }
  void SetEffect(ISkillEffect* value) { effect_ = value; }
  void SetOpenEffect(ISkillEffect* effect) override { effect_ = effect; }

  void OnApply(ISkillEffect* /*effect*/, engine::Object* /*owner*/, engine::Object* /*target*/) { CountUp(); }

 private:
  ISkillEffect* effect_ = nullptr;
};

}  // namespace Battle::Skill::Triggers
