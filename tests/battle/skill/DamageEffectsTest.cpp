/*
 * Applies damage, poison, hp cost, shield, damage taken, reflection and spread effects to actors
 * that take hits for real, then reads the outcome from hp, the last hit, the status and the
 * recorded services. The fake services supply the turn phase and buddy rarity from which a damage
 * picks its decay table, so a test sets them before it applies the effect. Effects come either
 * from the builder, through a recipe record, or straight from their constructors. Reflection and
 * spread also need a schedule on the target, whose disabling ends them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/SystemParameter.h"
#include "battle/skill/effects/Damage.h"
#include "battle/skill/effects/DamageReflection.h"
#include "battle/skill/effects/DamageSpread.h"
#include "battle/skill/effects/DamageTaken.h"
#include "battle/skill/effects/HpCost.h"
#include "battle/skill/effects/PoisonDamage.h"
#include "battle/skill/effects/Shield.h"
#include "tests/battle/actors/SkillEffectFakes.h"
#include "tests/battle/skill/EffectFixture.h"

namespace Battle::Skill::testing {
namespace {

using Effects::Damage;
using DecayData = SystemParameterDefineData::DecayData;

// One table per rarity, each marked by the threshold of its only point: family × 10 + rarity.
std::vector<SystemParameter::DecayDataArray> Tables(int family, int rarities) {
  std::vector<SystemParameter::DecayDataArray> tables;
  for (int r = 1; r <= rarities; ++r)
    tables.push_back({{DecayData{static_cast<float>(family * 10 + r), 1.0f}}});
  return tables;
}

// The mark of a chosen table, or 0 for none.
int Mark(const std::optional<Damage::DecayTable>& table) {
  // No table and an empty table both read as 0, which cannot clash with a real mark, since the
  // lowest one is 11.
  return table && !table->empty() ? static_cast<int>((*table)[0].decayValue) : 0;
}

// Three tables per family make rarity 3 the last one served and rarity 4 the first past the end.
class DamageEffectsTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    SystemParameter::SetSkillAttackDecayDataArray(Tables(1, 3));
    SystemParameter::SetBurstAttackDecayDataArray(Tables(2, 3));
    SystemParameter::SetLinkSupportDecayDataArray(Tables(3, 3));
  }

  static SkillEffectArgs FixedDamage(float value) {
    SkillEffectArgs args;
    args.type = SkillEffectType::Damage;
    args.valueType = ValueType::Fixed;
    args.value = value;
    return args;
  }
};

TEST_F(DamageEffectsTest, TheRecipeMakesADamageThatHitsTheTargetWithTheWeightedValue) {
  Actor* hero = Character("hero");
  Actor* slime = Monster("slime");
  ToIdle();
  SkillEffectArgs args = FixedDamage(100.0f);
  args.elementType = GameDefine::ElementType::Fire;
  args.noKill = true;
  args.valueUpperLimit = 500.0f;
  auto damage = Make<Damage>(SkillEffectType::Damage, args, hero);
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->valueType(), ValueType::Fixed);
  EXPECT_TRUE(damage->noKill());
  EXPECT_FLOAT_EQ(damage->damageUpperLimit(), 500.0f);
  EXPECT_FALSE(damage->decayData().has_value()) << "an empty recipe table counts as none";

  // The weight multiplies the fixed value: 100 × 1.5 = 150, which takes the slime from 1000 to 850
  // and stays under the upper limit of 500.
  Apply(*damage, hero, slime, 1.5f);
  EXPECT_EQ(Hp(slime), 850);
  ASSERT_TRUE(slime->LastHit().has_value()) << "the target keeps the result as its last hit";
  const AttackInfo& hit = slime->LastHit()->attackInfo;
  EXPECT_EQ(hit.reason, DamageType::Skill);
  EXPECT_EQ(hit.element, GameDefine::ElementType::Fire);
  EXPECT_EQ(hit.attacker.Get(), hero);
  EXPECT_TRUE(services->sounds.empty()) << "only a damaged character plays the damage sound";
}

TEST_F(DamageEffectsTest, ADamagedCharacterPlaysTheDamageSoundAtItsFirstPosition) {
  Actor* slime = Monster("slime");
  Actor* hero = Character("hero");
  // A position away from the origin, so that the recorded sound position is known to come from
  // this field and not from a default.
  hero->firstPosition = {1.0f, 0.0f, -2.0f};
  ToIdle();
  Damage damage(ValueType::Fixed, 40.0f, GameDefine::ElementType::None, true, false, 0.0f, {}, false, false);
  Apply(damage, slime, hero);
  EXPECT_EQ(Hp(hero), 960);
  ASSERT_EQ(services->sounds.size(), 1u);
  EXPECT_EQ(services->sounds[0].name, "SE_PLAYER_DAMAGE_1");
  EXPECT_EQ(services->sounds[0].position, engine::Vector3(1.0f, 0.0f, -2.0f));
}

TEST_F(DamageEffectsTest, TheDecayTableFollowsTheCurrentActionAndTheRarityInQuestion) {
  // The hero's rarity 2 differs from the buddy rarities 3 and 1 used below, so the last digit of a
  // mark shows whose rarity was looked up.
  Actor* hero = Character("hero", 1000, 2);
  Actor* slime = Monster("slime");
  Actor* unrated = Character("unrated", 1000, 0);
  Actor* legend = Character("legend", 1000, 4);
  struct Case {
    std::optional<TurnActionOrder> order;
    std::optional<int32_t> buddyRarity;
    Actor* owner;
    int mark;
    const char* why;
  };
  using O = TurnActionOrder;
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, hero, 12, "no current action: the skill-attack table"},
      {std::nullopt, std::nullopt, slime, 0, "an enemy has rarity 0 and so no table"},
      {O::BurstAction, std::nullopt, hero, 22, "a burst: the burst-attack table"},
      {O::AssistLinkSupportAction, 3, hero, 33, "a link support: the buddy's rarity"},
      {O::AttackLinkSupportAction, 1, slime, 31, "a link support whatever the owner"},
      {O::AttackLinkSupportAction, std::nullopt, hero, 0, "a link support without its buddy"},
      {O::CharacterAttackAction, std::nullopt, hero, 12, "any other phase: the skill-attack table"},
      {O::EnemyAction, std::nullopt, slime, 0, "an enemy in any other phase keeps none"},
      {O::CharacterAttackAction, std::nullopt, unrated, 0, "rarity below 1 has no table"},
      {O::BurstAction, std::nullopt, legend, 0, "rarity past the last table has none"},
      {O::AssistLinkSupportAction, 0, hero, 0, "a buddy of rarity 0 has none"},
  };
  for (const Case& c : cases) {
    // Both values are overwritten for each row, including with nullopt, so no phase or buddy
    // carries over from the row before.
    services->order = c.order;
    services->buddyRarity = c.buddyRarity;
    EXPECT_EQ(Mark(Damage::ChooseDecayTable(*c.owner)), c.mark) << c.why;
  }
}

TEST_F(DamageEffectsTest, ADamageFirstAppliedInABurstKeepsTheBurstTableAfterwards) {
  Actor* hero = Character("hero", 1000, 1);
  Actor* slime = Monster("slime", 100000);
  ToIdle();
  Damage damage(ValueType::Fixed, 10.0f, GameDefine::ElementType::None, false, false, 0.0f, {}, false, false);
  services->order = TurnActionOrder::BurstAction;
  Apply(damage, hero, slime);
  EXPECT_EQ(Mark(damage.decayData()), 21);
  // With no action a fresh choice would be the skill table, mark 11 for rarity 1. Reading 21 again
  // proves that the second application did not choose anew.
  services->order = std::nullopt;
  Apply(damage, hero, slime);
  EXPECT_EQ(Mark(damage.decayData()), 21) << "the chosen table stays";
  ASSERT_TRUE(slime->LastHit().has_value());
  ASSERT_EQ(slime->LastHit()->attackInfo.decayData.size(), 1u);
  EXPECT_FLOAT_EQ(slime->LastHit()->attackInfo.decayData[0].decayValue, 21.0f) << "and goes to the calculator";

  // The recipe table is marked 99, while the burst set below would give 21, so the two sources
  // cannot be confused.
  Damage given(ValueType::Fixed, 10.0f, GameDefine::ElementType::None, false, false, 0.0f, {DecayData{99.0f, 0.5f}},
               false, false);
  services->order = TurnActionOrder::BurstAction;
  Apply(given, hero, slime);
  EXPECT_EQ(Mark(given.decayData()), 99) << "a table from the recipe is never replaced";
}

TEST_F(DamageEffectsTest, AnEnemysDamageInItsOwnActionHasNoTable) {
  Actor* slime = Monster("slime");
  Actor* hero = Character("hero", 100000);
  ToIdle();
  Damage damage(ValueType::Fixed, 10.0f, GameDefine::ElementType::None, false, false, 0.0f, {}, false, false);
  // The phase must be set before the first application, because that is when the table is chosen.
  // Here the choice is none, and the hit carries an empty list to the calculator.
  services->order = TurnActionOrder::EnemyAction;
  Apply(damage, slime, hero);
  EXPECT_FALSE(damage.decayData().has_value());
  ASSERT_TRUE(hero->LastHit().has_value());
  EXPECT_TRUE(hero->LastHit()->attackInfo.decayData.empty());
}

TEST_F(DamageEffectsTest, ADeadTargetIsSkippedWithoutAMissAndAFailedRollShowsOnlyTheMiss) {
  Actor* hero = Character("hero");
  Actor* slime = Monster("slime");
  ToIdle();
  Damage damage(ValueType::Fixed, 10.0f, GameDefine::ElementType::None, false, false, 0.0f, {}, false, false);
  // The dead target gets neither a hit nor a miss, so nothing on screen or in its last hit
  // suggests that the effect was tried.
  Kill(slime);
  Apply(damage, hero, slime);
  EXPECT_FALSE(slime->LastHit().has_value());
  EXPECT_TRUE(services->misses.empty());

  Actor* other = Monster("other");
  ToIdle();
  // Odds of 0.5 with a scripted draw of 0.1 make the application fail. The odds belong to the
  // hero, who applies the effect, and not to the target.
  Parameter(hero, ActorParameterType::AbilityFailOdds)->SetFloatValue(0.5f);
  random->values = {0.1f};
  Apply(damage, hero, other);
  EXPECT_EQ(Hp(other), 1000);
  EXPECT_EQ(services->misses, std::vector<Actor*>{other}) << "the miss shows over the target";
}

TEST_F(DamageEffectsTest, PoisonLeavesItsHitPendingOnlyWhileAnOpponentLives) {
  Actor* slime = Monster("slime");
  Actor* hero = Character("hero", 2000);
  ToIdle();
  SystemParameter::SetPoisonDamageUpperLimit(150);
  SkillEffectArgs args;
  args.type = SkillEffectType::PoisonDamage;
  args.value = 0.05f;
  auto poison = Make<Effects::PoisonDamage>(SkillEffectType::PoisonDamage, args, slime);
  ASSERT_NE(poison, nullptr);
  // The shield is there only to show that poison leaves it untouched; the poison effect merely
  // serves as the source the shield is registered under.
  hero->status()->AddShieldEffects(poison.get(), 500);

  Apply(*poison, slime, hero, 1.0f);
  auto* ailments = hero->GetComponent<StatusAilmentAction>();
  ASSERT_TRUE(ailments->poisonAttackInfo().has_value());
  const AttackInfo& pending = *ailments->poisonAttackInfo();
  EXPECT_EQ(pending.damage, 100) << "5 % of 2000 maximum hp";
  EXPECT_EQ(pending.reason, DamageType::StatusAilment);
  EXPECT_EQ(pending.valueType, DamageValueType::MaxRate);
  EXPECT_EQ(hero->status()->shield(), 500) << "poison passes shields";
  EXPECT_EQ(Hp(hero), 2000) << "the poison step deals it later";

  // Weight 2 doubles the hit to 2000 × 0.05 × 2 = 200, which the limit of 150 then cuts. The new
  // result replaces the pending 100 instead of adding to it.
  Apply(*poison, slime, hero, 2.0f);
  EXPECT_EQ(ailments->poisonAttackInfo()->damage, 150) << "capped at the poison upper limit";

  // The earlier hit has to be cleared first, or the last check would find it and could not tell
  // whether this application stored anything.
  ailments->SetPoisonAttackInfo(std::nullopt);
  // The slime is the hero's only opponent here, and also the owner of the poison. Only its hp is
  // set, without the state change that Kill makes.
  slime->status()->SetHp(0);
  Apply(*poison, slime, hero, 1.0f);
  EXPECT_FALSE(ailments->poisonAttackInfo().has_value()) << "with every opponent at 0 hp nothing is stored";
}

TEST_F(DamageEffectsTest, HpCostTakesItsShareButNeverGoesBelowOneHp) {
  struct Case {
    ValueType type;
    float value;
    float weight;
    int32_t hp;
    int32_t left;
  };
  // The rows cover both roundings and both limits. A rate of 3.0 on 400 hp is first held to the
  // whole 400 and then stops at 1, while a weighted rate of 0.2 on the maximum of 1000 takes 200
  // from 900.
  const std::vector<Case> cases = {
      {ValueType::Rate, 0.5f, 1.0f, 7, 4},         // 3.5 truncated to 3
      {ValueType::Rate, 0.5f, 1.0f, 1, 1},         // nothing to take
      {ValueType::Rate, 3.0f, 1.0f, 400, 1},       // the rate is clamped to the whole hp
      {ValueType::Fixed, 1000.0f, 1.0f, 20, 1},    // never below 1
      {ValueType::Power, 30.0f, 0.5f, 100, 85},    // value × weight
      {ValueType::MaxRate, 0.1f, 2.0f, 900, 700},  // of the 1000 maximum hp
  };
  Actor* hero = Character("hero");
  ToIdle();
  for (const Case& c : cases) {
    // Each row gets a new payer, so the last hit read below can only come from this row's cost.
    Actor* payer = Character("payer");
    ToIdle();
    payer->status()->SetHp(c.hp);
    Effects::HpCost cost(c.type, c.value);
    Apply(cost, hero, payer, c.weight);
    EXPECT_EQ(Hp(payer), c.left) << "value type " << static_cast<int>(c.type) << " value " << c.value;
    ASSERT_TRUE(payer->LastHit().has_value());
    // The hit reports what was really taken, not what was asked: a fixed cost of 1000 on 20 hp
    // shows 19. A payer already at 1 hp still gets a last hit, with damage 0.
    EXPECT_EQ(payer->LastHit()->attackInfo.damage, c.hp - c.left);
    EXPECT_EQ(payer->LastHit()->attackInfo.reason, DamageType::Skill);
  }
}

TEST_F(DamageEffectsTest, ShieldsAndDamageTakenAddNothingBelowOne) {
  Actor* hero = Character("hero");
  ToIdle();
  SkillEffectArgs args;
  args.value = 0.9f;
  auto shield = Make<Effects::Shield>(SkillEffectType::Shield, args, hero);
  auto taken = Make<Effects::DamageTaken>(SkillEffectType::DamageTaken, args, hero);
  ASSERT_NE(shield, nullptr);
  ASSERT_NE(taken, nullptr);
  ActorParameter* damageTaken = Parameter(hero, ActorParameterType::DamageTaken);
  // The starting value is read rather than assumed, so the test holds whatever default the
  // parameter has.
  const float before = damageTaken->floatValue();
  // At weight 1 the value 0.9 truncates to 0, and a shield of 0 must not leave an entry behind in
  // the list.
  Apply(*shield, hero, hero);
  Apply(*taken, hero, hero);
  EXPECT_TRUE(hero->status()->shieldEffects().empty());
  EXPECT_FLOAT_EQ(damageTaken->floatValue(), before);

  // The same effect object is applied again. Truncation comes after the weight: 0.9 × 2.5 = 2.25
  // gives 2, whereas truncating first would give 0.
  Apply(*shield, hero, hero, 2.5f);
  ASSERT_EQ(hero->status()->shieldEffects().size(), 1u);
  EXPECT_EQ(hero->status()->shieldEffects()[0].value, 2) << "0.9 × 2.5 truncated";
  EXPECT_EQ(hero->status()->shieldEffects()[0].effect, shield.get());
  Effects::DamageTaken more(20.0f, false);
  Apply(more, hero, hero);
  EXPECT_NE(damageTaken->floatValue(), before);
}

TEST_F(DamageEffectsTest, ReflectionAndSpreadLastAsLongAsTheEffectStaysOnTheTarget) {
  Actor* hero = Character("hero");
  Actor* slime = Monster("slime");
  Actor* bat = Monster("bat");
  ToIdle();
  Effects::DamageReflection reflection(0.5f, true, true);
  // The schedule ties the reflection to the hero. It has to be kept, because disabling it later is
  // what ends the effect.
  auto schedule = Battle::testing::Apply(hero, &reflection);
  Apply(reflection, hero, hero);
  EXPECT_TRUE(hero->status()->ignoreDamage());
  AttackInfo attack;
  attack.attacker = slime;
  attack.target = hero;
  attack.damage = 100;
  attack.reason = DamageType::Attack;
  // The damage event is raised by hand with 100 damage. The rate of 0.5 sends 50 back to the
  // attacker, so the slime drops from 1000 to 950.
  hero->events()->onDamage().Invoke(attack);
  EXPECT_EQ(Hp(hero), 1000) << "the reflection asked to ignore the damage";
  EXPECT_EQ(Hp(slime), 950);
  schedule->SetEnabled(false);
  EXPECT_FALSE(hero->status()->ignoreDamage());

  Effects::DamageSpread spread(0.5f);
  auto spreading = Battle::testing::Apply(hero, &spread);
  Apply(spread, hero, hero);
  // The hero is now the attacker, since spread works on damage its bearer deals. The event is
  // therefore raised on the slime, the one being hit, and the bat receives 100 × 0.5 = 50.
  AttackInfo blow;
  blow.attacker = hero;
  blow.target = slime;
  blow.damage = 100;
  blow.reason = DamageType::Skill;
  slime->events()->onDamage().Invoke(blow);
  EXPECT_EQ(Hp(bat), 950) << "half of the dealt damage reaches the other enemy";
  spreading->SetEnabled(false);
  // The same blow once more: a spread still listening would bring the bat down to 900.
  slime->events()->onDamage().Invoke(blow);
  EXPECT_EQ(Hp(bat), 950);
}

}  // namespace
}  // namespace Battle::Skill::testing
