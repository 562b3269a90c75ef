/*
 * Builds skill damage from a recipe, has the battle calculator work it out and passes the result
 * to the target's Hit. The calculator needs a decay table: one from the recipe wins, otherwise
 * Apply asks ChooseDecayTable, which reads the current action order and a rarity. The table found
 * is stored in the effect object, so later applications of that object reuse it whatever the turn
 * or owner.
 */
#include "battle/skill/effects/Damage.h"

#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/flow/SystemParameter.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill::Effects {

namespace {

// The table of rarity r is entry r - 1; a rarity outside the array has none.
std::optional<Damage::DecayTable> TableOfRarity(const std::vector<SystemParameter::DecayDataArray>& tables,
                                                int32_t rarity) {
  // The check must come before the subtraction: with 3 tables, rarity 3 reads entry 2, while 0 and
  // 4 return none.
  if (rarity < 1 || static_cast<size_t>(rarity) > tables.size()) return std::nullopt;
  return tables[static_cast<size_t>(rarity - 1)].decayData;
}

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Damage, [](const SkillEffectArgs& a) {
    return std::make_shared<Damage>(a.valueType, a.value, a.elementType, a.useWeaponElement, a.down,
                                    a.valueUpperLimit, a.decayData, a.noKill, a.specialDamage);
  });
});

}  // namespace

Damage::Damage(ValueType valueType, float value, GameDefine::ElementType elementType, bool useWeaponElement, bool down,
               float damageUpperLimit, DecayTable decayData, bool noKill, bool specialDamage)
    : ActorSkillEffect(false),
      valueType_(valueType),
      value_(value),
      elementType_(elementType),
      useWeaponElement_(useWeaponElement),
      down_(down),
      damageUpperLimit_(damageUpperLimit),
      noKill_(noKill),
      specialDamage_(specialDamage) {
  // Storing an empty table would make the optional look filled, and Apply would then never choose
  // one.
  if (!decayData.empty()) decayData_ = std::move(decayData);
}

std::optional<Damage::DecayTable> Damage::ChooseDecayTable(Actor& owner) {
  const ISkillBattleServices* services = ISkillBattleServices::Get();
  const std::optional<TurnActionOrder> order = services ? services->currentActionOrder() : std::nullopt;
  // With no action order even an enemy gets the skill-attack table of its rarity; the default case
  // below gives it none.
  if (!order) return TableOfRarity(SystemParameter::skillAttackDecayDataArray(), owner.Rarity());
  switch (*order) {
    case TurnActionOrder::BurstAction:
      return TableOfRarity(SystemParameter::burstAttackDecayDataArray(), owner.Rarity());
    case TurnActionOrder::AssistLinkSupportAction:
    case TurnActionOrder::AttackLinkSupportAction: {
      // An order exists only if services is non-null, so this needs no second check. The rarity is
      // the link-support buddy's, not the owner's.
      const std::optional<int32_t> rarity = services->currentLinkSupportBuddyRarity();
      if (!rarity) return std::nullopt;
      return TableOfRarity(SystemParameter::linkSupportDecayDataArray(), *rarity);
    }
    default:
      if (owner.IsEnemy()) return std::nullopt;
      return TableOfRarity(SystemParameter::skillAttackDecayDataArray(), owner.Rarity());
  }
}

void Damage::Apply(Actor& owner, Actor& target, float weight) {
  // Only a found table is kept; after a result of none, the next application chooses again.
  if (!decayData_) decayData_ = ChooseDecayTable(owner);
  const GameDefine::ElementType element = useWeaponElement_ ? owner.WeaponElementType() : elementType_;
  const BattleCalculator::DecayTable table =
      decayData_ ? BattleCalculator::DecayTable(*decayData_) : BattleCalculator::DecayTable();
  const AttackInfo result =
      BattleCalculator::Damage(owner, target, value_, weight, damageUpperLimit_, table, false, DamageType::Skill,
                               element, static_cast<DamageValueType>(valueType_), down_, specialDamage_, noKill_);
  if (Actor* damaged = result.target.Get(); damaged && damaged->IsCharacter())
    if (ISkillBattleServices* services = ISkillBattleServices::Get())
      services->PlaySE3D("SE_PLAYER_DAMAGE_1", target.firstPosition);
  HitInfo hit;
  target.Hit(result, hit);
}

}  // namespace Battle::Skill::Effects
