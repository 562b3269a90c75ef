#include <gtest/gtest.h>

#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

// The round's loop: each pass takes the turn to wait on and awaits it.
engine::Routine PlayTurns(TurnManager* turns, std::vector<int>* waitsEnded, int passes) {
  for (int i = 0; i < passes; ++i) {
    std::shared_ptr<TurnSequence> turn = turns->NextTurn();
    co_await turn;
    waitsEnded->push_back(static_cast<int>(turn->order()));
  }
}

class TurnRoutineTest : public TurnFixture {};

TEST_F(TurnRoutineTest, ARoutineAwaitsTheTurnUntilTheInputPhaseAndAgainUntilItsEnd) {
  Actor* hero = MakeCharacter("hero");
  std::vector<int> ended;
  hero->StartRoutine(PlayTurns(turns, &ended, 3));
  Step(3);
  // The empty phase 0 ends the first wait; the second waits in the player's input phase.
  EXPECT_EQ(ended, (std::vector<int>{1}));
  Step(10);
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_EQ(turns->turnCount(), 1);
  turns->current()->Start();
  for (int i = 0; i < 20 && ended.size() < 2; ++i) Step(1);
  EXPECT_EQ(ended, (std::vector<int>{1, 17}));
  EXPECT_EQ(log, (std::vector<std::string>{"start attack hero"}));
  for (int i = 0; i < 5 && ended.size() < 3; ++i) Step(1);
  EXPECT_EQ(ended, (std::vector<int>{1, 17, 1}));
  EXPECT_EQ(turns->turnCount(), 2);
}

}  // namespace
}  // namespace Battle::testing
