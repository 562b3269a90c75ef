#include <gtest/gtest.h>

#include "battle/actors/ParameterCalclator.h"
#include "battle/skill/effects/Passive.h"
#include "tests/battle/actors/CombatFixture.h"

namespace Battle::testing {
namespace {

using GameDefine::ElementType;

class ParameterCalclatorTest : public CombatFixture {};

TEST_F(ParameterCalclatorTest, AttackPowerMultipliesTheRatesAndCountsFactorsOfZeroAsOne) {
  struct Case {
    int32_t resistFire;
    float skillAttackRate;
    int32_t expected;
  };
  for (const Case& c : {Case{100, 1.5f, 1500}, Case{50, 1.5f, 2250}, Case{150, 1.0f, 500}, Case{100, 0.0f, 1000},
                        Case{200, 1.0f, 1000}, Case{250, 1.0f, -500}}) {
    Actor* attacker = Make(Fighter(ActorType::Player, 1000, 100));
    ActorData enemyData = Fighter(ActorType::Zako, 100, 100);
    enemyData.parameter.resistFire = c.resistFire;
    Actor* enemy = Make(enemyData);
    EXPECT_EQ(ParameterCalclator::AttackPower(*attacker, *enemy, ElementType::Fire, c.skillAttackRate, 1.0f),
              c.expected)
        << "resistance " << c.resistFire << ", rate " << c.skillAttackRate;
  }
}

TEST_F(ParameterCalclatorTest, AnElementOutsideTheKindsReadsNeutralResistance) {
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  EXPECT_FLOAT_EQ(ParameterCalclator::ResistElementRate(*enemy, ElementType::Invalid), 1.0f);
  EXPECT_FLOAT_EQ(ParameterCalclator::ResistElementRate(*enemy, static_cast<ElementType>(42)), 1.0f);
}

TEST_F(ParameterCalclatorTest, BurstRatesCountOnlyWhileBurstingOrInActivation) {
  ActorData heroData = Fighter(ActorType::Player, 1000, 1000);
  heroData.burstAttackRate = 150;
  heroData.burstDefenceRate = 200;
  Actor* hero = Make(heroData);
  ActorData enemyData = Fighter(ActorType::Zako, 1000, 1000);
  enemyData.activationAttackRate = 300;
  enemyData.activationDefenceRate = 50;
  enemyData.downDefenceRate = 50;
  Actor* enemy = Make(enemyData);

  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1000);
  EXPECT_EQ(ParameterCalclator::AttackPower(*enemy, *hero, ElementType::None, 1.0f, 1.0f), 1000);
  EXPECT_EQ(ParameterCalclator::DefensePower(*enemy, *hero, ElementType::None), 1000);

  context->bursting.insert(hero);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1500);
  EXPECT_EQ(ParameterCalclator::DefensePower(*enemy, *hero, ElementType::None), 2000);

  enemy->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(ParameterCalclator::AttackPower(*enemy, *hero, ElementType::None, 1.0f, 1.0f), 3000);
  EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), 500);

  enemy->status()->SetSpecialState(SpecialState::LongDown);
  EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), 500) << "half its defence";
  hero->status()->SetSpecialState(SpecialState::LongDown);
  EXPECT_FLOAT_EQ(ParameterCalclator::DownDefenceRate(*hero), 1.0f) << "a character never goes down for long";
}

TEST_F(ParameterCalclatorTest, TheShieldBoundResonanceFactorNeedsAShieldOnTheTarget) {
  ActorData heroData = Fighter(ActorType::Player, 1000, 100);
  ResonanceEffectData effect;
  effect.targetParameter = ResonanceEffectTargetParameter::DamageAttackAgainstShield;
  effect.effectValue = 0.5f;
  heroData.resonanceEffects.push_back(effect);
  Actor* hero = Make(heroData);
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));

  const int32_t plain = ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f);
  EXPECT_EQ(plain, 1000);
  struct Marker : Skill::ISkillEffect {
    float valueLowerLimit() const override { return 0; }
    float valueUpperLimit() const override { return 0; }
  } marker;
  enemy->status()->AddShieldEffects(&marker, 1);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1500);
}

TEST_F(ParameterCalclatorTest, PassiveRatesMultiplyBothPowers) {
  Actor* hero = Make(Fighter(ActorType::Player, 1000, 1000));
  Actor* enemy = Make(Fighter(ActorType::Zako, 1000, 1000));
  struct Marker : Skill::Effects::Passive {
    Marker() : Skill::Effects::Passive(ActorParameterType::Attack, 0.0f) {}
  } attackUp, defenceUp;
  hero->status()->AddPassiveParameter(&attackUp, ActorParameterType::Attack, ParameterOperateMode::Add, 0.2f);
  enemy->status()->AddPassiveParameter(&defenceUp, ActorParameterType::Defense, ParameterOperateMode::Add, 1.0f);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1200);
  EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), 2000);
}

}  // namespace
}  // namespace Battle::testing
