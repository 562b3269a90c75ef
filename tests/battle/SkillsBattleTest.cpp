// The whole battle with the skill system: characters with bursts and abilities, a buddy's link
// support, poison, a summon mid-round, a boss that activates, falls down and recovers, and a
// continue, all from the seeded description's skill records and recipes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WholeBattle.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/skills_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/skills_battle.golden.txt";

class SkillsBattleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Skill::Effects::InvokeEnemyLoader::ResetShared();
  }
  void TearDown() override {
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::Reset();
    EngineTest::TearDown();
  }
  static std::string Play(WholeBattle::Options options, int* frames = nullptr) {
    WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
    battle.Build();
    EXPECT_TRUE(battle.Run()) << "the battle never quit:\n" << battle.Log();
    if (frames) *frames = battle.frames;
    return battle.Log();
  }
};

TEST_F(SkillsBattleTest, TheSeededBattleFollowsItsRecordedCourse) {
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

}  // namespace
}  // namespace Battle::testing
