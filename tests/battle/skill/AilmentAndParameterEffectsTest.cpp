/*
 * Applies ailment, reset and parameter effects to actors and reads the outcome from the actors'
 * status and from the fixture's logs. Each effect is built from an argument record, as recipe data
 * would describe it, and then applied with a chosen owner and target. Chance is steered by
 * queueing draws in random->values. Misses, resist texts, no-effect texts, sounds and voices land
 * in separate logs that keep growing within a test, so later counts include earlier steps unless a
 * log is cleared. Percentages in the records become fractions: 40 turns into 0.4.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/ActorParameterSet.h"
#include "battle/skill/SkillEffectGroup.h"
#include "battle/skill/effects/AbilityFailOddsVariation.h"
#include "battle/skill/effects/BadStatusAilmentReset.h"
#include "battle/skill/effects/DebuffAndBadStatusAilmentReset.h"
#include "battle/skill/effects/DebuffDisable.h"
#include "battle/skill/effects/HateCharge.h"
#include "battle/skill/effects/Parameter.h"
#include "battle/skill/effects/ParameterReset.h"
#include "battle/skill/effects/Passive.h"
#include "battle/skill/effects/StatusAilment.h"
#include "tests/battle/actors/SkillEffectFakes.h"
#include "tests/battle/skill/CatalogueFixture.h"

namespace Battle::Skill {
namespace {

using S = StatusAilments;
using P = ActorParameterType;

class AilmentAndParameterEffectsTest : public testing::CatalogueFixture {
 protected:
  // Reads the current value, with running buffs and debuffs included. Tests take it once before an
  // effect and compare against that, so they don't depend on the actor's base numbers.
  float Value(Actor* actor, P type) { return (*actor->status()->parameters())[type]->floatValue(); }

  std::shared_ptr<Effects::Parameter> ParameterEffect(SkillEffectType kind, P parameter, ValueType valueType,
                                                      float value, float odds = 0.0f, bool special = false) {
    SkillEffectArgs args;
    args.type = kind;
    // The parameter travels as the decimal text of its enum number. Other tests here pass a name
    // such as Attack, so both forms must be understood.
    args.target = std::to_string(static_cast<int32_t>(parameter));
    args.valueType = valueType;
    args.value = value;
    args.applySuccessOdds = odds;
    args.useAgainstSpecial = special;
    return Build<Effects::Parameter>(args);
  }
  // Applies the effect under a running schedule on the target, as the scheduler does.
  void ApplyScheduled(ISkillEffect& effect, Actor* owner, Actor* target) {
    // The schedule is enabled and registered with the target's status before the effect is
    // applied. A parameter reset ends effects through their schedules, so an effect applied
    // without one would give it nothing to end.
    auto schedule = std::make_shared<Battle::testing::StatusSchedule>(&effect, target);
    schedule->SetEnabled(true);
    target->status()->AddSkillEffect(&effect, schedule);
    // Keeps the schedule alive to the end of the test. The effect is held by plain pointer, so the
    // caller must keep it alive as well.
    schedules.push_back(schedule);
    ApplyTo(effect, owner, target);
  }

  // A registered actor named "stone" that fully resists what `resist` names.
  Actor* Stone(ActorType type, float ActorData::ParameterData::*resist) {
    // The member pointer picks which resistance is raised, so one helper serves both ailments and
    // debuffs. The change has to be made before the actor is built from this data.
    ActorData stone = Data(type, "stone");
    stone.parameter.*resist = 1000.0f;
    return ActorFixture::Make(stone);
  }

  std::vector<std::shared_ptr<Battle::testing::StatusSchedule>> schedules;
};

// --- status ailments ---------------------------------------------------------------------------

TEST_F(AilmentAndParameterEffectsTest, ABadSetLandsOnlyTheFlagsThatWinTheirRoll) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  SkillEffectArgs args;
  args.type = SkillEffectType::StatusAilment;
  args.target = "Poison,Stun";
  args.applySuccessOdds = 25.0f;  // odds 50 against no resistance
  auto effect = Build<Effects::StatusAilment>(args);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->statusAilments(), S::Poison | S::Stun);
  EXPECT_TRUE(effect->isGrantBadEffect) << "never fails through the owner's ability-fail odds";

  // Each flag takes its own draw, Poison first. With odds of 0.5 the draw 0.9 loses and 0.1 wins,
  // so only Stun lands.
  random->values = {0.9f, 0.1f};
  ApplyTo(*effect, hero, slime);
  EXPECT_EQ(slime->status()->statusAilments(), S::Stun);
  // Only the flag that landed is counted; the lost Poison must not even create an entry.
  EXPECT_EQ(slime->status()->statusAilmentsCount[S::Stun], 1);
  EXPECT_EQ(slime->status()->statusAilmentsCount.count(S::Poison), 0u);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_DEBUFF});
  // A set that lands in part shows no miss for the flag that lost.
  EXPECT_TRUE(services->misses.empty());
}

TEST_F(AilmentAndParameterEffectsTest, AFailedRollShowsTheMissAndAPerfectResistanceTheResist) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  Actor* golem = Stone(ActorType::Zako, &ActorData::ParameterData::resistStun);
  auto effect = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "Stun");

  // The record gives no success odds, so against an unresisting enemy the odds are 0 and the draw
  // of 0.5 fails. That is an ordinary miss, not a resist.
  random->values = {0.5f};
  ApplyTo(*effect, hero, slime);  // odds 0
  EXPECT_EQ(services->misses, std::vector<Actor*>{slime});
  EXPECT_TRUE(combat->resistTexts.empty());

  // Full resistance shows the resist text in place of the miss, so the miss log stays at the one
  // entry left by the enemy before. Neither failure plays a sound.
  ApplyTo(*effect, hero, golem);
  EXPECT_EQ(combat->resistTexts, std::vector<Actor*>{golem});
  EXPECT_EQ(services->misses.size(), 1u);
  EXPECT_EQ(golem->status()->statusAilments(), S::None);
  EXPECT_TRUE(presentation->sounds.empty());
}

TEST_F(AilmentAndParameterEffectsTest, AGoodSetGoesOnWithoutARoll) {
  Actor* hero = Hero();
  // This ally fully resists Stun, which shows that a resistance plays no part for a good ailment.
  // No draw is taken at all.
  Actor* ally = Stone(ActorType::Player, &ActorData::ParameterData::resistStun);
  auto shield = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "Shield");
  ApplyTo(*shield, hero, ally);
  EXPECT_EQ(random->valueDraws, 0);
  EXPECT_EQ(ally->status()->statusAilments(), S::Shield);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_BUFF});
}

TEST_F(AilmentAndParameterEffectsTest, HateUpMovesTheHateByTheWeightAndBuildsNoAilmentSkill) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  const float before = Value(ally, P::Hate);
  // The hate flags act on the Hate parameter at once instead of building a skill. Up by 30 and
  // then down by 10 leaves the ally 20 above the start.
  auto up = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "HateUp", 30.0f);
  ApplyTo(*up, hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Hate), before + 30.0f);
  EXPECT_TRUE(ally->status()->HasStatusAilment(S::HateUp));
  EXPECT_EQ(ally->status()->statusAilmentsCount.count(S::HateUp), 0u) << "hate flags are not counted";

  auto down = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "HateDown", 10.0f);
  ApplyTo(*down, hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Hate), before + 20.0f);
}

TEST_F(AilmentAndParameterEffectsTest, AnEnemysRepeatedAilmentHasItsOddsDivided) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  // Sets the count as if Sleep had already landed twice, which makes the divisor 3.
  slime->status()->statusAilmentsCount[S::Sleep] = 2;
  SkillEffectArgs args;
  args.type = SkillEffectType::StatusAilment;
  args.target = "Sleep";
  args.applySuccessOdds = 50.0f;  // odds 100, divided by 3
  auto sleep = Build<Effects::StatusAilment>(args);
  // A third of full odds is about 0.333, so 0.34 just fails and 0.33 just lands. The failed try
  // must not raise the count: a divisor of 4 would give 0.25, and the second draw would fail too.
  random->values = {0.34f};
  ApplyTo(*sleep, hero, slime);
  EXPECT_FALSE(slime->status()->HasStatusAilment(S::Sleep));
  random->values = {0.33f};
  ApplyTo(*sleep, hero, slime);
  EXPECT_TRUE(slime->status()->HasStatusAilment(S::Sleep));
}

TEST_F(AilmentAndParameterEffectsTest, ATargetWithoutHpGetsNoAilmentAndNoText) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  slime->status()->SetHp(0);
  auto effect = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "Stun");
  // Apply is called directly on the effect, so the refusal seen here is its own. It has to come
  // before the roll, since no draw may be taken and no text shown.
  effect->Apply(*hero, *slime);
  EXPECT_EQ(slime->status()->statusAilments(), S::None);
  EXPECT_EQ(random->valueDraws, 0);
  EXPECT_TRUE(services->misses.empty());
  EXPECT_TRUE(combat->resistTexts.empty());
}

TEST_F(AilmentAndParameterEffectsTest, TheGrantedAilmentTakesItsLimitsFromTheEffect) {
  SkillEffectArgs args;
  args.type = SkillEffectType::StatusAilment;
  args.target = "Regenerate";
  // The limits are only carried along here; the effect reports them unchanged, without scaling
  // them like a percentage.
  args.valueLowerLimit = 5.0f;
  args.valueUpperLimit = 50.0f;
  auto effect = Build<Effects::StatusAilment>(args);
  EXPECT_FLOAT_EQ(effect->valueLowerLimit(), 5.0f);
  EXPECT_FLOAT_EQ(effect->valueUpperLimit(), 50.0f);
}

// --- resets ------------------------------------------------------------------------------------

TEST_F(AilmentAndParameterEffectsTest, AResetSucceedsUnlessTheDrawExceedsItsProbability) {
  struct Case {
    float probability;
    float draw;
    bool succeeds;
  };
  // The probability is in percent and the draw a fraction, and an equal draw still succeeds. So 50
  // accepts 0.5 and refuses 0.51, and even 0 succeeds when the draw is exactly 0.
  const std::vector<Case> cases{{100.0f, 1.0f, true}, {0.0f, 0.0f, true},   {0.0f, 0.01f, false},
                                {50.0f, 0.5f, true},  {50.0f, 0.51f, false}};
  Actor* hero = Hero();
  for (const Case& c : cases) {
    // The logs last for the whole test, so each case has to start from empty ones for its counts
    // to mean anything.
    services->misses.clear();
    effects->noEffects.clear();
    auto reset = Build<Effects::BadStatusAilmentReset>(SkillEffectType::RemoveBadAllStatusAilments, "", c.probability);
    random->values = {c.draw};
    ApplyTo(*reset, hero, hero);
    // Nothing to cure, so a success shows the no-effect text.
    EXPECT_EQ(services->misses.size(), c.succeeds ? 0u : 1u) << c.probability << " / " << c.draw;
    EXPECT_EQ(effects->noEffects.size(), c.succeeds ? 1u : 0u) << c.probability << " / " << c.draw;
  }
}

TEST_F(AilmentAndParameterEffectsTest, ABadAilmentResetCuresWithinItsSet) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  SkillEffectArgs args;
  args.type = SkillEffectType::StatusAilment;
  args.target = "Stun";
  // With 100 the odds are high enough for Stun to land whatever the draw, so nothing needs to be
  // queued.
  args.applySuccessOdds = 100.0f;
  auto stun = Build<Effects::StatusAilment>(args);
  ApplyTo(*stun, hero, ally);
  ASSERT_TRUE(ally->status()->HasStatusAilment(S::Stun));

  // The ally is stunned but not poisoned. A cure looks only at its own set, so it finds nothing,
  // shows the no-effect text and leaves the stun alone.
  auto poisonCure = Build<Effects::BadStatusAilmentReset>(SkillEffectType::RemoveBadStatusAilment, "Poison", 100.0f);
  EXPECT_EQ(poisonCure->statusAilments(), S::Poison);
  EXPECT_FLOAT_EQ(poisonCure->probability(), 1.0f);
  ApplyTo(*poisonCure, hero, ally);
  EXPECT_EQ(effects->noEffects, std::vector<Actor*>{ally});
  EXPECT_TRUE(ally->status()->HasStatusAilment(S::Stun));

  // The set is read as a comma-separated list and accepts a space after the comma. Having one of
  // the listed ailments is enough for a success, so the no-effect log stays at one entry.
  auto stunCure = Build<Effects::BadStatusAilmentReset>(SkillEffectType::RemoveBadStatusAilment, "Stun, Sleep", 100.0f);
  ApplyTo(*stunCure, hero, ally);
  EXPECT_FALSE(ally->status()->HasStatusAilment(S::Stun));
  EXPECT_EQ(effects->noEffects.size(), 1u);
}

TEST_F(AilmentAndParameterEffectsTest, TheFullResetWithNothingToRemoveStillPlaysItsSound) {
  Actor* hero = Hero();
  // An empty target means every ailment for this kind, which is why the set reads back as All.
  auto reset = Build<Effects::DebuffAndBadStatusAilmentReset>(SkillEffectType::RemoveAllDebuffsAndBadStatusAilments, "",
                                                              100.0f);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->statusAilments(), S::All);
  ApplyTo(*reset, hero, hero);
  EXPECT_EQ(effects->noEffects, std::vector<Actor*>{hero});
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_ORACLE_HIT_E1});

  presentation->sounds.clear();
  // A draw of 0.5 is above the chance of 0.1, so the reset misses. Clearing the sounds first
  // separates this silence from the sound of the reset before it.
  random->values = {0.5f};
  auto unlikely = Build<Effects::DebuffAndBadStatusAilmentReset>(SkillEffectType::RemoveAllDebuffsAndBadStatusAilments,
                                                                 "", 10.0f);
  ApplyTo(*unlikely, hero, hero);
  EXPECT_EQ(services->misses, std::vector<Actor*>{hero});
  EXPECT_TRUE(presentation->sounds.empty()) << "a missed chance plays nothing";
}

TEST_F(AilmentAndParameterEffectsTest, ParameterResetKindsPickTheirScope) {
  struct Case {
    SkillEffectType kind;
    bool all;
    ParameterEffectType target;
  };
  // Each kind sets two things: whether it ends every matching effect or only one parameter's, and
  // whether it looks at buffs, debuffs or both. All six are built with Defense as the target, but
  // the parameter is compared only for the kinds that use one.
  const std::vector<Case> cases{{SkillEffectType::RemoveBuff, false, ParameterEffectType::Buff},
                                {SkillEffectType::RemoveAllBuffs, true, ParameterEffectType::Buff},
                                {SkillEffectType::RemoveDebuff, false, ParameterEffectType::Debuff},
                                {SkillEffectType::RemoveAllDebuffs, true, ParameterEffectType::Debuff},
                                {SkillEffectType::RemoveParameterEffect, false, ParameterEffectType::All},
                                {SkillEffectType::RemoveAllParameterEffects, true, ParameterEffectType::All}};
  for (const Case& c : cases) {
    auto reset = Build<Effects::ParameterReset>(c.kind, "Defense", 40.0f);
    ASSERT_NE(reset, nullptr) << static_cast<int>(c.kind);
    EXPECT_EQ(reset->all(), c.all);
    EXPECT_EQ(reset->target(), c.target);
    if (!c.all) EXPECT_EQ(reset->parameter(), P::Defense);
    EXPECT_FLOAT_EQ(reset->probability(), 0.4f);
  }
  Actor* hero = Hero();
  auto reset = Build<Effects::ParameterReset>(SkillEffectType::RemoveBuff, "Attack", 100.0f);
  // No buff is running, so a certain reset still ends in the no-effect text.
  ApplyTo(*reset, hero, hero);
  EXPECT_EQ(effects->noEffects, std::vector<Actor*>{hero}) << "no buff to end";
}

TEST_F(AilmentAndParameterEffectsTest, ParameterResetsEndTheLatestEffectOfOneParameterOrEveryOneOfTheirKind) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  const float attack = Value(ally, P::Attack);
  const float defense = Value(ally, P::Defense);
  // These effects stay in locals until the end of the test, because their schedules refer to them
  // by plain pointer.
  auto first = ParameterEffect(SkillEffectType::Buff, P::Attack, ValueType::Rate, 20.0f);
  auto latest = ParameterEffect(SkillEffectType::Buff, P::Attack, ValueType::Rate, 10.0f);
  // Unlike the buffs, the debuff has to win a roll, so it gets odds of 100 to land for certain.
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::Defense, ValueType::Rate, 50.0f, 100.0f);
  ApplyScheduled(*first, hero, ally);
  ApplyScheduled(*latest, hero, ally);
  ApplyScheduled(*debuff, hero, ally);
  ASSERT_FLOAT_EQ(Value(ally, P::Defense), defense * 0.5f);

  // Both Attack buffs match, but the kind without All ends only the one applied last. The 10
  // percent buff goes and the 20 percent buff stays, leaving 1.2 times the start.
  ApplyTo(*Build<Effects::ParameterReset>(SkillEffectType::RemoveBuff, "Attack", 100.0f), hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Attack), attack * 1.2f) << "only the latest buff ends";
  ApplyTo(*Build<Effects::ParameterReset>(SkillEffectType::RemoveAllDebuffs, "", 100.0f), hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Defense), defense);
  EXPECT_FLOAT_EQ(Value(ally, P::Attack), attack * 1.2f) << "a debuff reset leaves the buffs";
  // This one takes buffs and debuffs alike, so the remaining 20 percent buff ends and Attack is
  // back at its first value.
  ApplyTo(*Build<Effects::ParameterReset>(SkillEffectType::RemoveAllParameterEffects, "", 100.0f), hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Attack), attack);
  EXPECT_TRUE(effects->noEffects.empty());
  // Running the same reset again finds nothing and reports it. That also confirms the empty log
  // just before: the earlier resets each had something to end.
  ApplyTo(*Build<Effects::ParameterReset>(SkillEffectType::RemoveAllParameterEffects, "", 100.0f), hero, ally);
  EXPECT_EQ(effects->noEffects, std::vector<Actor*>{ally});
}

TEST_F(AilmentAndParameterEffectsTest, TheFullResetCuresTheAilmentsAndEndsTheDebuffsTogether) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  const float defense = Value(ally, P::Defense);
  SkillEffectArgs args;
  args.type = SkillEffectType::StatusAilment;
  args.target = "Stun";
  args.applySuccessOdds = 100.0f;
  auto stun = Build<Effects::StatusAilment>(args);
  ApplyTo(*stun, hero, ally);
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::Defense, ValueType::Rate, 50.0f, 100.0f);
  ApplyScheduled(*debuff, hero, ally);
  // The stun has already played its own sound, so the log is cleared to leave only what the reset
  // plays.
  presentation->sounds.clear();
  auto reset = Build<Effects::DebuffAndBadStatusAilmentReset>(SkillEffectType::RemoveAllDebuffsAndBadStatusAilments, "",
                                                              100.0f);
  ApplyTo(*reset, hero, ally);
  EXPECT_FALSE(ally->status()->HasStatusAilment(S::Stun));
  EXPECT_FLOAT_EQ(Value(ally, P::Defense), defense);
  EXPECT_TRUE(effects->noEffects.empty());
  // Two kinds of removal happen in one application, but the sound is played once.
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_ORACLE_HIT_E1});
}

// All three kinds build the same class, and applying it changes no ailment and plays no sound. The
// protection that refuses a debuff is granted as a status ailment instead, as the test of a
// protected target does.
TEST_F(AilmentAndParameterEffectsTest, TheProtectionKindsMakeTheInertEffect) {
  Actor* hero = Hero();
  for (SkillEffectType kind : {SkillEffectType::DebuffDisable, SkillEffectType::BadStatusAilmentsDisable,
                               SkillEffectType::DebuffAndBadStatusAilmentsDisable}) {
    auto effect = Build<Effects::DebuffDisable>(kind);
    ASSERT_NE(effect, nullptr);
    ApplyTo(*effect, hero, hero);
  }
  EXPECT_EQ(hero->status()->statusAilments(), S::None);
  EXPECT_TRUE(presentation->sounds.empty());
}

// --- parameters --------------------------------------------------------------------------------

TEST_F(AilmentAndParameterEffectsTest, TheValueTypeDecidesTheModeAndTheScale) {
  // A rate selects Correct and is divided by 100, and a debuff turns the sign: 20 becomes -0.2. A
  // fixed value selects Add and stays 20.
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::Attack, ValueType::Rate, 20.0f);
  EXPECT_EQ(debuff->operateMode(), ParameterOperateMode::Correct);
  EXPECT_FLOAT_EQ(debuff->value(), -0.2f);
  EXPECT_TRUE(debuff->isGrantBadEffect);
  auto buff = ParameterEffect(SkillEffectType::Buff, P::Attack, ValueType::Fixed, 20.0f, 0.0f, true);
  EXPECT_EQ(buff->operateMode(), ParameterOperateMode::Add);
  EXPECT_FLOAT_EQ(buff->value(), 20.0f);
  EXPECT_TRUE(buff->useAgainstSpecial());
  EXPECT_FALSE(buff->isGrantBadEffect);
  // Here baseUp tells that the base value is changed, not that it rises: BaseDown sets it too and
  // carries its direction in the sign, 50 becoming -0.5.
  auto base = ParameterEffect(SkillEffectType::BaseDown, P::Defense, ValueType::MaxRate, 50.0f, 0.0f, true);
  EXPECT_TRUE(base->baseUp());
  EXPECT_FALSE(base->isBuff());
  EXPECT_FLOAT_EQ(base->value(), -0.5f);
  EXPECT_FALSE(base->useAgainstSpecial()) << "only buffs take the flag from the recipe";
}

TEST_F(AilmentAndParameterEffectsTest, ABuffChangesTheParameterAnnouncesItAndPlaysTheTargetsVoice) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  const float before = Value(ally, P::Attack);
  std::vector<ParameterEffectInfo> announced;
  // The listener writes into a local, so the effect must be applied while this test is still
  // running. It is added before the buff because the announcement comes during Apply.
  ally->events()->onAddParameterEffect().Add([&announced](const ParameterEffectInfo& i) { announced.push_back(i); });
  auto buff = ParameterEffect(SkillEffectType::Buff, P::Attack, ValueType::Rate, 20.0f);
  ApplyTo(*buff, hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::Attack), before * 1.2f);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].effectType, ParameterEffectType::Buff);
  // The voice belongs to the target and is played because someone else gave the buff.
  ASSERT_EQ(combat->voices.size(), 1u);
  EXPECT_EQ(combat->voices[0], (std::pair{ally, PersonVoiceSituation::HitBuffAbility}));

  ApplyTo(*buff, hero, hero);
  EXPECT_EQ(combat->voices.size(), 1u) << "a buff on oneself plays no voice";
}

TEST_F(AilmentAndParameterEffectsTest, ASureDebuffLandsWithoutADraw) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  const float before = Value(slime, P::Attack);
  // Success odds of 100 give odds of 2.0. Anything certain must skip the draw, so that no random
  // number is used up for nothing.
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::Attack, ValueType::Rate, 20.0f, 100.0f);
  ApplyTo(*debuff, hero, slime);
  EXPECT_EQ(random->valueDraws, 0) << "odds 2.0 need no draw";
  EXPECT_FLOAT_EQ(Value(slime, P::Attack), before * 0.8f);
  EXPECT_EQ(combat->voices, (std::vector<std::pair<Actor*, PersonVoiceSituation>>{
                                {slime, PersonVoiceSituation::HitDebuffAbility}}));
}

TEST_F(AilmentAndParameterEffectsTest, AFailedDebuffShowsTheResistOrTheMissAndChangesNothing) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  Actor* golem = Stone(ActorType::Zako, &ActorData::ParameterData::resistDownAttack);
  const float before = Value(golem, P::Attack);
  // Success odds of 10 give odds of 0.2 against an enemy without resistance. The golem's full
  // resistance stops the debuff before that matters and shows the resist text.
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::Attack, ValueType::Fixed, 20.0f, 10.0f);
  ApplyTo(*debuff, hero, golem);
  EXPECT_EQ(combat->resistTexts, std::vector<Actor*>{golem});
  EXPECT_FLOAT_EQ(Value(golem, P::Attack), before);
  // The draw 0.9 is above 0.2, so this is a plain miss. No voice may be heard for either failure.
  random->values = {0.9f};
  ApplyTo(*debuff, hero, slime);  // odds 0.2
  EXPECT_EQ(services->misses, std::vector<Actor*>{slime});
  EXPECT_TRUE(combat->voices.empty());
}

TEST_F(AilmentAndParameterEffectsTest, AProtectedTargetRefusesTheDebuffAndItsCompanions) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  // The protection is an ordinary good ailment, which the enemy puts on itself without a roll.
  auto protect = Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "DebuffDisable");
  ApplyTo(*protect, slime, slime);
  ASSERT_TRUE(slime->status()->debuffDisable());
  const float resist = Value(slime, P::ResistDebuff);
  // This parameter changes two companions along with itself. The first refusal uses up the
  // protection, so the companions must follow that refusal instead of being tried again against a
  // target that is now unprotected.
  auto debuff = ParameterEffect(SkillEffectType::Debuff, P::ResistDebuffAndBadStatusAilments, ValueType::Fixed, 20.0f,
                                100.0f);
  ApplyTo(*debuff, hero, slime);
  EXPECT_FALSE(slime->status()->debuffDisable()) << "the protection is used up";
  // One text for the whole debuff, not one for each of the parameters it would have changed.
  EXPECT_EQ(combat->resistTexts, std::vector<Actor*>{slime});
  EXPECT_FLOAT_EQ(Value(slime, P::ResistDebuff), resist);
}

TEST_F(AilmentAndParameterEffectsTest, ACombinedParameterChangesThreeAndAnnouncesOnlyTheFirst) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  std::vector<P> announced;
  ally->events()->onAddParameterEffect().Add([&announced](const ParameterEffectInfo& i) { announced.push_back(i.parameter); });
  const float resistDebuff = Value(ally, P::ResistDebuff);
  const float resistAilments = Value(ally, P::ResistBadStatusAilments);
  // The combined parameter stands for itself and two companions, ResistDebuff and
  // ResistBadStatusAilments. Each companion gets the full 50 percent, so both end at 1.5 times
  // their start.
  auto buff = ParameterEffect(SkillEffectType::Buff, P::ResistDebuffAndBadStatusAilments, ValueType::Rate, 50.0f);
  ApplyTo(*buff, hero, ally);
  EXPECT_FLOAT_EQ(Value(ally, P::ResistDebuff), resistDebuff * 1.5f);
  EXPECT_FLOAT_EQ(Value(ally, P::ResistBadStatusAilments), resistAilments * 1.5f);
  // Only the combined parameter is announced, so listeners get one event for one effect instead of
  // three.
  EXPECT_EQ(announced, std::vector<P>{P::ResistDebuffAndBadStatusAilments});
}

// A passive skill standing in for the owner's: it holds the effects it was given.
class PassiveSkill : public ISkill {
 public:
  // The effects are held by plain pointer and not owned, so they must live at least as long as
  // this skill.
  explicit PassiveSkill(std::vector<ISkillEffect*> effects) : effects_(std::move(effects)) {}
  std::vector<ISkillEffect*> effects() const override { return effects_; }
  int Invoke(float) override { return 0; }
  bool Invoke(int, float) override { return false; }

 private:
  std::vector<ISkillEffect*> effects_;
};

TEST_F(AilmentAndParameterEffectsTest, APassiveWithoutActionScriptChangesSilently) {
  Actor* hero = Hero();
  int announced = 0;
  hero->events()->onAddParameterEffect().Add([&announced](const ParameterEffectInfo&) { ++announced; });
  auto direct = ParameterEffect(SkillEffectType::Buff, P::Attack, ValueType::Fixed, 5.0f);
  auto grouped = ParameterEffect(SkillEffectType::Buff, P::Defense, ValueType::Fixed, 5.0f);
  auto scripted = ParameterEffect(SkillEffectType::Buff, P::Hate, ValueType::Fixed, 5.0f);
  // Hides the effect one level down, so the search through the owner's passive skills has to look
  // inside groups to find it.
  SkillEffectGroup group({grouped.get()});
  PassiveSkill silent({direct.get(), &group});
  PassiveSkill withScript({scripted.get()});
  effects->passiveSkills = {&silent, &withScript};
  // Listing a skill here marks it as having an action script. Effects from that skill are
  // announced, while those from the other passive skill change the parameter without an event.
  effects->withHeader = {&withScript};

  EXPECT_FALSE(direct->IsDiplayIconEffect(*hero));
  EXPECT_FALSE(grouped->IsDiplayIconEffect(*hero)) << "found inside the group too";
  EXPECT_TRUE(scripted->IsDiplayIconEffect(*hero));
  // A silent passive is still applied; only the announcement is left out. The count reaches 1 with
  // the scripted effect alone.
  ApplyTo(*direct, hero, hero);
  ApplyTo(*grouped, hero, hero);
  EXPECT_EQ(announced, 0);
  ApplyTo(*scripted, hero, hero);
  EXPECT_EQ(announced, 1);
}

TEST_F(AilmentAndParameterEffectsTest, ABaseChangeOutlivesTheEffect) {
  Actor* hero = Hero();
  const float before = Value(hero, P::Defense);
  {
    // The inner scope destroys the effect before the value is read. A 50 percent base change must
    // still show as 1.5 times the start, so it cannot depend on the effect staying alive.
    auto base = ParameterEffect(SkillEffectType::BaseUp, P::Defense, ValueType::Rate, 50.0f);
    ApplyTo(*base, hero, hero);
  }
  EXPECT_FLOAT_EQ(Value(hero, P::Defense), before * 1.5f);
}

TEST_F(AilmentAndParameterEffectsTest, PassiveFailOddsAndHateChanges) {
  Actor* hero = Hero();
  auto passive = Build<Effects::Passive>(SkillEffectType::Passive, "Attack", 20.0f);
  ASSERT_NE(passive, nullptr);
  EXPECT_EQ(passive->parameter(), P::Attack);
  // The passive value is scaled from percent to a fraction, 20 to 0.2.
  EXPECT_FLOAT_EQ(passive->value(), 0.2f);

  auto failOdds = Build<Effects::AbilityFailOddsVariation>(SkillEffectType::AbilityFailOddsVariation, "", 0.25f);
  // The value is used as it stands and multiplied by the weight: 0.25 times 2 gives 0.5.
  ApplyTo(*failOdds, hero, hero, 2.0f);
  EXPECT_FLOAT_EQ(Value(hero, P::AbilityFailOdds), 0.5f);

  Actor* ally = Hero("ally", 1);
  const float hate = Value(ally, P::Hate);
  SkillEffectArgs args;
  args.type = SkillEffectType::HateCharge;
  args.valueType = ValueType::Fixed;
  args.value = 10.0f;
  auto charge = Build<Effects::HateCharge>(args);
  // The weight multiplies the charge, so 10 at weight 1.5 raises the hate by 15.
  ApplyTo(*charge, hero, ally, 1.5f);
  EXPECT_FLOAT_EQ(Value(ally, P::Hate), hate + 15.0f);
  // Only the value type changes in the reused record. The mode becomes Correct, but the value
  // stays 10, unlike a Parameter effect, where a rate is divided by 100.
  args.valueType = ValueType::Rate;
  EXPECT_EQ(Build<Effects::HateCharge>(args)->operateMode(), ParameterOperateMode::Correct);
  EXPECT_FLOAT_EQ(Build<Effects::HateCharge>(args)->value(), 10.0f) << "a rate is used as it stands";
}

}  // namespace
}  // namespace Battle::Skill
