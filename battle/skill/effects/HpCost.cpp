/*
 * Works out a price in hit points from the value type, then charges it as a skill damage record
 * through the target's Damage, without using the battle calculator.
 */
#include "battle/skill/effects/HpCost.h"

#include <algorithm>

#include "battle/actors/ActorStatus.h"
#include "battle/actors/ParameterMath.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::HpCost, [](const SkillEffectArgs& a) {
    return std::make_shared<HpCost>(a.valueType, a.value);
  });
});

}  // namespace

HpCost::HpCost(ValueType valueType, float value) : ActorSkillEffect(false), valueType_(valueType), value_(value) {}

void HpCost::Apply(Actor& owner, Actor& target, float weight) {
  ActorStatus* status = target.status();
  if (!status) return;
  const int32_t hp = status->hp();
  float cost = 0.0f;
  switch (valueType_) {
    case ValueType::Power:
    case ValueType::Fixed:
      cost = value_ * weight;
      break;
    case ValueType::Rate:
      // The clamp limits the share to between none and all of the current hp.
      cost = std::clamp(value_ * weight, 0.0f, 1.0f) * static_cast<float>(hp);
      break;
    case ValueType::MaxRate:
      cost = std::clamp(value_ * weight, 0.0f, 1.0f) * static_cast<float>(status->maxHp());
      break;
  }
  // At 80 of 400 hp, a Rate of 0.25 costs 20 and leaves 60. A MaxRate of 0.25 costs 100, so hp
  // stops at 1.
  const int32_t newHp = std::max(1, hp - ParameterMath::Trunc(cost));
  AttackInfo record;
  record.attacker = &owner;
  record.target = &target;
  // The record carries the hp really lost, 79 in that second case, not the full price.
  record.damage = hp - newHp;
  record.reason = DamageType::Skill;
  target.Damage(record);
}

}  // namespace Battle::Skill::Effects
