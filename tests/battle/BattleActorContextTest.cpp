/*
 * Checks what a BattleActorContext tells the actors while the objects behind it change or vanish.
 * The fixture brings a battle up to a running round, and each test builds its own context over
 * that battle's manager. One test drives the round machine through its states and then takes
 * machine and manager away; the other adds, disables and destroys gauge factories and looks at
 * which one's settings the next gauge carries. Both keep one context throughout, so an answer
 * remembered from an earlier call would show.
 */
#include <gtest/gtest.h>

#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleActorContext.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "engine/SceneObject.h"
#include "tests/battle/BattleFlowFixture.h"

namespace Battle::testing {
namespace {

class BattleActorContextTest : public BattleFlowFixture {
 protected:
  void SetUp() override {
    BattleFlowFixture::SetUp();
    ToRoundRunning(Description(1));
  }
};

// The actors see the round machine's state as it stands, and Init once there is no machine or
// no manager to read it from.
TEST_F(BattleActorContextTest, TheRoundStateIsTheRoundMachinesOrInitWithoutOne) {
  BattleActorContext context(battleManager);
  for (RoundState state : {RoundState::Start, RoundState::Main, RoundState::End, RoundState::Quit}) {
    round->SetState(state);
    EXPECT_EQ(context.roundState(), state);
  }

  round->SetState(RoundState::Main);
  BattleActorContext orphan(nullptr);
  EXPECT_EQ(orphan.roundState(), RoundState::Init);

  // The context stays the same while the manager loses its machine and gets it back, so the answer
  // has to go Init and then Main again without a new context.
  battleManager->roundStateMachine = nullptr;
  EXPECT_EQ(context.roundState(), RoundState::Init) << "a manager without a round machine";
  battleManager->roundStateMachine = round;
  EXPECT_EQ(context.roundState(), RoundState::Main);

  // The state was Main just before, so an Init here cannot be a leftover value. The machine goes
  // before the manager to cover each loss on its own.
  engine::DestroyImmediate(round);
  EXPECT_EQ(context.roundState(), RoundState::Init) << "the round machine destroyed";
  engine::DestroyImmediate(battleManager);
  EXPECT_EQ(context.roundState(), RoundState::Init) << "the manager destroyed";
}

// Each gauge comes from the factory a search of the scenes finds as they stand when the gauge is
// made, however often gauges are asked for in between, and from none without one.
TEST_F(BattleActorContextTest, GaugesComeFromTheFactoryTheScenesHoldWhenEachIsMade) {
  BattleActorContext context(battleManager);
  engine::SceneObject* early = engine::SceneObject::Create("Early");
  ActorEvents* events = early->AddComponent<ActorEvents>();
  // Makes a new gauge on each call and returns the settings it was built with, or nullptr if no
  // BurstGauge came back. The factories' settings differ by address alone, which is enough to tell
  // whose gauge it is.
  const auto settingsOf = [&] {
    const std::shared_ptr<IBurstGauge> gauge = context.MakeBurstGauge(3, true, *events);
    const Burst::BurstGauge* made = Burst::BurstGauge::Of(gauge.get());
    return made ? made->settings() : nullptr;
  };
  Burst::BurstGaugeSettings first, second, third;
  EXPECT_EQ(settingsOf(), nullptr) << "no factory";

  engine::SceneObject* holder = engine::SceneObject::Create("First");
  holder->AddComponent<Burst::BurstGaugeFactory>()->settings = &first;
  EXPECT_EQ(settingsOf(), &first);
  EXPECT_EQ(settingsOf(), &first) << "asked again";
  holder->SetActive(false);
  EXPECT_EQ(settingsOf(), nullptr) << "the only one's object inactive";
  holder->SetActive(true);
  EXPECT_EQ(settingsOf(), &first) << "active again";

  engine::SceneObject* other = engine::SceneObject::Create("Second");
  other->AddComponent<Burst::BurstGaugeFactory>()->settings = &second;
  EXPECT_EQ(settingsOf(), &first) << "a later one found behind it";
  holder->SetActive(false);
  EXPECT_EQ(settingsOf(), &second) << "the first's object inactive";
  holder->SetActive(true);
  // This factory is the newest but sits on the object created first, so it wins: the place of the
  // object decides, not the time the component was added.
  early->AddComponent<Burst::BurstGaugeFactory>()->settings = &third;
  EXPECT_EQ(settingsOf(), &third) << "one added ahead of the one found last";

  engine::DestroyImmediate(early->GetComponent<Burst::BurstGaugeFactory>());
  engine::DestroyImmediate(holder);
  engine::DestroyImmediate(other);
  EXPECT_EQ(settingsOf(), nullptr) << "none left";
}

}  // namespace
}  // namespace Battle::testing
