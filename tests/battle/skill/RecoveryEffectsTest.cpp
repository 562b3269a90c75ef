/*
 * Applies the healing, draining and reviving effects to actors with a maximum of 1000 hp and
 * checks the exact hp that results. Effects are either constructed directly or made from
 * SkillEffectArgs, which also checks how the recipe's numbers are read. Effects that keep working
 * after Apply, such as shares and drains, are first put under a schedule, and they stop when it is
 * disabled. The link-aid tests build on the same helpers with an owner whose target has died.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/effects/Drain.h"
#include "battle/skill/effects/Heal.h"
#include "battle/skill/effects/HealShare.h"
#include "battle/skill/effects/LinkAid.h"
#include "battle/skill/effects/Regenerate.h"
#include "battle/skill/effects/Revive.h"
#include "tests/battle/actors/SkillEffectFakes.h"
#include "tests/battle/skill/EffectFixture.h"

namespace Battle::Skill::testing {
namespace {

class RecoveryEffectsTest : public EffectFixture {
 protected:
  // A character at `hp` of 1000 with the given heal-rate parameters.
  Actor* Patient(std::string name, int32_t hp, float healRate = 0.0f, float upperRate = 0.0f) {
    ActorData data = Data(ActorType::Player, std::move(name), 1000);
    // A heal rate of 0.5 multiplies a rate-based heal by 1.5, and an upper-limit rate of 0.5 turns
    // a limit of 200 into 300, so the defaults of 0 change nothing.
    data.parameter.healRate = healRate;
    data.parameter.healUpperLimitRate = upperRate;
    Actor* actor = Hittable(data);
    ToIdle();
    actor->status()->SetHp(hp);
    return actor;
  }
  // A hand-filled hit for raising onDamage directly, so the damage is exactly the number given.
  static AttackInfo Blow(Actor* attacker, Actor* target, int32_t damage) {
    AttackInfo attack;
    attack.attacker = attacker;
    attack.target = target;
    attack.damage = damage;
    attack.reason = DamageType::Attack;
    return attack;
  }
};

TEST_F(RecoveryEffectsTest, HealsScaleRatesByTheTargetsHealRateButNotFixedAmounts) {
  struct Case {
    ValueType type;
    float value;
    float lower;
    float upper;
    float upperRate;
    int32_t hp;
    int32_t healed;
    const char* why;
  };
  // An upper limit of 0 means no cap: the first row heals its full 500. In the third row a rate of
  // 2.0 becomes 1.0, so 300 × 1.0 × 1.5 = 450. In the last row 500 is cut to 200 × 1.5 = 300. No
  // case reaches 1000 hp, so the maximum never hides a wrong amount.
  const std::vector<Case> cases = {
      {ValueType::Fixed, 500.0f, 0, 0, 0, 100, 500, "fixed heals ignore the heal rate"},
      {ValueType::MaxRate, 0.3f, 0, 0, 0, 100, 450, "0.3 × 1000 × 1.5"},
      {ValueType::Rate, 2.0f, 0, 0, 0, 300, 450, "the rate is clamped to the whole current hp, × 1.5"},
      {ValueType::Fixed, 10.0f, 100.0f, 0, 0, 100, 100, "raised to the lower limit"},
      {ValueType::Fixed, 500.0f, 0, 200.0f, 0.5f, 100, 300, "the upper limit grows with its rate"},
  };
  Actor* healer = Character("healer");
  for (const Case& c : cases) {
    Actor* patient = Patient("patient", c.hp, 0.5f, c.upperRate);
    Effects::Heal heal(c.type, c.value, c.lower, c.upper);
    Apply(heal, healer, patient);
    EXPECT_EQ(Hp(patient) - c.hp, c.healed) << c.why;
  }
}

TEST_F(RecoveryEffectsTest, TheRecipeHealUsesTheWeightAndSkipsTheDead) {
  Actor* healer = Character("healer");
  Actor* patient = Patient("patient", 100);
  SkillEffectArgs args;
  args.type = SkillEffectType::Heal;
  args.valueType = ValueType::Fixed;
  args.value = 100.0f;
  args.valueLowerLimit = 1.0f;
  auto heal = Make<Effects::Heal>(SkillEffectType::Heal, args, healer);
  ASSERT_NE(heal, nullptr);
  EXPECT_FLOAT_EQ(heal->healLowerLimit(), 1.0f);
  // A fixed value of 100 at weight 2 heals 200, from 100 to 300.
  Apply(*heal, healer, patient, 2.0f);
  EXPECT_EQ(Hp(patient), 300);

  Kill(patient);
  Apply(*heal, healer, patient, 2.0f);
  EXPECT_EQ(Hp(patient), 0);
  EXPECT_TRUE(services->misses.empty()) << "a dead target is skipped silently";
}

TEST_F(RecoveryEffectsTest, RegenerationHealsAShareOfMaximumHpWithoutTheHealRate) {
  Actor* patient = Patient("patient", 100, 0.5f);
  SkillEffectArgs args;
  args.value = 0.1f;
  auto regenerate = Make<Effects::Regenerate>(SkillEffectType::Regenerate, args, patient);
  ASSERT_NE(regenerate, nullptr);
  // 0.1 × 1000 × 2 = 200. Had the patient's heal rate of 0.5 counted, the heal would be 300 and
  // the hp 400.
  Apply(*regenerate, patient, patient, 2.0f);
  EXPECT_EQ(Hp(patient), 300);
}

TEST_F(RecoveryEffectsTest, SharedHealsGoOneWayAndNeverComeBack) {
  Actor* a = Patient("a", 100);
  Actor* b = Patient("b", 100);
  SkillEffectArgs args;
  args.value = 50.0f;
  auto forward = Make<Effects::HealShare>(SkillEffectType::HealForward, args, a);
  auto backward = Make<Effects::HealShare>(SkillEffectType::HealBackward, args, a);
  ASSERT_NE(forward, nullptr);
  ASSERT_NE(backward, nullptr);
  EXPECT_TRUE(forward->forward());
  EXPECT_FALSE(backward->forward());

  // Forward from a to b, backward from b (the target) to a: two shares pointing at each other.
  auto s1 = Battle::testing::Apply(b, forward.get());
  // Both schedules sit on b, the target of both effects, whichever way the heal flows. They are
  // kept because disabling them is what ends the shares.
  Apply(*forward, a, b);
  auto s2 = Battle::testing::Apply(b, backward.get());
  Apply(*backward, a, b);
  HealInfo heal;
  heal.healer = a;
  heal.heal = 100;
  // a goes from 100 to 200 and b gets 50. If that 50 were shared back, a would gain 25 more.
  a->Heal(heal, false);
  EXPECT_EQ(Hp(a), 200);
  EXPECT_EQ(Hp(b), 150) << "half of a's heal, and not shared back";
  // Now the backward share works: b goes from 150 to 250 and passes 50 to a, which goes from 200
  // to 250.
  b->Heal(heal, false);
  EXPECT_EQ(Hp(b), 250);
  EXPECT_EQ(Hp(a), 250);

  s1->SetEnabled(false);
  s2->SetEnabled(false);
  a->Heal(heal, false);
  EXPECT_EQ(Hp(b), 250) << "the share ends with the effect";
}

TEST_F(RecoveryEffectsTest, AHealShareOnItsOwnOwnerInstallsNothing) {
  Actor* a = Patient("a", 100);
  Actor* b = Patient("b", 100);
  Effects::HealShare share(100.0f, true, 0.0f, 0.0f);
  auto schedule = Battle::testing::Apply(a, &share);
  Apply(share, a, a);
  HealInfo heal;
  heal.healer = b;
  heal.heal = 100;
  // A share installed from a to itself would heal a a second time and take it past 200.
  a->Heal(heal, false);
  EXPECT_EQ(Hp(a), 200) << "healed once, not again through a share";
}

TEST_F(RecoveryEffectsTest, DrainHealsByTheDamageDealtWithinItsLimits) {
  struct Case {
    float rate;
    float weight;
    float lower;
    float upper;
    int32_t healed;
    const char* why;
  };
  // The damage is 200 in every row, so the raw drains are 20, 40, 20 and 100. The first row
  // ignores its lower limit of 100 because the upper limit is 0, unlike Heal, where a lower limit
  // works without an upper one.
  const std::vector<Case> cases = {
      {0.1f, 1.0f, 100.0f, 0.0f, 20, "with upper limit 0 neither limit applies"},
      {0.1f, 2.0f, 0.0f, 0.0f, 40, "the rate is scaled by the weight"},
      {0.1f, 1.0f, 30.0f, 50.0f, 30, "raised to the lower limit"},
      {0.5f, 1.0f, 0.0f, 50.0f, 50, "capped at the upper limit"},
  };
  for (const Case& c : cases) {
    Actor* vampire = Patient("vampire", 100);
    Actor* slime = Monster("slime");
    ToIdle();
    Effects::Drain drain(c.rate, c.lower, c.upper);
    auto schedule = Battle::testing::Apply(vampire, &drain);
    Apply(drain, vampire, vampire, c.weight);
    // The event is raised on the victim, while the drain sits on the attacker; the attacker named
    // in the hit links the two.
    slime->events()->onDamage().Invoke(Blow(vampire, slime, 200));
    EXPECT_EQ(Hp(vampire) - 100, c.healed) << c.why;
    // The drain is local to this pass, so its schedule is ended before the effect is destroyed.
    schedule->SetEnabled(false);
  }
}

TEST_F(RecoveryEffectsTest, ReviveBringsBackOnlyTheDeadAndAlwaysWithSomeHp) {
  Actor* cleric = Character("cleric");
  Actor* fallen = Patient("fallen", 1000);
  int reborn = 0;
  fallen->events()->onReborn().Add([&reborn] { ++reborn; });
  SkillEffectArgs args;
  args.valueType = ValueType::MaxRate;
  args.value = 0.5f;
  auto revive = Make<Effects::Revive>(SkillEffectType::Revive, args, cleric);
  ASSERT_NE(revive, nullptr);
  EXPECT_TRUE(revive->isApplyDeadTarget);

  fallen->status()->SetHp(700);
  Apply(*revive, cleric, fallen);
  EXPECT_EQ(reborn, 0) << "a living target is left alone";
  EXPECT_EQ(Hp(fallen), 700);

  Kill(fallen);
  Apply(*revive, cleric, fallen);
  EXPECT_EQ(reborn, 1);
  EXPECT_EQ(Hp(fallen), 500);

  // The current hp is 0, so 0.5 × 0 gives 0, and the result is raised to 1; otherwise the reborn
  // actor would have no hp.
  Kill(fallen);
  Effects::Revive byRate(ValueType::Rate, 0.5f);
  Apply(byRate, cleric, fallen);
  EXPECT_EQ(reborn, 2);
  EXPECT_EQ(Hp(fallen), 1) << "a rate of a dead actor's 0 hp still revives with 1 hp";
}

class LinkAidTest : public RecoveryEffectsTest {
 protected:
  void SetUp() override {
    RecoveryEffectsTest::SetUp();
    owner = Patient("owner", 1000);
    fallen = Patient("fallen", 1000);
    // The target is chosen while it is still alive, and the owner keeps it after the death; the
    // aid finds whom to revive through this link.
    owner->SetTarget(fallen, true);
    Kill(fallen);
    // Each step records hp at the moment of its event, which pins the order: nothing is paid at
    // the start, and the target already has its hp at the finish.
    owner->events()->onStartLinkAid().Add([this] { steps.push_back("start at " + std::to_string(Hp(owner))); });
    owner->events()->onFinishedLinkAid().Add([this] { steps.push_back("finish, aided at " + std::to_string(Hp(fallen))); });
  }
  Actor* owner = nullptr;
  Actor* fallen = nullptr;
  std::vector<std::string> steps;
};

TEST_F(LinkAidTest, TheOwnerPaysItsShareToRebornItsTarget) {
  SkillEffectArgs args;
  args.value = 50.0f;
  auto aid = Make<Effects::LinkAid>(SkillEffectType::LinkAid, args, owner);
  ASSERT_NE(aid, nullptr);
  // The recipe gives a percentage, and the effect holds it as a fraction.
  EXPECT_FLOAT_EQ(aid->value(), 0.5f);
  owner->status()->SetHp(301);
  Actor* bystander = Character("bystander");
  Apply(*aid, owner, bystander);
  EXPECT_EQ(Hp(owner), 151) << "floor(301 × 0.5) = 150";
  EXPECT_EQ(Hp(fallen), 150);
  EXPECT_EQ(Hp(bystander), 1000) << "the effect's own target is not the one aided";
  EXPECT_EQ(steps, (std::vector<std::string>{"start at 301", "finish, aided at 150"}));
}

TEST_F(LinkAidTest, AtOneHpTheOwnerGivesOneForFree) {
  Effects::LinkAid aid(50.0f);
  owner->status()->SetHp(1);
  // floor(1 × 0.5) is 0, so the gift is raised to 1, while the owner stays at 1 instead of
  // dropping to 0.
  Apply(aid, owner, owner);
  EXPECT_EQ(Hp(owner), 1);
  EXPECT_EQ(Hp(fallen), 1);
}

TEST_F(LinkAidTest, TheOwnerIsNeverLeftWithoutHp) {
  Effects::LinkAid aid(100.0f);
  owner->status()->SetHp(301);
  // A full share would be 301 and leave the owner at 0, so the payment stops at 300.
  Apply(aid, owner, owner);
  EXPECT_EQ(Hp(owner), 1);
  EXPECT_EQ(Hp(fallen), 300);
}

TEST_F(LinkAidTest, WithoutATargetNothingHappens) {
  Effects::LinkAid aid(50.0f);
  owner->ClearTarget();
  owner->status()->SetHp(301);
  // The owner is passed as the effect's target, yet that does not stand in for the cleared battle
  // target.
  Apply(aid, owner, owner);
  EXPECT_EQ(Hp(owner), 301);
  EXPECT_TRUE(steps.empty()) << "not even the link-aid events";
}

}  // namespace
}  // namespace Battle::Skill::testing
