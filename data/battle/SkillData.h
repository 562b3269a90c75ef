/*
 * Gives skills of different origins one common shape. The ToSkillData methods of the master rows
 * fill a SkillData, and whatever a conversion does not set keeps the default given here. The
 * division then answers the three yes-or-no questions at the end, and an optional SkillActionData
 * carries a rule for when the skill acts.
 */
#pragma once
// The battle's skill record, filled from master rows before a battle is set up.
#include <cstdint>
#include <memory>
#include <string>

namespace Battle {

// The row conversions each set a fixed type: Ability for character skills, Character for their
// passive skills, Divider for buddy skills and Burst for weapon skills.
enum class SkillType : int32_t { Any = -1, Ability = 0, Burst = 1, Character = 2, Divider = 3, Enemy = 4, Weapon = 5 };

// Cast from skill_type_id of the master rows, so the numbers must not change.
enum class SkillCategory : int32_t {
  Any = -1,
  Eat = 0,
  Attack = 1,
  Heal = 2,
  Support = 3,
  Interference = 4,
  Target = 5,
  Medicine = 6,
  Extra = 7,
  Burst = 8,
  AllAttack = 9,
  AllHeal = 10,
  AllSupport = 11,
  AllInterference = 12,
  StatusAilment = 13,
  AllStatusAilment = 14,
};

// Chosen from the category by GetSkillDivision or fixed by the conversion; the skill rows do not
// store it.
enum class SkillDivision : int32_t {
  InstantLinkSupport = 0,
  InstantAbility = 1,
  AssistLinkSupport = 2,
  AssistAbility = 3,
  AttackLinkSupport = 4,
  NormalAttack = 5,
  AttackAbility = 6,
  EatAbility = 7,
  BurstSkill = 8,
  EnemyAbility = 9,
  EnemySpecialAbility = 10,
};

// When and how an enemy skill acts.
struct SkillActionData {
  enum class ConditionType : int32_t {
    None = 0,
    Hp = 1,
    Activation = 2,
    AfterActivationNotAlone = 3,
    AfterActivationPerAlly = 4,
    VorrakDown = 5,
    AfterActivationInstant = 6,
  };
  enum class ActionType : int32_t { None = 0, Invoke = 1, Enable = 2, Disable = 3 };
  enum class TriggerType : int32_t {
    Action = 0,
    BeforeAction = 1,
    AfterAction = 2,
    BeginTurn = 3,
    EndTurn = 4,
    EnemyBeforeAction = 5,
    BeforeActionSkipTrue = 6,
    BeforeActionSkipFalse = 7,
  };
  enum class CountType : int32_t { Limit = 0, Reset = 1, First = 2 };

  ConditionType condition = ConditionType::None;
  float value = 0;
  ActionType action = ActionType::None;
  TriggerType trigger = TriggerType::Action;
  CountType countType = CountType::Limit;
  int32_t count = 1;
  bool resetChargeTurn = false;

  // The shared record of a skill without an action rule.
  static const std::shared_ptr<const SkillActionData>& None();
};

struct SkillData {
  int32_t id = 0;
  std::string recipeId;
  std::string actionHeaderId;
  SkillType type = SkillType::Any;
  int32_t level = 0;
  std::string name;
  std::string description;
  int32_t cost = 0;
  int32_t initialCost = 0;
  SkillCategory category = SkillCategory::Eat;
  SkillDivision division = SkillDivision::InstantLinkSupport;
  int32_t burst = 0;
  int32_t weight = 0;
  int32_t executeAfterCooldown = 0;
  int32_t coolDownStartTurn = 0;
  // Null by default, which is different from SkillActionData::None().
  std::shared_ptr<const SkillActionData> action;

  // InstantLinkSupport passes both this test and isLinkSupport, so the two do not exclude each
  // other.
  bool isInstantSkill() const {
    return division == SkillDivision::InstantLinkSupport || division == SkillDivision::InstantAbility;
  }
  bool isBurstSkill() const { return division == SkillDivision::BurstSkill; }
  bool isLinkSupport() const {
    return division == SkillDivision::InstantLinkSupport || division == SkillDivision::AssistLinkSupport ||
           division == SkillDivision::AttackLinkSupport;
  }
};

}  // namespace Battle
