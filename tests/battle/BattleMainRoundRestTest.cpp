#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/flow/RoundStateMachine.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"
#include "net/models/BattleResultType.h"
#include "tests/battle/BattleFlowFixture.h"

namespace Battle::testing {
namespace {

using Ostrel::Network::Models::BattleResultType;

// A round state that runs the test's step, if any, from inside the round machine's own update.
std::function<void()> roundStep;
class ScriptedRoundState : public RoundStateBehaviour {
 public:
  void OnStateUpdate() override {
    if (roundStep) roundStep();
  }
};

// The battle's Main state over a real round machine, which tells when it stops: the battle
// machine rests while the round runs and still moves on in the frame an every-frame poll
// would have. The round machine sits on an object of its own, so it can be hidden alone; it is
// shown once the battle runs, so it is listed after the battle machine.
class BattleMainRoundRestTest : public BattleFlowFixture {
 protected:
  void SetUp() override {
    BattleFlowFixture::SetUp();
    auto* scene = engine::SceneObject::Create("Battle");
    scene->SetActive(false);
    machine = scene->AddComponent<BattleStateMachine>();
    machine->SetEnabled(false);
    roundObject = engine::SceneObject::Create("Round");
    roundObject->SetActive(false);
    realRound = AddRound(*roundObject);
    for (int s = 0; s <= 4; ++s) {
      states.push_back(std::make_unique<ScriptedRoundState>());
      realRound->stateBehaviours.push_back({static_cast<RoundState>(s), states.back().get()});
    }
    realRound->SetEnabled(false);
    battleManager = scene->AddComponent<BattleManager>();
    battleManager->battleStateMachine = machine;
    battleManager->roundStateMachine = realRound;
    battleManager->actorParent = actorParent;
    SharedObject::Set<BattleInfo>(Description(3));
    scene->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Main && realRound->Enabled(); }));
    EXPECT_FALSE(Resting()) << "a round that does not run yet is asked every frame";
    roundObject->SetActive(true);
    Step(2);
    ASSERT_EQ(battleManager->CurrentRound(), 1);
  }
  virtual RoundStateMachine* AddRound(engine::SceneObject& holder) { return holder.AddComponent<RoundStateMachine>(); }
  bool Resting() const { return engine::IsUpdateHookSuspended(*machine, engine::UpdateHook::Update); }
  void TearDown() override {
    roundStep = nullptr;
    BattleFlowFixture::TearDown();
  }

  engine::SceneObject* roundObject = nullptr;
  RoundStateMachine* realRound = nullptr;
  std::vector<std::unique_ptr<ScriptedRoundState>> states;
};

TEST_F(BattleMainRoundRestTest, RestsWhileTheRoundRunsAndMovesOnAtTheFirstFrameAfterItStops) {
  EXPECT_TRUE(Resting()) << "nothing to do while the round runs";
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(battleManager->CurrentRound(), r);
    Step(3);
    EXPECT_TRUE(Resting());
    realRound->SetState(RoundState::Quit);
    realRound->SetEnabled(false);
    EXPECT_FALSE(Resting()) << "the stop wakes the battle machine at once";
    Step(1);
  }
  // The last round cleared: the battle is won in the very next frame, as with a poll.
  EXPECT_EQ(State(), BattleState::End);
  EXPECT_EQ(BattleManager::Result()->result, BattleResultType::Win);
}

TEST_F(BattleMainRoundRestTest, AStopFromInsideTheRoundsUpdateIsSeenWhenThePollWouldSeeIt) {
  // The battle machine is listed before the round machine: a stop made in the round's update
  // comes after this frame's poll, so the battle moves on at the next frame, not this one.
  int frames = 0;
  roundStep = [&] {
    if (++frames == 4) realRound->SetEnabled(false);
  };
  Step(3);
  EXPECT_EQ(battleManager->CurrentRound(), 1);
  Step(1);
  EXPECT_FALSE(realRound->Enabled());
  EXPECT_EQ(battleManager->CurrentRound(), 1) << "this frame's poll had already run";
  Step(1);
  EXPECT_EQ(battleManager->CurrentRound(), 2);
  EXPECT_TRUE(realRound->Enabled());
  Step(1);
  EXPECT_TRUE(Resting()) << "and rests again through the next round";
}

TEST_F(BattleMainRoundRestTest, AHiddenRoundIsAskedEveryFrameAndItsSilentStopIsSeen) {
  // Hidden, the round machine stays enabled but does not run: its next disable calls no
  // OnDisable, so the battle must keep asking.
  roundObject->SetActive(false);
  Step(2);
  EXPECT_FALSE(Resting());
  EXPECT_EQ(battleManager->CurrentRound(), 1);
  realRound->SetEnabled(false);
  Step(1);
  EXPECT_EQ(battleManager->CurrentRound(), 2) << "seen at the next frame";
  roundObject->SetActive(true);
  Step(2);
  EXPECT_TRUE(Resting()) << "shown and running again, it tells its stop once more";
}

TEST_F(BattleMainRoundRestTest, ADestroyedRoundWakesTheBattle) {
  engine::DestroyImmediate(realRound);
  Step(1);
  EXPECT_FALSE(Resting());
  EXPECT_GT(battleManager->CurrentRound(), 1) << "a battle without its round machine goes on";
}

// A round machine of a kind made from the battle's own: the battle machine finds it all the same.
class DerivedRoundMachine : public RoundStateMachine {};

class BattleMainDerivedRoundRestTest : public BattleMainRoundRestTest {
 protected:
  RoundStateMachine* AddRound(engine::SceneObject& holder) override {
    return holder.AddComponent<DerivedRoundMachine>();
  }
};

TEST_F(BattleMainDerivedRoundRestTest, ARoundOfADerivedKindLetsTheBattleRestAndWakesItWhenItStops) {
  EXPECT_TRUE(Resting());
  realRound->SetState(RoundState::Quit);
  realRound->SetEnabled(false);
  EXPECT_FALSE(Resting()) << "the stop wakes the battle machine at once";
  Step(1);
  EXPECT_EQ(battleManager->CurrentRound(), 2);
  Step(2);
  EXPECT_TRUE(Resting()) << "and it rests again through the next round";
}

}  // namespace
}  // namespace Battle::testing

namespace {
const engine::TypeRegistration<Battle::testing::ScriptedRoundState> scriptedRoundType;
const engine::TypeRegistration<Battle::testing::DerivedRoundMachine> derivedRoundType;
}  // namespace
