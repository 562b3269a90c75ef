/*
 * Checks how base attack and defence are multiplied by resistance, skill, burst, activation, down,
 * passive and resonance rates into a final integer power. Each test builds actors from ActorData,
 * changes their state through the shared battle context or their status, and compares the power
 * before or after. Most bases are 1000, so a power of 1500 reads directly as a rate of 1.5. Both
 * AttackPower and DefensePower take the attacker first and the target second, so swapping the
 * actors changes whose rates are read.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "battle/actors/ParameterCalclator.h"
#include "engine/math/Mathf.h"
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
  // Resistance is a percentage that acts here as a rate of 2 - resist / 100: 50 gives 1.5, so 1000
  // * 1.5 * 1.5 = 2250. A resistance of 200 gives exactly 0, which counts as 1 and leaves 1000,
  // while 250 gives -0.5 and the power goes negative instead of stopping at zero.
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
  // A value cast from outside the enum takes the same neutral fallback as Invalid.
  EXPECT_FLOAT_EQ(ParameterCalclator::ResistElementRate(*enemy, static_cast<ElementType>(42)), 1.0f);
}

TEST_F(ParameterCalclatorTest, BurstRatesCountOnlyWhileBurstingOrInActivation) {
  ActorData heroData = Fighter(ActorType::Player, 1000, 1000);
  // These rates are percentages: 150 multiplies by 1.5 and 50 halves.
  heroData.burstAttackRate = 150;
  heroData.burstDefenceRate = 200;
  Actor* hero = Make(heroData);
  ActorData enemyData = Fighter(ActorType::Zako, 1000, 1000);
  enemyData.activationAttackRate = 300;
  enemyData.activationDefenceRate = 50;
  enemyData.downDefenceRate = 50;
  Actor* enemy = Make(enemyData);

  // With nobody bursting or in activation, the configured rates stay out and the powers equal the
  // base.
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1000);
  EXPECT_EQ(ParameterCalclator::AttackPower(*enemy, *hero, ElementType::None, 1.0f, 1.0f), 1000);
  EXPECT_EQ(ParameterCalclator::DefensePower(*enemy, *hero, ElementType::None), 1000);

  // Bursting is read from the context's set, not from a special state on the actor. The hero's
  // attack becomes 1000 * 1.5 and its defence 1000 * 2.
  context->bursting.insert(hero);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1500);
  EXPECT_EQ(ParameterCalclator::DefensePower(*enemy, *hero, ElementType::None), 2000);

  enemy->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(ParameterCalclator::AttackPower(*enemy, *hero, ElementType::None, 1.0f, 1.0f), 3000);
  EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), 500);

  // The activation and down defence rates are both 50, so 500 means that just one of them applies;
  // the two together would give 250.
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

  // Measured before the shield exists, to show that the effect alone adds nothing.
  const int32_t plain = ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f);
  EXPECT_EQ(plain, 1000);
  struct Marker : Skill::ISkillEffect {
    float valueLowerLimit() const override { return 0; }
    float valueUpperLimit() const override { return 0; }
  } marker;
  // The marker merely stands as the effect behind the shield; its limits of 0 play no part. Once
  // the target holds a shield of 1, the rate becomes 1 + 0.5.
  enemy->status()->AddShieldEffects(&marker, 1);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1500);
}

TEST_F(ParameterCalclatorTest, PassiveRatesMultiplyBothPowers) {
  Actor* hero = Make(Fighter(ActorType::Player, 1000, 1000));
  Actor* enemy = Make(Fighter(ActorType::Zako, 1000, 1000));
  struct Marker : Skill::Effects::Passive {
    Marker() : Skill::Effects::Passive(ActorParameterType::Attack, 0.0f) {}
  } attackUp, defenceUp;
  // The parameter and amount passed here decide the rate, not the Attack and 0 given to the
  // marker's constructor; defenceUp is built for Attack too, yet raises defence. Add puts the
  // amount on top of 1, so 0.2 gives 1200 and 1.0 gives 2000.
  hero->status()->AddPassiveParameter(&attackUp, ActorParameterType::Attack, ParameterOperateMode::Add, 0.2f);
  enemy->status()->AddPassiveParameter(&defenceUp, ActorParameterType::Defense, ParameterOperateMode::Add, 1.0f);
  EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), 1200);
  EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), 2000);
}

TEST_F(ParameterCalclatorTest, AFactorCountsAsOneExactlyWhereItIsApproximatelyZero) {
  // The smallest positive float, so 7, 8 and 9 times it are neighbouring floats right beside zero.
  constexpr float tiny = std::numeric_limits<float>::denorm_min();
  const float factors[] = {0.0f,
                           -0.0f,
                           tiny,
                           -tiny,
                           7 * tiny,
                           -7 * tiny,
                           8 * tiny,
                           -8 * tiny,
                           9 * tiny,
                           1e-40f,
                           std::numeric_limits<float>::min(),
                           1e-6f,
                           0.5f,
                           -1.0f,
                           1.0f,
                           3.0e38f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  for (const float f : factors) {
    // The expectation asks the engine's own comparison instead of repeating a threshold, so
    // Neutral must agree with it on each listed value.
    const float expected = engine::Mathf::Approximately(f, 0.0f) ? 1.0f : f;
    const float got = ParameterCalclator::Neutral(f);
    // NaN never equals itself and has many bit patterns, so only its being NaN is tested.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got)) << f;
    } else {
      // Comparing bits tells 0.0 from -0.0, which compare equal as floats, and requires a kept
      // factor to come back exactly.
      EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected)) << f;
    }
  }
}

TEST_F(ParameterCalclatorTest, ResonanceDamageRatesReachTheirOwnPowerOnly) {
  struct Case {
    const char* name;
    ResonanceEffectTargetParameter onAttacker;  // None: the attacker has no effect
    ResonanceEffectTargetParameter onTarget;
    // Powers out of a base of 1000; dividing by 1000 gives the expected rates further down.
    int32_t attack;
    int32_t defence;
  };
  using R = ResonanceEffectTargetParameter;
  const Case cases[] = {
      {"neither side has effects", R::None, R::None, 1000, 1000},
      {"the attacker's attack rate", R::DamageAttack, R::None, 1500, 1000},
      {"the attacker's defence rate guards only the attacker", R::DamageDefense, R::None, 1000, 1000},
      {"the target's defence rate", R::None, R::DamageDefense, 1000, 1500},
      {"the target's attack rate counts only when it attacks", R::None, R::DamageAttack, 1000, 1000},
      {"effects of other quantities", R::CriticalPower, R::CriticalProbability, 1000, 1000},
  };
  for (const Case& c : cases) {
    // Takes the data by value, so each call extends its own copy. None adds no entry at all,
    // rather than an entry whose target is None.
    const auto with = [](ActorData data, R target) {
      if (target != R::None) {
        ResonanceEffectData effect;
        effect.targetParameter = target;
        effect.effectValue = 0.5f;
        data.resonanceEffects.push_back(effect);
      }
      return data;
    };
    Actor* hero = Make(with(Fighter(ActorType::Player, 1000, 1000), c.onAttacker));
    Actor* enemy = Make(with(Fighter(ActorType::Zako, 1000, 1000), c.onTarget));
    // The attack side reads the attacker's effects and the defence side the target's, so an effect
    // on the wrong side leaves both at 1000.
    EXPECT_EQ(ParameterCalclator::AttackPower(*hero, *enemy, ElementType::None, 1.0f, 1.0f), c.attack) << c.name;
    EXPECT_EQ(ParameterCalclator::DefensePower(*hero, *enemy, ElementType::None), c.defence) << c.name;
    EXPECT_FLOAT_EQ(ParameterCalclator::ResonanceAttackPowerUpRate(*hero, *enemy, ElementType::None),
                    c.attack / 1000.0f)
        << c.name;
    EXPECT_FLOAT_EQ(ParameterCalclator::ResonanceDefencePowerUpRate(*hero, *enemy, ElementType::None),
                    c.defence / 1000.0f)
        << c.name;
  }
}

}  // namespace
}  // namespace Battle::testing
