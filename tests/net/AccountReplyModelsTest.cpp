// The reply models of the account, item and owned-asset calls: each reads its committed sample
// reply, in JSON and in MessagePack, field for field; the storage-extract hook hands its new
// weapons over; absent lists stay apart from empty ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/apicore/converters/JsonConverter.h"
#include "net/gameserver/CustomMsgPackConverter.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/ResponseBuddyLevelUp.h"
#include "net/models/ResponseBuddySkillLevelUp.h"
#include "net/models/ResponseChangePc.h"
#include "net/models/ResponseCharacterChangeGender.h"
#include "net/models/ResponseCharacterGrowUp.h"
#include "net/models/ResponseDeckCheckName.h"
#include "net/models/ResponseDeckList.h"
#include "net/models/ResponseDeckRegister.h"
#include "net/models/ResponseEfficacyPeriodList.h"
#include "net/models/ResponseEfficacyPeriodUseItem.h"
#include "net/models/ResponseItemList.h"
#include "net/models/ResponseItemRecoverSp.h"
#include "net/models/ResponseLoginBonusesExecute.h"
#include "net/models/ResponseStorageExtract.h"
#include "net/models/ResponseStorageWeaponList.h"
#include "net/models/ResponseTransferInfo.h"
#include "net/models/ResponseTransferLoad.h"
#include "net/models/ResponseTransferRelease.h"
#include "net/models/ResponseTransferStatus.h"
#include "net/models/ResponseUserBadgeList.h"
#include "net/models/ResponseUserChangeName.h"
#include "net/models/ResponseUserChangeProfile.h"
#include "net/models/ResponseUserChatToken.h"
#include "net/models/ResponseUserCheckComment.h"
#include "net/models/ResponseUserCheckName.h"
#include "net/models/ResponseUserCoinUsageList.h"
#include "net/models/ResponseUserCreate.h"
#include "net/models/ResponseUserDetail.h"
#include "net/models/ResponseUserLogin.h"
#include "net/models/ResponseUserStatus.h"
#include "net/models/ResponseUserTutorialFinish.h"
#include "net/models/ResponseUserUpdateBirthday.h"
#include "net/models/ResponseVersionInfo.h"
#include "net/models/ResponseWeaponCollectionList.h"
#include "net/models/ResponseWeaponGrowLevelUp.h"
#include "net/models/ResponseWeaponLevelUp.h"
#include "net/models/ResponseWeaponLock.h"
#include "net/models/ResponseWeaponSell.h"
#include "net/player/User.h"
#include "net/services/NetServices.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubApiCall.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::Services::NetServices;

// What the models' after-read steps hand to the player state.
struct RecordingUtility : Ostrel::Network::Services::IEntityUtility {
  // One "kind:id" entry for each Refresh, in call order, so a test can compare the full sequence
  // of hooks.
  std::vector<std::string> log;
  // The three overrides just record the call; no player state changes through them.
  void Refresh(const std::shared_ptr<EntityUser>& user) override { log.push_back("user:" + user->id); }
  void Refresh(const std::shared_ptr<EntityUserWeapon>& weapon) override { log.push_back("weapon:" + weapon->id); }
  // Characters are identified by a number, which is converted to fit the text log.
  void Refresh(const std::shared_ptr<EntityUserCharacter>& character) override {
    log.push_back("character:" + std::to_string(character->mst_character_id));
  }
};

// Gives NetServices a header that ignores stamina notices, so reading a reply has no effect there.
struct QuietHeader : Ostrel::Network::Services::ICommonHeader {
  void NotifyStaminaRecovery(const EntityUserCost&) override {}
};

// Prepares the state that the models' hooks reach through static services: the entity utility, the
// header and the signed-in player with two weapons. The tests then read a reply through a
// converter and look at User or at the log to see what the hooks did.
class AccountReplyModelsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Held by the fixture as well as handed to NetServices, so the tests can read the log after
    // the hooks have written to it.
    utility = std::make_shared<RecordingUtility>();
    NetServices::SetEntityUtility(utility);
    // The signed-in player owns two weapons.
    Ostrel::Network::User::SetUserId("u1");
    // A new map for each test, so weapons added by one test do not show up in the next.
    auto owned = std::make_shared<Ostrel::Network::User::WeaponMap>();
    for (const char* id : {"w1", "w2"}) {
      auto weapon = std::make_shared<EntityUserWeapon>();
      weapon->id = id;
      weapon->user_id = "u1";
      // Level 1 marks the original records; replies that replace or add weapons use other levels.
      weapon->level = 1;
      // The key repeats the weapon's own id, and this is the key under which later lookups find
      // it.
      owned->TryAdd(id, weapon);
    }
    Ostrel::Network::User::SetWeapons(owned);
    NetServices::SetCommonHeader(std::make_shared<QuietHeader>());
  }

  // Reads JSON text into the common reply envelope around model M. The models' after-read hooks
  // run during this call, so caching switches have to be set beforehand.
  template <class M>
  std::shared_ptr<CommonResponse<M>> ReadJson(const std::string& text) {
    testsupport::StubApiCall call("/game_server/api/test.json");
    ApiCore::Converters::JsonConverter converter;
    // The converter takes raw bytes; the copy has the length of the text and no terminating zero.
    ApiCore::Bytes bytes(text.begin(), text.end());
    // The result is converted back to the typed envelope. The word template is required because
    // the expression depends on M.
    return converter.DeserializeObject(call, bytes, ApiCore::ModelType::Of<CommonResponse<M>>()).template As<CommonResponse<M>>();
  }

  // The MessagePack counterpart of ReadJson. It takes bytes instead of text because the format is
  // binary.
  template <class M>
  std::shared_ptr<CommonResponse<M>> ReadMsgPack(const ApiCore::Bytes& bytes) {
    testsupport::StubApiCall call("/game_server/api/test.mpac");
    Ostrel::Network::Converters::CustomMsgPackConverter converter;
    return converter.DeserializeObject(call, bytes, ApiCore::ModelType::Of<CommonResponse<M>>()).template As<CommonResponse<M>>();
  }

  // Lists the keys of the player's weapon map in the map's own order. The expected lists put added
  // weapons after w1 and w2, so that order is part of what the tests check.
  static std::vector<std::string> OwnedWeaponIds() {
    std::vector<std::string> ids;
    // Without a map the result is an empty list rather than a failure.
    if (const auto& weapons = Ostrel::Network::User::weapons()) {
      for (const auto& [id, weapon] : *weapons) ids.push_back(id);
    }
    return ids;
  }

  std::shared_ptr<RecordingUtility> utility;
};

using nettest::ReplySample;
using nettest::Sample;

// Each entry ties a model type to its name, and that name also becomes the test's name. It must
// therefore be unique here and made of characters that GoogleTest accepts in a test name. Adding
// an entry adds a test without further code.
const std::vector<ReplySample> kAccountSamples = nettest::RegisterSamples({
    Sample<ResponseBuddyLevelUp>("ResponseBuddyLevelUp"),
    Sample<ResponseBuddySkillLevelUp>("ResponseBuddySkillLevelUp"),
    Sample<ResponseChangePc>("ResponseChangePc"),
    Sample<ResponseCharacterChangeGender>("ResponseCharacterChangeGender"),
    Sample<ResponseCharacterGrowUp>("ResponseCharacterGrowUp"),
    Sample<ResponseDeckCheckName>("ResponseDeckCheckName"),
    Sample<ResponseDeckList>("ResponseDeckList"),
    Sample<ResponseDeckRegister>("ResponseDeckRegister"),
    Sample<ResponseEfficacyPeriodList>("ResponseEfficacyPeriodList"),
    Sample<ResponseEfficacyPeriodUseItem>("ResponseEfficacyPeriodUseItem"),
    Sample<ResponseItemList>("ResponseItemList"),
    Sample<ResponseItemRecoverSp>("ResponseItemRecoverSp"),
    Sample<ResponseLoginBonusesExecute>("ResponseLoginBonusesExecute"),
    Sample<ResponseStorageExtract>("ResponseStorageExtract"),
    Sample<ResponseStorageWeaponList>("ResponseStorageWeaponList"),
    Sample<ResponseTransferInfo>("ResponseTransferInfo"),
    Sample<ResponseTransferLoad>("ResponseTransferLoad"),
    Sample<ResponseTransferRelease>("ResponseTransferRelease"),
    Sample<ResponseTransferStatus>("ResponseTransferStatus"),
    Sample<ResponseUserBadgeList>("ResponseUserBadgeList"),
    Sample<ResponseUserChangeName>("ResponseUserChangeName"),
    Sample<ResponseUserChangeProfile>("ResponseUserChangeProfile"),
    Sample<ResponseUserChatToken>("ResponseUserChatToken"),
    Sample<ResponseUserCheckComment>("ResponseUserCheckComment"),
    Sample<ResponseUserCheckName>("ResponseUserCheckName"),
    Sample<ResponseUserCoinUsageList>("ResponseUserCoinUsageList"),
    Sample<ResponseUserCreate>("ResponseUserCreate"),
    Sample<ResponseUserDetail>("ResponseUserDetail"),
    Sample<ResponseUserLogin>("ResponseUserLogin"),
    Sample<ResponseUserStatus>("ResponseUserStatus"),
    Sample<ResponseUserTutorialFinish>("ResponseUserTutorialFinish"),
    Sample<ResponseUserUpdateBirthday>("ResponseUserUpdateBirthday"),
    Sample<ResponseVersionInfo>("ResponseVersionInfo"),
    Sample<ResponseWeaponCollectionList>("ResponseWeaponCollectionList"),
    Sample<ResponseWeaponGrowLevelUp>("ResponseWeaponGrowLevelUp"),
    Sample<ResponseWeaponLevelUp>("ResponseWeaponLevelUp"),
    Sample<ResponseWeaponLock>("ResponseWeaponLock"),
    Sample<ResponseWeaponSell>("ResponseWeaponSell"),
});

// Separate from the fixture above because the sample checks need neither the owned weapons nor the
// recording utility.
class AccountReplySamples : public engine::testing::EngineTest, public ::testing::WithParamInterface<ReplySample> {};

// The sample carries its own check, made where the model type was still known, so this one body
// serves all models.
TEST_P(AccountReplySamples, ReadsItsSampleAlikeInBothFormats) { GetParam().check(GetParam().model); }

// The last argument names each case after its model instead of a running number, so a failure
// shows at once which reply is affected.
INSTANTIATE_TEST_SUITE_P(Replies, AccountReplySamples, ::testing::ValuesIn(kAccountSamples),
                         [](const ::testing::TestParamInfo<ReplySample>& info) { return std::string(info.param.model); });

TEST_F(AccountReplyModelsTest, StorageExtractAddsItsNewWeaponsWithoutRemovingAny) {
  // Has to come before the read: the hook consults the switch while the reply is being read.
  ResponseStorageExtract::SetCaching(true);
  auto reply = ReadMsgPack<ResponseStorageExtract>(nettest::ReplySampleBytes("ResponseStorageExtract", nettest::SampleFormat::MsgPack));
  // The pointers and the list are dereferenced next, so the test stops here if one is missing.
  ASSERT_TRUE(reply && reply->message && reply->message->new_weapons);
  // A reference into the reply, which stays valid because reply lives to the end of the test.
  const auto& extracted = *reply->message->new_weapons;
  ASSERT_EQ(extracted.size(), 2u);
  // The two owned weapons come first, followed by the extracted ones in reply order.
  EXPECT_EQ(OwnedWeaponIds(), (std::vector<std::string>{"w1", "w2", extracted[0]->id, extracted[1]->id}));
  // Compares pointers: the map shares the record with the reply, so a change made through one is
  // visible through the other.
  EXPECT_EQ(Ostrel::Network::User::weapons()->Get(extracted[0]->id), extracted[0]) << "the record read is the one kept";
}

TEST_F(AccountReplyModelsTest, StorageExtractHandsNothingOverWithoutCachingOrWithoutNewWeapons) {
  struct Case {
    const char* what;
    bool caching;
    const char* message;
  };
  // Each case differs in one way from a reply that would be handed over: the switch is off, the
  // list is absent, or the list is null.
  const Case cases[] = {
      {"caching off", false, R"({"new_weapons": [{"id": "w1"}], "badge_number": 2})"},
      {"no new_weapons", true, R"({"delete_storage_weapons": [{"id": "s1"}], "badge_number": 2})"},
      {"null new_weapons", true, R"({"new_weapons": null, "badge_number": 2})"},
  };
  for (const auto& c : cases) {
    // Adds the case's description to a failure, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    ResponseStorageExtract::SetCaching(c.caching);
    // Wraps the case's message in the envelope. The first piece is a std::string because two
    // string literals and a char pointer cannot be joined with a plus sign.
    auto reply = ReadJson<ResponseStorageExtract>(std::string(R"({"error_code": 0, "message": )") + c.message + "}");
    ASSERT_TRUE(reply && reply->message);
    // Shows that the message really was read, so the unchanged weapon list is not just the result
    // of a reply that came out blank.
    EXPECT_EQ(reply->message->badge_number, 2);
    EXPECT_EQ(OwnedWeaponIds(), (std::vector<std::string>{"w1", "w2"}));
  }
}

TEST_F(AccountReplyModelsTest, StorageExtractReplacesAnOwnedWeaponOfTheSameIdAndKeepsTheOthers) {
  using Ostrel::Network::User;
  ResponseStorageExtract::SetCaching(true);
  // Here w2 is already owned at level 1 and arrives at level 9, w3 is new, and w1 is not
  // mentioned.
  auto reply = ReadJson<ResponseStorageExtract>(R"({"error_code": 0, "message": {
      "new_weapons": [{"id": "w2", "user_id": "u1", "level": 9}, {"id": "w3", "user_id": "u1", "level": 4}],
      "badge_number": 1}})");
  ASSERT_TRUE(reply && reply->message);
  // Fetched after the read, so the checks see the player's weapons as the hook left them.
  const auto& weapons = User::weapons();
  ASSERT_TRUE(weapons);
  ASSERT_TRUE(weapons->contains("w1")) << "an extraction removes nothing";
  // Still the level given in SetUp, so the record was left as it was.
  EXPECT_EQ(weapons->Get("w1")->level, 1);
  ASSERT_TRUE(weapons->contains("w2"));
  EXPECT_EQ(weapons->Get("w2")->level, 9) << "the extracted record replaces the owned one";
  ASSERT_TRUE(weapons->contains("w3"));
  EXPECT_EQ(weapons->Get("w3")->level, 4);
}

// An empty list is present, unlike the absent and null ones above, so it shows that the hook
// merges: replacing the owned weapons with the list would leave none.
TEST_F(AccountReplyModelsTest, StorageExtractWithAnEmptyListKeepsEveryWeapon) {
  ResponseStorageExtract::SetCaching(true);
  auto reply = ReadJson<ResponseStorageExtract>(R"({"error_code": 0, "message": {"new_weapons": []}})");
  ASSERT_TRUE(reply && reply->message);
  EXPECT_EQ(OwnedWeaponIds(), (std::vector<std::string>{"w1", "w2"}));
}

TEST_F(AccountReplyModelsTest, AcquireResultFeedsThePlayerStateOnlyWhileCached) {
  // Both reads use the same text, so the caching switch is the one difference between them.
  const std::string grant =
      R"({"error_code": 0, "message": {"weapon": {"new_weapons": [{"id": "w9", "user_id": "u1"}]}, "currency": {"fc": 10}}})";
  // The switch belongs to the type and not to a reply, so it is set explicitly before each read.
  EntityItemAcquireResult::SetCaching(false);
  auto reply = ReadJson<EntityItemAcquireResult>(grant);
  ASSERT_TRUE(reply && reply->message && reply->message->weapon);
  EXPECT_EQ(OwnedWeaponIds(), (std::vector<std::string>{"w1", "w2"})) << "caching off: the grant stays out";
  // SetUp stores no currency, so a value here could come from the grant alone.
  EXPECT_FALSE(Ostrel::Network::User::currency());

  EntityItemAcquireResult::SetCaching(true);
  // The reply has to be read again: turning caching on does not deliver a reply that was read
  // earlier.
  reply = ReadJson<EntityItemAcquireResult>(grant);
  ASSERT_TRUE(reply && reply->message);
  // The granted w9 joins the owned weapons, and none of them is dropped.
  EXPECT_EQ(OwnedWeaponIds(), (std::vector<std::string>{"w1", "w2", "w9"}));
  ASSERT_TRUE(Ostrel::Network::User::currency());
  EXPECT_EQ(Ostrel::Network::User::currency()->fc, 10);
}

TEST_F(AccountReplyModelsTest, LoginRecordsPushThemselvesOnlyWhileTheirKindIsCached) {
  // The login filter turns the list kinds off for its call and replaces the lists itself.
  EntityUser::SetCaching(true);
  // Each kind of record has its own switch, so users can be pushed while weapons and characters
  // are not.
  EntityUserWeapon::SetCaching(false);
  EntityUserCharacter::SetCaching(false);
  auto reply = ReadMsgPack<ResponseUserLogin>(nettest::ReplySampleBytes("ResponseUserLogin", nettest::SampleFormat::MsgPack));
  ASSERT_TRUE(reply && reply->message && reply->message->user && reply->message->weapons);
  // The log holds a single entry although the reply also contains weapons.
  EXPECT_EQ(utility->log, std::vector<std::string>{"user:" + reply->message->user->id});
  EXPECT_EQ(reply->message->weapons->size(), 2u) << "the lists are read all the same";

  // Clears the entry from the first read, so that the comparison below covers the second read
  // alone.
  utility->log.clear();
  // Characters stay switched off, which is why the expected log has no "character:" entries.
  // Weapons nested in a character are still pushed, since their own kind decides.
  EntityUserWeapon::SetCaching(true);
  reply = ReadMsgPack<ResponseUserLogin>(nettest::ReplySampleBytes("ResponseUserLogin", nettest::SampleFormat::MsgPack));
  ASSERT_TRUE(reply && reply->message && reply->message->weapons);
  // Weapons stand in the reply twice: equipped within characters, then in the weapon list.
  std::vector<std::string> expected{"user:" + reply->message->user->id};
  // Builds the expected log from the reply itself, so the test does not depend on particular ids
  // in the sample.
  for (const auto& character : *reply->message->characters) {
    // A character without a fixed weapon produces no entry.
    if (character->fixed_equip_weapon) expected.push_back("weapon:" + character->fixed_equip_weapon->id);
  }
  for (const auto& weapon : *reply->message->weapons) expected.push_back("weapon:" + weapon->id);
  // The user and the two listed weapons make three entries. A fourth proves that the sample holds
  // at least one weapon inside a character, without which the order of nested records would go
  // untested.
  ASSERT_GT(expected.size(), 3u);
  EXPECT_EQ(utility->log, expected) << "nested records run their hooks in reply order";
}

TEST_F(AccountReplyModelsTest, AbsentListsStayApartFromEmptyOnes) {
  // One list is empty and the other is left out, so a single reply shows both outcomes side by
  // side.
  auto absent = ReadJson<ResponseItemList>(R"({"error_code": 0, "message": {"item_grows": []}})");
  ASSERT_TRUE(absent && absent->message);
  ASSERT_TRUE(absent->message->item_grows.has_value()) << "an empty list is a list";
  EXPECT_TRUE(absent->message->item_grows->empty());
  EXPECT_FALSE(absent->message->item_materials.has_value()) << "an absent list is none";

  // A list that is explicitly null reads the same as one that is absent.
  auto nulled = ReadJson<ResponseWeaponSell>(R"({"error_code": 0, "message": {"delete_weapons": null}})");
  ASSERT_TRUE(nulled && nulled->message);
  EXPECT_FALSE(nulled->message->delete_weapons.has_value());
  // The currency is not in the text at all and comes out as null, so callers must test it before
  // use.
  EXPECT_FALSE(nulled->message->currency);
}

TEST_F(AccountReplyModelsTest, ErrorMessageAndWrongValueKinds) {
  // The error code is 0 although the name is refused: the refusal stands in the message's own
  // fields, so callers cannot rely on the code alone.
  auto rejected = ReadJson<ResponseUserChangeName>(R"({"error_code": 0, "message": {"error_message": "ng", "ng_word_flg": true}})");
  ASSERT_TRUE(rejected && rejected->message);
  EXPECT_EQ(rejected->message->error_message, "ng");
  EXPECT_TRUE(rejected->message->ng_word_flg);
  // No user record comes with the refusal, so the pointer stays null.
  EXPECT_FALSE(rejected->message->user);

  // A null where a plain number or flag stands cannot be read.
  EXPECT_ANY_THROW(ReadJson<ResponseStorageWeaponList>(R"({"error_code": 0, "message": {"total_count": null}})"));
  // Flags fail just as numbers do, whereas null is accepted for a list. The check leaves the
  // exception type open.
  EXPECT_ANY_THROW(ReadJson<ResponseDeckCheckName>(R"({"error_code": 0, "message": {"ng_word_flg": null}})"));
}

}  // namespace
