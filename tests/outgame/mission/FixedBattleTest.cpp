// Fixed battles from settings: the deck written into a copy, the settings turned into the
// battle description, and the tutorial battle from its bundle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/flow/BattleUtility.h"
#include "app/ServiceSlot.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/MasterBattleSettings.h"
#include "battle/flow/TutorialBattleController.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "outgame/mission/MasterBattleUtility.h"
#include "tests/outgame/mission/MissionBattleFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OneServedBundle.h"

namespace mission_test {
namespace {

using Battle::MasterBattleSettings;
using OutGame::Mission::BattleControllerBackend;
using OutGame::Mission::MasterBattleSettingsGenerator;
using OutGame::Mission::MasterBattleUtility;
namespace MB = Battle::MasterBattle;

// Reads a tutorial asset byte for byte in binary mode, so line endings reach the bundle unchanged.
// A file that cannot be opened gives an empty string and no test failure here.
std::string FixtureAsset(const std::string& name) {
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/BootFixture/content/tutorial/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FixedBattleTest : public MissionBattleTest {
 protected:
  // Fills settings that differ from the owned deck where the generator test needs it: the player
  // has level 5 here and 15 in the user's state. Other tests overwrite single fields after calling
  // it.
  static void Fill(MasterBattleSettings& s) {
    s._PLAYER_POS_TYPE = MB::PlayerPosType::Right;
    s._PLAYER_INFO = {{GameDefine::GenderType::Female, 5, 1}};
    s._CHARACTER_INFO = {{10, 7, 0}};
    s._WEAPON_INFO = {{false, 920, 3, 2, 1}, {true, 900, 4, 1, 0}};
    s._BUDDY_INFO = {{false, 40, 3, 1}, {true, 41, 20, 4}};
    // The third value is the wave, so wave 2 stays without an enemy.
    s._VORRAK_INFO = {{501, 2, 1, false}, {502, 3, 3, false}, {501, 6, 3, true}};
  }
};

TEST_F(FixedBattleTest, SettingsBecomeTheDescription) {
  MasterBattleSettings settings;
  Fill(settings);
  const auto info = MasterBattleUtility::CreateBattleInfo(settings);
  ASSERT_TRUE(info);
  // Right with one other character: the player is appended after it.
  ASSERT_EQ(info->characters.size(), 2u);
  EXPECT_EQ(info->characters[0].data.id, 10);
  EXPECT_EQ(info->characters[1].data.id, 1);
  EXPECT_EQ(info->characters[1].data.deckPosition, 1);
  // Waves 1, 3, 3: three rounds, the second empty; the first last-wave enemy is the boss.
  ASSERT_EQ(info->rounds.size(), 3u);
  EXPECT_TRUE(info->rounds[1].enemies.empty());
  ASSERT_EQ(info->rounds[2].enemies.size(), 2u);
  EXPECT_EQ(info->rounds[2].enemies[0].data.type, Battle::ActorType::Boss);
  // Member ids run on through the whole battle and do not restart with each round. The enemies
  // count 0 in the first round, then 1 and 2 in the third.
  EXPECT_EQ(info->rounds[2].enemies[1].data.memberId, 2);
  // The support buddy counts as the helper's: the player's id and a 1.
  ASSERT_EQ(info->entityBuddies.size(), 2u);
  EXPECT_EQ(info->entityBuddies[1]->user_id, "u1001");
  EXPECT_TRUE(info->buddies[1].data.isSupport);
  EXPECT_FALSE(info->buddies[0].data.isSupport);
  engine::testing::ExpectGoldenFile(DescribeBattle(*info), DataPath("fixed_battle.description.golden.txt"));
}

TEST_F(FixedBattleTest, PlayerPositions) {
  struct Case {
    MB::PlayerPosType pos;
    size_t others;
    size_t playerIndex;
  };
  // Left puts the player first and Right puts it last. Center gives index 1 with one other
  // character as well as with two, and without others the player stands at index 0.
  for (const Case& c : {Case{MB::PlayerPosType::Left, 1, 0}, Case{MB::PlayerPosType::Center, 1, 1},
                        Case{MB::PlayerPosType::Center, 2, 1}, Case{MB::PlayerPosType::Right, 2, 2},
                        Case{MB::PlayerPosType::Right, 0, 0}}) {
    MasterBattleSettings s;
    Fill(s);
    s._PLAYER_POS_TYPE = c.pos;
    // The others are copies of the same character 10, so only the player has id 1 and the check at
    // playerIndex cannot match another character.
    s._CHARACTER_INFO.assign(c.others, MB::CharacterInfo{10, 7, 0});
    const auto info = MasterBattleUtility::CreateBattleInfo(s);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->characters.size(), c.others + 1);
    EXPECT_EQ(info->characters[c.playerIndex].data.id, 1) << static_cast<int>(c.pos) << " " << c.others;
  }
}

TEST_F(FixedBattleTest, TheGeneratorWritesTheDeckIntoACopy) {
  MasterBattleSettings stored;
  Fill(stored);
  auto support = std::make_shared<EntityUserBuddy>();
  support->mst_buddy_id = 41;
  support->level = 12;
  support->skill_level = 2;
  // Deck 2 is the deck SetUp builds. The support buddy is passed separately because it does not
  // belong to the deck.
  const auto copy = MasterBattleSettingsGenerator::Generate(&stored, 2, support);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->_PLAYER_INFO.size(), 1u);
  // 15 is the level of the owned character 1 and replaces the 5 in the stored settings.
  EXPECT_EQ(copy->_PLAYER_INFO[0].level, 15);
  ASSERT_EQ(copy->_CHARACTER_INFO.size(), 1u);
  EXPECT_EQ(copy->_CHARACTER_INFO[0].mst_characters_id, 10);
  // The deck has buddies in its first and third slots. The empty second slot leaves no entry, so
  // 40 and 42 are followed directly by the support buddy.
  ASSERT_EQ(copy->_BUDDY_INFO.size(), 3u);
  EXPECT_EQ(copy->_BUDDY_INFO[0].mst_buddies_id, 40);
  EXPECT_EQ(copy->_BUDDY_INFO[1].mst_buddies_id, 42);
  EXPECT_TRUE(copy->_BUDDY_INFO[2].support);
  EXPECT_EQ(copy->_BUDDY_INFO[2].skillLevel, 2);
  ASSERT_EQ(copy->_WEAPON_INFO.size(), 2u);
  // The main weapon comes first and is marked as the player's. The sub-weapon follows with passive
  // skill level 3, which SetUp gives to "w-sub".
  EXPECT_TRUE(copy->_WEAPON_INFO[0].player_equip);
  EXPECT_EQ(copy->_WEAPON_INFO[0].mst_weapons_id, 900);
  EXPECT_EQ(copy->_WEAPON_INFO[1].passive_skill_level, 3);
  // Enemies and field from the asset; the asset itself unchanged.
  EXPECT_EQ(copy->_VORRAK_INFO.size(), 3u);
  EXPECT_EQ(stored._BUDDY_INFO.size(), 2u);
  // The owned character 10 has level 22, so the 7 still found here shows that the deck was not
  // written into the stored settings.
  EXPECT_EQ(stored._CHARACTER_INFO[0].level, 7);
  const auto info = MasterBattleUtility::CreateBattleInfo(*copy);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->buddies.back().data.isSupport);
}

class TutorialBattleTest : public FixedBattleTest {
 protected:
  // The base SetUp must run first, since it builds the user's deck 2 that the game manager below
  // names as the last one shown.
  void SetUp() override {
    FixedBattleTest::SetUp();
    BattleControllerBackend::Install({});
    app::ServiceSlot<Battle::IGameManager>::Set(std::make_shared<LobbyDeck>());
  }
  struct LobbyDeck : Battle::IGameManager {
    int32_t LastFocusDeckNumber() const override { return 2; }
  };
  // Runs the tutorial creation, answering the bundle's download when asked.
  std::optional<std::string> Create(test_support::OneServedBundle* bundle, std::shared_ptr<Battle::BattleInfo>& info) {
    // The error is returned and the description goes out through info. Both callbacks count into
    // reports, so a second answer or none at all fails the check at the end.
    std::optional<std::string> error;
    int reports = 0;
    Battle::BattleUtility::CreateTutorialBattle(
        Battle::TutorialMissionID::Second,
        [&](const Battle::BattleInfo& i) {
          info = std::make_shared<Battle::BattleInfo>(i);
          ++reports;
        },
        [&](const std::string& text) {
          error = text;
          ++reports;
        });
    // The bundle is offered an answer before each frame because the download may be asked for some
    // frames into the creation. The limit of 600 frames ends the loop if no callback comes.
    for (int i = 0; i < 600 && reports == 0; ++i) {
      if (bundle) bundle->Answer();
      Step();
    }
    EXPECT_EQ(reports, 1);
    return error;
  }
};

TEST_F(TutorialBattleTest, LoadsItsSettingsAndWritesTheDeckIn) {
  test_support::OneServedBundle bundle("tutorial.bundle", "tutorial_scenario_1.asset", FixtureAsset("tutorial_scenario_1.asset"));
  std::shared_ptr<Battle::BattleInfo> info;
  const auto error = Create(&bundle, info);
  ASSERT_FALSE(error) << *error;
  ASSERT_TRUE(info);
  // The deck the lobby last showed (the game manager's stand-in answers deck 2).
  auto* tutorial = Battle::TutorialBattleController::Instance();
  ASSERT_TRUE(tutorial && tutorial->masterBattleSettings);
  // The controller keeps the settings with the deck already written in: one character besides the
  // player, which makes the two characters of the description.
  EXPECT_EQ(tutorial->masterBattleSettings->_CHARACTER_INFO.size(), 1u);
  EXPECT_EQ(info->characters.size(), 2u);
  // Rewards from the empty reply.
  int reports = 0;
  Battle::BattleRewardData rewards;
  Battle::BattleUtility::FinishBattle([&](const Battle::BattleRewardData& r) {
    rewards = r;
    ++reports;
  }, nullptr);
  for (int i = 0; i < 10 && reports == 0; ++i) Step();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(rewards.missionID, 1);
  EXPECT_FALSE(rewards.rankUpInfo->isRankup);
  ASSERT_EQ(rewards.useCharacterList.size(), 2u);
  // The empty reply names no characters, so their next level stays 0. The player's next level is
  // read from the user's state instead, which still has rank 12.
  EXPECT_EQ(rewards.useCharacterList[0].nextLevel, 0);
  EXPECT_EQ(rewards.PlayerExpInfo->nextLevel, 12);
}

TEST_F(TutorialBattleTest, MissingSettingsEndTheCreation) {
  // The bundle holds valid settings under another asset name. The download succeeds and only the
  // lookup of the asset fails, and that must still end in a single error report.
  test_support::OneServedBundle bundle("tutorial.bundle", "other.asset", FixtureAsset("tutorial_scenario_1.asset"));
  std::shared_ptr<Battle::BattleInfo> info;
  EXPECT_EQ(Create(&bundle, info), std::optional<std::string>("バトルデータの生成に失敗"));
  EXPECT_FALSE(info);
}

}  // namespace
}  // namespace mission_test
