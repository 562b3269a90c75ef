/*
 * Checks how an actor's status ties skill effects, their schedules and the parameter changes they
 * cause together. Apply registers an effect and yields its schedule, Buff then changes a parameter
 * in that effect's name, and disabling the schedule takes both the effect and its change away. The
 * fixture listens to the enemy's events, so the tests can compare the announcements with the
 * resulting values. Registration has to come before the change, because the change is paired with
 * the schedule the effect has at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/battle/actors/CombatFixture.h"
#include "tests/battle/actors/SkillEffectFakes.h"

namespace Battle::testing {
namespace {

using P = ActorParameterType;

class AppliedSkillEffectsTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // With attack and defence at 1000, a Correct of 0.5 reads directly as 500 points, which makes
    // the expected values easy to follow.
    ActorData data = Fighter(ActorType::Zako, 1000, 1000);
    enemy = Make(data);
    hero = Make(Data(ActorType::Player, "hero"));
    status = enemy->status();
    ActorEvents* e = enemy->events();
    e->onAddSkillEffect().Add([this](Skill::ISkillEffect* effect) { added.push_back(effect); });
    e->onRemoveSkillEffect().Add([this](Skill::ISkillEffect* effect) { removed.push_back(effect); });
    e->onAddParameterEffect().Add([this](const ParameterEffectInfo& i) { parameterAdds.push_back(i); });
    e->onRemoveParameterEffect().Add([this](const ParameterEffectInfo& i) { parameterRemoves.push_back(i); });
  }

  bool Buff(Skill::ISkillEffect* effect, P type, float value, bool isBuff = true,
            ParameterOperateMode mode = ParameterOperateMode::Correct) {
    // The kind of change is passed as isBuff and not taken from the sign of the value, so callers
    // state both. The second to last argument asks for the change to be announced.
    return status->OperateParameter(hero, mode, type, value, effect, isBuff, true, false);
  }
  int32_t AttackValue() const { return status->attack(); }

  Actor* enemy = nullptr;
  Actor* hero = nullptr;
  ActorStatus* status = nullptr;
  std::vector<Skill::ISkillEffect*> added, removed;
  std::vector<ParameterEffectInfo> parameterAdds, parameterRemoves;
};

TEST_F(AppliedSkillEffectsTest, RegistrationRaisesItsEventsOnceAndKeepsPassivesApart) {
  PlainEffect effect;
  PassiveEffect passive;
  auto schedule = Apply(enemy, &effect);
  Apply(enemy, &effect);
  EXPECT_EQ(added, std::vector<Skill::ISkillEffect*>{&effect}) << "a repeated registration restarts instead";
  EXPECT_EQ(status->container()->GetSkillEffectScheduleCount(&effect), 1);
  std::shared_ptr<Skill::SkillEffectSchedule> found;
  EXPECT_TRUE(status->TryGetSkillEffectSchedule(&effect, found));
  EXPECT_EQ(found, schedule);

  auto passiveSchedule = Apply(enemy, &passive);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_FALSE(status->container()->IsRegistered(&passive));
  EXPECT_TRUE(status->passiveSkillEffectContainer().TryGetSchedule(&passive, found));

  // Removal needs a matching pair of effect and schedule. Passing the passive's schedule with the
  // ordinary effect must leave the registration alone, or a stale schedule could end a newer run.
  status->RemoveSkillEffect(&effect, passiveSchedule.get());
  EXPECT_TRUE(removed.empty()) << "a schedule that is not the effect's raises nothing";
  // Disabling the schedule is enough to unregister its effect; the removal event follows from it
  // without a call to RemoveSkillEffect.
  schedule->SetEnabled(false);
  EXPECT_EQ(removed, std::vector<Skill::ISkillEffect*>{&effect});
  EXPECT_FALSE(status->TryGetSkillEffectSchedule(&effect, found));
  passiveSchedule->SetEnabled(false);
  EXPECT_FALSE(status->passiveSkillEffectContainer().TryGetSchedule(&passive, found));
  EXPECT_EQ(removed.size(), 1u);
}

TEST_F(AppliedSkillEffectsTest, ABuffLivesAsLongAsItsSchedule) {
  ParameterEffect effect;
  auto schedule = Apply(enemy, &effect);
  EXPECT_TRUE(Buff(&effect, P::Attack, 0.5f));
  EXPECT_EQ(AttackValue(), 1500);
  ASSERT_EQ(parameterAdds.size(), 1u);
  EXPECT_EQ(parameterAdds[0].invoker.Get(), hero);
  EXPECT_EQ(parameterAdds[0].parameter, P::Attack);
  EXPECT_EQ(parameterAdds[0].effectType, ParameterEffectType::Buff);
  EXPECT_EQ(parameterAdds[0].effect, &effect);
  EXPECT_EQ(parameterAdds[0].schedule, schedule.get());

  schedule->SetEnabled(false);
  EXPECT_EQ(AttackValue(), 1000);
  ASSERT_EQ(parameterRemoves.size(), 1u);
  // The add was reported as Buff, but the end of a schedule reports All, so a listener has to
  // match entries by effect and schedule and not by kind.
  EXPECT_EQ(parameterRemoves[0].effectType, ParameterEffectType::All);
  EXPECT_EQ(parameterRemoves[0].schedule, schedule.get());
  status->RemoveParameterEffect(&effect, schedule.get());
  EXPECT_EQ(parameterRemoves.size(), 1u) << "a second removal does nothing";
}

TEST_F(AppliedSkillEffectsTest, ProtectionsRefuseDebuffsOldestFirstButNeverBuffs) {
  status->SetStatusAilments(StatusAilments::DebuffDisable | StatusAilments::DebuffAndBadStatusAilmentsDisable);
  // The flags say which protections exist and this list says how old they are. Both are set by
  // hand here and have to agree, since the list decides which protection is used up first.
  status->statusAilmentsOrderList = {StatusAilments::DebuffDisable, StatusAilments::DebuffAndBadStatusAilmentsDisable};
  std::vector<StatusAilments> consumed;
  enemy->events()->onRemoveStatusAilment().Add(
      [&](const StatusAilmentEffectInfo& info) { consumed.push_back(info.status); });
  ParameterEffect up, down;
  Apply(enemy, &up);
  Apply(enemy, &down);

  EXPECT_TRUE(Buff(&up, P::Attack, 0.2f));
  EXPECT_TRUE(status->statusAilments() != StatusAilments::None) << "a buff uses up nothing";
  // Each refusal costs one protection. Two are present, so two debuffs are refused and the third
  // lands, taking defence from 1000 to 800.
  EXPECT_FALSE(Buff(&down, P::Defense, -0.2f, false));
  EXPECT_FALSE(Buff(&down, P::Defense, -0.2f, false));
  EXPECT_EQ(consumed, (std::vector<StatusAilments>{StatusAilments::DebuffDisable,
                                                   StatusAilments::DebuffAndBadStatusAilmentsDisable}));
  EXPECT_EQ(status->statusAilments(), StatusAilments::None);
  EXPECT_EQ(combat->resistTexts, (std::vector<Actor*>{enemy, enemy}));
  EXPECT_EQ(status->defense(), 1000) << "a refused debuff adds nothing";
  EXPECT_TRUE(Buff(&down, P::Defense, -0.2f, false));
  EXPECT_EQ(status->defense(), 800);
}

TEST_F(AppliedSkillEffectsTest, TheSameEffectTwiceStacksWithOneScheduleEachAndResetEndsTheLatest) {
  ParameterEffect effect;
  Apply(enemy, &effect);
  Buff(&effect, P::Attack, 0.5f);
  // No second Apply is needed: the repeated change gets a schedule of its own. The rates add up
  // before they are applied, 1000 x (1 + 0.5 + 0.5) = 2000, where compounding would give 2250.
  Buff(&effect, P::Attack, 0.5f);
  EXPECT_EQ(AttackValue(), 2000);
  EXPECT_EQ(status->container()->GetSkillEffectScheduleCount(&effect), 2);
  ASSERT_EQ(parameterAdds.size(), 2u);
  EXPECT_NE(parameterAdds[0].schedule, parameterAdds[1].schedule);

  EXPECT_TRUE(status->ResetParameter(P::Attack, ParameterEffectType::Buff));
  EXPECT_EQ(AttackValue(), 1500);
  EXPECT_EQ(status->container()->GetSkillEffectScheduleCount(&effect), 1);
  // The schedule that ended is the one created by the second change, so the older change keeps its
  // 0.5 and attack stays at 1500.
  EXPECT_EQ(parameterRemoves.back().schedule, parameterAdds[1].schedule);
  EXPECT_FALSE(status->ResetParameter(P::Attack, ParameterEffectType::Debuff));
  EXPECT_FALSE(status->ResetParameter(P::ReflectDamage, ParameterEffectType::Buff)) << "no such parameter";
}

TEST_F(AppliedSkillEffectsTest, BuffSoundsForBuffsAndHateAndNoneOnRemoval) {
  ParameterEffect buff, hate, debuff;
  auto buffSchedule = Apply(enemy, &buff);
  Apply(enemy, &hate);
  Apply(enemy, &debuff);
  Buff(&buff, P::Attack, 0.1f);
  // This hate change is passed with isBuff false and still plays the buff sound, unlike the
  // defence debuff after it.
  Buff(&hate, P::Hate, -50.0f, false, ParameterOperateMode::Add);
  Buff(&debuff, P::Defense, -0.1f, false);
  EXPECT_EQ(presentation->sounds,
            (std::vector<SEIndex>{SEIndex::SE_BTL_BUFF, SEIndex::SE_BTL_BUFF, SEIndex::SE_BTL_DEBUFF}));
  EXPECT_EQ(status->hate(), 50);
  buffSchedule->SetEnabled(false);
  EXPECT_EQ(presentation->sounds.size(), 3u);
  ParameterEffect quiet;
  Apply(enemy, &quiet);
  EXPECT_TRUE(status->OperateParameter(hero, ParameterOperateMode::Correct, P::Attack, 0.1f, &quiet, true, false, false));
  EXPECT_EQ(presentation->sounds.size(), 3u) << "without notify nothing is announced";
  // Three entries are those of the buff, the hate change and the debuff; the quiet change applied
  // its value without raising the event.
  EXPECT_EQ(parameterAdds.size(), 3u);
}

TEST_F(AppliedSkillEffectsTest, APermanentChangeHasNoScheduleAndNoAnnouncement) {
  // With a null effect there is no schedule that could end the change, so it stays. It is not
  // announced even though the notify argument is true.
  EXPECT_TRUE(status->OperateParameter(hero, ParameterOperateMode::Correct, P::Attack, 0.1f, nullptr, true, true, false));
  EXPECT_EQ(AttackValue(), 1100);
  EXPECT_TRUE(parameterAdds.empty());
  EXPECT_TRUE(presentation->sounds.empty());
  // The call still returns true for an unknown mode, so the result does not prove that a value
  // changed.
  EXPECT_TRUE(status->OperateParameter(hero, static_cast<ParameterOperateMode>(5), P::Attack, 0.1f, nullptr, true, true,
                                       false));
  EXPECT_EQ(AttackValue(), 1100) << "an unknown mode puts nothing";
}

TEST_F(AppliedSkillEffectsTest, RemovingACombinedResistanceTakesItsOperatorsOffBothParts) {
  ParameterEffect effect;
  auto schedule = Apply(enemy, &effect);
  // The starting values are read before the change, so the test does not depend on which
  // resistances the fixture gives.
  const float debuffBase = (*status->parameters())[P::ResistDebuff]->floatValue();
  const float ailmentBase = (*status->parameters())[P::ResistBadStatusAilments]->floatValue();
  Buff(&effect, P::ResistDebuffAndBadStatusAilments, 0.5f);
  // The effect puts the same change on the two parts, each paired with its schedule.
  for (P part : {P::ResistDebuff, P::ResistBadStatusAilments}) {
    ActorParameter* p = (*status->parameters())[part];
    p->Correct(&effect, 0.5f, false);
    // Pairing the operator with the schedule lets the end of that schedule find it. The buff above
    // was entered under the combined parameter, so its removal has to reach the two separate
    // parts.
    p->AddSchedule(&effect, schedule.get());
  }
  ASSERT_FLOAT_EQ((*status->parameters())[P::ResistDebuff]->floatValue(), debuffBase * 1.5f);
  schedule->SetEnabled(false);
  EXPECT_FLOAT_EQ((*status->parameters())[P::ResistDebuff]->floatValue(), debuffBase);
  EXPECT_FLOAT_EQ((*status->parameters())[P::ResistBadStatusAilments]->floatValue(), ailmentBase);
}

TEST_F(AppliedSkillEffectsTest, TurnCountsTakeTheLongestEffectOnAParameter) {
  ParameterEffect shorter, longer, other;
  auto two = Apply(enemy, &shorter, 2);
  auto three = Apply(enemy, &longer, 3);
  Apply(enemy, &other);
  Buff(&shorter, P::Attack, 0.1f);
  Buff(&longer, P::Attack, 0.1f);
  Buff(&other, P::Defense, 0.1f);
  EXPECT_EQ(status->GetTurnCount(P::Attack), 3);
  EXPECT_EQ(status->GetTurnCount(P::Defense), 0) << "no turn-count trigger";
  EXPECT_EQ(status->GetTurnCount(P::Hp), 0);
  EXPECT_EQ(status->GetTurnCount(&shorter, two.get()), 2);
  EXPECT_EQ(status->GetTurnCount(&other, nullptr), 0);
  const auto all = status->GetAllParameterTurnCounts();
  // Attack appears once although two effects change it, with the longer count of 3. Defence is
  // listed too, with 0, because its effect has no turn count.
  EXPECT_EQ(all, (std::vector<std::pair<P, int32_t>>{{P::Attack, 3}, {P::Defense, 0}}));
  three->SetEnabled(false);
  EXPECT_EQ(status->GetTurnCount(P::Attack), 2);
}

TEST_F(AppliedSkillEffectsTest, EndingEveryEffectOfAKind) {
  EXPECT_FALSE(status->ResetAllParametersFully(ParameterEffectType::Debuff)) << "nothing to end";
  ParameterEffect up, down, downToo;
  Apply(enemy, &up);
  Apply(enemy, &down);
  Apply(enemy, &downToo);
  Buff(&up, P::Attack, 0.5f);
  Buff(&down, P::Attack, -0.5f, false);
  // The same effect lowers attack twice and so holds two schedules. IsRegistered turns false below
  // only when both have ended, and attack of 1500 shows that just the 0.5 buff is left.
  Buff(&down, P::Attack, -0.1f, false);
  Buff(&downToo, P::Defense, -0.5f, false);
  EXPECT_TRUE(status->ResetAllParametersFully(ParameterEffectType::Debuff));
  EXPECT_EQ(AttackValue(), 1500);
  EXPECT_EQ(status->defense(), 1000);
  EXPECT_FALSE(status->container()->IsRegistered(&down));
  EXPECT_TRUE(status->container()->IsRegistered(&up));
  EXPECT_TRUE(status->ResetAllParametersFully(ParameterEffectType::All));
  EXPECT_EQ(AttackValue(), 1000);
}

TEST_F(AppliedSkillEffectsTest, PassiveParametersLiveAsLongAsThePassiveSchedule) {
  PassiveEffect passive;
  auto schedule = Apply(enemy, &passive);
  status->AddPassiveParameter(&passive, P::Attack, ParameterOperateMode::Add, 0.25f);
  // Passive changes are kept in a separate set of parameters that rest at 1.0, so adding 0.25
  // reads as 1.25 and ending the schedule brings back 1.0.
  FloatActorParameter* p = status->parameters()->passiveSkillUpParameters[P::Attack];
  EXPECT_FLOAT_EQ(p->value(), 1.25f);
  schedule->SetEnabled(false);
  EXPECT_FLOAT_EQ(p->value(), 1.0f);
}

TEST_F(AppliedSkillEffectsTest, SetParameterPutsASetOperator) {
  ParameterEffect odds;
  Apply(enemy, &odds);
  status->SetParameter(P::AbilityFailOdds, 0.4f, &odds);
  EXPECT_FLOAT_EQ(status->abilityFailOdds(), 0.4f);
}

}  // namespace
}  // namespace Battle::testing
