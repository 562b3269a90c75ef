/*
 * Exercises how a hit or a heal on one actor is taken up by shields, scaled by damage-taken
 * corrections, or passed on to other actors by reflection, spreading, absorption and heal sharing.
 * A test registers a redirection on an actor's status under the address of a skill effect, raises
 * the damage or heal event, and compares hit points. Where the effect was applied first, disabling
 * the schedule that Apply returned must withdraw what was registered under it. Hit points carry
 * over from one step of a test to the next, so the order of the hits matters to the expected
 * figures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/skill/IStatusAilmentSkillBuilder.h"
#include "tests/battle/actors/CombatFixture.h"
#include "tests/battle/actors/SkillEffectFakes.h"

namespace Battle::testing {
namespace {

// The Shield ailment's skill: invoking it puts its shield effect on the owner.
class ShieldSkill : public Skill::ISkill {
 public:
  ShieldSkill(Actor* owner, int32_t value) : owner_(owner), value_(value) {}
  int Invoke(float) override {
    schedule = Apply(owner_, &effect);
    owner_->status()->AddShieldEffects(&effect, value_);
    return 1;
  }
  // The int is ignored. Passing the float weight on selects the other overload, whose result of 1
  // makes this one true.
  bool Invoke(int, float weight) override { return Invoke(weight) > 0; }
  std::vector<Skill::ISkillEffect*> effects() const override {
    // In a const method the member's address points to const, so it is first converted to the
    // const base and then stripped of const. The result is the member's own address, not a copy,
    // which lets it serve as the shield's identity.
    return {const_cast<Skill::ISkillEffect*>(static_cast<const Skill::ISkillEffect*>(&effect))};
  }
  PlainEffect effect;
  std::shared_ptr<Skill::SkillEffectSchedule> schedule;

 private:
  Actor* owner_;
  int32_t value_;
};

// Serves as both factory and builder, handing out one shield skill for each entry of values, in
// order. With 30 and 50 loaded, the third request gets null. The owner is the actor last passed to
// CreateBuilder, so one instance suits one actor at a time.
class ShieldSkills : public Skill::IStatusAilmentSkillBuilder, public Skill::IStatusAilmentSkillBuilderFactory {
 public:
  std::shared_ptr<Skill::ISkill> BuildStatusAilmentSkill(StatusAilments, float, float) override {
    if (next >= values.size()) return nullptr;
    auto skill = std::make_shared<ShieldSkill>(owner, values[next++]);
    // Shared ownership here keeps the skill's effect alive, so a test can still compare its
    // address after the shield is registered.
    built.push_back(skill);
    return skill;
  }
  std::unique_ptr<Skill::IStatusAilmentSkillBuilder> CreateBuilder(Actor* actor) override {
    owner = actor;
    // The caller takes sole ownership of the builder, while this object is held by shared
    // pointers, so it can't return itself. The forwarder keeps only a raw pointer back, and must
    // not be used after this object is gone.
    struct Forward : Skill::IStatusAilmentSkillBuilder {
      ShieldSkills* self;
      std::shared_ptr<Skill::ISkill> BuildStatusAilmentSkill(StatusAilments t, float lo, float hi) override {
        return self->BuildStatusAilmentSkill(t, lo, hi);
      }
    };
    auto forward = std::make_unique<Forward>();
    forward->self = this;
    return forward;
  }
  Actor* owner = nullptr;
  std::vector<int32_t> values;
  std::size_t next = 0;
  std::vector<std::shared_ptr<ShieldSkill>> built;
};

// Two allies, hero and buddy, face three opponents of different kinds. The expected figures assume
// that an actor starts at 1000 hit points.
class DamageRedirectionTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    hero = MakeHittable(Data(ActorType::Player, "hero"));
    buddy = MakeHittable(Data(ActorType::NonPlayer, "buddy"));
    enemy = MakeHittable(Data(ActorType::Zako, "enemy"));
    other = MakeHittable(Data(ActorType::Zako, "other"));
    third = MakeHittable(Data(ActorType::Boss, "third"));
  }

  // Raises the damage event directly on the target, with no damage calculation beforehand, so
  // listeners see exactly the amount given.
  static void Hurt(Actor* target, Actor* attacker, int32_t damage, DamageType reason = DamageType::Attack) {
    AttackInfo info;
    info.attacker = attacker;
    info.target = target;
    info.damage = damage;
    info.reason = reason;
    target->events()->onDamage().Invoke(info);
  }
  // The healed actor is implied by whose event is raised; the info itself names only the healer.
  static void HealBy(Actor* target, Actor* healer, int32_t amount) {
    HealInfo info;
    info.healer = healer;
    info.heal = amount;
    target->events()->onHeal().Invoke(info);
  }
  static int32_t Hp(Actor* a) { return a->status()->hp(); }

  Actor* hero = nullptr;
  Actor* buddy = nullptr;
  Actor* enemy = nullptr;
  Actor* other = nullptr;
  Actor* third = nullptr;
};

TEST_F(DamageRedirectionTest, ShieldsAreUsedUpOldestFirstAndEndTheirShieldRegistration) {
  auto skills = std::make_shared<ShieldSkills>();
  skills->values = {30, 50};
  app::ServiceSlot<Skill::IStatusAilmentSkillBuilderFactory>::Set(skills);
  ActorStatus* status = hero->status();
  PlainEffect first, second;
  Apply(hero, &first);
  Apply(hero, &second);
  ASSERT_TRUE(status->container()->AddStatusAilment(hero, StatusAilments::Shield, 1.0f, &first));
  ASSERT_TRUE(status->container()->AddStatusAilment(hero, StatusAilments::Shield, 1.0f, &second));
  status->SetStatusAilments(StatusAilments::Shield);
  ASSERT_EQ(status->shield(), 80);

  // The 45 points use up the whole first shield of 30 and take the other 15 from the second,
  // leaving 35.
  status->RemoveShieldEffects(45);
  ASSERT_EQ(status->shieldEffects().size(), 1u);
  EXPECT_EQ(status->shieldEffects()[0].value, 35);
  // Two effects are involved per shield: the skill's own effect identifies the shield, while the
  // effect that added the ailment identifies the registration checked below.
  EXPECT_EQ(status->shieldEffects()[0].effect, &skills->built[1]->effect);
  const auto* adders = status->container()->GetStatusAilmentAddEffects(StatusAilments::Shield);
  ASSERT_NE(adders, nullptr);
  EXPECT_EQ(*adders, std::vector<Skill::ISkillEffect*>{&second}) << "the first registration ended";
  EXPECT_TRUE(HasAll(status->statusAilments(), StatusAilments::Shield));

  status->RemoveShieldEffects(0);
  EXPECT_EQ(status->shield(), 35);
  // An amount above the remaining 35 stops at zero instead of going negative. With the last shield
  // gone, the ailment flag clears too.
  status->RemoveShieldEffects(1000);
  EXPECT_EQ(status->shield(), 0);
  EXPECT_FALSE(HasAll(status->statusAilments(), StatusAilments::Shield)) << "no Shield registration is left";
}

// Boundary case: a shield brought to exactly zero is dropped from the list rather than kept empty,
// and nothing carries over to the next.
TEST_F(DamageRedirectionTest, AnExactAmountUsesUpOnlyTheOlderShield) {
  ActorStatus* status = hero->status();
  PlainEffect first, second;
  status->AddShieldEffects(&first, 30);
  status->AddShieldEffects(&second, 50);
  status->RemoveShieldEffects(30);
  ASSERT_EQ(status->shieldEffects().size(), 1u);
  EXPECT_EQ(status->shieldEffects()[0].effect, &second);
  EXPECT_EQ(status->shield(), 50);
}

TEST_F(DamageRedirectionTest, AShieldEndsWithTheFirstScheduleOfItsEffect) {
  ActorStatus* status = hero->status();
  PlainEffect effect;
  auto schedule = Apply(hero, &effect);
  status->AddShieldEffects(&effect, 40);
  status->AddShieldEffects(&effect, 60);
  // This effect was never applied and has no schedule, so ending the other one must leave its 70
  // points alone.
  PlainEffect lasting;
  status->AddShieldEffects(&lasting, 70);
  schedule->SetEnabled(false);
  ASSERT_EQ(status->shieldEffects().size(), 1u) << "each shield of the effect ends with it";
  EXPECT_EQ(status->shieldEffects()[0].effect, &lasting);
}

// Two special protections of 20 points under one effect give 1 - 0.2 - 0.2 = 0.6. A removal takes
// back a single operator, giving 0.8 and then 1.0, and a further call with none left changes
// nothing.
TEST_F(DamageRedirectionTest, AProtectionAppliedTwiceLosesOneOperatorPerSpecialAttack) {
  ParameterEffect guard(true);
  Apply(hero, &guard);
  ActorStatus* status = hero->status();
  status->AddDamageTakenEffects(&guard, 20, true);
  status->AddDamageTakenEffects(&guard, 20, true);
  EXPECT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 0.6f);
  status->removeSpecialProtection();
  EXPECT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 0.8f);
  EXPECT_FLOAT_EQ(status->damageTakenCorrection(), 0.8f);
  status->removeSpecialProtection();
  EXPECT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 1.0f);
  status->removeSpecialProtection();
  EXPECT_FLOAT_EQ(status->damageTakenCorrection(), 1.0f);
}

TEST_F(DamageRedirectionTest, ADamageTakenBuffOfAnotherOwnerIsRemovedByItsOperatorsAlone) {
  // Ids are opaque: this one is no skill effect, and its bytes would not pass for one.
  struct Foreign {
    std::int64_t junk[4] = {-1, -1, -1, -1};
  } foreign;
  ActorStatus* status = hero->status();
  FloatActorParameter* taken = status->parameters()->corrections.damageTaken;
  ASSERT_NE(taken, nullptr);
  // As a damage-taken effect adds 20 points.
  const float base = taken->floatBaseValue();
  // The division expresses 20 points as a fraction of the base: a base of 100 would give 0.2. A
  // base of zero can't be divided by, so the plain 20 is used.
  ASSERT_TRUE(taken->AddOperator(&foreign, ActorParameterOperator::Correct(base == 0.0f ? 20.0f : 20.0f / base, true)));
  taken->AddSchedule(&foreign, nullptr);
  ParameterEffect guard;
  Apply(hero, &guard);
  status->AddDamageTakenEffects(&guard, 10, false);
  // The special correction counts only the foreign 20 points, while the general one also counts
  // the guard's ordinary 10.
  ASSERT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 0.8f);
  ASSERT_FLOAT_EQ(status->damageTakenCorrection(), 0.7f);

  status->removeSpecialProtection();
  EXPECT_FLOAT_EQ(status->damageTakenCorrectionSpecial(), 1.0f) << "the foreign special operator went";
  EXPECT_FLOAT_EQ(status->damageTakenCorrection(), 0.9f) << "the effect's own stays";
}

TEST_F(DamageRedirectionTest, ForwardReflectionSendsDirectHitsBackOnce) {
  PlainEffect mirror, enemyMirror;
  auto schedule = Apply(hero, &mirror);
  hero->status()->ReflectDamageForward(0.5f, false, &mirror);
  Apply(enemy, &enemyMirror);
  enemy->status()->ReflectDamageForward(1.0f, false, &enemyMirror);

  Hurt(hero, enemy, 200);
  EXPECT_EQ(Hp(hero), 800);
  // Half of 200 comes back to the enemy. Were that portion reflected in turn, the enemy's
  // full-rate mirror would have taken the hero down to 700.
  EXPECT_EQ(Hp(enemy), 900) << "the reflected portion is not reflected again";
  // Status ailment damage still hurts the hero but is not sent back.
  Hurt(hero, enemy, 100, DamageType::StatusAilment);
  EXPECT_EQ(Hp(enemy), 900);
  Hurt(hero, buddy, 100);
  EXPECT_EQ(Hp(buddy), 1000) << "an ally's damage is not reflected";

  schedule->SetEnabled(false);
  Hurt(hero, enemy, 100);
  EXPECT_EQ(Hp(enemy), 900);
  // The hero took every hit in full: 200 and three times 100.
  EXPECT_EQ(Hp(hero), 500);
}

// A rate of -0.5 on 500 damage would give -250, which is held at 0 so that a reflection can't
// heal. Attacker and target swap and the element is kept, but the critical and down flags are not.
TEST_F(DamageRedirectionTest, ReflectionWithANegativeRateSendsNothing) {
  AttackInfo source;
  source.attacker = enemy;
  source.target = hero;
  source.damage = 500;
  source.critical = true;
  source.down = true;
  source.element = GameDefine::ElementType::Fire;
  const AttackInfo reflected = source.Reflect(-0.5f);
  EXPECT_EQ(reflected.damage, 0);
  EXPECT_EQ(reflected.attacker.Get(), hero);
  EXPECT_EQ(reflected.target.Get(), enemy);
  EXPECT_EQ(reflected.reason, DamageType::Reflection);
  EXPECT_EQ(reflected.element, GameDefine::ElementType::Fire);
  EXPECT_FALSE(reflected.critical);
  EXPECT_FALSE(reflected.down);
  EXPECT_TRUE(reflected.hit);
  EXPECT_EQ(source.Reflect(0.33f).damage, 165);
}

TEST_F(DamageRedirectionTest, IgnoredDamageLastsUntilTheLastReflectionThatAskedForItEnds) {
  PlainEffect a, b;
  auto first = Apply(hero, &a);
  auto second = Apply(hero, &b);
  // A rate of zero sends nothing back, which leaves the flag that makes the hero ignore damage as
  // the only thing under test.
  hero->status()->ReflectDamageForward(0.0f, true, &a);
  hero->status()->ReflectDamageForward(0.0f, true, &b);
  Hurt(hero, enemy, 300, DamageType::Spread);
  EXPECT_EQ(Hp(hero), 1000);
  first->SetEnabled(false);
  Hurt(hero, enemy, 300);
  EXPECT_EQ(Hp(hero), 1000) << "the other reflection still asks for it";
  second->SetEnabled(false);
  EXPECT_FALSE(hero->status()->ignoreDamage());
  Hurt(hero, enemy, 300);
  EXPECT_EQ(Hp(hero), 700);
}

TEST_F(DamageRedirectionTest, BackwardReflectionHurtsTheAttackerForEachOpponentItHits) {
  PlainEffect thorns;
  auto schedule = Apply(hero, &thorns);
  // Taken before the registration, so the later comparison shows that the listener placed on the
  // opponent is gone once the schedule ends.
  const std::size_t listeners = enemy->events()->onDamage().Count();
  hero->status()->ReflectDamageBackward(0.5f, true, &thorns);
  Hurt(enemy, hero, 200, DamageType::Skill);
  Hurt(other, hero, 100);
  Hurt(enemy, hero, 100, DamageType::Reflection);
  Hurt(enemy, buddy, 100);
  // Half of the 200 and half of the 100 cost the hero 150. The hit of the reflection type and the
  // buddy's hit add nothing.
  EXPECT_EQ(Hp(hero), 850);
  EXPECT_FALSE(hero->status()->ignoreDamage()) << "the backward form takes no flag";
  schedule->SetEnabled(false);
  EXPECT_EQ(enemy->events()->onDamage().Count(), listeners);
  Hurt(enemy, hero, 200);
  EXPECT_EQ(Hp(hero), 850);
}

TEST_F(DamageRedirectionTest, SpreadDamageReachesTheTargetsAlliesOnceAndCanBeAbsorbed) {
  PlainEffect spread, drain;
  Apply(hero, &spread);
  Apply(hero, &drain);
  hero->status()->SpreadDamage(0.5f, &spread);
  hero->status()->AbsorbDamage(1.0f, 1.0f, 0.0f, 0.0f, &drain);
  // Leaves room below the maximum for the 400 points absorbed later.
  hero->status()->SetHp(100);
  Hurt(enemy, hero, 200);
  // Exactly 200 lost: the portions that reached the two allies did not spread back to the first
  // target.
  EXPECT_EQ(Hp(enemy), 800);
  EXPECT_EQ(Hp(other), 900);
  EXPECT_EQ(Hp(third), 900);
  EXPECT_EQ(Hp(hero), 500) << "200 + 100 + 100 absorbed";
  Hurt(enemy, buddy, 200);
  EXPECT_EQ(Hp(other), 900) << "only the spreading actor's hits spread";
}

TEST_F(DamageRedirectionTest, AbsorptionHealsByRateWithinItsLimits) {
  struct Case {
    float lo, hi;
    int32_t healed;
  };
  // Without limits, 1000 damage heals 1000 * 0.5 * 1.2 = 600. The second case shows that an upper
  // limit of zero switches off the lower one as well; the others cap 600 to 300 and raise it to
  // 700.
  for (const Case& c : {Case{0.0f, 0.0f, 600}, Case{900.0f, 0.0f, 600}, Case{10.0f, 300.0f, 300},
                        Case{700.0f, 800.0f, 700}}) {
    Actor* drainer = MakeHittable(Data(ActorType::Player, "drainer", 2000));
    PlainEffect drain;
    auto schedule = Apply(drainer, &drain);
    drainer->status()->AbsorbDamage(0.5f, 1.2f, c.lo, c.hi, &drain);
    drainer->status()->SetHp(1);
    Hurt(enemy, drainer, 1000);
    EXPECT_EQ(Hp(drainer) - 1, c.healed) << c.lo << " " << c.hi;
    schedule->SetEnabled(false);
    // The 1000 damage uses up the enemy's hit points, so they are restored for the next case.
    enemy->status()->SetHp(1000);
  }
}

TEST_F(DamageRedirectionTest, SharedHealsKeepTheLowerLimitAndAreNeverSharedAgain) {
  PlainEffect share, back;
  auto schedule = Apply(hero, &share);
  Apply(buddy, &back);
  hero->status()->ShareHeal(hero, buddy, 0.1f, 1.0f, 50.0f, 0.0f, &share);
  buddy->status()->ShareHeal(buddy, hero, 1.0f, 1.0f, 0.0f, 0.0f, &back);
  hero->status()->SetHp(100);
  buddy->status()->SetHp(100);
  HealBy(hero, hero, 200);
  // Unlike absorption, sharing applies its lower limit even when the upper one is zero.
  EXPECT_EQ(Hp(buddy), 150) << "a computed 20 is raised to 50";
  EXPECT_EQ(Hp(hero), 300) << "the shared heal did not come back";
  schedule->SetEnabled(false);
  HealBy(hero, hero, 200);
  EXPECT_EQ(Hp(buddy), 150);
}

// With the limits crossed, the order shows: 500 is capped to 60 and then raised to 80. The other
// order would end at 60 and leave the buddy at 160.
TEST_F(DamageRedirectionTest, TheShareUpperLimitCapsBeforeTheLowerLimit) {
  PlainEffect share;
  Apply(hero, &share);
  hero->status()->ShareHeal(hero, buddy, 1.0f, 1.0f, 80.0f, 60.0f, &share);
  buddy->status()->SetHp(100);
  HealBy(hero, hero, 500);
  EXPECT_EQ(Hp(buddy), 180);
}

}  // namespace
}  // namespace Battle::testing
