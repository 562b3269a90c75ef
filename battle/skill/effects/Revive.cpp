#include "battle/skill/effects/Revive.h"

#include <algorithm>

#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Revive, [](const SkillEffectArgs& a) {
    return std::make_shared<Revive>(a.valueType, a.value);
  });
});

}  // namespace

Revive::Revive(ValueType valueType, float value) : ActorSkillEffect(true), valueType_(valueType), value_(value) {}

void Revive::Apply(Actor& owner, Actor& target) {
  if (!target.IsDead()) return;
  const HealInfo heal =
      BattleCalculator::Heal(owner, target, value_, static_cast<DamageValueType>(valueType_), 1.0f, 0.0f, 0.0f);
  // A dead actor has 0 hp, so a rate of its current hp gives nothing; a revived actor at 0 hp
  // would stand on the field unable to be hit or healed properly.
  target.Reborn(std::max(1, heal.heal));
}

}  // namespace Battle::Skill::Effects
