/*
 * Checks how a grant of items changes the player's held state, and how the grant itself tells what
 * is new. SetUp gives each test the same small state; a test then reads a grant, and the reading
 * alone does the merging, so several tests discard the returned model. Whether a record is pushed
 * into User depends on a caching switch per model type, which a test has to turn on before it
 * reads. The later tests question the returned model instead and leave the switches alone.
 */
#include <gtest/gtest.h>

#include "data/master/MasterData.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/ResponseItemGet.h"
#include "net/models/ResponsePresentList.h"
#include "net/models/ResponsePresentReceive.h"
#include "net/models/ResponseLotteryCast.h"
#include "net/player/User.h"
#include "platform/WireReader.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::User;

// Joins the keys in the map's own iteration order, without sorting, so the expected strings also
// check the order. A missing map gives "null" and an empty one an empty string, which keeps the
// two apart.
template <class Map>
std::string Keys(const std::shared_ptr<Map>& map) {
  if (!map) return "null";
  std::string out;
  for (const auto& [key, value] : *map) {
    if (!out.empty()) out += ",";
    // The choice must be made at compile time, since std::to_string does not accept a std::string
    // and the other branch would not compile.
    if constexpr (std::is_same_v<typename Map::key_type, std::string>) {
      out += key;
    } else {
      out += std::to_string(key);
    }
  }
  return out;
}

// Writes id:amount pairs in iteration order: amounts 1 for item 5 and 4 for item 6 become
// "5:1,6:4".
std::string Amounts(const std::shared_ptr<User::ItemMap>& items) {
  if (!items) return "null";
  std::string out;
  for (const auto& [id, amount] : *items) out += (out.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(amount);
  return out;
}

class GrantModelsTest : public engine::testing::EngineTest {
 protected:
  // Coin, currency, medals, boosts and tickets are not set here, so a test that finds one of them
  // knows that the grant brought it.
  void SetUp() override {
    EngineTest::SetUp();
    User::Install();
    User::SetUserId("me");
    auto characters = std::make_shared<User::CharacterMap>();
    for (int32_t id : {5, 1001}) characters->TryAdd(id, Make<EntityUserCharacter>(R"({"user_id": "me", "mst_character_id": )" + std::to_string(id) + "}"));
    User::SetCharacters(characters);
    auto buddies = std::make_shared<User::BuddyMap>();
    buddies->TryAdd("b-up", Make<EntityUserBuddy>(R"({"id": "b-up", "level": 1})"));
    User::SetBuddies(buddies);
    auto weapons = std::make_shared<User::WeaponMap>();
    weapons->TryAdd("w-old", Make<EntityUserWeapon>(R"({"id": "w-old"})"));
    User::SetWeapons(weapons);
    auto badges = std::make_shared<User::BadgeMap>();
    // Type 5 is the badge the tests read as WeaponStorage. A 9 found later means that no grant has
    // changed it.
    badges->TryAdd(5, Make<EntityUserBadge>(R"({"type": 5, "number": 9})"));
    User::SetBadges(badges);
    auto grows = std::make_shared<User::ItemMap>();
    // The full grant carries item 5 but not item 6, so this pair shows a replaced amount next to
    // an untouched one.
    grows->TryAdd(5, 1);
    grows->TryAdd(6, 4);
    User::SetGrowthItems(grows);
    auto materials = std::make_shared<User::ItemMap>();
    materials->TryAdd(31, 2);
    User::SetMaterialItems(materials);
  }

  // A record made while nothing is cached, for filling the player state.
  template <class T>
  static std::shared_ptr<T> Make(const std::string& json) {
    std::shared_ptr<T> model;
    // A failed read is reported without ending the test, and the null the pointer started with may
    // then be returned.
    EXPECT_TRUE(platform::ReadJson(json, model).ok);
    return model;
  }

  // Reads a model for the test body. With caching on for a type in the JSON, this call also
  // changes User, so its place among the checks matters.
  template <class T>
  std::shared_ptr<T> Read(const std::string& json) {
    std::shared_ptr<T> model;
    auto result = platform::ReadJson(json, model);
    EXPECT_TRUE(result.ok) << result.error;
    return model;
  }

  // Installs a weapon master with one row per pair of weapon id and group id; only these two
  // fields are filled. Several weapons may share a group.
  static void LoadWeapons(std::initializer_list<std::pair<int32_t, int32_t>> weaponToGroup) {
    auto group = std::make_shared<::Master::Weapon>();
    for (auto [id, groupId] : weaponToGroup) {
      auto row = std::make_shared<::Master::mst_weapons>();
      row->id = id;
      row->mst_weapon_group_id = groupId;
      group->mst_weapons.push_back(row);
    }
    ::Master::MasterData::SetWeapon(group);
    ::Master::MasterData::Reset();
  }

  // Differs from the starting state wherever a merge should show: character 1003 is new and 1001
  // held, the badge goes from 9 to 7, and item 5 from 1 to 3. The material list is empty although
  // material 31 is held, and weapon s1 is listed for storage only.
  static constexpr const char* kFullGrant = R"({"error_message": "",
    "request_item_units": [{"item_type": 12, "item_id": 1003, "amount": 1}],
    "character": {"new_characters": [{"user_id": "me", "mst_character_id": 1003}],
                  "update_characters": [{"user_id": "me", "mst_character_id": 1001, "level": 9}]},
    "buddy": {"new_buddies": [{"id": "b-new"}], "update_buddies": [{"id": "b-up", "level": 4}]},
    "weapon": {"new_weapons": [{"id": "w1"}, {"id": "w2"}], "new_storage_weapons": [{"id": "s1"}], "badge_number": 7},
    "currency": {"fc": 900}, "coin": {"pay_coin": 12},
    "new_costumes": [{"body": 1}],
    "item_medals": [{"mst_item_medal_id": 1, "amount": 2}], "item_materials": [],
    "item_boosts": [{"mst_item_boost_id": 1, "amount": 1}], "item_grows": [{"mst_item_grow_id": 5, "amount": 3}],
    "item_tickets": [{"mst_item_ticket_id": 2, "amount": 1}],
    "user_ranking_points": [{"amount": 40}]})";
};

TEST_F(GrantModelsTest, GrantLeavesThePlayerStateAloneWhileItsCachingIsOff) {
  auto reply = nettest::ReadSample<ResponsePresentReceive>("ResponsePresentReceive", nettest::SampleFormat::MsgPack);
  // Without this check the test could pass on a reply that holds no grant at all.
  ASSERT_TRUE(reply && reply->message && reply->message->acquire);
  Read<EntityItemAcquireResult>(kFullGrant);
  EXPECT_EQ(Keys(User::characters()), "5,1001");
  EXPECT_EQ(Keys(User::weapons()), "w-old");
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 9);
  EXPECT_FALSE(User::userCoin());
  EXPECT_EQ(Amounts(User::growthItems()), "5:1,6:4");
}

TEST_F(GrantModelsTest, GrantMergesIntoThePlayerStateWhileItsCachingIsOn) {
  // Set before the read, since reading is the step that merges.
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(kFullGrant);
  EXPECT_EQ(Keys(User::characters()), "5,1001,1003") << "merged by key, none removed";
  EXPECT_EQ(User::FindCharacter(1001)->level, 9) << "the updated character replaces the held one";
  // An updated entry keeps its place, so b-up still stands ahead of the new b-new.
  EXPECT_EQ(Keys(User::buddies()), "b-up,b-new");
  EXPECT_EQ(User::FindBuddy("b-up")->level, 4);
  EXPECT_EQ(Keys(User::weapons()), "w-old,w1,w2") << "weapons sent to storage are not owned weapons";
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 7);
  ASSERT_TRUE(User::currency() && User::userCoin());
  EXPECT_EQ(User::currency()->fc, 900);
  EXPECT_EQ(User::userCoin()->pay_coin, 12);
  // Amounts are replaced and not added up: item 5 was held at 1, the grant says 3, and the result
  // is 3 rather than 4.
  EXPECT_EQ(Amounts(User::growthItems()), "5:3,6:4");
  EXPECT_EQ(Amounts(User::materialItems()), "31:2") << "an empty list merges nothing";
  // SetUp holds no medals, boosts or tickets, so these merges have to work without a starting
  // amount.
  EXPECT_EQ(Amounts(User::medalItems()), "1:2");
  EXPECT_EQ(Amounts(User::boosterItems()), "1:1");
  EXPECT_EQ(Amounts(User::ticketItems()), "2:1");
}

TEST_F(GrantModelsTest, GrantPushesOnlyThePartsItHas) {
  EntityItemAcquireResult::SetCaching(true);
  // The null item_grows and the parts that are not there at all must have the same effect, which
  // is none.
  Read<EntityItemAcquireResult>(R"({"coin": {"pay_coin": 3}, "item_grows": null, "new_costumes": [{"body": 2}]})");
  EXPECT_EQ(User::userCoin()->pay_coin, 3);
  EXPECT_EQ(Keys(User::characters()), "5,1001");
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 9) << "no weapons, no storage badge change";
  EXPECT_EQ(Amounts(User::growthItems()), "5:1,6:4");
  // A missing currency stays unset and does not become a record of zeros.
  EXPECT_FALSE(User::currency());
}

TEST_F(GrantModelsTest, PartWithOneListHandsOverThatListAlone) {
  EntityItemAcquireResult::SetCaching(true);
  // The character part lacks its update list and the buddy part its list of new ones, so either
  // half must work without the other.
  Read<EntityItemAcquireResult>(R"({"character": {"new_characters": [{"user_id": "me", "mst_character_id": 4}]},
                                    "buddy": {"update_buddies": [{"id": "b-up", "level": 6}]}})");
  // 4 comes last although it is the smallest key, because the map keeps the order of insertion.
  EXPECT_EQ(Keys(User::characters()), "5,1001,4");
  EXPECT_EQ(User::FindBuddy("b-up")->level, 6);
}

TEST_F(GrantModelsTest, NullStorageBadgeCountsAsZero) {
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(R"({"weapon": {"new_weapons": [{"id": "w1"}], "badge_number": null}})");
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 0);
  // The read above left 0, so the badge is put back to 9; otherwise the next check would pass even
  // if nothing happened.
  User::SetBadgeNumber(User::BadgeType::WeaponStorage, 9);
  // An empty weapon object still counts as a weapon part and resets the badge. A grant with no
  // weapon part leaves the badge at 9, as GrantPushesOnlyThePartsItHas checks.
  Read<EntityItemAcquireResult>(R"({"weapon": {}})");
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 0) << "absent as well as null";
  EXPECT_EQ(Keys(User::weapons()), "w-old,w1");
}

TEST_F(GrantModelsTest, NestedRecordsPushThemselvesEvenWhileTheGrantsCachingIsOff) {
  EntityUserCoin::SetCaching(true);
  // Both records arrive in the same grant, so the switch of their own type is the only thing that
  // sets coin and currency apart here.
  Read<EntityItemAcquireResult>(R"({"coin": {"pay_coin": 5}, "currency": {"fc": 1}})");
  ASSERT_TRUE(User::userCoin());
  EXPECT_EQ(User::userCoin()->pay_coin, 5);
  EXPECT_FALSE(User::currency()) << "its own caching is off and the grant's too";
}

TEST_F(GrantModelsTest, GrantInsideAReplyReachesThePlayerState) {
  EntityItemAcquireResult::SetCaching(true);
  // The grant lies inside the reply's message, as acquire_items, and must merge when the whole
  // reply is read.
  auto cast = nettest::ReadSample<ResponseLotteryCast>("ResponseLotteryCast", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(cast && cast->message && cast->message->acquire_items);
  EXPECT_EQ(Keys(User::characters()), "5,1001,1003");
  EXPECT_TRUE(cast->message->acquire_items->IsNewCharacter(1003));
  EXPECT_FALSE(cast->message->acquire_items->IsNewBuddy(501)) << "an updated buddy is not new";
}

TEST_F(GrantModelsTest, NewCharactersAndBuddiesAreOnlyTheFirstObtainedOnes) {
  // No caching is turned on, so the answers can come only from the grant's own lists and not from
  // the player state.
  auto grant = Read<EntityItemAcquireResult>(R"({
    "character": {"new_characters": [{"mst_character_id": 7}], "update_characters": [{"mst_character_id": 8}]},
    "buddy": {"new_buddies": [{"mst_buddy_id": 70}], "update_buddies": [{"mst_buddy_id": 80}]}})");
  EXPECT_TRUE(grant->IsNewCharacter(7));
  EXPECT_FALSE(grant->IsNewCharacter(8)) << "update-only is not new";
  // 70 is a new buddy in this grant; the ids of the two kinds must not be mixed up.
  EXPECT_FALSE(grant->IsNewCharacter(70));
  EXPECT_TRUE(grant->IsNewBuddy(70));
  EXPECT_FALSE(grant->IsNewBuddy(80));

  // Covers a null list inside a part that is there, and a part that is itself null; both must
  // answer false.
  auto bare = Read<EntityItemAcquireResult>(R"({"character": {"new_characters": null}, "buddy": null})");
  EXPECT_FALSE(bare->IsNewCharacter(7));
  EXPECT_FALSE(bare->IsNewBuddy(70));
}

TEST_F(GrantModelsTest, NewWeaponIsOneWhoseGroupWasNewlyCollected) {
  auto grant = Read<EntityItemAcquireResult>(
      R"({"weapon": {"new_weapons": [{"id": "w", "mst_weapon_id": 300}], "weapon_collections": [{"mst_weapon_group_id": 30}]}})");
  // Has to run before LoadWeapons. The grant already lists group 30, so false can only come from
  // the missing master data.
  EXPECT_FALSE(grant->IsNewWeapon(300)) << "no weapon master loaded";
  // The answer goes from weapon id to master row to group id, which is then sought in
  // weapon_collections. 300 and 301 lead to group 30, which is listed; 400 leads to 40, which is
  // not; 999 has no row to start from.
  LoadWeapons({{300, 30}, {301, 30}, {400, 40}});
  EXPECT_TRUE(grant->IsNewWeapon(300));
  EXPECT_TRUE(grant->IsNewWeapon(301)) << "any weapon of the collected group";
  EXPECT_FALSE(grant->IsNewWeapon(400)) << "its group is not among the new collections";
  EXPECT_FALSE(grant->IsNewWeapon(999)) << "a master id without a row";

  // The weapon is listed as new here, but no collection is, so being in new_weapons is not enough.
  auto uncollected = Read<EntityItemAcquireResult>(R"({"weapon": {"new_weapons": [{"id": "w", "mst_weapon_id": 300}]}})");
  EXPECT_FALSE(uncollected->IsNewWeapon(300));
  EXPECT_FALSE(Read<EntityItemAcquireResult>(R"({})")->IsNewWeapon(300));
}

TEST_F(GrantModelsTest, AbsentListsStayApartFromEmptyOnes) {
  // A list member is unset for a missing key and for null, but set and empty for []. Code that
  // reads these models can therefore tell "nothing sent" from "sent with no entries".
  auto absent = Read<ResponsePresentList>(R"({"badge": {"type": 3, "number": 0}})");
  auto empty = Read<ResponsePresentList>(R"({"user_presents": []})");
  auto null = Read<ResponsePresentList>(R"({"user_presents": null})");
  EXPECT_FALSE(absent->user_presents);
  EXPECT_FALSE(null->user_presents);
  ASSERT_TRUE(empty->user_presents);
  EXPECT_TRUE(empty->user_presents->empty());

  // The same rule holds one level down, inside the nested grant.
  auto receive = Read<ResponsePresentReceive>(R"({"received_ids": [], "acquire": {"item_tickets": []}})");
  EXPECT_FALSE(receive->expired_ids);
  ASSERT_TRUE(receive->received_ids);
  EXPECT_TRUE(receive->received_ids->empty());
  EXPECT_TRUE(receive->acquire->item_tickets && receive->acquire->item_tickets->empty());
  EXPECT_FALSE(receive->acquire->item_medals);
}

}  // namespace
