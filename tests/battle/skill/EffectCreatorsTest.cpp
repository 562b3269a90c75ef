/*
 * Checks that the builder carries recipe fields into the damage and recovery effects it makes. One
 * filled record is run through every row with only its type changed, and the row's check casts the
 * result to the expected class and compares the getters. The values differ from field to field, so
 * a creator that mixes up two limits is caught. A second test does the same for a damage made from
 * an untouched record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/Damage.h"
#include "battle/skill/effects/DamageTaken.h"
#include "battle/skill/effects/Drain.h"
#include "battle/skill/effects/Heal.h"
#include "battle/skill/effects/HealShare.h"
#include "battle/skill/effects/HpCost.h"
#include "battle/skill/effects/LinkAid.h"
#include "battle/skill/effects/PoisonDamage.h"
#include "battle/skill/effects/RecoveryEnemyFromDown.h"
#include "battle/skill/effects/Regenerate.h"
#include "battle/skill/effects/Revive.h"
#include "battle/skill/effects/Shield.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill::testing {
namespace {

using namespace Effects;

class EffectCreatorsTest : public SkillActorFixture {};

TEST_F(EffectCreatorsTest, EachDamageAndRecoveryKindMakesItsClassFromTheRecipeFields) {
  // Value 40, lower limit 5 and upper limit 90 are all different, so swapped constructor arguments
  // show up. Fields a kind has no use for are filled as well and simply go unread by its check.
  SkillEffectArgs args;
  args.valueType = ValueType::MaxRate;
  args.value = 40.0f;
  args.valueLowerLimit = 5.0f;
  args.valueUpperLimit = 90.0f;
  args.useAgainstSpecial = true;
  args.elementType = GameDefine::ElementType::Ice;
  args.useWeaponElement = true;
  args.down = true;
  args.specialDamage = true;
  args.decayData = {{100.0f, 0.5f}};

  using Check = std::function<bool(ISkillEffect*)>;
  struct Row {
    SkillEffectType type;
    Check check;
  };
  // Wraps a lambda into the common Check type, so that each row can bring its own closure.
  auto is = [](auto test) -> Check {
    return [test](ISkillEffect* e) { return test(e); };
  };
  const std::vector<Row> rows = {
      {SkillEffectType::Damage, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Damage*>(e);
         // The record never sets noKill, so it must come out false although the neighbouring flags
         // are true.
         return d && d->valueType() == ValueType::MaxRate && d->value() == 40.0f &&
                d->elementType() == GameDefine::ElementType::Ice && d->useWeaponElement() && d->down() &&
                d->damageUpperLimit() == 90.0f && d->decayData() && d->decayData()->size() == 1 && !d->noKill() &&
                d->specialDamage();
       })},
      {SkillEffectType::PoisonDamage, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<PoisonDamage*>(e);
         return d && d->value() == 40.0f;
       })},
      {SkillEffectType::HpCost, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<HpCost*>(e);
         return d && d->valueType() == ValueType::MaxRate && d->value() == 40.0f;
       })},
      {SkillEffectType::DamageTaken, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<DamageTaken*>(e);
         return d && d->value() == 40.0f && d->useAgainstSpecial();
       })},
      {SkillEffectType::Shield, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Shield*>(e);
         return d && d->value() == 40.0f;
       })},
      {SkillEffectType::Heal, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Heal*>(e);
         return d && d->valueType() == ValueType::MaxRate && d->value() == 40.0f && d->healLowerLimit() == 5.0f &&
                d->healUpperLimit() == 90.0f;
       })},
      {SkillEffectType::HealForward, is([](ISkillEffect* e) {
         // Both heal-share kinds make this class and differ only in forward(), so the class alone
         // would not tell them apart.
         auto* d = dynamic_cast<HealShare*>(e);
         return d && d->forward() && d->rate() == 40.0f && d->healLowerLimit() == 5.0f && d->healUpperLimit() == 90.0f;
       })},
      {SkillEffectType::HealBackward, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<HealShare*>(e);
         return d && !d->forward() && d->rate() == 40.0f;
       })},
      {SkillEffectType::Revive, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Revive*>(e);
         // The record has no say in isApplyDeadTarget here; the effect brings it along, as a
         // revive has to land on targets that are dead.
         return d && d->valueType() == ValueType::MaxRate && d->value() == 40.0f && d->isApplyDeadTarget;
       })},
      {SkillEffectType::Drain, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Drain*>(e);
         return d && d->rate() == 40.0f && d->healLowerLimit() == 5.0f && d->healUpperLimit() == 90.0f;
       })},
      {SkillEffectType::LinkAid, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<LinkAid*>(e);
         // Link aid turns the recipe's percentage into a fraction, 40 to 0.4, while the other
         // kinds in this table keep 40 as it is. The comparison is exact, so a different way of
         // computing the fraction may fail it through rounding.
         return d && d->value() == 0.4f && d->isApplyDeadTarget;
       })},
      {SkillEffectType::Regenerate, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<Regenerate*>(e);
         return d && d->value() == 40.0f && d->healLowerLimit() == 5.0f && d->healUpperLimit() == 90.0f;
       })},
      {SkillEffectType::RecoverEnemyFromDown, is([](ISkillEffect* e) {
         auto* d = dynamic_cast<RecoveryEnemyFromDown*>(e);
         return d && d->valueType() == ValueType::MaxRate && d->value() == 40.0f && d->healLowerLimit() == 5.0f &&
                d->healUpperLimit() == 90.0f;
       })},
  };
  ActorSkillBuilder builder(Hero());
  for (const Row& row : rows) {
    // The record is shared by the rows, so its type has to be brought in line with the kind
    // requested each time.
    args.type = row.type;
    auto effect = builder.CreateSkillEffect(row.type, args);
    EXPECT_TRUE(row.check(effect.get())) << "kind " << static_cast<int>(row.type);
    auto* actorEffect = dynamic_cast<ActorSkillEffect*>(effect.get());
    // Stops the test on a null effect or a class that is not an actor effect, since the next line
    // dereferences the pointer.
    ASSERT_NE(actorEffect, nullptr);
    EXPECT_FALSE(actorEffect->isGrantBadEffect) << "these effects can fail through the owner's odds";
  }
}

TEST_F(EffectCreatorsTest, ADefaultRecordMakesAPowerDamageOfNoElement) {
  ActorSkillBuilder builder(Hero());
  auto effect = builder.CreateSkillEffect(SkillEffectType::Damage, SkillEffectArgs{});
  auto* damage = dynamic_cast<Damage*>(effect.get());
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->valueType(), ValueType::Power);
  EXPECT_FLOAT_EQ(damage->value(), 0.0f);
  EXPECT_EQ(damage->elementType(), GameDefine::ElementType::None);
  // An empty decay list in the record becomes "no table" and not an empty table, which leaves the
  // choice open until the damage is applied.
  EXPECT_FALSE(damage->decayData().has_value());
}

}  // namespace
}  // namespace Battle::Skill::testing
