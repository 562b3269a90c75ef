/*
 * Checks how damage and turns move an enemy between the None, Activation and LongDown states, and
 * how the separate charge counter runs. Damage arrives through the actor's events and moves the
 * gauge; reaching a limit only sets a reserve flag and hangs a change on the begin-turn event.
 * BeginTurn then carries the change out, and the change queues its action with the turn manager.
 * Turn ends count down how long a state lasts. Tests that need a state at once force it and skip
 * the reservation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/actors/SpecialStateFixture.h"

namespace Battle::testing {
namespace {

using K = SpecialTurnActionKind;

// Holds one ready enemy with its parts looked up; tests that need other rates or turns make a
// second actor of their own.
class SpecialActionTest : public SpecialStateFixture {
 protected:
  void SetUp() override {
    // The base set-up must come first: it installs the battle context that builds the gauge of the
    // enemy made on the next line.
    SpecialStateFixture::SetUp();
    enemy = MakeSpecial(EnemyData("boss"));
    special = Special(enemy);
    gauge = Gauge(enemy);
    status = enemy->status();
  }
  // Runs the changes that reservations have hung on the event. The tests call it by hand where a
  // reserved change is due, apart from the turn ends they also send.
  void BeginTurn() { special->onBeginTurnAction().Invoke(); }
  // Keeps the queue's order, so the last entry is the action queued most recently.
  std::vector<K> Kinds() const {
    std::vector<K> out;
    for (const auto& a : turns->queued) out.push_back(a.kind);
    return out;
  }

  Actor* enemy = nullptr;
  SpecialAction* special = nullptr;
  Burst::BurstGauge* gauge = nullptr;
  ActorStatus* status = nullptr;
};

TEST_F(SpecialActionTest, DamageFillsTheGaugeByItsShareOfTheHitPointsCappedAtOneHundred) {
  ASSERT_TRUE(special->Enabled());
  // With 10000 hit points and a rate of 0.2, 2000 damage fills the gauge, so 500 gives 500 / 2000
  // = 25 percent.
  Damage(enemy, 500);
  EXPECT_FLOAT_EQ(gauge->Value(), 25.0f);
  Damage(enemy, 5000);
  EXPECT_FLOAT_EQ(gauge->Value(), 100.0f);  // 25 + 100, held at the level's range
  EXPECT_TRUE(special->activationReserve);
}

TEST_F(SpecialActionTest, NoDamageLeavesTheGaugeAlone) {
  Damage(enemy, 0);
  Damage(enemy, -50);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
}

TEST_F(SpecialActionTest, AFullGaugeEntersActivationAtTheNextTurnAndQueuesItsAction) {
  // 2000 damage is exactly the full 100 percent. The state stays at None until the turn begins,
  // because the hit only reserves the change.
  Damage(enemy, 2000);
  ASSERT_TRUE(special->activationReserve);
  EXPECT_EQ(status->specialState(), SpecialState::None);
  BeginTurn();
  EXPECT_EQ(status->specialState(), SpecialState::Activation);
  EXPECT_FALSE(special->activationReserve);
  EXPECT_EQ(enemy->activationCount, 1);
  // The counter starts one above the configured number of turns: 2 + 1 = 3.
  EXPECT_EQ(special->activationRestTurn(), special->activationTurn + 1);
  ASSERT_EQ(turns->queued.size(), 1u);
  EXPECT_EQ(turns->queued[0].kind, K::Activation);
  EXPECT_EQ(turns->queued[0].order, SpecialTurnActionOrder::EnemyBeforeAction);
  EXPECT_EQ(turns->queued[0].priority, 1000);
  EXPECT_TRUE(turns->queued[0].forced);
  // The change ran once and took itself off.
  EXPECT_TRUE(special->onBeginTurnAction().Empty());
}

TEST_F(SpecialActionTest, DamageInActivationDrainsTheGaugeAndAnEmptyOneKnocksItDown) {
  // Forcing the state also fills the gauge, which gives the later hits something to drain.
  special->ForceChangeSpecialState(SpecialState::Activation);
  ASSERT_EQ(status->specialState(), SpecialState::Activation);
  ASSERT_FLOAT_EQ(gauge->Value(), 100.0f);
  // In Activation the other rate applies: 0.1 of 10000 is 1000, so 500 damage takes 50 percent.
  // The next 600 would take 60, more than the 50 left, and the gauge stops at 0 and reserves the
  // knock-down.
  Damage(enemy, 500);
  EXPECT_FLOAT_EQ(gauge->Value(), 50.0f);
  EXPECT_FALSE(special->downReserve);
  Damage(enemy, 600);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
  EXPECT_TRUE(special->downReserve);
  BeginTurn();
  EXPECT_EQ(status->specialState(), SpecialState::LongDown);
  EXPECT_EQ(Kinds().back(), K::LongDown);
}

TEST_F(SpecialActionTest, ActivationEndsAtTheThirdTurnEndWithActivationTurnTwo) {
  special->ForceChangeSpecialState(SpecialState::Activation);
  // The counter starts at 3 and the instant turn leaves it there. The ends of turns 1 and 2 bring
  // it to 1 and the end of turn 3 to 0. This change happens at the turn end itself, with no
  // BeginTurn needed, and empties the gauge.
  turns->EndTurn(1, true);  // instant turns do not count
  turns->EndTurn(1, false);
  turns->EndTurn(2, false);
  EXPECT_EQ(status->specialState(), SpecialState::Activation);
  turns->EndTurn(3, false);
  EXPECT_EQ(status->specialState(), SpecialState::None);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
  EXPECT_EQ(Kinds().back(), K::ActivationEnd);
}

TEST_F(SpecialActionTest, LongDownRecoversAfterItsTurnsOrEnoughDamage) {
  special->ForceChangeSpecialState(SpecialState::LongDown);
  ASSERT_EQ(status->specialState(), SpecialState::LongDown);
  // Two down turns likewise last until the third turn end, but here that end only reserves the
  // recovery. The state leaves LongDown when the next turn begins.
  turns->EndTurn(1, false);
  turns->EndTurn(2, false);
  EXPECT_FALSE(special->recoveryDownReverve);
  turns->EndTurn(3, false);
  EXPECT_TRUE(special->recoveryDownReverve);
  BeginTurn();
  EXPECT_EQ(status->specialState(), SpecialState::None);
  EXPECT_EQ(turns->queued.back().kind, K::LongDownRecovery);
  EXPECT_EQ(turns->queued.back().order, SpecialTurnActionOrder::BeginEnemyAction);
  EXPECT_EQ(turns->queued.back().priority, -10);
}

TEST_F(SpecialActionTest, DamageInLongDownAddsUpTowardEarlyRecovery) {
  ActorData data = EnemyData("tough");
  // 30 percent of 10000 hit points gives the threshold of 3000 that the component holds as an
  // absolute amount.
  data.downRecoveryDamage = 30;  // percent of the maximum
  Actor* tough = MakeSpecial(data);
  SpecialAction* s = Special(tough);
  EXPECT_EQ(s->downRecoveryDamage, 3000);
  s->ForceChangeSpecialState(SpecialState::LongDown);
  Damage(tough, 0);
  // Damage taken while down is summed instead of moving the gauge: 2000 stays below 3000, and 1000
  // more reaches it exactly, which is enough to reserve the recovery. IsRecoveryLongDown still
  // answers false at that point.
  Damage(tough, 2000);
  EXPECT_FLOAT_EQ(Gauge(tough)->Value(), 0.0f);
  EXPECT_FALSE(s->recoveryDownReverve);
  EXPECT_EQ(s->downPassageTotalDamage, 2000);
  Damage(tough, 1000);
  EXPECT_TRUE(s->recoveryDownReverve);
  EXPECT_FALSE(s->IsRecoveryLongDown());
}

TEST_F(SpecialActionTest, AnEnemyWithoutABurstRateHasNoSpecialStatesByDamageButCanBeForced) {
  ActorData data = EnemyData("plain");
  // A zero rate switches off the path from damage to the gauge, while forcing a state does not
  // look at it.
  data.burstChangeHpRate = 0.0f;
  Actor* plain = MakeSpecial(data);
  SpecialAction* s = Special(plain);
  EXPECT_FALSE(s->Enabled());
  Damage(plain, 5000);
  EXPECT_FLOAT_EQ(Gauge(plain)->Value(), 0.0f);
  s->ForceChangeSpecialState(SpecialState::Activation);
  EXPECT_EQ(plain->status()->specialState(), SpecialState::Activation);
}

TEST_F(SpecialActionTest, RepeatCountGrowsWithActivationsUpToTheMonsterMaximum) {
  // The row's first number is the highest repeat count. It has to be in place before the first
  // reservation, since the count is raised on reserving, ahead of the turn that carries the
  // activation out.
  rules->rows[enemy] = MonsterActivationRow{3, false};
  std::vector<int32_t> told;
  special->onChangeRepeatTurnTimes = [&](int32_t n) { told.push_back(n); };
  special->ReserveActivation();
  EXPECT_EQ(special->actionRepeatTimes, 2);
  BeginTurn();
  // Returns the enemy to None so that it can activate again. The three reservations give 2, 3 and
  // 3, and the callback hears 2 and 3 because the last one changes nothing.
  special->ForceChangeSpecialState(SpecialState::None);
  special->ReserveActivation();
  EXPECT_EQ(special->actionRepeatTimes, 3);
  BeginTurn();
  special->ForceChangeSpecialState(SpecialState::None);
  special->ReserveActivation();
  EXPECT_EQ(special->actionRepeatTimes, 3);
  EXPECT_EQ(told, (std::vector<int32_t>{2, 3}));
}

TEST_F(SpecialActionTest, AReservedChangeOnAFallenEnemyLeavesItAtNoneAndDropsTheRest) {
  special->ReserveActivation();
  special->ReserveDown();
  // Hit points fall to zero between reserving and the turn's start, so the check has to be made
  // when the change runs. Both reservations are dropped, nothing is queued and the activation is
  // not counted.
  status->SetHp(0);
  BeginTurn();
  EXPECT_EQ(status->specialState(), SpecialState::None);
  EXPECT_TRUE(special->onBeginTurnAction().Empty());
  EXPECT_TRUE(turns->queued.empty());
  EXPECT_EQ(enemy->activationCount, 0);
}

TEST_F(SpecialActionTest, ForcedActivationHoldsTheGaugeAndTheState) {
  // The hero is not used again; making it registers a player among the actors that the rules
  // evaluate.
  Actor* hero = MakeSpecial(Data(ActorType::Player, "hero"));
  (void)hero;
  Force(enemy)->SetEnabled(true);
  EXPECT_EQ(status->specialState(), SpecialState::Activation);
  const float before = gauge->Value();
  // Without the forcing, this hit would drain 50 percent, and the activation would be over at the
  // third of the five turn ends below.
  Damage(enemy, 500);
  EXPECT_FLOAT_EQ(gauge->Value(), before);
  for (int t = 1; t <= 5; ++t) turns->EndTurn(t, false);
  EXPECT_EQ(status->specialState(), SpecialState::Activation);
}

TEST_F(SpecialActionTest, WithoutAForcedActivationComponentDamageFillsTheGaugeAndDrainsItInActivation) {
  // Destroyed at once, so that the component lookup already gives null when the damage arrives.
  // The gauge has to work without the component, by the usual shares: 25 percent up, then 50 down.
  engine::DestroyImmediate(Force(enemy));
  ASSERT_EQ(Force(enemy), nullptr);
  Damage(enemy, 500);
  EXPECT_FLOAT_EQ(gauge->Value(), 25.0f);
  special->ForceChangeSpecialState(SpecialState::Activation);
  ASSERT_EQ(status->specialState(), SpecialState::Activation);
  const float before = gauge->Value();
  Damage(enemy, 500);
  EXPECT_FLOAT_EQ(gauge->Value(), before - 50.0f);  // drained, by the Activation rate's share
}

TEST_F(SpecialActionTest, AllyActivationSpreadsWithMakeAllActivate) {
  Actor* second = MakeSpecial(EnemyData("second"));
  Actor* downed = MakeSpecial(EnemyData("downed"));
  Special(downed)->ForceChangeSpecialState(SpecialState::LongDown);
  // The row's second value makes this enemy's activation spread to its allies. The spreading is
  // done when the activation motion ends, and it passes over an ally that is in LongDown.
  rules->rows[enemy] = MonsterActivationRow{0, true};
  special->ForceChangeSpecialState(SpecialState::Activation);
  special->OnActivationMotionEnds();
  EXPECT_EQ(second->status()->specialState(), SpecialState::Activation);
  EXPECT_EQ(downed->status()->specialState(), SpecialState::LongDown);
  EXPECT_EQ(Gauge(second)->Level(), 1);
}

TEST_F(SpecialActionTest, ActionPriorityCountsTheEnemiesFurtherRight) {
  Actor* left = MakeSpecial(EnemyData("left"));
  Actor* right = MakeSpecial(EnemyData("right"));
  // Priority is the number of enemies with a greater x: at 5 there are none, at 0 there is one,
  // and at -5 there are two.
  enemy->GetSceneObject()->GetTransform()->SetLocalPosition({0, 0, 0});
  left->GetSceneObject()->GetTransform()->SetLocalPosition({-5, 0, 0});
  right->GetSceneObject()->GetTransform()->SetLocalPosition({5, 0, 0});
  EXPECT_EQ(Special(right)->GetActionPriority(), 0);
  EXPECT_EQ(special->GetActionPriority(), 1);
  EXPECT_EQ(Special(left)->GetActionPriority(), 2);
}

// Has no actor of its own, since each test needs a different number of charge turns.
class SpecialChargerTest : public SpecialStateFixture {};

TEST_F(SpecialChargerTest, CountsTurnEndsUpToItsMaximumAndSkipsTheTurnOfTheAbility) {
  ActorData data = EnemyData("charger");
  data.chargeTurn = 2;
  Actor* a = MakeSpecial(data);
  auto* charger = a->GetComponent<SpecialCharger>();
  ASSERT_TRUE(charger->Enabled());
  EXPECT_EQ(charger->max(), 2);
  // The instant turn adds nothing. The three ordinary ends after it would give 3, but the count
  // stops at the maximum of 2.
  turns->EndTurn(1, true);
  EXPECT_EQ(charger->current(), 0);
  turns->EndTurn(1, false);
  turns->EndTurn(2, false);
  turns->EndTurn(3, false);
  EXPECT_EQ(charger->current(), 2);
  EXPECT_TRUE(charger->isCharged());

  // The event carries the same arguments both times, so the charger can tell the skills apart only
  // by the division that the rules report. An ordinary ability keeps the charge, and the special
  // one spends it.
  rules->executing = SkillDivision::EnemyAbility;
  a->events()->onInvokeSkill().Invoke(nullptr, 0);
  EXPECT_TRUE(charger->isCharged());
  rules->executing = SkillDivision::EnemySpecialAbility;
  a->events()->onInvokeSkill().Invoke(nullptr, 0);
  EXPECT_EQ(charger->current(), 0);
  // This end belongs to the turn in which the ability was used and is skipped, so counting resumes
  // with the end of turn 5.
  turns->EndTurn(4, false);
  EXPECT_EQ(charger->current(), 0);
  turns->EndTurn(5, false);
  EXPECT_EQ(charger->current(), 1);
}

TEST_F(SpecialChargerTest, MaximumIsClampedAndTrimsTheCount) {
  ActorData data = EnemyData("charger");
  data.chargeTurn = 3;
  Actor* a = MakeSpecial(data);
  auto* charger = a->GetComponent<SpecialCharger>();
  charger->SetCurrent(3);
  // The maximum is kept between 1 and 6, so 10 becomes 6 and 0 becomes 1. Lowering it to 1 also
  // cuts the count of 3 down to 1.
  charger->ChangeMaxChargeCount(10);
  EXPECT_EQ(charger->max(), 6);
  charger->ChangeMaxChargeCount(0);
  EXPECT_EQ(charger->max(), 1);
  EXPECT_EQ(charger->current(), 1);
}

TEST_F(SpecialChargerTest, AnActorWithoutChargeTurnsHasNoCharger) {
  // The fixture's enemies have zero charge turns. The component is still on the actor, but it is
  // disabled, does not count turn ends and does not report itself as charged.
  Actor* a = MakeSpecial(EnemyData("none"));
  auto* charger = a->GetComponent<SpecialCharger>();
  EXPECT_FALSE(charger->Enabled());
  turns->EndTurn(1, false);
  EXPECT_EQ(charger->current(), 0);
  EXPECT_FALSE(charger->isCharged());
}

}  // namespace
}  // namespace Battle::testing
