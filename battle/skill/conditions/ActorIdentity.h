/*
 * Each class here reads one fact from the actor in GetValue and leaves the comparison with the
 * wanted value to its comparable base class. The equality conditions take that value through
 * inherited constructors, while the special-state test fixes its comparison itself. One class also
 * overrides Evaluate, to turn away actors of the wrong side before comparing.
 */
#pragma once
// The conditions on what the actor is: its special state, gender, weapon and identity.
#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ComparableSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

// The comparison is greater-or-equal on booleans. Asked for true, only an activated actor passes;
// asked for false, both false >= false and true >= false hold, so the condition does not select
// actors outside the state.
class Activation : public BoolSkillEffectCondition {
 public:
  explicit Activation(bool isActivation)
      : BoolSkillEffectCondition(Expressions::ExpressionType::GreaterOrEquals, isActivation) {}
  bool GetValue(Actor& actor) override {
    // An actor without a status yields false, the same as one in another special state.
    ActorStatus* status = actor.status();
    return status && status->specialState() == SpecialState::Activation;
  }
};

class Gender : public EquatableSkillEffectCondition<GameDefine::GenderType> {
 public:
  using EquatableSkillEffectCondition::EquatableSkillEffectCondition;
  GameDefine::GenderType GetValue(Actor& actor) override { return actor.Gender(); }
};

class WeaponCategory : public EquatableSkillEffectCondition<GameDefine::PhysicsElementType> {
 public:
  using EquatableSkillEffectCondition::EquatableSkillEffectCondition;
  GameDefine::PhysicsElementType GetValue(Actor& actor) override { return actor.WeaponCategory(); }
};

class WeaponType : public EquatableSkillEffectCondition<GameDefine::SoulbrandType> {
 public:
  using EquatableSkillEffectCondition::EquatableSkillEffectCondition;
  GameDefine::SoulbrandType GetValue(Actor& actor) override { return actor.SoulbrandType(); }
};

class WeaponElementType : public EquatableSkillEffectCondition<GameDefine::ElementType> {
 public:
  using EquatableSkillEffectCondition::EquatableSkillEffectCondition;
  GameDefine::ElementType GetValue(Actor& actor) override { return actor.WeaponElementType(); }
};

// Never passes for a character, even one with the same id.
class EnemyId : public EquatableSkillEffectCondition<int64_t> {
 public:
  using EquatableSkillEffectCondition::Evaluate;
  using EquatableSkillEffectCondition::EquatableSkillEffectCondition;
  // The qualified call reaches the base comparison; an unqualified one would call this override
  // again without end.
  bool Evaluate(Actor& actor) override { return actor.IsEnemy() && EquatableSkillEffectCondition::Evaluate(actor); }
  int64_t GetValue(Actor& actor) override { return actor.Id(); }
};

}  // namespace Battle::Skill::Conditions
