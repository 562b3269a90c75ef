/*
 * Checks the battle arithmetic: damage, healing, critical and hit rolls, resistances, shields,
 * target choice and the odds of effects. Most tests build fighters with round numbers, queue the
 * values that the fake random source will return, call BattleCalculator and compare the result and
 * the number of draws. Damage is more than a formula here, because computing it also uses up
 * shields and special protection, raises events on both actors and asks for voices and miss texts.
 * For this reason the order of calls within a test matters. Two tests also measure that a damage
 * step allocates no memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "battle/actors/BattleCalculator.h"
#include "battle/actors/BattleRandom.h"
#include "engine/Random.h"
#include "engine/math/Mathf.h"
#include "tests/support/AllocationProbe.h"
#include "tests/battle/actors/CombatFixture.h"

namespace Battle::testing {
namespace {

using GameDefine::ElementType;
using GameDefine::PhysicsElementType;
using DecayData = BattleCalculator::DecayData;

// Stands in for an effect where just its identity counts: the address of a Marker is the key under
// which shields and guards are stored and found again.
struct Marker : Skill::ISkillEffect {
  float valueLowerLimit() const override { return 0; }
  float valueUpperLimit() const override { return 0; }
};

class BattleCalculatorTest : public CombatFixture {
 protected:
  // A skill damage of the given kind with no table, shield use and no special flags.
  static AttackInfo Skill(Actor* actor, Actor* target, DamageValueType type, float value, float weight = 1.0f,
                          float limit = 0.0f, DamageType reason = DamageType::Skill, bool noKill = false) {
    // A limit of 0 means no cap, and the element is None so that no elemental factor enters the
    // expected numbers. The last two flags before noKill stay false, which keeps the damage
    // ordinary and not special.
    return BattleCalculator::Damage(*actor, *target, value, weight, limit, {}, false, reason, ElementType::None, type,
                                    false, false, noKill);
  }
};

TEST_F(BattleCalculatorTest, DecayScalesEachSegmentOfTheDamageByItsRate) {
  // Each entry gives the start of a segment and the rate used within it. For 4000 this is 1000 x
  // 1.0 + 2000 x 0.5 + 1000 x 0.2 = 2200; 800 ends inside the first segment and keeps its full
  // value.
  const std::vector<DecayData> table{{0.0f, 1.0f}, {1000.0f, 0.5f}, {3000.0f, 0.2f}};
  EXPECT_FLOAT_EQ(BattleCalculator::CalcDecay(4000.0f, table), 2200.0f);
  EXPECT_FLOAT_EQ(BattleCalculator::CalcDecay(2000.0f, table), 1500.0f);
  EXPECT_FLOAT_EQ(BattleCalculator::CalcDecay(800.0f, table), 800.0f);
  EXPECT_FLOAT_EQ(BattleCalculator::CalcDecay(4000.0f, {}), 4000.0f) << "no table leaves it undecayed";
  // The expected 1500 follows from the width of the segments and not from their start: the first
  // is 1500 - 500 = 1000 wide and counted from zero, then the other 1000 goes at half rate, so
  // 1000 + 500.
  const std::vector<DecayData> shifted{{500.0f, 1.0f}, {1500.0f, 0.5f}};
  EXPECT_FLOAT_EQ(BattleCalculator::CalcDecay(2000.0f, shifted), 1500.0f) << "the first segment starts at zero";
}

TEST_F(BattleCalculatorTest, TheAdvantageTriangle) {
  using P = PhysicsElementType;
  using S = AttackSituationType;
  struct Case {
    P attack, defense;
    S expected;
  };
  // Slash beats Crush, Crush beats Penetration and Penetration beats Slash. None and values
  // outside the enum have to come out as Even, so a lookup must check its range before it uses
  // them.
  for (const Case& c : {Case{P::Slash, P::Crush, S::Advantage}, Case{P::Crush, P::Penetration, S::Advantage},
                        Case{P::Penetration, P::Slash, S::Advantage}, Case{P::Crush, P::Slash, S::Disadvantage},
                        Case{P::Slash, P::Penetration, S::Disadvantage}, Case{P::Slash, P::Slash, S::Even},
                        Case{P::None, P::Crush, S::Even}, Case{static_cast<P>(9), P::Crush, S::Even},
                        Case{P::Slash, static_cast<P>(-1), S::Even}, Case{P::Penetration, P::Crush, S::Disadvantage},
                        Case{P::Crush, P::None, S::Even}}) {
    EXPECT_EQ(BattleCalculator::GetAttackSituationType(c.attack, c.defense), c.expected)
        << static_cast<int>(c.attack) << " on " << static_cast<int>(c.defense);
  }
}

TEST_F(BattleCalculatorTest, FixedAndRateDamageFollowTheirValueKinds) {
  struct Case {
    DamageValueType type;
    float value, weight, limit;
    int32_t hp;
    int32_t expected;
  };
  // Rate works on the current hit points and MaxRate on the maximum: with 500 of 1000 left, a
  // MaxRate of 0.25 gives 250, not 125. A rate of 0.7 x 3 would exceed the 500 points left and
  // stops there. An unknown kind gives 0.
  for (const Case& c : {Case{DamageValueType::Fixed, 300.0f, 1.0f, 200.0f, 1000, 200},
                        Case{DamageValueType::Fixed, 300.0f, 2.0f, 0.0f, 1000, 600},
                        Case{DamageValueType::Rate, 0.1f, 3.0f, 0.0f, 1000, 300},
                        Case{DamageValueType::Rate, 0.1f, 3.0f, 0.0f, 10, 3},
                        Case{DamageValueType::Rate, 0.003f, 0.9f, 0.0f, 10000, 27},
                        Case{DamageValueType::Rate, 0.7f, 3.0f, 0.0f, 500, 500},
                        Case{DamageValueType::Rate, 0.5f, 1.0f, 100.0f, 500, 100},
                        Case{DamageValueType::MaxRate, 0.25f, 1.0f, 0.0f, 500, 250},
                        Case{static_cast<DamageValueType>(7), 300.0f, 1.0f, 0.0f, 1000, 0}}) {
    Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
    // The maximum is kept at 1000 or more and the current value is lowered afterwards, so that
    // current and maximum hit points differ in the cases that need to tell the two rates apart.
    Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100, std::max(1000, c.hp)));
    enemy->status()->SetHp(c.hp);
    const AttackInfo info = Skill(hero, enemy, c.type, c.value, c.weight, c.limit);
    EXPECT_EQ(info.damage, c.expected) << static_cast<int>(c.type) << " " << c.value << " x " << c.weight;
    EXPECT_FALSE(info.critical);
    EXPECT_EQ(info.randamDamageRate, 0.0f);
  }
  EXPECT_EQ(random->floatRangeDraws, 0) << "only power damage draws its spread";
}

TEST_F(BattleCalculatorTest, TheRateProductIsDecimal) {
  // Both factors are taken as the decimal numbers they print as, multiplied exactly and rounded to
  // a float once. The result then equals the float literal of the decimal product.
  EXPECT_EQ(BattleCalculator::DecimalProduct(0.1f, 3.0f), 0.3f);
  EXPECT_EQ(BattleCalculator::DecimalProduct(0.001f, 2.5f), 0.0025f);
  EXPECT_NE(0.001f * 2.5f, 0.0025f) << "single precision would differ";
  EXPECT_EQ(BattleCalculator::DecimalProduct(0.002f, 1.1f), 0.0022f);
  EXPECT_EQ(BattleCalculator::DecimalProduct(-0.5f, 0.5f), -0.25f);
  EXPECT_EQ(BattleCalculator::DecimalProduct(0.0f, 3.0f), 0.0f);
}

// The product read the plain way: each operand printed to seven significant digits, the
// digits multiplied, the result read back by strtof.
float PrintedDecimalProduct(float a, float b) {
  // Splits a value into a seven digit integer and a power of ten. For 0.1 the text is
  // 1.000000e-01; without the point the mantissa is 1000000, and the exponent becomes -1 - 6 = -7.
  const auto digits = [](float value, long long& mantissa, int& exponent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const char* e = std::strchr(buffer, 'e');
    std::string m(static_cast<const char*>(buffer), e);
    m.erase(std::remove(m.begin(), m.end(), '.'), m.end());
    mantissa = std::stoll(m);
    exponent = std::atoi(e + 1) - 6;
  };
  // This has to come before the digits are read, because infinity and NaN print without an
  // exponent and strchr would return null.
  if (!std::isfinite(a) || !std::isfinite(b)) return a * b;
  // A zero operand gives positive zero whatever the other sign is. The comparison by bits below
  // would tell it apart from negative zero, as in the case 0 x -2.
  if (a == 0.0f || b == 0.0f) return 0.0f;
  long long x = 0, y = 0;
  int ex = 0, ey = 0;
  digits(a, x, ex);
  digits(b, y, ey);
  char buffer[48];
  // Both mantissas are below 10^7, so the product is below 10^14 and fits a long long without
  // rounding. For 0.1 x 3 the text is 3000000000000e-13, and strtof does the single rounding to
  // 0.3.
  std::snprintf(buffer, sizeof buffer, "%llde%d", x * y, ex + ey);
  return std::strtof(buffer, nullptr);
}

TEST_F(BattleCalculatorTest, TheRateProductRoundsAsPrintedDigitsWould) {
  const auto same = [](float a, float b) {
    const float expected = PrintedDecimalProduct(a, b);
    const float actual = BattleCalculator::DecimalProduct(a, b);
    // NaN is accepted with any bit pattern, since its payload carries no meaning here. Everything
    // else is compared bit by bit, which also catches a wrong sign on zero.
    if (std::isnan(expected)) return std::isnan(actual);
    return std::bit_cast<uint32_t>(expected) == std::bit_cast<uint32_t>(actual);
  };
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float largest = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  // The first two cases lie exactly halfway between seven digit numbers: 2469134.5 goes down to
  // 2469134 and 2469135.5 goes up to 2469136, the even neighbour both times.
  struct Case {
    float a, b;
  };
  // Ties of the seventh digit going to even, products overflowing and underflowing, denormals,
  // signs and non-finite operands.
  for (const Case& c : {Case{2469134.5f, 1.0f}, Case{2469135.5f, 1.0f}, Case{9999999.5f, 1.0f},
                        Case{0.1f, 0.1f}, Case{0.3f, 3.0f}, Case{1e-45f, 1.0f}, Case{tiny, tiny},
                        Case{1e-20f, 1e-25f}, Case{1e-30f, 1e-10f}, Case{1e-38f, 0.5f}, Case{largest, 1.0f},
                        Case{largest, 1.5f}, Case{1e20f, 1e19f}, Case{-0.7f, 0.3f}, Case{-1e-40f, -3.0f},
                        Case{0.0f, -2.0f}, Case{inf, 2.0f}, Case{inf, 0.0f}, Case{-inf, 0.5f},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}, Case{16777216.0f, 16777215.0f}}) {
    EXPECT_TRUE(same(c.a, c.b)) << c.a << " x " << c.b << ": " << BattleCalculator::DecimalProduct(c.a, c.b)
                                << " against " << PrintedDecimalProduct(c.a, c.b);
  }
  // The fixed seed gives the same operands on every run, so a reported difference can be
  // reproduced.
  std::mt19937 bits(54);
  std::uniform_real_distribution<float> rates(0.0f, 4.0f);
  // Any bit pattern, and rates as skills hold them.
  int differing = 0;
  // The loop gives up after about ten differences, which keeps a broken product from flooding the
  // output with thousands of failures.
  for (int i = 0; i < 20000 && differing < 10; ++i) {
    const Case any{std::bit_cast<float>(static_cast<uint32_t>(bits())), std::bit_cast<float>(static_cast<uint32_t>(bits()))};
    const Case rate{rates(bits), rates(bits)};
    for (const Case& c : {any, rate}) {
      if (same(c.a, c.b)) continue;
      ++differing;
      ADD_FAILURE() << std::hexfloat << c.a << " x " << c.b << " differs";
    }
  }
}

TEST_F(BattleCalculatorTest, EveryDamageKindAndTheHitItLandsAllocateNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  // With the slot empty, nothing behind this interface can allocate during the measured hit and
  // blur the result.
  app::ServiceSlot<IActorCombatPresentation>::Clear();
  Actor* hero = Make(Fighter(ActorType::Player, 3000, 100));
  // The huge hit points keep the enemy alive through two hits of each kind, and make even the
  // small MaxRate of 0.0001 x 0.7 produce damage above zero.
  Actor* enemy = MakeHittable(Fighter(ActorType::Boss, 100, 800, 2000000000));
  ToIdle();
  const std::vector<DecayData> decay{{0.0f, 1.0f}, {2000.0f, 0.5f}};
  struct Case {
    DamageValueType type;
    float value, weight;
  };
  for (const Case& c : {Case{DamageValueType::Power, 1.5f, 1.0f}, Case{DamageValueType::Fixed, 300.0f, 1.0f},
                        Case{DamageValueType::Rate, 0.003f, 0.9f}, Case{DamageValueType::MaxRate, 0.0001f, 0.7f}}) {
    const auto hit = [&] {
      const AttackInfo info = BattleCalculator::CreateAttackInfo(*hero, *enemy, ElementType::Fire, c.type, c.value,
                                                                 c.weight, 0.0f, decay, false, false, false,
                                                                 DamageType::Skill, false);
      HitInfo landed;
      EXPECT_TRUE(enemy->Hit(info, landed));
      return info;
    };
    // The first hit runs unmeasured, so buffers that grow once and are then reused do not count.
    // The probe is created afterwards and sees just the second, repeated hit.
    hit();
    const int32_t hpBefore = enemy->status()->hp();
    engine::testing::AllocationProbe probe;
    const AttackInfo info = hit();
    EXPECT_EQ(probe.Allocated(), 0u) << static_cast<int>(c.type);
    EXPECT_GT(info.damage, 0) << static_cast<int>(c.type);
    EXPECT_EQ(enemy->status()->hp(), hpBefore - info.damage) << static_cast<int>(c.type);
  }
}

TEST_F(BattleCalculatorTest, PowerDamageDividesAttackByDefenceThenAppliesWeightCriticalAndSpread) {
  ActorData heroData = Fighter(ActorType::Player, 1000, 100);
  heroData.parameter.criticalRate = 0.3f;
  heroData.parameter.criticalPower = 0.5f;
  Actor* hero = Make(heroData);
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 500, 100000));
  SystemParameter::SetDamageRandomLowerLimit(0.9f);
  SystemParameter::SetDamageRandomUpperLimit(1.1f);
  // The fake returns this value for the spread draw, while lastFloatRange records the limits the
  // calculator asked for. The two are checked separately.
  random->spread = 1.1f;

  // The critical roll is compared with the rate of 0.3, so 0.4 fails and 0.2 further down
  // succeeds. The hit roll takes nothing from this queue because the hit is certain.
  random->values = {0.4f};  // no critical
  AttackInfo info = Skill(hero, enemy, DamageValueType::Power, 1.0f, 2.0f);
  EXPECT_FALSE(info.critical);
  EXPECT_EQ(info.damage, 440) << "1000 / 500 x 100 x 2 x 1.1";
  EXPECT_FLOAT_EQ(info.randamDamageRate, 1.1f);
  EXPECT_EQ(random->lastFloatRange, (std::pair<float, float>{0.9f, 1.1f}));

  random->values = {0.2f};  // critical
  // The uncapped base would be 1000 / 500 x 100 = 200. The limit cuts it to 150 before critical
  // and spread apply, so the final damage may exceed the limit; 247.5 is then cut to 247.
  info = Skill(hero, enemy, DamageValueType::Power, 1.0f, 1.0f, 150.0f);
  EXPECT_TRUE(info.critical);
  EXPECT_EQ(info.damage, 247) << "the limit caps the base: 150 x 1.5 x 1.1";
  EXPECT_EQ(info.damageUpperLimit, 150);
  EXPECT_TRUE(random->values.empty());
}

TEST_F(BattleCalculatorTest, ACertainCriticalAndACertainHitDrawNothing) {
  ActorData heroData = Fighter(ActorType::Player, 1000, 100);
  heroData.parameter.criticalRate = 1.0f;
  Actor* hero = Make(heroData);
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 1000, 100000));
  const AttackInfo info = BattleCalculator::Attack(*hero, *enemy, 1.0f);
  EXPECT_TRUE(info.critical);
  EXPECT_TRUE(info.hit);
  // Certain outcomes skip the roll, so they leave the random sequence untouched for the rolls that
  // follow. Adding a draw here would shift all later results of a seeded battle.
  EXPECT_EQ(random->valueDraws, 0);
  EXPECT_EQ(info.reason, DamageType::Attack);
  EXPECT_EQ(info.valueType, DamageValueType::Power);
  EXPECT_EQ(info.skillAttackRate, 1.0f);
}

TEST_F(BattleCalculatorTest, NoDefenceCountsAsOneSoTheDamageStaysFinite) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  // Zero and negative defence are both raised to 1 before the division, giving 100 / 1 x 100 =
  // 10000. Without this, zero would divide by zero and -50 would give negative damage.
  for (int32_t defense : {0, -50}) {
    ActorData enemyData = Fighter(ActorType::Zako, 100, defense, 1000000);
    Actor* enemy = Make(enemyData);
    const AttackInfo info = Skill(hero, enemy, DamageValueType::Power, 1.0f);
    EXPECT_EQ(info.damage, 10000) << "defence " << defense;
  }
  ActorData huge = Fighter(ActorType::Player, 2000000000, 100);
  Actor* strong = Make(huge);
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 0, 1000000));
  // 2000000000 x 100 x 1000 is far beyond 32 bits. The value has to be clamped before the
  // conversion, since converting a float that is out of range to an integer is undefined.
  EXPECT_EQ(Skill(strong, enemy, DamageValueType::Power, 1.0f, 1000.0f).damage, INT32_MAX) << "saturates";
}

TEST_F(BattleCalculatorTest, ANormalAttackOfACharacterUsesTheDecayTableOfItsRarity) {
  std::vector<SystemParameter::DecayDataArray> tables(2);
  // The table is chosen by rarity minus one, so index 1 serves rarity 2. The base damage of 4000 /
  // 100 x 100 = 4000 then decays to 1000 + 1000 + 200.
  tables[1].decayData = {{0.0f, 1.0f}, {1000.0f, 0.5f}, {3000.0f, 0.2f}};
  SystemParameter::SetNormalAttackDecayDataArray(tables);
  ActorData heroData = Fighter(ActorType::Player, 4000, 100);
  heroData.rarity = 2;
  Actor* hero = Make(heroData);
  ActorData enemyData = Fighter(ActorType::Zako, 4000, 100, 100000);
  // The enemy gets the same rarity as the hero, so a table exists for it as well and the undecayed
  // 4000 can be due only to its actor type.
  enemyData.rarity = 2;
  Actor* enemy = Make(enemyData);
  Actor* target = Make(Fighter(ActorType::Zako, 100, 100, 100000));
  EXPECT_EQ(BattleCalculator::Attack(*hero, *target, 1.0f).damage, 2200);
  EXPECT_EQ(BattleCalculator::Attack(*hero, *target, 1.0f).decayData.size(), 3u);
  EXPECT_EQ(BattleCalculator::Attack(*enemy, *hero, 1.0f).damage, 4000) << "enemies are not decayed";
}

TEST_F(BattleCalculatorTest, ASkillNeverKillsAnAllyAndNoKillLeavesOneHitPoint) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* friendActor = Make(Fighter(ActorType::NonPlayer, 100, 100, 1000));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100, 1000));
  // The target has 1000 hit points, so a skill on an ally is held to 999 and leaves one. The limit
  // comes from the current hit points, not from the maximum.
  EXPECT_EQ(Skill(hero, friendActor, DamageValueType::Fixed, 5000.0f).damage, 999);
  EXPECT_EQ(Skill(hero, friendActor, DamageValueType::Fixed, 5000.0f, 1.0f, 0.0f, DamageType::Attack).damage, 5000)
      << "a normal attack gets no such protection";
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 5000.0f).damage, 5000);
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 1500.0f, 1.0f, 0.0f, DamageType::Skill, true).damage, 999);
  enemy->status()->SetHp(1);
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 1500.0f, 1.0f, 0.0f, DamageType::Skill, true).damage, 0);
  // With 0 hit points left, leaving one would mean a damage of -1, which would heal. The result
  // has to be held at 0.
  enemy->status()->SetHp(0);
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 1500.0f, 1.0f, 0.0f, DamageType::Skill, true).damage, 0)
      << "the protection never heals";
}

TEST_F(BattleCalculatorTest, TheHitRollUsesOnePlusTheHitRate) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  EXPECT_TRUE(Skill(hero, enemy, DamageValueType::Fixed, 10.0f).hit);
  EXPECT_EQ(random->valueDraws, 0) << "a rate of 0 always hits";

  // Lowering the rate to -0.2 leaves a hit chance of 1 - 0.2 = 0.8. The rolls 0.79 and 0.8 lie on
  // both sides of that limit, which shows that a roll equal to the chance misses.
  Parameter(hero, ActorParameterType::HitRate)->Correct(nullptr, -0.2f, false);
  ASSERT_FLOAT_EQ(Parameter(hero, ActorParameterType::HitRate)->floatValue(), -0.2f);
  random->values = {0.79f, 0.8f};
  const AttackInfo hit = Skill(hero, enemy, DamageValueType::Fixed, 10.0f);
  const AttackInfo miss = Skill(hero, enemy, DamageValueType::Fixed, 10.0f);
  EXPECT_TRUE(hit.hit);
  EXPECT_FALSE(miss.hit);
  EXPECT_EQ(miss.damage, 10) << "the damage is computed even for a miss";
}

TEST_F(BattleCalculatorTest, DamageStepEventsReachAttackerThenTargetAndTheHitOnesOnlyOnAHit) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  std::vector<std::string> log;
  for (auto [actor, name] : {std::pair{hero, "hero"}, std::pair{enemy, "enemy"}}) {
    ActorEvents* e = actor->events();
    // The handlers outlive this pass of the loop, so they take their own copy of the name and hold
    // just the log by reference.
    const std::string who = name;
    e->onStartDamageStep().Add([&log, who](const AttackInfo& i) { log.push_back("start " + who + " " + std::to_string(i.damage)); });
    e->onFinishedDebugDamageStep().Add([&log, who](const AttackInfo&) { log.push_back("debug " + who); });
    e->onHitDebugDamage().Add([&log, who](const AttackInfo&) { log.push_back("hit " + who); });
    e->onFinishedDamageStep().Add([&log, who](const AttackInfo& i) { log.push_back("end " + who + " " + std::to_string(i.damage)); });
  }
  Skill(hero, enemy, DamageValueType::Fixed, 40.0f);
  // The start events see a damage of 0 because nothing has been computed yet; the end events carry
  // the final 40. In every step the attacker is told before the target.
  EXPECT_EQ(log, (std::vector<std::string>{"start hero 0", "start enemy 0", "debug hero", "debug enemy", "hit hero",
                                           "hit enemy", "end hero 40", "end enemy 40"}));
  log.clear();
  Parameter(hero, ActorParameterType::HitRate)->Correct(nullptr, -0.5f, false);
  // A rate of -0.5 leaves a chance of 0.5, and 0.9 misses. The two hit entries drop out, but the
  // end events still arrive and carry the damage of 40.
  random->values = {0.9f};
  Skill(hero, enemy, DamageValueType::Fixed, 40.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start hero 0", "start enemy 0", "debug hero", "debug enemy", "end hero 40",
                                           "end enemy 40"}));
}

TEST_F(BattleCalculatorTest, TheRecordCarriesTheAttackersActionAndWeapon) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  combat->hitStopMode = HitStopMode::Heavy;
  combat->stumble = StumbleType::Blow;
  combat->forms[hero] = WeaponForm::Guard;
  AttackInfo info = BattleCalculator::Damage(*hero, *enemy, 10.0f, 1.0f, 0.0f, {}, false, DamageType::Skill,
                                             ElementType::Ice, DamageValueType::Fixed, true, false, false);
  EXPECT_EQ(info.hitStop, HitStopMode::Heavy);
  EXPECT_EQ(info.stumbleType, StumbleType::Blow);
  EXPECT_EQ(info.weaponForm, WeaponForm::Guard);
  EXPECT_EQ(info.element, ElementType::Ice);
  EXPECT_FALSE(info.down) << "the calculator never knocks down";
  EXPECT_EQ(info.attacker.Get(), hero);
  EXPECT_EQ(info.target.Get(), enemy);
  // Without a form for the attacker the record falls back to Divider, the same form that special
  // resistance lets through.
  combat->forms.clear();
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 10.0f).weaponForm, WeaponForm::Divider);
}

TEST_F(BattleCalculatorTest, TheTargetsVoiceFollowsTheShareOfTheAttackersHitPoints) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100, 1000));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100, 100000));
  // The share is taken from the attacker's 1000 hit points, not from the target's 100000. The
  // values sit right at the borders: 260 is heavy and 259 normal, 100 is normal and 99 light.
  for (float value : {260.0f, 259.0f, 100.0f, 99.0f}) Skill(hero, enemy, DamageValueType::Fixed, value);
  using V = PersonVoiceSituation;
  ASSERT_EQ(combat->voices.size(), 4u);
  EXPECT_EQ(combat->voices[0], (std::pair{enemy, V::HitDamageHeavy}));
  EXPECT_EQ(combat->voices[1].second, V::HitDamageNormal);
  EXPECT_EQ(combat->voices[2].second, V::HitDamageNormal);
  EXPECT_EQ(combat->voices[3].second, V::HitDamageLight);
}

class SpecialResistanceTest : public BattleCalculatorTest {
 protected:
  void SetUp() override {
    BattleCalculatorTest::SetUp();
    hero = Make(Fighter(ActorType::Player, 100, 100));
    enemy = Make(Fighter(ActorType::Zako, 100, 100));
    // The weakness is stored as a number and not as a WeaponForm, because -1 stands for having no
    // special resistance at all.
    context->weaknesses[enemy] = static_cast<int32_t>(WeaponForm::Short);
  }
  Actor* hero = nullptr;
  Actor* enemy = nullptr;
};

TEST_F(SpecialResistanceTest, OnlyTheWeakenedFormOrADividerActionGetsThrough) {
  EXPECT_TRUE(BattleCalculator::IsSpecialResistant(*hero, *enemy)) << "no weapon counts as form -1";
  // With no script playing, the form the hero holds by default is compared with the weakness, and
  // Short matches.
  combat->defaultForms[hero] = WeaponForm::Short;
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*hero, *enemy));
  combat->scripts[hero] = PlayingScript{true, WeaponForm::Long};
  EXPECT_TRUE(BattleCalculator::IsSpecialResistant(*hero, *enemy)) << "the action's form decides";
  combat->scripts[hero] = PlayingScript{true, WeaponForm::Divider};
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*hero, *enemy));
  // The script is alive but names no form, so the default form set above, Short, decides again and
  // matches the weakness.
  combat->scripts[hero] = PlayingScript{true, std::nullopt};
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*hero, *enemy)) << "not a header: the default form";
  EXPECT_TRUE(BattleCalculator::IsSpecialResistant(*enemy, *enemy)) << "an enemy attacker is always resisted";
  context->weaknesses[enemy] = -1;
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*enemy, *enemy));
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*enemy, *hero)) << "characters have no weakness";
}

TEST_F(SpecialResistanceTest, ADestroyedScriptIsReplacedByTheFirstCharactersScript) {
  Actor* second = Make(Fighter(ActorType::NonPlayer, 100, 100));
  // The script of the second actor is marked as gone, and its own form Long would be resisted. The
  // attack gets through below only because the first character's script, with Short, is used in
  // its place.
  combat->scripts[second] = PlayingScript{false, WeaponForm::Long};
  combat->scripts[hero] = PlayingScript{true, WeaponForm::Short};
  EXPECT_FALSE(BattleCalculator::IsSpecialResistant(*second, *enemy));
  combat->scripts[hero] = PlayingScript{true, WeaponForm::Guard};
  EXPECT_TRUE(BattleCalculator::IsSpecialResistant(*second, *enemy));
}

TEST_F(SpecialResistanceTest, AResistedAttackDoesNothingAndShowsTheMissText) {
  // The hero has no weapon form here, so the skill is resisted: the damage becomes 0 and the miss
  // text is requested while the damage is being computed.
  const AttackInfo info = Skill(hero, enemy, DamageValueType::Fixed, 300.0f);
  EXPECT_EQ(info.damage, 0);
  EXPECT_EQ(combat->missTexts, std::vector<Actor*>{enemy});
  // Passing the resisted record on to the damage handler checks that a damage of 0 stays 0 and
  // changes no hit points.
  enemy->events()->onDamage().Invoke(info);
  EXPECT_EQ(enemy->status()->hp(), 1000) << "not healed by one";

  const AttackInfo poison = Skill(hero, enemy, DamageValueType::Fixed, 300.0f, 1.0f, 0.0f, DamageType::StatusAilment);
  EXPECT_EQ(poison.damage, 300) << "ailment damage is never resisted this way";
  EXPECT_EQ(combat->missTexts.size(), 1u);
}

TEST_F(BattleCalculatorTest, ShieldsAbsorbOrdinaryDamageButNotSpecialOrShieldIgnoringDamage) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  Marker older, newer;
  ActorStatus* status = enemy->status();
  status->AddShieldEffects(&older, 30);
  status->AddShieldEffects(&newer, 50);
  // Shields are used up oldest first: 45 takes all 30 of the older one, which is then removed, and
  // 15 of the newer one, leaving 50 - 15 = 35.
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 45.0f).damage, 0);
  ASSERT_EQ(status->shieldEffects().size(), 1u);
  EXPECT_EQ(status->shieldEffects()[0].effect, &newer);
  EXPECT_EQ(status->shield(), 35);

  // The remaining 35 are taken off the 100, and the other 65 reach the target.
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 100.0f).damage, 65);
  EXPECT_EQ(status->shield(), 0);

  status->AddShieldEffects(&older, 100);
  // The true after the empty decay table makes the damage pass the shield. The next call leaves
  // that flag false and sets the special flag instead, with the same effect, so the shield keeps
  // its full 100.
  const AttackInfo ignoring = BattleCalculator::Damage(*hero, *enemy, 40.0f, 1.0f, 0.0f, {}, true, DamageType::Skill,
                                                       ElementType::None, DamageValueType::Fixed, false, false, false);
  EXPECT_EQ(ignoring.damage, 40);
  const AttackInfo special = BattleCalculator::Damage(*hero, *enemy, 40.0f, 1.0f, 0.0f, {}, false, DamageType::Skill,
                                                      ElementType::None, DamageValueType::Fixed, false, true, false);
  EXPECT_EQ(special.damage, 40);
  EXPECT_EQ(status->shield(), 100);
  status->AddShieldEffects(&newer, 0);
  EXPECT_EQ(status->shieldEffects().size(), 1u) << "a shield below 1 is not added";
}

TEST_F(BattleCalculatorTest, DamageTakenLowersOrdinaryDamageAndSpecialProtectionIsUsedUpBySpecialDamage) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  Marker guard, specialGuard;
  ActorStatus* status = enemy->status();
  EXPECT_TRUE(status->AddDamageTakenEffects(&guard, 30, false));
  // The correction is a factor on the damage: a guard of 30 leaves 0.7, so 100 becomes 70. Special
  // guards are kept in a separate factor.
  EXPECT_FLOAT_EQ(status->damageTakenCorrection(), 0.7f);
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 100.0f).damage, 70);
  EXPECT_TRUE(status->AddDamageTakenEffects(&specialGuard, 50, true));
  EXPECT_FALSE(status->AddDamageTakenEffects(&specialGuard, 0, true));
  EXPECT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 0.5f);

  std::vector<ParameterEffectType> removed;
  enemy->events()->onRemoveParameterEffect().Add([&](const ParameterEffectInfo& i) {
    EXPECT_EQ(i.parameter, ActorParameterType::DamageTaken);
    EXPECT_EQ(i.effect, &specialGuard);
    removed.push_back(i.effectType);
  });
  const auto special = [&] {
    return BattleCalculator::Damage(*hero, *enemy, 100.0f, 1.0f, 0.0f, {}, false, DamageType::Skill, ElementType::None,
                                    DamageValueType::Fixed, false, true, false)
        .damage;
  };
  // Special damage uses just the special factor, 100 x 0.5 = 50; with the ordinary guard as well
  // it would be 35. The hit also removes the special guard and reports that as the removal of a
  // buff.
  EXPECT_EQ(special(), 50);
  EXPECT_EQ(removed, std::vector<ParameterEffectType>{ParameterEffectType::Buff});
  EXPECT_EQ(special(), 100) << "the protection was used up";
  EXPECT_EQ(Skill(hero, enemy, DamageValueType::Fixed, 100.0f).damage, 70) << "the ordinary guard stays";
}

TEST_F(BattleCalculatorTest, HealsFollowTheirKindAndLimits) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100, 1000));
  hero->status()->SetHp(400);
  struct Case {
    DamageValueType type;
    float value, rate, lo, hi;
    int32_t expected;
  };
  // A bound of 0 means that there is none. The lower bound lifts a small heal to 50 and the upper
  // one cuts another to 40. MaxRate gives 1000 x 0.1 x 1.2 = 120, and an unknown kind heals 0,
  // which the lower bound raises to 10.
  for (const Case& c : {Case{DamageValueType::Fixed, 120.5f, 1.0f, 0.0f, 0.0f, 120},
                        Case{DamageValueType::Rate, 0.05f, 1.0f, 50.0f, 0.0f, 50},
                        Case{DamageValueType::Rate, 0.15f, 1.0f, 0.0f, 40.0f, 40},
                        Case{DamageValueType::Rate, 2.0f, 1.5f, 0.0f, 0.0f, 600},
                        Case{DamageValueType::MaxRate, 0.1f, 1.2f, 0.0f, 0.0f, 120},
                        Case{static_cast<DamageValueType>(9), 500.0f, 1.0f, 10.0f, 0.0f, 10}}) {
    const HealInfo heal = BattleCalculator::Heal(*hero, *hero, c.value, c.type, c.rate, c.lo, c.hi);
    EXPECT_EQ(heal.heal, c.expected) << static_cast<int>(c.type) << " " << c.value;
    EXPECT_EQ(heal.healer.Get(), hero);
  }
}

TEST_F(BattleCalculatorTest, TheHatePickDrawsOverTheHateIntervals) {
  const auto withHate = [&](float hate) {
    ActorData data = Fighter(ActorType::Player, 100, 100);
    data.parameter.hate = hate;
    return Make(data);
  };
  Actor* a = withHate(0);
  Actor* b = withHate(0);
  Actor* c = withHate(5);
  std::vector<Actor*> three{a, b, c};
  // The upper end of the range is exclusive, so 1 to 5 can be drawn for a total hate of 5. Actors
  // without hate own no number at all, and both ends of the range lead to c.
  random->ints = {1, 5};
  EXPECT_EQ(BattleCalculator::SelectActorDependHate(three), c);
  EXPECT_EQ(random->lastIntRange, (std::pair<int32_t, int32_t>{1, 6}));
  EXPECT_EQ(BattleCalculator::SelectActorDependHate(three), c);

  Actor* d = withHate(1);
  Actor* e = withHate(1);
  std::vector<Actor*> two{d, e};
  // The hate values add up along the list: d owns the draw 1 and e the draw 2, so the order of the
  // list decides which actor a number belongs to.
  random->ints = {1, 2};
  EXPECT_EQ(BattleCalculator::SelectActorDependHate(two), d);
  EXPECT_EQ(BattleCalculator::SelectActorDependHate(two), e);

  // With a total of zero there are no intervals to draw from, so an index is drawn instead;
  // otherwise nobody could be picked.
  std::vector<Actor*> none{a, b};
  random->ints = {1};
  EXPECT_EQ(BattleCalculator::SelectActorDependHate(none), b);
  EXPECT_EQ(random->lastIntRange, (std::pair<int32_t, int32_t>{0, 2})) << "uniform over the indices";
  EXPECT_EQ(BattleCalculator::SelectActorDependHate({}), nullptr);
}

TEST_F(BattleCalculatorTest, TheOddsOfDebuffsAilmentsAndChargeDelays) {
  ActorData heroData = Fighter(ActorType::Player, 100, 100);
  heroData.parameter.debuffSuccessOdds = 50.0f;
  heroData.parameter.statusAilmentsSuccessOdds = 20.0f;
  Actor* hero = Make(heroData);
  ActorData enemyData = Fighter(ActorType::Zako, 100, 100);
  enemyData.parameter.resistDownAttack = 100.0f;
  enemyData.parameter.resistPoison = 150.0f;
  enemyData.parameter.resistSpecialChargeBalk = 100.0f;
  Actor* enemy = Make(enemyData);

  // The expected 60 fits 40 x 1.5, the attacker's bonus, x (200 - 100) / 100 for the resistance.
  // The poison case fits the same form: 50 x 1.2 x (200 - 150) / 100 = 30.
  EXPECT_FLOAT_EQ(BattleCalculator::SuccesssEffectOdds(*hero, *enemy, 40.0f, ActorParameterType::Attack), 60.0f);
  EXPECT_FLOAT_EQ(BattleCalculator::SuccesssBadStatusAilmentsOdds(*hero, *enemy, 50.0f, StatusAilments::Poison), 30.0f);
  // Ailments that have already landed lower the odds: with a count of 2, 30 falls to a third, 10.
  // The charge delay behaves alike, where a count of 1 halves 100 to 50.
  enemy->status()->statusAilmentsCount[StatusAilments::Poison] = 2;
  EXPECT_FLOAT_EQ(BattleCalculator::GetBadStatusAilmentSuccessOdds(*hero, *enemy, 50.0f, StatusAilments::Poison), 10.0f);
  EXPECT_FLOAT_EQ(BattleCalculator::GetSpecialChargeSuccessOdds(*hero, *enemy, 30.0f), 100.0f)
      << "(20 + 30) x (0 + 100 + 100) / 100";
  enemy->status()->specialChargeBalkCount = 1;
  EXPECT_FLOAT_EQ(BattleCalculator::GetSpecialChargeSuccessOdds(*hero, *enemy, 30.0f), 50.0f);

  // The odds are in percent while the rolls run from 0 to 1, so 0.59 and 0.61 lie just below and
  // just above 60.
  random->values = {0.59f, 0.61f};
  EXPECT_TRUE(BattleCalculator::IsSuccessApplyEffect(*hero, *enemy, ActorParameterType::Attack, 40.0f));
  EXPECT_FALSE(BattleCalculator::IsSuccessApplyEffect(*hero, *enemy, ActorParameterType::Attack, 40.0f));
}

TEST_F(BattleCalculatorTest, AilmentsRollOneByOneInAscendingOrder) {
  Actor* hero = Make(Fighter(ActorType::Player, 100, 100));
  ActorData enemyData = Fighter(ActorType::Zako, 100, 100);
  enemyData.parameter.resistPoison = 100.0f;
  enemyData.parameter.resistStun = 100.0f;
  enemyData.parameter.resistSleep = 100.0f;
  Actor* enemy = Make(enemyData);
  // The odds are 50 for each ailment. The first roll, 0.9, goes to poison and fails, then 0.1 and
  // 0.2 let stun and sleep through. The order in which the flags were combined plays no part.
  random->values = {0.9f, 0.1f, 0.2f};
  EXPECT_EQ(BattleCalculator::AddBadStatusAilments(*hero, *enemy,
                                                   StatusAilments::Sleep | StatusAilments::Poison | StatusAilments::Stun,
                                                   50.0f),
            StatusAilments::Stun | StatusAilments::Sleep);
  EXPECT_EQ(random->valueDraws, 3);
  EXPECT_EQ(BattleCalculator::AddBadStatusAilments(*hero, *enemy, StatusAilments::None, 50.0f), StatusAilments::None);
}

TEST_F(BattleCalculatorTest, PerfectResistanceAndFailedActions) {
  ActorData data = Fighter(ActorType::Zako, 100, 100);
  // The two values lie on either side of the border at 1000. Cutting 999.9 to a whole number must
  // not make a nearly perfect resistance count as a perfect one.
  data.parameter.resistSleep = 999.9f;
  data.parameter.resistDownDefense = 1000.0f;
  Actor* enemy = Make(data);
  EXPECT_FALSE(BattleCalculator::IsPerfectResist(*enemy, StatusAilments::Sleep)) << "truncated: 999";
  EXPECT_TRUE(BattleCalculator::IsPerfectResist(*enemy, ActorParameterType::Defense));

  EXPECT_FALSE(BattleCalculator::IsFailedAction(*enemy));
  EXPECT_EQ(random->valueDraws, 0);
  Parameter(enemy, ActorParameterType::AbilityFailOdds)->SetFloatValue(0.25f);
  // With fail odds of 0.25, the roll 0.2 makes the action fail and 0.3 lets it pass.
  random->values = {0.2f, 0.3f};
  EXPECT_TRUE(BattleCalculator::IsFailedAction(*enemy));
  EXPECT_FALSE(BattleCalculator::IsFailedAction(*enemy));
  EXPECT_TRUE(BattleCalculator::Evaluate(1.0f));
  EXPECT_FALSE(BattleCalculator::Reflect(AttackInfo{}).has_value());
}

// Fail odds about zero, as the engine's approximate compare has it, fail nothing and draw
// nothing; any odds beyond draw once.
TEST_F(BattleCalculatorTest, FailOddsAboutZeroDrawNothing) {
  Actor* enemy = Make(Fighter(ActorType::Zako, 100, 100));
  const float tiny = std::numeric_limits<float>::denorm_min();
  for (const float odds : {0.0f, -0.0f, tiny, 7.0f * tiny, -7.0f * tiny, 8.0f * tiny, -8.0f * tiny, 1e-30f,
                           std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(odds);
    Parameter(enemy, ActorParameterType::AbilityFailOdds)->SetFloatValue(odds);
    // The queue is replaced on each pass, so a value left over from odds that drew nothing cannot
    // reach the next pass.
    random->values = {0.5f};
    const int drawsBefore = random->valueDraws;
    BattleCalculator::IsFailedAction(*enemy);
    // The number of draws is compared with the engine's own approximate test, so both have to
    // agree on values next to zero and on NaN. The outcome of the roll itself does not matter
    // here.
    EXPECT_EQ(random->valueDraws - drawsBefore, engine::Mathf::Approximately(odds, 0.0f) ? 0 : 1);
  }
}

TEST_F(BattleCalculatorTest, AFullyModifiedDamageStepAllocatesNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  app::ServiceSlot<IActorCombatPresentation>::Clear();
  ActorData heroData = Fighter(ActorType::Player, 3000, 100);
  heroData.parameter.criticalRate = 0.5f;
  // Resonance effects on both sides, a guard, a shield and an attack buff are combined so that the
  // measured step passes through each of these corrections at once.
  ResonanceEffectData attackUp;
  attackUp.targetParameter = ResonanceEffectTargetParameter::DamageAttackAgainstShield;
  attackUp.effectValue = 0.2f;
  heroData.resonanceEffects.push_back(attackUp);
  Actor* hero = Make(heroData);
  ActorData enemyData = Fighter(ActorType::Boss, 100, 800, 2000000000);
  ResonanceEffectData defenceUp;
  defenceUp.targetParameter = ResonanceEffectTargetParameter::DamageDefense;
  defenceUp.effectValue = 0.1f;
  enemyData.resonanceEffects.push_back(defenceUp);
  Actor* enemy = Make(enemyData);
  Marker guard, shield, buff;
  enemy->status()->AddDamageTakenEffects(&guard, 20, false);
  // The shield is large enough to take both steps in full. It stays in place for the measured one,
  // which therefore also covers the code that lowers a shield.
  enemy->status()->AddShieldEffects(&shield, 2000000000);
  hero->status()->OperateParameter(hero, ParameterOperateMode::Correct, ActorParameterType::Attack, 0.3f, &buff, true,
                                   false, false);
  const std::vector<DecayData> decay{{0.0f, 1.0f}, {2000.0f, 0.5f}};
  const auto step = [&] {
    return BattleCalculator::CreateAttackInfo(*hero, *enemy, ElementType::Fire, DamageValueType::Power, 1.5f, 1.0f,
                                              0.0f, decay, false, false, false, DamageType::Skill, false);
  };
  // As in the test of the damage kinds, a first step outside the probe takes care of allocations
  // that happen once.
  step();
  const int32_t shieldBefore = enemy->status()->shield();
  engine::testing::AllocationProbe probe;
  const AttackInfo info = step();
  EXPECT_EQ(probe.Allocated(), 0u);
  EXPECT_EQ(info.damage, 0) << "the shield took it all";
  EXPECT_LT(enemy->status()->shield(), shieldBefore);
}

TEST_F(BattleCalculatorTest, WithoutAnInstalledSourceTheEngineStreamRepeatsFromItsSeed) {
  // With no source installed, BattleRandom falls back to the engine's generator. Setting the same
  // seed again has to give the same four values, compared exactly, since a repeated sequence has
  // no rounding to allow for.
  app::ServiceSlot<IBattleRandom>::Clear();
  engine::Random::InitState(77);
  std::vector<float> first;
  for (int i = 0; i < 4; ++i) first.push_back(BattleRandom::Value());
  engine::Random::InitState(77);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(BattleRandom::Value(), first[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace Battle::testing
