// The tutorial's seed asset read from its data file, and the deck it installs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Resources.h"
#include "net/gameserver/TutorialCoreAssetData.h"
#include "net/gameserver/TutorialSeed.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDetail.h"
#include "net/player/User.h"
#include "tests/support/EngineTest.h"

namespace {

using Ostrel::Network::TutorialCoreAssetData;
using Ostrel::Network::TutorialSeed;
using Ostrel::Network::User;

// Gives each test a private resource root holding only the asset text the test writes through
// Read, and puts the earlier root back afterwards, because the root is shared by the whole
// process.
class TutorialCoreAssetDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous_ = engine::Resources::Root();
    // The process id keeps test processes that run side by side out of each other's files. An
    // aborted run skips TearDown, so a leftover folder of the same name is removed before it is
    // created again.
    folder_ = std::filesystem::temp_directory_path() / ("tutorial_seed_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Resources::SetRoot(folder_.string());
    User::SetUserId("u1");
  }
  void TearDown() override {
    // The root is put back before the folder is deleted, so it does not name a missing folder in
    // between.
    engine::Resources::SetRoot(previous_);
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
  }
  engine::Ref<TutorialCoreAssetData> Read(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens the file. Keeping it in a named variable could leave Load with a partly
    // written file.
    std::ofstream(folder_ / "Seed.asset") << text;
    return engine::Resources::Load<TutorialCoreAssetData>("Seed");
  }
  std::string previous_;
  std::filesystem::path folder_;
};

TEST_F(TutorialCoreAssetDataTest, TheSeedsEntriesAndDecksAreReadAndTheFirstDeckHoldsItsCharacters) {
  auto data = Read(R"({"type": "Ostrel.Network.TutorialCoreAssetData", "fields": {
      "tutorialCharacters": [{"masterId": 3, "level": 5}, {"masterId": 4}],
      "tutorialBuddies": [{"masterId": 40, "level": 2, "skillLevel": 3}],
      "tutorialWeapons": [{"userWeaponId": "tw1", "masterId": 900, "level": 4}],
      "tutorialDeck1": {"mst_character1": 3, "mst_character2": 4, "deck": {"number": 1, "pc_user_weapon_id": "tw1", "name": "First"}},
      "tutorialDeck2": {"mst_character1": 4, "deck": {"number": 2}},
      "supportBuddies": [{"user_id": "h1", "name": "Guide", "rank": 7, "support_buddy": {"id": "b1", "mst_buddy_id": 40}}],
      "MissionMonsterCategoryID": 901, "MissionDangerously": 10}})");
  ASSERT_TRUE(data);
  // This stops the test on a wrong size, since the next lines index the list directly.
  ASSERT_EQ(data->tutorialCharacters.size(), 2u);
  EXPECT_EQ(data->tutorialCharacters[0].level, 5);
  EXPECT_EQ(data->tutorialCharacters[1].level, 1) << "a level left out keeps its default";
  EXPECT_EQ(data->tutorialBuddies.at(0).skillLevel, 3);
  EXPECT_EQ(data->tutorialWeapons.at(0).userWeaponId, "tw1");
  EXPECT_EQ(data->tutorialDeck2.number, 2);
  EXPECT_EQ(data->MissionMonsterCategoryID, 901);
  ASSERT_EQ(data->supportBuddies.size(), 1u) << "the helpers offered in the tutorial's helper step";
  EXPECT_EQ(data->supportBuddies[0]->user_id, "h1");
  EXPECT_EQ(data->supportBuddies[0]->rank, 7);
  ASSERT_TRUE(data->supportBuddies[0]->support_buddy);
  EXPECT_EQ(data->supportBuddies[0]->support_buddy->mst_buddy_id, 40);

  TutorialSeed::SetTutorialCoreAssetData(data.Get());
  // The number 1 comes from the seed's "deck" object, not from the field name tutorialDeck1.
  auto deck = User::FindDeck(1);
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->pc_user_weapon_id, "tw1");
  EXPECT_EQ(deck->name, "First") << "the deck step lists only named decks";
  const auto characters = deck->GetCharacters();
  ASSERT_EQ(characters.size(), 2u) << "the deck's characters are the seed's own";
  EXPECT_EQ(characters[0]->mst_character_id, 3);
  // The deck entry names only id 3, so level 5 can only have come from the matching
  // tutorialCharacters entry.
  EXPECT_EQ(characters[0]->level, 5);
  // The deck's "tw1" matches the userWeaponId of the single tutorialWeapons entry.
  EXPECT_TRUE(deck->GetSoulbrand());
}

TEST_F(TutorialCoreAssetDataTest, AnEntryOfTheWrongKindLeavesItsFieldEmptyAndTheRestIsRead) {
  // Four fields each hold one wrong kind: a number among the objects of two lists, text for a
  // character id, and a number for a deck. MissionDangerously comes last to show that reading goes
  // on past them.
  auto data = Read(R"({"type": "Ostrel.Network.TutorialCoreAssetData", "fields": {
      "tutorialCharacters": [{"masterId": 3}, 7],
      "tutorialDeck1": {"mst_character1": "three", "deck": {"number": 1}},
      "tutorialDeck2": {"mst_character1": 3, "deck": 2},
      "supportBuddies": [{"user_id": "h1"}, 7],
      "MissionDangerously": 10}})");
  ASSERT_TRUE(data);
  // The valid entry with masterId 3 is lost too: one bad element empties the whole list instead of
  // being skipped.
  EXPECT_TRUE(data->tutorialCharacters.empty());
  EXPECT_TRUE(data->supportBuddies.empty());
  EXPECT_EQ(data->tutorialDeck1.characterIds[0], 0);
  // The id 3 was readable here, yet the slot is 0, because the bad "deck" value discards the whole
  // tutorialDeck2.
  EXPECT_EQ(data->tutorialDeck2.characterIds[0], 0);
  EXPECT_EQ(data->MissionDangerously, 10);
}

TEST_F(TutorialCoreAssetDataTest, TheBootFixturesSeedGivesTheFirstTutorialBattleAParty) {
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/BootFixture/content/tutorial/TutorialCoreAssetData.asset");
  ASSERT_TRUE(in);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto data = Read(text);
  ASSERT_TRUE(data);
  TutorialSeed::SetTutorialCoreAssetData(data.Get());
  // The deck numbers are taken from the data, so the fixture may renumber its decks without
  // breaking this test.
  auto deck = User::FindDeck(data->tutorialDeck1.number);
  ASSERT_TRUE(deck);
  EXPECT_FALSE(deck->GetCharacters().empty());
  // The lobby part: its deck step shows the second deck, its helper step a helper.
  TutorialSeed::UpdateTutorialDeck();
  auto second = User::FindDeck(data->tutorialDeck2.number);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->name.empty());
  EXPECT_FALSE(second->GetCharacters().empty());
  EXPECT_FALSE(data->supportBuddies.empty());
}

}  // namespace
