/*
 * Derived conditions supply GetValue, and the base turns what it reads into a yes or no. The first
 * template builds its predicate once, at construction, and reuses it in each Evaluate; the second
 * keeps the raw value and needs only ==.
 */
#pragma once
// A condition that compares a value of the actor with the recipe's one value.
#include <any>
#include <cstdint>

#include "battle/skill/ActorSkillEffectCondition.h"
#include "battle/skill/Expressions.h"

namespace Battle::Skill {

template <class T>
class ComparableSkillEffectCondition : public ActorSkillEffectCondition {
 public:
  using ActorSkillEffectCondition::Evaluate;
  // The value is boxed as exactly T because GetExpression unboxes that type. An unsupported type
  // throws here, not at Evaluate.
  ComparableSkillEffectCondition(Expressions::ExpressionType type, T value)
      : expression(Expressions::GetExpression<T>(type, {std::any(value)})) {}
  // The actor's value is the left operand: Less with 5 passes for 3 and fails for 5.
  bool Evaluate(Actor& actor) override { return expression(GetValue(actor)); }
  virtual T GetValue(Actor& actor) = 0;

  ConditionExpression<T> expression;
};

template <class T>
class EquatableSkillEffectCondition : public ActorSkillEffectCondition {
 public:
  using ActorSkillEffectCondition::Evaluate;
  explicit EquatableSkillEffectCondition(T value) : value(value) {}
  bool Evaluate(Actor& actor) override { return value == GetValue(actor); }
  virtual T GetValue(Actor& actor) = 0;

  T value;
};

using BoolSkillEffectCondition = ComparableSkillEffectCondition<bool>;
using IntSkillEffectCondition = ComparableSkillEffectCondition<int32_t>;
using FloatSkillEffectCondition = ComparableSkillEffectCondition<float>;

}  // namespace Battle::Skill
