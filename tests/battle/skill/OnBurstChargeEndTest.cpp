/*
 * Drives the burst-charge-end trigger by raising events by hand and counts its callbacks in
 * `fired`. The events come from three places: the battle-wide round, charge and continue events,
 * the turn manager's next-turn event, and the hero's own script event. The gauge level set in a
 * test decides whether the battle-wide ones count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/skill/triggers/OnBurstChargeEnd.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::Skill {
namespace {

// The real turn manager, whose turn count the trigger reads, with actors that carry real gauges.
class OnBurstChargeEndTest : public Battle::testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // The context goes into its slot before the hero is made, so that the hero's gauge is built
    // from these settings.
    auto context = std::make_shared<testing::GaugeBattleContext>();
    context->settings = std::make_unique<Burst::BurstGaugeSettings>();
    context->settings->states = {Burst::BurstGaugeLevelState{}, Burst::BurstGaugeLevelState{}};
    for (auto& s : context->settings->states) s.nextLevelValue = 100.0f;
    app::ServiceSlot<IActorBattleContext>::Set(context);
    skillServices = &testing::FakeSkillBattleServices::Install();
    hero = Make(Data(ActorType::Player, "hero"));
    // The cast gives null unless the hero carries the real gauge; the first test asserts on it
    // before using it.
    gauge = dynamic_cast<Burst::BurstGauge*>(hero->BurstGauge());
    trigger = std::make_shared<Triggers::OnBurstChargeEnd>();
    trigger->actor = hero;
    trigger->AddOnEvent([this] { ++fired; });
    trigger->SetEnabled(true);
  }

  testing::FakeSkillBattleServices* skillServices = nullptr;
  Actor* hero = nullptr;
  Burst::BurstGauge* gauge = nullptr;
  std::shared_ptr<Triggers::OnBurstChargeEnd> trigger;
  int fired = 0;
};

TEST_F(OnBurstChargeEndTest, ABattleStartingInBurstFiresAtTheFirstTurnThatIsNotInstantOnly) {
  ASSERT_NE(gauge, nullptr);
  gauge->SetLevel(1);
  BattleEvents::onRoundStart()->Invoke(1);
  turns->onNextTurn().Invoke(1, true);
  EXPECT_EQ(fired, 0);
  // The instant-only turn above left the trigger waiting. This one fires it, and turn 2 adds
  // nothing, so the count goes 0, 1, 1.
  turns->onNextTurn().Invoke(1, false);
  turns->onNextTurn().Invoke(2, false);
  EXPECT_EQ(fired, 1);
  BattleEvents::onRoundStart()->Invoke(2);
  turns->onNextTurn().Invoke(3, false);
  EXPECT_EQ(fired, 1) << "only the first round counts";
}

TEST_F(OnBurstChargeEndTest, BurstChargesAndContinuesCountOnlyInBurst) {
  BattleEvents::onFinishedAllBurstCharge()->Invoke();
  BattleEvents::onFinishedContinue()->Invoke();
  turns->onNextTurn().Invoke(1, false);
  EXPECT_EQ(fired, 0);
  gauge->SetLevel(1);
  BattleEvents::onFinishedAllBurstCharge()->Invoke();
  EXPECT_EQ(fired, 1);
  // Finishing a continue only arms the trigger; the callback comes with the next turn, taking the
  // count from 1 to 2.
  BattleEvents::onFinishedContinue()->Invoke();
  turns->onNextTurn().Invoke(2, false);
  EXPECT_EQ(fired, 2);
}

TEST_F(OnBurstChargeEndTest, OnlyTheBurstSkillsScriptCounts) {
  // The pointers are made-up addresses that serve as identities to compare and must not be
  // dereferenced.
  auto* burstScript = reinterpret_cast<ActionHeader*>(0x10);
  skillServices->burstScript = burstScript;
  hero->events()->onFinishScript().Invoke(nullptr);
  hero->events()->onFinishScript().Invoke(reinterpret_cast<ActionHeader*>(0x20));
  EXPECT_EQ(fired, 0);
  hero->events()->onFinishScript().Invoke(burstScript);
  EXPECT_EQ(fired, 1);
}

TEST_F(OnBurstChargeEndTest, ADestroyedActorsTriggerLeavesTheBattleWideEventsUnrun) {
  // Other listeners may share these events, so the test compares against counts taken while the
  // trigger is enabled.
  const size_t rounds = BattleEvents::onRoundStart()->Count();
  const size_t charges = BattleEvents::onFinishedAllBurstCharge()->Count();
  const size_t continues = BattleEvents::onFinishedContinue()->Count();
  gauge->SetLevel(1);
  BattleEvents::onFinishedContinue()->Invoke();  // waits for the next turn
  engine::Destroy(hero->GetSceneObject());
  Step();
  // Each route is raised once the actor is gone; `fired` staying 0 also shows that the continue
  // armed earlier was dropped.
  BattleEvents::onFinishedAllBurstCharge()->Invoke();
  BattleEvents::onRoundStart()->Invoke(1);
  BattleEvents::onFinishedContinue()->Invoke();
  turns->onNextTurn().Invoke(1, false);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(BattleEvents::onRoundStart()->Count(), rounds - 1);
  EXPECT_EQ(BattleEvents::onFinishedAllBurstCharge()->Count(), charges - 1);
  EXPECT_EQ(BattleEvents::onFinishedContinue()->Count(), continues - 1);
  trigger.reset();  // dropping it later touches nothing that is gone
}

}  // namespace
}  // namespace Battle::Skill
