#include <gtest/gtest.h>

#include "battle/actors/ActorStateMachine.h"
#include "battle/flow/BattleActorContext.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/BattleFlowFixture.h"

namespace Battle::testing {
namespace {

// With the battle's own context, an actor waiting in Init is not asked every frame while nothing
// can move it on; it still moves on at the first frame after the round's change, as a poll would.
class ActorInitRoundWaitTest : public BattleFlowFixture {
 protected:
  void SetUp() override {
    BattleFlowFixture::SetUp();
    ToRoundRunning(Description(1));
    if (HasFatalFailure()) return;
    ASSERT_EQ(round->CurrentState(), RoundState::Init);
    app::ServiceSlot<IActorBattleContext>::Set(std::make_shared<BattleActorContext>(battleManager));
    presentation->appearSeconds = 1.0f;
  }
  static bool Resting(Actor* actor) {
    return engine::IsUpdateHookSuspended(*actor->stateMachine(), engine::UpdateHook::Update);
  }
};

TEST_F(ActorInitRoundWaitTest, RestsUntilTheRoundChangesAndMovesOnTheFrameAfter) {
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  Actor* boss = Make(Data(ActorType::Boss, "dragon"));
  Actor* fallen = Make(Data(ActorType::Zako, "fallen", 0));
  Step(3);
  for (Actor* a : {zako, boss, fallen}) {
    EXPECT_EQ(StateOf(a), ActorState::Init) << a->Name();
    EXPECT_TRUE(Resting(a)) << a->Name() << " rests through the round's Init";
  }

  round->SetState(RoundState::Start);
  Step();
  EXPECT_EQ(StateOf(boss), ActorState::Appear) << "a boss appears at the round's start";
  EXPECT_EQ(StateOf(zako), ActorState::Init);
  EXPECT_EQ(StateOf(fallen), ActorState::Init);
  Step(2);
  EXPECT_TRUE(Resting(zako)) << "only a boss has anything to do at the start";
  EXPECT_TRUE(Resting(fallen));

  round->SetState(RoundState::Main);
  Step();
  EXPECT_EQ(StateOf(zako), ActorState::Idle);
  EXPECT_EQ(StateOf(fallen), ActorState::Dead);
}

TEST_F(ActorInitRoundWaitTest, TheRoundsStartWakesOnlyABossAndAnyOtherChangeWakesEveryone) {
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  Actor* boss = Make(Data(ActorType::Boss, "dragon"));
  Step(2);
  ASSERT_TRUE(Resting(zako));
  ASSERT_TRUE(Resting(boss));
  // Woken at the change itself, not at the next frame.
  round->SetState(RoundState::Start);
  EXPECT_FALSE(Resting(boss));
  EXPECT_TRUE(Resting(zako)) << "the start gives all but a boss nothing to do";
  // A change into any other state still ends the wait, as the state's own question would.
  round->SetState(RoundState::End);
  EXPECT_FALSE(Resting(zako));
  Step();
  EXPECT_EQ(StateOf(zako), ActorState::Init);
  EXPECT_TRUE(Resting(zako)) << "it asks, finds nothing to do and rests again";
  round->SetState(RoundState::Main);
  EXPECT_FALSE(Resting(zako));
  Step();
  EXPECT_EQ(StateOf(zako), ActorState::Idle);
}

TEST_F(ActorInitRoundWaitTest, AnotherContextIsAskedEveryFrame) {
  // A context that is not the battle's own tells no change: the state keeps asking.
  FakeActorBattleContext& fake = FakeActorBattleContext::Install();
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  fake.round = RoundState::Init;
  Step(3);
  EXPECT_FALSE(Resting(zako));
  fake.round = RoundState::Main;
  Step();
  EXPECT_EQ(StateOf(zako), ActorState::Idle);
}

TEST_F(ActorInitRoundWaitTest, AMachineWokenOtherwiseAsksAgainAndRestsAgain) {
  Actor* zako = Make(Data(ActorType::Zako, "slime"));
  Step(2);
  ASSERT_TRUE(Resting(zako));
  // Deactivation ends the rest; the state asks again, finds nothing to do and rests once more,
  // and the round's change still wakes it.
  zako->GetSceneObject()->SetActive(false);
  zako->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_TRUE(Resting(zako));
  round->SetState(RoundState::Main);
  Step();
  EXPECT_EQ(StateOf(zako), ActorState::Idle);
}

}  // namespace
}  // namespace Battle::testing
