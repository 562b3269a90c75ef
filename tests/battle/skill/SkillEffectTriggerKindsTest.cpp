/*
 * Each test arms one kind of trigger, raises the event or moves the state it watches, and checks
 * the shared `fired` counter after the steps that should and should not count. Most tests also
 * switch the trigger off and look at the event's listener list, since a disabled trigger has to
 * leave nothing subscribed. The triggers hang on different sources: the hero's own event set, its
 * burst gauge and status, the turn manager, battle time, and the static battle events shared by
 * all actors. The last test turns to the builder and checks that its table makes the right class,
 * with parsed values, for the kinds it knows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorStatus.h"
#include "battle/actors/ActorTimer.h"
#include "battle/flow/BattleEvents.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/triggers/ChargeAttackEnd.h"
#include "battle/skill/triggers/OnActorState.h"
#include "battle/skill/triggers/OnAttack.h"
#include "battle/skill/triggers/OnBattle.h"
#include "battle/skill/triggers/OnBurstState.h"
#include "battle/skill/triggers/OnChangedSpecialState.h"
#include "battle/skill/triggers/OnInvoke.h"
#include "battle/skill/triggers/OnLinkAid.h"
#include "battle/skill/triggers/OnRound.h"
#include "battle/skill/triggers/OnRoundCount.h"
#include "battle/skill/triggers/OnSkill.h"
#include "battle/skill/triggers/OnSomeday.h"
#include "battle/skill/triggers/OnStatusAilment.h"
#include "battle/skill/triggers/OnTime.h"
#include "battle/skill/triggers/OnTurn.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "battle/skill/triggers/OnTurnSequence.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "tests/battle/skill/TriggerFixture.h"

namespace Battle::Skill {
namespace {

class SkillEffectTriggerKindsTest : public testing::TriggerFixture {};

// A rate only filters when it lies strictly between 0 and 1: zero and negative rates let all 4000
// events through, just like 1 and 2. At 0.25 about 1000 of 4000 should pass with a standard
// deviation near 27, so the band of 850 to 1150 is over five deviations wide on each side. The
// fixed seed makes each run draw the same numbers.
TEST_F(SkillEffectTriggerKindsTest, TheRateDecidesHowManyEventsPass) {
  engine::Random::InitState(7);
  struct Case {
    float rate;
    int low, high;
  };
  for (const Case& c : {Case{0.0f, 4000, 4000}, Case{-1.0f, 4000, 4000}, Case{1.0f, 4000, 4000},
                        Case{2.0f, 4000, 4000}, Case{0.25f, 850, 1150}}) {
    // The counter belongs to the fixture, so it has to start again for each rate; the exact 4000
    // of the next case would fail otherwise.
    fired = 0;
    auto t = Armed(std::make_shared<Triggers::OnLinkAid>(true), hero, c.rate);
    for (int i = 0; i < 4000; ++i) hero->events()->onStartLinkAid().Invoke();
    EXPECT_GE(fired, c.low) << "rate " << c.rate;
    EXPECT_LE(fired, c.high) << "rate " << c.rate;
  }
}

// The flag picks which half of the link aid is watched. With `false` the start event adds nothing,
// so the first three calls give 2: one from the finished link aid and one from the charge attack.
TEST_F(SkillEffectTriggerKindsTest, ActorEventTriggersListenOnlyWhileEnabled) {
  auto linkEnd = Armed(std::make_shared<Triggers::OnLinkAid>(false));
  auto charge = Armed(std::make_shared<Triggers::ChargeAttackEnd>());
  ActorEvents* e = hero->events();
  e->onStartLinkAid().Invoke();
  e->onFinishedLinkAid().Invoke();
  e->onFinishedChargeAttackAction().Invoke();
  EXPECT_EQ(fired, 2);
  linkEnd->SetEnabled(false);
  charge->SetEnabled(false);
  e->onFinishedLinkAid().Invoke();
  e->onFinishedChargeAttackAction().Invoke();
  EXPECT_EQ(fired, 2);
  // An empty list proves more than an unchanged counter: the trigger really unsubscribed instead
  // of ignoring the call.
  EXPECT_TRUE(e->onFinishedLinkAid().Empty());
  EXPECT_TRUE(e->onFinishedChargeAttackAction().Empty());
}

// All three infos arrive on the hero's own event, so the trigger has to filter by content. `own`
// passes, `poison` has the right attacker but is ailment damage, and `other` names the slime as
// attacker, which leaves 1.
TEST_F(SkillEffectTriggerKindsTest, AttackTriggersIgnoreAilmentDamageAndOtherAttackers) {
  Actor* slime = Enemy();
  auto start = Armed(std::make_shared<Triggers::OnAttack>(true));
  AttackInfo own;
  own.attacker = hero;
  AttackInfo poison = own;
  poison.reason = DamageType::StatusAilment;
  AttackInfo other;
  other.attacker = slime;
  for (const AttackInfo* a : {&own, &poison, &other}) hero->events()->onStartDamageStep().Invoke(*a);
  hero->events()->onFinishedDamageStep().Invoke(own);
  EXPECT_EQ(fired, 1);
  // The start trigger is still armed here, yet the count rises only from 1 to 2, because each flag
  // value listens to its own step of the attack.
  auto end = Armed(std::make_shared<Triggers::OnAttack>(false));
  hero->events()->onFinishedDamageStep().Invoke(own);
  EXPECT_EQ(fired, 2);
}

// Finishing and cancelling feed the same count. With a count of 2 the finished script brings it to
// one, which is silent, and the cancelled one completes it and fires.
TEST_F(SkillEffectTriggerKindsTest, ScriptTriggersCountFinishedAndCancelledScripts) {
  auto t = Armed(std::make_shared<Triggers::OnSkill>(2));
  hero->events()->onFinishScript().Invoke(nullptr);
  EXPECT_EQ(fired, 0);
  hero->events()->onCancelScript().Invoke(nullptr);
  EXPECT_EQ(fired, 1);
  hero->events()->onInvokeSkill().Invoke(nullptr, 0);
  EXPECT_EQ(fired, 1) << "invoked skills count only with `invoke`";
}

// What matters is leaving burst, not losing a level: 2 to 1 is silent and 1 to 0 fires. The
// trigger then drops its own subscription, so the next fall from 2 to 0 goes unheard until it is
// enabled afresh.
TEST_F(SkillEffectTriggerKindsTest, BurstEndFiresOnlyAtTheFirstDropOutOfBurst) {
  auto* gauge = Gauge(hero);
  auto t = Armed(std::make_shared<Triggers::OnBurstState>(false));
  gauge->SetLevel(2);
  EXPECT_EQ(fired, 0) << "a rise";
  gauge->SetLevel(1);
  EXPECT_EQ(fired, 0) << "a drop while still in burst";
  gauge->SetLevel(0);
  EXPECT_EQ(fired, 1);
  gauge->SetLevel(2);
  gauge->SetLevel(0);
  EXPECT_EQ(fired, 1) << "it stopped listening after it fired";
  EXPECT_TRUE(gauge->onLevelChange().Empty());
  // The trigger has left the gauge by itself at this point, so it is switched off and on to
  // subscribe again. The following 1 to 0 then gives the second firing.
  t->SetEnabled(false);
  t->SetEnabled(true);
  gauge->SetLevel(1);
  gauge->SetLevel(0);
  EXPECT_EQ(fired, 2) << "enabled again, it listens again";
}

// Unlike the burst end, the start trigger stays subscribed after firing, so two starts give 2 and
// only disabling it empties the event.
TEST_F(SkillEffectTriggerKindsTest, BurstStartFiresOnEveryBurstStart) {
  auto t = Armed(std::make_shared<Triggers::OnBurstState>(true));
  Gauge(hero)->onBurstStart().Invoke(nullptr);
  Gauge(hero)->onBurstStart().Invoke(nullptr);
  EXPECT_EQ(fired, 2);
  t->SetEnabled(false);
  EXPECT_TRUE(Gauge(hero)->onBurstStart().Empty());
}

// The first None is silent because LongDown has not been seen yet. After LongDown both None and
// Activation fire, although Activation follows None: having seen the watched state is remembered
// past the first firing.
TEST_F(SkillEffectTriggerKindsTest, SpecialStateEndFiresOnEveryOtherStateAfterTheWatchedOne) {
  auto t = Armed(std::make_shared<Triggers::OnChangedSpecialState>(SpecialState::LongDown, false));
  // The counter is noted after each change, so a failure shows which step went wrong and not just
  // a wrong total.
  std::vector<int> at;
  const SpecialState states[] = {SpecialState::None, SpecialState::LongDown, SpecialState::None,
                                 SpecialState::Activation};
  for (int i = 0; i < 4; ++i) {
    hero->status()->SetSpecialState(states[i]);
    at.push_back(fired);
  }
  EXPECT_EQ(at, (std::vector<int>{0, 0, 1, 2}));
  t->SetEnabled(false);
  hero->status()->SetSpecialState(SpecialState::None);
  EXPECT_EQ(fired, 2);
}

// Two of the four changes arrive at Activation, the first and the last, and the states in between
// neither fire nor stop the trigger from listening.
TEST_F(SkillEffectTriggerKindsTest, SpecialStateStartFiresWheneverTheStateIsReached) {
  auto t = Armed(std::make_shared<Triggers::OnChangedSpecialState>(SpecialState::Activation, true));
  for (SpecialState s : {SpecialState::Activation, SpecialState::None, SpecialState::LongDown,
                         SpecialState::Activation})
    hero->status()->SetSpecialState(s);
  EXPECT_EQ(fired, 2);
}

// The watched value is a mask. Stun alone shares one bit with Poison | Stun and fires, Seal shares
// none, and the removal of Stun goes to a different event that a trigger made with `true` does not
// count.
TEST_F(SkillEffectTriggerKindsTest, StatusAilmentTriggersNeedOneSharedBit) {
  auto t = Armed(std::make_shared<Triggers::OnStatusAilment>(StatusAilments::Poison | StatusAilments::Stun, true));
  StatusAilmentEffectInfo info;
  info.status = StatusAilments::Stun;
  hero->events()->onAddStatusAilment().Invoke(info);
  info.status = StatusAilments::Seal;
  hero->events()->onAddStatusAilment().Invoke(info);
  info.status = StatusAilments::Stun;
  hero->events()->onRemoveStatusAilment().Invoke(info);
  EXPECT_EQ(fired, 1);
}

// Deaths are announced on one event for all actors, so the kind has to be checked on the actor
// passed in. Watching Enemy also accepts an actor made as Boss, so zako and boss give 2, while the
// dead hero and the revived zako add nothing.
TEST_F(SkillEffectTriggerKindsTest, ActorStateNeedsEveryBitOfTheActorsKind) {
  auto t = Armed(std::make_shared<Triggers::OnActorState>(ActorType::Enemy, false));
  Actor* zako = Enemy("zako");
  ActorData bossData = Data(ActorType::Boss, "boss");
  Actor* boss = Make(bossData);
  for (Actor* a : {zako, boss, hero}) BattleEvents::onActorDead()->Invoke(a);
  BattleEvents::onActorAlive()->Invoke(zako);
  EXPECT_EQ(fired, 2);
}

TEST_F(SkillEffectTriggerKindsTest, RoundTriggers) {
  auto once = Armed(std::make_shared<Triggers::OnRound>(2));
  int counted = 0;
  // This trigger is wired by hand because it needs a counter of its own; through `fired` its two
  // hits would mix with the single one of `once`. Round 5 leaves it halfway to a third hit.
  auto every = std::make_shared<Triggers::OnRoundCount>(2);
  every->AddOnEvent([&] { ++counted; });
  every->SetEnabled(true);
  for (int round = 1; round <= 5; ++round) BattleEvents::onRoundStart()->Invoke(round);
  EXPECT_EQ(fired, 1) << "round 2 only";
  EXPECT_EQ(counted, 2) << "rounds 2 and 4";
  auto battle = Armed(std::make_shared<Triggers::OnBattle>());
  BattleEvents::onBattleStart()->Invoke();
  EXPECT_EQ(fired, 2);
}

// The predicate sees the turn number, but the instant flag is judged too. Turn 1 is odd, turn 2
// comes first as instant and is skipped, then turn 2 as a normal turn and turn 4 both pass, giving
// 2.
TEST_F(SkillEffectTriggerKindsTest, TurnTriggersSkipInstantTurns) {
  auto even = Armed(std::make_shared<Triggers::OnTurn>([](const int32_t& turn) { return turn % 2 == 0; }));
  turns->NextTurn(1, false);
  turns->NextTurn(2, true);
  turns->NextTurn(2, false);
  turns->NextTurn(4, false);
  EXPECT_EQ(fired, 2);
  even->SetEnabled(false);
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

// With no sequence running there is nothing to compare BurstAction with, so the trigger subscribes
// to the next turn instead. That turn alone does not fire it, and disabling has to remove this
// waiting subscription as well.
TEST_F(SkillEffectTriggerKindsTest, ATurnSequenceTriggerWithoutACurrentSequenceWaitsForTurns) {
  auto t = Armed(std::make_shared<Triggers::OnTurnSequence>(TurnActionOrder::BurstAction));
  EXPECT_EQ(turns->onNextTurn().Count(), 1u);
  turns->NextTurn(1, false);
  EXPECT_EQ(fired, 0);
  t->SetEnabled(false);
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

// By the note below a step is about 1/60 s, so 32 steps make 0.53 s and complete one interval of
// 0.5 s, and 62 steps make 1.03 s and complete the second. The spare steps keep rounding from
// deciding the result. The last 60 would cover about two more intervals, had the trigger stayed
// enabled.
TEST_F(SkillEffectTriggerKindsTest, TimeFiresAtTheEndOfEveryIntervalOfBattleTime) {
  hero->GetSceneObject()->AddComponent<ActorTimer>();
  auto t = Armed(std::make_shared<Triggers::OnTime>(0.5f));
  Step(32);  // a little over half a second
  EXPECT_EQ(fired, 1);
  Step(30);
  EXPECT_EQ(fired, 2);
  t->SetEnabled(false);
  Step(60);
  EXPECT_EQ(fired, 2);
}

// The battle events outlive the triggers, so a trigger must unsubscribe when its last owner lets
// go; otherwise the event would call into a destroyed object. The predicate accepts any round, so
// a leftover subscription would show up as a count of 1.
TEST_F(SkillEffectTriggerKindsTest, ADroppedTriggerLeavesItsEventsAndANeverTriggerNeverFires) {
  {
    auto t = Armed(std::make_shared<Triggers::OnRound>([](const int32_t&) { return true; }));
    auto n = Armed(std::make_shared<Triggers::OnSomeday>());
    n->Reset();
  }
  BattleEvents::onRoundStart()->Invoke(1);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(BattleEvents::onRoundStart()->Empty());
}

// --- the builder's table -------------------------------------------------------------------

template <class T>
bool Is(const std::shared_ptr<ISkillEffectTrigger>& t) {
  // Casting a null pointer gives null, so a kind the builder could not make reads as false here.
  return dynamic_cast<T*>(t.get()) != nullptr;
}

// Checks the step from a text record to a trigger: the kind selects the row, and the row parses
// `value` in its own way, as seconds, a count or an enumerator name.
TEST_F(SkillEffectTriggerKindsTest, TheTableMakesEveryKindFromItsRecord) {
  using K = SkillEffectTriggerType;
  ActorSkillBuilder builder(hero);
  auto make = [&](K kind, std::string value = "") {
    SkillEffectTriggerArgs args;
    args.type = kind;
    args.value = std::move(value);
    return builder.CreateSkillEffectTrigger(kind, args);
  };
  EXPECT_TRUE(Is<Triggers::OnSomeday>(make(K::Never)));
  EXPECT_TRUE(Is<Triggers::OnInvoke>(make(K::Invoke)));
  EXPECT_TRUE(Is<Triggers::OnSkill>(make(K::OneTime)));
  EXPECT_TRUE(Is<Triggers::ChargeAttackEnd>(make(K::ChargeAttackEnd)));
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<Triggers::OnTime>(make(K::Time, "1.5"))->duration(), 1.5f);
  EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnTurnCount>(make(K::TurnCount, " 3 "))->count(), 3);
  // Text that is no number becomes 0 instead of an error, and a turn count of 0 gives a trigger
  // that does not fire.
  EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnTurnCount>(make(K::TurnCount, "x"))->count(), 0);
  EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnTurnSequence>(make(K::TurnSequence, "BurstAction"))->value(),
            TurnActionOrder::BurstAction);
  // Start and end kinds share one class and differ only in the flag their row passes, so swapped
  // rows would still pass a mere type check.
  for (auto [kind, start] : {std::pair{K::AttackStart, true}, std::pair{K::AttackEnd, false}})
    EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnAttack>(make(kind))->damageStepStart(), start);
  for (auto [kind, start] : {std::pair{K::BurstStart, true}, std::pair{K::BurstEnd, false}})
    EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnBurstState>(make(kind))->start(), start);
  for (auto [kind, start] : {std::pair{K::LinkAidStart, true}, std::pair{K::LinkAidEnd, false}})
    EXPECT_EQ(std::dynamic_pointer_cast<Triggers::OnLinkAid>(make(kind))->start(), start);
  auto end = std::dynamic_pointer_cast<Triggers::OnChangedSpecialState>(make(K::OnEndSpecialState, "Activation"));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->specialState(), SpecialState::Activation);
  EXPECT_FALSE(end->start());
  EXPECT_TRUE(std::dynamic_pointer_cast<Triggers::OnChangedSpecialState>(make(K::OnStartSpecialState))->start());
  // RoundCount has no row in the table, although a trigger class for it exists, so the builder
  // answers null and callers must be ready for that.
  EXPECT_EQ(make(K::RoundCount), nullptr);
  // The size and both ends are pinned because the rows keep their declared order; adding or moving
  // a row means changing these values too.
  EXPECT_EQ(ActorSkillBuilder::SkillEffectTriggerCreators().rows().size(), 15u);
  EXPECT_EQ(ActorSkillBuilder::SkillEffectTriggerCreators().rows().front().first, K::Never);
  EXPECT_EQ(ActorSkillBuilder::SkillEffectTriggerCreators().rows().back().first, K::ChargeAttackEnd);

  auto made = make(K::LinkAidStart);
  // The builder hands its own actor to the triggers it makes, which is how they know whose events
  // to follow.
  EXPECT_EQ(static_cast<ActorSkillEffectTrigger*>(made.get())->actor.Get(), hero);
  EXPECT_NE(builder.CreateSkillInvokeTrigger(SkillInvokeTriggerType::OnBurstChargeEnd, {}), nullptr);
  EXPECT_EQ(builder.CreateSkillInvokeTrigger(SkillInvokeTriggerType::None, {}), nullptr);
}

}  // namespace
}  // namespace Battle::Skill
