/*
 * Checks when forced activation is switched on for the actors of a battle, what it does to burst
 * gauges and special states, and what ends it. The tests build actors through the fixture, let the
 * rules evaluate, then raise actor events by hand and read back the force component, the gauge and
 * the rules. Monsters are added per test, before the evaluation that should see them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/actors/SpecialStateFixture.h"

namespace Battle::testing {
namespace {

class ForceActivationTest : public SpecialStateFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the actors below are made through it.
    SpecialStateFixture::SetUp();
    hero = MakeSpecial(Data(ActorType::Player, "hero"));
    ally = MakeSpecial(Data(ActorType::NonPlayer, "ally"));
    grunt = MakeSpecial(EnemyData("grunt"));
  }
  // Not part of SetUp, so that a test gets a battle without a monster unless it asks for one; each
  // call adds another.
  Actor* MakeMonster() { return MakeSpecial(EnemyData("monster", 32)); }
  // Copies the pointers held by the manager at the time of the call, so a monster made earlier in
  // the test is included.
  std::vector<Actor*> All() const {
    std::vector<Actor*> out;
    for (Actor* a : manager->Actors()) out.push_back(a);
    return out;
  }

  Actor* hero = nullptr;
  Actor* ally = nullptr;
  Actor* grunt = nullptr;
};

TEST_F(ForceActivationTest, EveryComponentStartsOffAndABattleWithoutTheMonsterKeepsThemOff) {
  for (Actor* a : All()) EXPECT_FALSE(Force(a)->Enabled());
  EXPECT_FALSE(Gauge(hero)->isForceBurst());
  // Evaluating must change nothing here: the checks before and after it are the same.
  rules->EvaluateInvokedForceActivation();
  EXPECT_FALSE(rules->invoked);
  for (Actor* a : All()) EXPECT_FALSE(Force(a)->Enabled());
}

TEST_F(ForceActivationTest, ASingleMonsterSwitchesTheOthersOnAndStaysOffItself) {
  Actor* monster = MakeMonster();
  rules->EvaluateInvokedForceActivation();
  EXPECT_TRUE(rules->invoked);
  EXPECT_FALSE(Force(monster)->Enabled());
  EXPECT_FALSE(Force(monster)->IsExecuteWaitAndSeeAction());
  for (Actor* a : {hero, ally, grunt}) EXPECT_TRUE(Force(a)->Enabled());
  // Characters are in forced burst one level higher; the other enemy is forced into Activation.
  EXPECT_TRUE(Gauge(hero)->isForceBurst());
  // The level is raised for real, not just reported as burst; the burst skill test below sees it
  // fall back to 0.
  EXPECT_EQ(Gauge(hero)->Level(), 1);
  EXPECT_TRUE(Gauge(hero)->IsBurst());
  EXPECT_EQ(grunt->status()->specialState(), SpecialState::Activation);
}

TEST_F(ForceActivationTest, AMonsterStillToComeSwitchesThePresentOneOnToWaitAndSee) {
  Actor* monster = MakeMonster();
  // Set before the evaluation, which is what reads it; with the count left alone, the present
  // monster would stay off as in the test above.
  rules->laterRoundMonsters = 1;
  rules->EvaluateInvokedForceActivation();
  EXPECT_TRUE(Force(monster)->Enabled());
  EXPECT_TRUE(Force(monster)->IsExecuteWaitAndSeeAction());
  AttackInfo hit;
  hit.attacker = hero;
  // The hit ends the waiting through the event alone, with no further call to the rules from the
  // test.
  monster->events()->onHitDamage().Invoke(hit);
  EXPECT_TRUE(Force(monster)->isReceivedOppositionAction);
  EXPECT_FALSE(Force(monster)->IsExecuteWaitAndSeeAction());
  // The monster of the later round keeps it in force.
  EXPECT_TRUE(rules->invoked);
}

TEST_F(ForceActivationTest, ACharactersHitSwitchesEveryoneOffAndGivesTheBurstAbilityBack) {
  Actor* monster = MakeMonster();
  rules->EvaluateInvokedForceActivation();
  ASSERT_TRUE(Force(hero)->Enabled());
  // Uses up the burst ability first, so that the last check of this test shows it being restored
  // rather than never lost.
  hero->events()->onUsedBurstSkill().Invoke(1);
  EXPECT_FALSE(Force(hero)->burstAbilityEnable());

  AttackInfo byEnemy;
  // An enemy's hit on the monster must leave the flag down, which shows that the attacker's side
  // matters and not the damage itself.
  byEnemy.attacker = grunt;
  monster->events()->onHitDamage().Invoke(byEnemy);
  EXPECT_FALSE(Force(monster)->isReceivedOppositionAction);

  AttackInfo byHero;
  byHero.attacker = hero;
  monster->events()->onHitDamage().Invoke(byHero);
  // No evaluation is called by hand here: the hero's hit alone has to bring the rules to switch
  // everyone off.
  EXPECT_FALSE(rules->invoked);
  for (Actor* a : All()) EXPECT_FALSE(Force(a)->Enabled());
  EXPECT_FALSE(Gauge(hero)->isForceBurst());
  EXPECT_TRUE(Force(hero)->burstAbilityEnable());
}

TEST_F(ForceActivationTest, ABurstSkillUnderForcedActivationResetsTheGaugeUntilTheNextLevel) {
  MakeMonster();
  rules->EvaluateInvokedForceActivation();
  ForceActivation* force = Force(hero);
  Burst::BurstGauge* gauge = Gauge(hero);
  ASSERT_TRUE(force->burstAbilityEnable());
  hero->events()->onUsedBurstSkill().Invoke(1);
  EXPECT_FALSE(force->burstAbilityEnable());
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
  EXPECT_TRUE(gauge->IsBurst());  // still forced
  // Reaching the next level, not the passing of the forced state, is what makes the ability
  // available again.
  gauge->SetToNextLevel();
  EXPECT_TRUE(force->burstAbilityEnable());
}

TEST_F(ForceActivationTest, OnlyCharactersDebuffsAndAilmentsCountAsOpposition) {
  // The rules are never evaluated in this test, so the flag has to be raised even while the
  // monster's component is off.
  Actor* monster = MakeMonster();
  ParameterEffectInfo buff;
  buff.invoker = hero;
  buff.effectType = ParameterEffectType::Buff;
  monster->events()->onAddParameterEffect().Invoke(buff);
  StatusAilmentEffectInfo byEnemy;
  byEnemy.invoker = grunt;
  monster->events()->onAddStatusAilment().Invoke(byEnemy);
  EXPECT_FALSE(Force(monster)->isReceivedOppositionAction);

  // Copied from the buff so that the invoker is still the hero and only the effect type differs
  // between the two outcomes.
  ParameterEffectInfo debuff = buff;
  debuff.effectType = ParameterEffectType::Debuff;
  monster->events()->onAddParameterEffect().Invoke(debuff);
  EXPECT_TRUE(Force(monster)->isReceivedOppositionAction);

  // A fresh monster is needed because the first one's flag is already up and could not show what
  // the ailment does.
  Actor* second = MakeMonster();
  StatusAilmentEffectInfo byHero;
  byHero.invoker = hero;
  second->events()->onAddStatusAilment().Invoke(byHero);
  EXPECT_TRUE(Force(second)->isReceivedOppositionAction);
}

TEST_F(ForceActivationTest, TheMonstersDeathCountsAsOpposition) {
  Actor* monster = MakeMonster();
  rules->EvaluateInvokedForceActivation();
  ASSERT_TRUE(rules->invoked);
  // Taken after the first evaluation, so the check below counts only the one caused by the death.
  const int before = rules->evaluations;
  monster->events()->onDeadFinish().Invoke();
  EXPECT_TRUE(Force(monster)->isReceivedOppositionAction);
  EXPECT_EQ(rules->evaluations, before + 1);
  EXPECT_FALSE(rules->invoked);
}

TEST_F(ForceActivationTest, ARevivedCharacterGetsAnotherLevelAndOneDisableUndoesBothRegistrations) {
  MakeMonster();
  rules->EvaluateInvokedForceActivation();
  Burst::BurstGauge* gauge = Gauge(hero);
  // This baseline already includes the listener registered when the hero was switched on. If it is
  // 1, the revival makes it 2 and the single disable leaves 0, hence the +1 and -1 below.
  const size_t usedListeners = hero->events()->onUsedBurstSkill().Count();
  // Puts the level back to 0, so that the 1 seen after the revival can only come from the revival.
  gauge->Initialize(0, 0.0f);
  hero->events()->onReborn().Invoke();
  EXPECT_EQ(gauge->Level(), 1);
  EXPECT_EQ(hero->events()->onUsedBurstSkill().Count(), usedListeners + 1);
  Force(hero)->SetEnabled(false);
  EXPECT_FALSE(gauge->isForceBurst());
  EXPECT_EQ(hero->events()->onUsedBurstSkill().Count(), usedListeners - 1);
}

TEST_F(ForceActivationTest, AnEnemyWithoutSpecialStatesIsNotForcedIntoActivation) {
  ActorData data = EnemyData("plain");
  // The zero rate is set on the data before the actor is made, and is what sets this enemy apart
  // from grunt, which does end up in Activation.
  data.burstChangeHpRate = 0.0f;
  Actor* plain = MakeSpecial(data);
  // Switched on directly, without a monster or an evaluation, so only the component's own reaction
  // is tested.
  Force(plain)->SetEnabled(true);
  EXPECT_EQ(plain->status()->specialState(), SpecialState::None);
}

}  // namespace
}  // namespace Battle::testing
