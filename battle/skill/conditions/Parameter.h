#pragma once
// Compares one parameter of the actor, as float, with the rate.
#include "battle/actors/ActorParameter.h"
#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ComparableSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class Parameter : public FloatSkillEffectCondition {
 public:
  using FloatSkillEffectCondition::Evaluate;
  Parameter(ActorParameterType parameter, Expressions::ExpressionType expression, float rate)
      : FloatSkillEffectCondition(expression, rate), parameter(parameter) {}
  // An actor without the parameter fails the test.
  bool Evaluate(Actor& actor) override { return Find(actor) && FloatSkillEffectCondition::Evaluate(actor); }
  float GetValue(Actor& actor) override {
    const ActorParameter* p = Find(actor);
    return p ? p->floatValue() : 0.0f;
  }
  ActorParameterType parameter;

 private:
  const ActorParameter* Find(Actor& actor) {
    ActorStatus* status = actor.status();
    return status && status->parameters() ? (*status->parameters())[parameter] : nullptr;
  }
};

}  // namespace Battle::Skill::Conditions
