/*
 * Turns MessagePack replies into models and checks which of the records in them end up in the
 * static player state. Reading a reply has a side effect: records of kinds with caching on go into
 * the slots of the entity updater and are handed from there to User. The tests cover records that
 * are taken, records that are turned away because they belong to someone else or are not held, and
 * replies that cannot be read. In each of these the slots checked must be empty afterwards, or a
 * leftover would be delivered with a later refresh.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/apicore/ModelType.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/gameserver/CustomMsgPackConverter.h"
#include "net/gameserver/EntityUtility.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::EntityUtility;
using Ostrel::Network::User;
using json = nlohmann::ordered_json;

// A reply that carries several of the player's records, as grants and level-ups do.
class Outcome : public WireModel<Outcome> {
 public:
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserCoin> coin;
  std::shared_ptr<EntityUserCost> cost;
  std::shared_ptr<EntityUserWeapon> weapon;
  std::shared_ptr<EntityUserCharacter> character;
  std::shared_ptr<EntityUserDeck> deck;
  // The one list among the records: its items must reach the player state just as the single
  // records do.
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> medals;
  static constexpr auto Fields() {
    return ModelFields(platform::Field("user", &Outcome::user), platform::Field("coin", &Outcome::coin),
                       platform::Field("cost", &Outcome::cost), platform::Field("weapon", &Outcome::weapon),
                       platform::Field("character", &Outcome::character), platform::Field("deck", &Outcome::deck),
                       platform::Field("medals", &Outcome::medals));
  }
};

// Starts each test as player "me", who holds weapon w1 at level 1 and character 1, so a test can
// tell a replaced record from one that was left alone.
class PlayerStateRefreshTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    User::Install();
    User::SetUserId("me");
    // Caching flags are static per record type and outlive a test. Turning them on here undoes a
    // test that switched one off.
    EntityUser::SetCaching(true);
    EntityUserCoin::SetCaching(true);
    EntityUserCost::SetCaching(true);
    EntityUserWeapon::SetCaching(true);
    EntityUserCharacter::SetCaching(true);
    EntityUserDeck::SetCaching(true);
    EntityUserItemMedal::SetCaching(true);

    auto held = std::make_shared<EntityUserWeapon>();
    held->id = "w1";
    held->user_id = "me";
    held->level = 1;
    User::ListSource<EntityUserWeapon> weapons(std::vector<std::shared_ptr<EntityUserWeapon>>{held});
    User::RefreshWeapons(weapons, true);
    auto own = std::make_shared<EntityUserCharacter>();
    own->mst_character_id = 1;
    own->user_id = "me";
    // Gender 1 reads back as Male. The supporter's character below carries 2, so a wrong
    // replacement would show.
    own->gender = 1;
    User::ListSource<EntityUserCharacter> characters(std::vector<std::shared_ptr<EntityUserCharacter>>{own});
    User::RefreshCharacters(characters, true);
  }

  // Wraps the message in a successful reply, packs it and reads it with the real converter.
  // Callers that ignore the result want the side effect, which is the push into User.
  std::shared_ptr<CommonResponse<Outcome>> Convert(const json& message) {
    auto bytes = json::to_msgpack({{"error_code", 0}, {"message", message}});
    Ostrel::Network::Converters::CustomMsgPackConverter converter;
    return converter.DeserializeObject(call, bytes, ApiCore::ModelType::Of<CommonResponse<Outcome>>())
        .As<CommonResponse<Outcome>>();
  }

  // Asks for five of the record kinds in Outcome; the cost and the medals are not looked at.
  static bool SlotsEmpty() {
    auto& updater = EntityUtility::EntityUpdater();
    return updater.Of<EntityUser>().IsEmpty() && updater.Of<EntityUserWeapon>().IsEmpty() &&
           updater.Of<EntityUserCharacter>().IsEmpty() && updater.Of<EntityUserCoin>().IsEmpty() &&
           updater.Of<EntityUserDeck>().IsEmpty();
  }

  nettest::Status call;
};

TEST_F(PlayerStateRefreshTest, RecordsReadFromAReplyReachThePlayerState) {
  auto reply = Convert({{"user", {{"id", "me"}, {"name", "Ann"}}},
                        {"coin", {{"pay_coin", 3}, {"free_coin", 4}}},
                        {"cost", {{"amount", 12}, {"amount_limit", 20}, {"rally_time", 300}}},
                        {"weapon", {{"id", "w1"}, {"user_id", "me"}, {"level", 9}}},
                        {"medals", {{{"mst_item_medal_id", 2}, {"amount", 5}}}}});
  ASSERT_TRUE(reply);
  // Compares pointers, not contents: User shares the object that the reply holds, so a change to
  // one is seen through the other.
  EXPECT_EQ(User::user(), reply->message->user) << "the very record of the reply is stored";
  EXPECT_EQ(User::name(), "Ann");
  // The total is the sum of paid and free coins, 3 + 4 = 7.
  EXPECT_EQ(User::coin(), 7);
  EXPECT_EQ(User::stamina(), 12);
  EXPECT_EQ(User::spCommunicationValue(), 12);
  EXPECT_EQ(User::FindWeapon("w1"), reply->message->weapon);
  EXPECT_EQ(User::ItemAmount(User::medalItems(), 2), 5);
  EXPECT_TRUE(SlotsEmpty()) << "every record is handed over once";
}

TEST_F(PlayerStateRefreshTest, KindsWithCachingOffAreNotPushed) {
  EntityUserWeapon::SetCaching(false);
  Convert({{"weapon", {{"id", "w1"}, {"user_id", "me"}, {"level", 9}}}});
  EXPECT_EQ(User::FindWeapon("w1")->level, 1) << "the filter writes such weapons afterwards";
}

TEST_F(PlayerStateRefreshTest, SupportersCharacterLeavesTheOwnedOnesAlone) {
  // The same master id 1 occurs in both records, so the id alone cannot decide. The user_id
  // "friend" differs from "me", and the held pointer must stay the same.
  auto before = User::FindCharacter(1);
  Convert({{"character", {{"mst_character_id", 1}, {"user_id", "friend"}, {"gender", 2}, {"level", 80}}}});
  EXPECT_EQ(User::FindCharacter(1), before);
  EXPECT_EQ(User::gender(), GameDefine::GenderType::Male);
  EXPECT_TRUE(SlotsEmpty()) << "an item not taken is not left for the next refresh";
}

TEST_F(PlayerStateRefreshTest, DeckReadOfANumberNotHeldIsIgnored) {
  // The set-up gives the player no decks, so number 4 has nothing to update, and a pushed deck
  // does not add a new entry.
  Convert({{"deck", {{"number", 4}, {"name", "new"}}}});
  EXPECT_FALSE(User::FindDeck(4));
}

TEST_F(PlayerStateRefreshTest, AnotherPlayersUserRecordDoesNotReplaceTheOwn) {
  // The first reply sets the own record, whose id matches SetUserId. The second has another id and
  // must change neither the pointer nor the name.
  Convert({{"user", {{"id", "me"}, {"name", "Ann"}}}});
  auto own = User::user();
  Convert({{"user", {{"id", "friend"}, {"name", "Bob"}}}});
  EXPECT_EQ(User::user(), own);
  EXPECT_EQ(User::name(), "Ann");
}

TEST_F(PlayerStateRefreshTest, UnreadableReplyFailsAndKeepsTheState) {
  Ostrel::Network::Converters::CustomMsgPackConverter converter;
  const auto& type = ApiCore::ModelType::Of<CommonResponse<Outcome>>();
  // MessagePack never uses 0xc1 as a type byte, so parsing fails at the very first byte.
  const ApiCore::Bytes garbage{0xc1, 0x00, 0xff};
  EXPECT_THROW(converter.DeserializeObject(call, garbage, type), ApiCore::Exceptions::SerializationException);
  // Well-formed MessagePack, but an array where the reply model needs a map. The failure comes
  // from the shape and must surface as the same exception type.
  const auto notAMap = json::to_msgpack(json::array({1, 2, 3}));
  EXPECT_THROW(converter.DeserializeObject(call, notAMap, type), ApiCore::Exceptions::SerializationException);
  // The weapon's id can be read and its level cannot. The half-filled weapon must not be pushed,
  // which is why the held one is checked for level 1 and the slots for being empty.
  const auto wrongShape = json::to_msgpack({{"message", {{"weapon", {{"id", "w1"}, {"level", "high"}}}}}});
  EXPECT_THROW(converter.DeserializeObject(call, wrongShape, type), ApiCore::Exceptions::SerializationException);
  EXPECT_EQ(User::FindWeapon("w1")->level, 1);
  EXPECT_TRUE(SlotsEmpty());
}

TEST_F(PlayerStateRefreshTest, SingleBoostEffectGoesThroughTheSameBridge) {
  auto effect = std::make_shared<EntityEfficacyPeriod>();
  effect->id = 7;
  effect->type = 1;
  // No reply is involved here: the record is passed in directly, and it must be found under its id
  // 7 as the same object, with its slot emptied again.
  EntityUtility::Refresh(effect);
  ASSERT_TRUE(User::efficacyPeriods());
  EXPECT_EQ(User::efficacyPeriods()->Get(7), effect);
  EXPECT_TRUE(EntityUtility::EntityUpdater().Of<EntityEfficacyPeriod>().IsEmpty());
}

}  // namespace
