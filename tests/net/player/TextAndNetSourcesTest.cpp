// The sources the start-up puts into the text and network services: the master rows names and
// typed texts read, the signed-in player, and the weapons' group look-up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/text/TextServices.h"
#include "data/master/MasterData.h"
#include "net/models/EntityUser.h"
#include "net/player/User.h"
#include "net/services/NetServices.h"
#include "tests/net/player/OwnedAssetsFixture.h"

namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUser;
using Ostrel::Network::Services::NetServices;

// Feeds User::RefreshUser a user built by the test, so no login is needed. Update overwrites
// whatever item it is given with the stored pointer; it merges no fields.
class GivenUser : public User::IUserItemSource<EntityUser> {
 public:
  explicit GivenUser(std::shared_ptr<EntityUser> user) : user_(std::move(user)) {}
  void Update(Item& item) override { item = user_; }

 private:
  std::shared_ptr<EntityUser> user_;
};

class TextAndNetSourcesTest : public test_support::OwnedAssetsFixture {
 protected:
  void SetUp() override {
    OwnedAssetsFixture::SetUp();
    User::Install();
  }
  // The master groups are set through static calls and would outlive the test, so both are taken
  // out again before the base fixture tears down. Reset comes after the setters, the same order
  // the mission test uses when it swaps a table.
  void TearDown() override {
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::SetUnicodeList(nullptr);
    Master::MasterData::Reset();
    OwnedAssetsFixture::TearDown();
  }
};

TEST_F(TextAndNetSourcesTest, WeaponGroupsAndBattleMapsComeFromTheMasterRowsOfTheMoment) {
  const app::IMasterTextSource* master = app::TextServices::Master();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->WeaponGroupId(200), 20);
  EXPECT_EQ(master->WeaponGroupId(12345), std::nullopt);
  // Asserted rather than expected, because the next lines call what this returns.
  ASSERT_TRUE(NetServices::WeaponGroup());
  EXPECT_EQ(NetServices::WeaponGroup()(300), 30);
  EXPECT_EQ(NetServices::WeaponGroup()(12345), std::nullopt);

  EXPECT_EQ(master->MissionBattleMap(7), std::nullopt) << "no mission table yet";
  auto mission = std::make_shared<Master::Mission>();
  auto row = std::make_shared<Master::mst_missions>();
  row->id = 7;
  row->battle_map = "field_03";
  mission->mst_missions.push_back(row);
  Master::MasterData::SetMission(mission);
  // The master pointer was fetched before this table existed and is not fetched again. Finding
  // "field_03" through it shows that the source looks the row up at call time instead of keeping a
  // copy.
  Master::MasterData::Reset();
  EXPECT_EQ(master->MissionBattleMap(7), "field_03") << "a reload is seen without installing again";
  EXPECT_EQ(master->MissionBattleMap(8), std::nullopt);
}

TEST_F(TextAndNetSourcesTest, TheUnicodeListsFollowTheLoadedGroup) {
  const app::IMasterTextSource* master = app::TextServices::Master();
  EXPECT_TRUE(master->UnicodeWhitelist().empty());
  EXPECT_FALSE(master->IsUnicodeBlacklisted(0x42));
  auto list = std::make_shared<Master::UnicodeList>();
  auto range = std::make_shared<Master::mst_unicode_whitelist>();
  // 0x41 to 0x5a is the letters A to Z, and the banned 0x42 is B, inside that range. The two lists
  // are therefore separate: a code can lie in a whitelist range and still be reported as
  // blacklisted.
  range->from = 0x41;
  range->to = 0x5a;
  list->mst_unicode_whitelist.push_back(range);
  auto banned = std::make_shared<Master::mst_unicode_blacklist>();
  banned->code = 0x42;
  list->mst_unicode_blacklist.push_back(banned);
  Master::MasterData::SetUnicodeList(list);
  // No Reset is called here, unlike for the mission table; the new list shows straight after
  // SetUnicodeList.
  ASSERT_EQ(master->UnicodeWhitelist().size(), 1u);
  EXPECT_EQ(master->UnicodeWhitelist()[0].from, 0x41u);
  EXPECT_EQ(master->UnicodeWhitelist()[0].to, 0x5au);
  EXPECT_TRUE(master->IsUnicodeBlacklisted(0x42));
  EXPECT_FALSE(master->IsUnicodeBlacklisted(0x43));

  auto other = std::make_shared<Master::UnicodeList>();
  Master::MasterData::SetUnicodeList(other);
  EXPECT_TRUE(master->UnicodeWhitelist().empty()) << "a new group replaces the old ranges";
}

TEST_F(TextAndNetSourcesTest, ThePlayersNameIsTheSignedInUsersOnly) {
  const app::IPlayerTextSource* player = app::TextServices::Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Name(), std::nullopt) << "before login";
  EXPECT_FALSE(player->IsTutorialDone());
  auto user = std::make_shared<EntityUser>();
  user->id = "u1";
  user->name = "Lumi";
  GivenUser source(user);
  User::RefreshUser(source);
  EXPECT_EQ(player->Name(), "Lumi");
  // Compared with User's own answer instead of a fixed value, so the test does not depend on what
  // tutorial state a user with just an id and a name has.
  EXPECT_EQ(player->IsTutorialDone(), User::isTutorialDone());
}

}  // namespace
