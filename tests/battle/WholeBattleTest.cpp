#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/skill/ISkillBattleServices.h"
#include "battle/turn/TurnAction.h"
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

// The skills read the running turn through the battle's own services: installed from the
// scene's start, answering what the turn manager is playing at every frame, gone at Quit.
TEST_F(WholeBattleTest, TheSkillsSeeTheRunningTurnUntilTheBattleQuits) {
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), {});
  battle.Build();
  std::set<TurnActionOrder> seen;
  int beginTurns = 0;
  int frames = 0;
  for (; frames < 200000 && battle.manager()->CurrentBattleState() != BattleState::Quit; ++frames) {
    engine::FrameDriver::Step(1.0f / 30.0f);
    if (battle.manager()->CurrentBattleState() == BattleState::Quit) break;
    Skill::ISkillBattleServices* services = Skill::ISkillBattleServices::Get();
    ASSERT_NE(services, nullptr) << "frame " << frames;
    const std::shared_ptr<TurnSequence>& sequence = TurnManager::Instance()->current();
    const TurnAction* action = sequence ? sequence->current() : nullptr;
    const std::optional<TurnActionOrder> expected =
        action ? std::optional<TurnActionOrder>(action->order()) : std::nullopt;
    ASSERT_EQ(services->currentActionOrder(), expected) << "frame " << frames;
    const bool begin = sequence && sequence->order() == TurnActionOrder::BeginTurn;
    ASSERT_EQ(services->IsBeginTurn(), begin) << "frame " << frames;
    EXPECT_EQ(services->currentLinkSupportBuddyRarity(), std::nullopt) << "the battle has no buddy";
    if (expected) seen.insert(*expected);
    if (begin) ++beginTurns;
  }
  ASSERT_EQ(battle.manager()->CurrentBattleState(), BattleState::Quit);
  EXPECT_TRUE(seen.count(TurnActionOrder::CharacterAttackAction)) << "the party's actions were seen";
  EXPECT_TRUE(seen.count(TurnActionOrder::EnemyAction)) << "the enemies' actions were seen";
  EXPECT_GT(beginTurns, 0);
  EXPECT_EQ(Skill::ISkillBattleServices::Get(), nullptr) << "nothing of the battle is current after Quit";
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

}  // namespace
}  // namespace Battle::testing
