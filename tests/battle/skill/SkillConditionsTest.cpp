/*
 * Builds skill conditions from records through ActorSkillBuilder and evaluates them against real
 * actors whose status, gauge or data the tests change. A condition works either as a gate, which
 * blocks when its test fails, or as a correction, which lets the effect through and scales the
 * weight when its test holds. The fixture's Make chooses gate mode by default, so most tests read
 * the plain result through Passes. Tests on weights call Evaluate directly and look at the weight
 * it leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/conditions/ActorIdentity.h"
#include "battle/skill/conditions/BurstLevel.h"
#include "battle/skill/conditions/HpRate.h"
#include "battle/skill/conditions/Random.h"
#include "battle/skill/conditions/StatusAilment.h"
#include "battle/skill/conditions/StatusAilmentCount.h"
#include "engine/Random.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill {
namespace {

using K = SkillEffectConditionType;
using X = Expressions::ExpressionType;

class SkillConditionsTest : public testing::SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    owner = Hero("owner");
  }
  // A condition as the builder makes it from a record.
  std::shared_ptr<ISkillEffectCondition> Make(K type, std::string value, bool correct = false, float weight = 1.0f,
                                              X expression = X::Equals) {
    // The type is given twice, once to choose the creator and once inside the record. The correct
    // flag is set explicitly to false by default here, because a record left alone behaves as a
    // correction and would never block.
    SkillEffectConditionArgs args;
    args.type = type;
    args.value = std::move(value);
    args.correct = correct;
    args.weight = weight;
    args.expression = expression;
    ActorSkillBuilder builder(owner);
    return builder.CreateSkillEffectCondition(type, args);
  }
  // Evaluates with the fixture's owner and drops the weight, so it suits gates, where the result
  // alone matters.
  bool Passes(const std::shared_ptr<ISkillEffectCondition>& c, Actor* target) {
    float weight = 1.0f;
    return c->Evaluate(owner, target, weight);
  }
  Actor* owner = nullptr;
};

TEST_F(SkillConditionsTest, GateBlocksCorrectionScalesOnlyWhenTheTestHolds) {
  Actor* target = Hero("target");
  // 400 hit points are 40 percent of the maximum of 1000: the test "at most 30" fails and "at most
  // 50" holds.
  target->status()->SetHp(400);
  struct Case {
    bool correct;
    std::string rate;
    bool passes;
    float weight;
  } cases[] = {
      {false, "30", false, 2.0f},  // gate, failing test
      {true, "30", true, 2.0f},    // correction, failing test: passes, weight kept
      {true, "50", true, 3.0f},    // correction, passing test: 2 × 1.5
      {false, "50", true, 2.0f},   // gate, passing test: weight kept
  };
  for (const Case& c : cases) {
    auto condition = Make(K::HpRate, c.rate, c.correct, 1.5f, X::LessOrEquals);
    ASSERT_NE(condition, nullptr);
    // Evaluate changes the weight in place, so it has to start from 2 again for each case.
    float weight = 2.0f;
    EXPECT_EQ(condition->Evaluate(owner, target, weight), c.passes) << c.correct << " " << c.rate;
    EXPECT_FLOAT_EQ(weight, c.weight) << c.correct << " " << c.rate;
  }
}

// Two ways to pass without matching: a record with its default settings, and a gate that has no
// owner or no target to look at.
TEST_F(SkillConditionsTest, RecordDefaultsNeverBlockAndAbsentActorsPass) {
  Actor* target = Hero("target");
  SkillEffectConditionArgs defaults;
  defaults.type = K::EnemyId;
  defaults.value = "99";
  ActorSkillBuilder builder(owner);
  auto condition = builder.CreateSkillEffectCondition(K::EnemyId, defaults);
  float weight = 2.0f;
  // The target doesn't match id 99, yet the default record lets it through and leaves the weight
  // at 2.
  EXPECT_TRUE(condition->Evaluate(owner, target, weight));
  EXPECT_FLOAT_EQ(weight, 2.0f);

  auto gate = Make(K::EnemyId, "99");
  EXPECT_FALSE(Passes(gate, target));
  EXPECT_TRUE(Passes(gate, nullptr));
  float w = 1.0f;
  EXPECT_TRUE(gate->Evaluate(nullptr, target, w));
  // Null and a wrong type are treated differently: a missing target passes the gate, while an
  // object that is no actor is refused.
  engine::Object stranger("not an actor");
  EXPECT_FALSE(gate->Evaluate(owner, &stranger, w)) << "a target of another type is refused";
}

// The limit is inclusive and the percentage isn't rounded down: 500 of 1000 is 50 and passes, 501
// is 50.1 and fails.
TEST_F(SkillConditionsTest, HpRateComparesThePercentOfMaximumHitPoints) {
  Actor* half = Hero("half");
  half->status()->SetHp(500);
  Actor* more = Hero("more");
  more->status()->SetHp(501);
  auto condition = Make(K::HpRate, "50", false, 1.0f, X::LessOrEquals);
  EXPECT_TRUE(Passes(condition, half));
  EXPECT_FALSE(Passes(condition, more));
}

TEST_F(SkillConditionsTest, StatusAilmentNeedsEveryFlagAndCountsTellGoodFromBad) {
  Actor* target = Hero("target");
  // The value is a comma-separated list of flag names. The target must carry all of them, and
  // further flags such as Seal don't matter.
  auto both = Make(K::StatusAilment, "Poison, Stun");
  target->status()->SetStatusAilments(StatusAilments::Poison);
  EXPECT_FALSE(Passes(both, target));
  target->status()->SetStatusAilments(StatusAilments::Poison | StatusAilments::Stun | StatusAilments::Seal);
  EXPECT_TRUE(Passes(both, target));
  // None asks for no flags, so an actor without ailments meets it.
  EXPECT_TRUE(Passes(Make(K::StatusAilment, "None"), Hero("clean")));

  auto twoGood = Make(K::GoodStatusAilmentCount, "2");
  auto twoBad = Make(K::BadStatusAilmentCount, "2");
  auto three = Make(K::StatusAilmentCount, "3");
  // Two good ailments: the good count is 2, the bad count 0 and the total 2, so just the first of
  // the three conditions passes.
  target->status()->SetStatusAilments(StatusAilments::Shield | StatusAilments::Regenerate);
  EXPECT_TRUE(Passes(twoGood, target));
  EXPECT_FALSE(Passes(twoBad, target));
  EXPECT_FALSE(Passes(three, target));
  // One good and one bad: the total is still 2, but the good count has dropped to 1.
  target->status()->SetStatusAilments(StatusAilments::Shield | StatusAilments::Poison);
  EXPECT_FALSE(Passes(twoGood, target));
  // One good and two bad: the bad count is 2 and the total 3.
  target->status()->SetStatusAilments(StatusAilments::Shield | StatusAilments::Poison | StatusAilments::Sleep);
  EXPECT_TRUE(Passes(twoBad, target));
  EXPECT_TRUE(Passes(three, target));
}

// The value false places no demand on the gauge rather than asking for no burst, so anyTime passes
// both before and after the level is raised.
TEST_F(SkillConditionsTest, BurstConditionsReadTheGauge) {
  Actor* target = Hero("target");
  auto inBurst = Make(K::Burst, "true");
  auto anyTime = Make(K::Burst, "false");
  auto level1 = Make(K::BurstLevel, "1");
  auto level2 = Make(K::BurstLevel, "2");
  EXPECT_FALSE(Passes(inBurst, target));
  EXPECT_TRUE(Passes(anyTime, target));
  EXPECT_FALSE(Passes(level1, target));
  ASSERT_NE(Gauge(target), nullptr);
  // Level 1 is enough to count as being in burst and meets the level 1 condition, but not the
  // level 2 one.
  Gauge(target)->SetLevel(1);
  EXPECT_TRUE(Passes(inBurst, target));
  EXPECT_TRUE(Passes(anyTime, target));
  EXPECT_TRUE(Passes(level1, target));
  EXPECT_FALSE(Passes(level2, target));
}

TEST_F(SkillConditionsTest, IdentityConditionsCompareTheActor) {
  ActorData data = Data(ActorType::Player, "her");
  data.gender = GameDefine::GenderType::Female;
  Actor* her = ActorFixture::Make(data);
  EXPECT_TRUE(Passes(Make(K::Gender, "Female"), her));
  EXPECT_FALSE(Passes(Make(K::Gender, "Male"), her));
  // The value may be given as a number instead of a name; here 2 reads as the same gender as
  // Female.
  EXPECT_TRUE(Passes(Make(K::Gender, "2"), her));

  Actor* character = Hero("same id");  // id 42
  // Shares id 42 with the character above, so the two results differ by the kind of actor alone.
  Actor* enemy = Enemy("slime", 0, 1000, 42);
  auto id42 = Make(K::EnemyId, "42");
  EXPECT_FALSE(Passes(id42, character)) << "a character never matches an enemy id";
  EXPECT_TRUE(Passes(id42, enemy));
  EXPECT_FALSE(Passes(Make(K::EnemyId, "43"), enemy));

  auto activation = Make(K::EnemyActivation, "true");
  EXPECT_FALSE(Passes(activation, enemy));
  // Activation is read from the status at each evaluation, so the condition made before the change
  // sees it.
  enemy->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_TRUE(Passes(activation, enemy));
}

TEST_F(SkillConditionsTest, RandomDrawsAgainstTheChanceAndShowsTheMissText) {
  Actor* target = Hero("target");
  // A chance of 1 passes on every draw, and a pass reports no miss.
  auto always = Make(K::Random, "1");
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Passes(always, target));
  EXPECT_TRUE(services->misses.empty());

  // A fixed seed makes the draws below the same on each run.
  engine::Random::InitState(7);
  auto never = Make(K::Random, "not a number");  // chance 0
  int passes = 0;
  for (int i = 0; i < 20; ++i) passes += Passes(never, target) ? 1 : 0;
  // Each draw either passes or reports one miss, so the two counts add up to the 20 draws. The
  // next check tolerates one pass even at chance 0.
  EXPECT_EQ(passes + static_cast<int>(services->misses.size()), 20);
  EXPECT_GE(services->misses.size(), 19u);
  EXPECT_EQ(services->misses.front(), target);

  // Emptied so that the final count comes from the single evaluation below.
  services->misses.clear();
  auto corrected = Make(K::Random, "0", true, 3.0f);
  float weight = 1.0f;
  // A missed draw in correction mode still passes but doesn't earn the factor, so the weight stays
  // 1 and not 3.
  EXPECT_TRUE(corrected->Evaluate(owner, target, weight));
  EXPECT_FLOAT_EQ(weight, 1.0f);
  EXPECT_EQ(services->misses.size(), 1u) << "the miss shows in correction mode too";
}

TEST_F(SkillConditionsTest, ParameterConditionReadsTheNamedParameter) {
  ActorData data = Data(ActorType::Player, "strong");
  data.parameter.attack = 300;
  Actor* strong = ActorFixture::Make(data);
  SkillEffectConditionArgs args;
  args.type = K::Parameter;
  args.parameter = ActorParameterType::Attack;
  args.expression = X::Greater;
  // Attack is 300: greater than 250 holds, greater than 300 doesn't, and a match with 300 does.
  // After each change to the record a new condition is created from it.
  args.value = "250";
  args.correct = false;
  ActorSkillBuilder builder(owner);
  auto condition = builder.CreateSkillEffectCondition(K::Parameter, args);
  ASSERT_NE(condition, nullptr);
  EXPECT_TRUE(Passes(condition, strong));
  args.value = "300";
  EXPECT_FALSE(Passes(builder.CreateSkillEffectCondition(K::Parameter, args), strong));
  args.expression = X::Match;
  EXPECT_TRUE(Passes(builder.CreateSkillEffectCondition(K::Parameter, args), strong))
      << "Match compares with the one recipe value";
}

TEST_F(SkillConditionsTest, BuffConditionsSeeTheParametersThatCarryOne) {
  Actor* target = Hero("target");
  auto attackBuff = Make(K::Buff, "Attack");
  auto attackDebuff = Make(K::Debuff, "Attack");
  auto oneBuff = Make(K::BuffCount, "1");
  auto twoBuffs = Make(K::BuffCount, "2");
  // Without a buff even the count of 1 fails, so an untouched actor carries none.
  EXPECT_FALSE(Passes(attackBuff, target));
  EXPECT_FALSE(Passes(oneBuff, target));
  testing::RecordingEffect effect;
  // A correction of plus 0.1 on Attack registers as a buff and not as a debuff, and it counts as
  // one parameter.
  ASSERT_TRUE(target->status()->OperateParameter(owner, ParameterOperateMode::Correct, ActorParameterType::Attack, 0.1f,
                                                 &effect, true, false, false));
  EXPECT_TRUE(Passes(attackBuff, target));
  EXPECT_FALSE(Passes(attackDebuff, target));
  EXPECT_TRUE(Passes(oneBuff, target));
  EXPECT_FALSE(Passes(twoBuffs, target));
  // Names are case-sensitive. The lower-case name reads as Hp, which carries no buff here, so the
  // condition fails although Attack has one.
  EXPECT_FALSE(Passes(Make(K::Buff, "attack"), target)) << "an unknown name reads as Hp";
}

}  // namespace
}  // namespace Battle::Skill
