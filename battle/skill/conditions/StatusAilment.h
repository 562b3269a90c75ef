#pragma once
// The actor holds every flag of `type`; None always passes.
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class StatusAilment : public ActorSkillEffectCondition {
 public:
  using ActorSkillEffectCondition::Evaluate;
  explicit StatusAilment(StatusAilments type) : type(type) {}
  bool Evaluate(Actor& actor) override {
    ActorStatus* status = actor.status();
    return HasAll(status ? status->statusAilments() : StatusAilments::None, type);
  }
  StatusAilments type;
};

}  // namespace Battle::Skill::Conditions
