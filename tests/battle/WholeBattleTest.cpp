#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/WholeBattle.h"

namespace Battle::testing {
namespace {

// The seeded battle's description and its recorded course. Set GAME_REGENERATE_GOLDEN=1 to
// write the course afresh on purpose (see README).
const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

class WholeBattleTest : public engine::testing::EngineTest {
 protected:
  static std::string Play(WholeBattle::Options options, int* frames = nullptr) {
    WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
    battle.Build();
    EXPECT_TRUE(battle.Run()) << "the battle never quit:\n" << battle.Log();
    if (frames) *frames = battle.frames;
    return battle.Log();
  }
};

TEST_F(WholeBattleTest, TheSeededBattleFollowsItsRecordedCourse) {
  const std::string log = Play({});
  const char* regenerate = std::getenv("GAME_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(kGolden, std::ios::binary) << log;
    GTEST_SKIP() << "wrote " << kGolden;
  }
  std::ifstream in(kGolden, std::ios::binary);
  ASSERT_TRUE(in) << kGolden << " missing; write it on purpose with GAME_REGENERATE_GOLDEN=1";
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(log, golden.str());
}

TEST_F(WholeBattleTest, TheSameSeedGivesTheSameCourseByteForByte) {
  const std::string first = Play({});
  const std::string second = Play({});
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("battle End -> Quit"), std::string::npos);
}

TEST_F(WholeBattleTest, PresentationDurationsChangeTheTimingButNotTheCourse) {
  int slowFrames = 0;
  int quickFrames = 0;
  const std::string slow = Play({}, &slowFrames);
  WholeBattle::Options quick;
  quick.presentationSeconds = 0.25f;
  const std::string fast = Play(quick, &quickFrames);
  EXPECT_EQ(slow, fast);
  EXPECT_LT(quickFrames, slowFrames);
}

// The benchmark's variant: presentations end within the call that starts them.
TEST_F(WholeBattleTest, WithInstantPresentationsTheBattleStillEndsTheSameWay) {
  WholeBattle::Options instant;
  instant.presentationSeconds = 0;
  int frames = 0;
  const std::string log = Play(instant, &frames);
  EXPECT_NE(log.find("win by Aria"), std::string::npos);
  EXPECT_NE(log.find("continue 150/50"), std::string::npos);
  EXPECT_GT(frames, 0);
}

// A paid continue revives each fallen character straight from Dead, whatever the presentations
// last; with instant ones the continue used to finish before the revival was seen.
TEST_F(WholeBattleTest, EveryContinueRevivesTheFallenStraightFromDead) {
  for (const float seconds : {1.0f, 0.25f, 0.0f}) {
    WholeBattle::Options options;
    options.presentationSeconds = seconds;
    const std::string log = Play(options);
    const auto count = [&](const std::string& line) {
      size_t n = 0;
      for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
      return n;
    };
    // Two continues of three characters.
    EXPECT_EQ(count(" Dead -> Revive\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Revive -> Idle\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Dead -> Idle\n"), 0u) << seconds << " s";
    EXPECT_EQ(count(" -> Revive\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Revive -> Action\n"), 0u) << seconds << " s";
  }
}

}  // namespace
}  // namespace Battle::testing
