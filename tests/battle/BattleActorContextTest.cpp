#include <gtest/gtest.h>

#include "battle/flow/BattleActorContext.h"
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

  battleManager->roundStateMachine = nullptr;
  EXPECT_EQ(context.roundState(), RoundState::Init) << "a manager without a round machine";
  battleManager->roundStateMachine = round;
  EXPECT_EQ(context.roundState(), RoundState::Main);

  engine::DestroyImmediate(round);
  EXPECT_EQ(context.roundState(), RoundState::Init) << "the round machine destroyed";
  engine::DestroyImmediate(battleManager);
  EXPECT_EQ(context.roundState(), RoundState::Init) << "the manager destroyed";
}

}  // namespace
}  // namespace Battle::testing
