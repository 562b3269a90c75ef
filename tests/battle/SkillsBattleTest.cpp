// The whole battle with the skill system: characters with bursts and abilities, a buddy's link
// support, poison, a summon mid-round, a boss that activates, falls down and recovers, and a
// continue, all from the seeded description's skill records and recipes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleActorContext.h"
#include "battle/skill/LinkSupportSkills.h"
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

TEST_F(SkillsBattleTest, TheSameSeedGivesTheSameCourseAndPresentationsChangeOnlyTheTiming) {
  int slowFrames = 0;
  int quickFrames = 0;
  const std::string slow = Play({}, &slowFrames);
  EXPECT_EQ(Play({}), slow);
  WholeBattle::Options quick;
  quick.presentationSeconds = 0.25f;
  EXPECT_EQ(Play(quick, &quickFrames), slow);
  EXPECT_LT(quickFrames, slowFrames);
}

// The course plays every kind of turn action the battle knows, each from its own cause.
TEST_F(SkillsBattleTest, TheBattleUsesEveryKindOfTurnAction) {
  const std::string log = Play({});
  const std::vector<std::string> expected = {
      "action attack by Aria",                 // the single attack
      "action skill by Spore\n",              // an enemy's skill from its table
      "Spore uses spit",                       // ... whose recipe poisons its target
      "action poison by ",                     // the turn's poison step
      " poisoned, hp ",                        // ... that deals the poison's damage
      "action ability by Aria",                // a charged ability the player reserved
      "action burst by ",                      // a burst skill in burst
      "action link support by Aria",           // the buddy's link support on the leader
      "Aria calls Pip",                        //
      "action summon wait by Shaman",          // a summon mid-round
      "enter vorrak_050",                      //
      "action activation by Golem",            // the boss's gauge filled
      "action down by Golem",                  // its gauge drained in activation
      "action all-burst charge by Golem",      // the party's charge on the downed boss
      "action down recovery by Golem",         // and its recovery
      "continue paid",                         // the party fell and the player paid
      "win by ",                               //
  };
  for (const std::string& line : expected) EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("action other"), std::string::npos) << "a turn action of a kind the log cannot name";
}

// The battle manager gives the actors the running battle as their context, and the link
// supports build their skills through the skill system, each for the life of its owner.
TEST_F(SkillsBattleTest, TheBattleInstallsItsActorContextAndLinkSupportSkillsForTheirOwnersLives) {
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), {});
  battle.Build();
  auto* context = dynamic_cast<BattleActorContext*>(IActorBattleContext::Get());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->manager(), battle.manager());
  EXPECT_NE(dynamic_cast<Skill::LinkSupportSkills*>(ILinkSupportSkills::Get()), nullptr);
  for (int frame = 0; frame < 3000 && battle.manager()->CurrentBattleState() != BattleState::Main; ++frame)
    engine::FrameDriver::Step(1.0f / 30.0f);
  ASSERT_EQ(battle.manager()->CurrentBattleState(), BattleState::Main);
  // Set up at Init from the description's buddy, ready after its charge.
  LinkSupportManager* links = LinkSupportManager::Instance();
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->skillCount(), 1);
  EXPECT_NE(links->GetActor(0), nullptr);
  EXPECT_NE(links->GetSkill(0), nullptr);
  EXPECT_EQ(links->GetSkillData(0).name, "Pip");
  EXPECT_EQ(links->GetMaxCoolTime(0), 3);
  engine::DestroyImmediate(links->GetSceneObject());
  EXPECT_EQ(ILinkSupportSkills::Get(), nullptr);
  EXPECT_NE(IActorBattleContext::Get(), nullptr);
  engine::DestroyImmediate(battle.manager()->GetSceneObject());
  EXPECT_EQ(IActorBattleContext::Get(), nullptr);
}

}  // namespace
}  // namespace Battle::testing
