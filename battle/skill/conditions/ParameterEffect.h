/*
 * Looks up one parameter in the actor's status and asks it for an effect in the wanted direction,
 * answering yes or no without any comparison value.
 */
#pragma once
// Whether one parameter of the actor carries a buff (or a debuff).
#include "battle/actors/ActorParameter.h"
#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class ParameterEffect : public ActorSkillEffectCondition {
 public:
  using ActorSkillEffectCondition::Evaluate;
  ParameterEffect(ActorParameterType parameter, bool buff) : parameter(parameter), buff(buff) {}
  bool Evaluate(Actor& actor) override {
    ActorStatus* status = actor.status();
    // A missing status, parameter set or entry ends in null here, so the condition fails for buff
    // and debuff alike.
    const ActorParameter* p = status && status->parameters() ? (*status->parameters())[parameter] : nullptr;
    return p && p->HasParameterEffect(buff);
  }
  ActorParameterType parameter;
  // True asks for a buff, false for a debuff.
  bool buff;
};

}  // namespace Battle::Skill::Conditions
