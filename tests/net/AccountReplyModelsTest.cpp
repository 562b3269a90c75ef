// The reply models of the account, item and owned-asset calls: each reads its committed sample
// reply, in JSON and in MessagePack, field for field; the storage-extract hook hands its new
// weapons over; absent lists stay apart from empty ones.
//
// The .mpac files are the .json files as MessagePack; after changing a .json, rewrite them with
//   GAME_WRITE_GOLDEN=1 ./net_tests --gtest_filter='AccountReplyModelsTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "net/apicore/converters/JsonConverter.h"
#include "net/gameserver/CustomMsgPackConverter.h"
#include "net/models/CommonResponse.h"
#include "net/services/NetServices.h"
#include "tests/net/ReplyModelList.h"
#include "tests/net/SampleReplies.h"
#include "tests/net/WireModelWriter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubApiCall.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::Services::NetServices;

// What the models' after-read steps hand to the player state.
struct RecordingUtility : Ostrel::Network::Services::IEntityUtility {
  std::vector<std::string> log;
  std::vector<std::shared_ptr<EntityUserWeapon>> handedWeapons;
  std::optional<bool> overwrite;
  void Refresh(const std::shared_ptr<EntityUser>& user) override { log.push_back("user:" + user->id); }
  void Refresh(const std::shared_ptr<EntityUserWeapon>& weapon) override { log.push_back("weapon:" + weapon->id); }
  void Refresh(const std::shared_ptr<EntityUserCharacter>& character) override {
    log.push_back("character:" + std::to_string(character->mst_character_id));
  }
  void RefreshWeapons(const std::vector<std::shared_ptr<EntityUserWeapon>>& weapons, bool overwriteAll) override {
    log.push_back("weapons:" + std::to_string(weapons.size()));
    handedWeapons = weapons;
    overwrite = overwriteAll;
  }
};

struct QuietHeader : Ostrel::Network::Services::ICommonHeader {
  void NotifyStaminaRecovery(const EntityUserCost&) override {}
};

class AccountReplyModelsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    utility = std::make_shared<RecordingUtility>();
    NetServices::SetEntityUtility(utility);
    NetServices::SetCommonHeader(std::make_shared<QuietHeader>());
  }

  template <class M>
  std::shared_ptr<CommonResponse<M>> ReadJson(const std::string& text) {
    testsupport::StubApiCall call("/game_server/api/test.json");
    ApiCore::Converters::JsonConverter converter;
    ApiCore::Bytes bytes(text.begin(), text.end());
    return converter.DeserializeObject(call, bytes, ApiCore::ModelType::Of<CommonResponse<M>>()).template As<CommonResponse<M>>();
  }

  template <class M>
  std::shared_ptr<CommonResponse<M>> ReadMsgPack(const ApiCore::Bytes& bytes) {
    testsupport::StubApiCall call("/game_server/api/test.mpac");
    Ostrel::Network::Converters::CustomMsgPackConverter converter;
    return converter.DeserializeObject(call, bytes, ApiCore::ModelType::Of<CommonResponse<M>>()).template As<CommonResponse<M>>();
  }

  std::shared_ptr<RecordingUtility> utility;
};

TEST_F(AccountReplyModelsTest, EverySampleReplyReadsFieldForFieldInJsonAndMessagePack) {
  const bool rewrite = std::getenv("GAME_WRITE_GOLDEN") != nullptr;
  nettest::SampledReplyModels::ForEach([&]<class M>() {
    const std::string name = nettest::ModelName<M>();
    SCOPED_TRACE(name);
    const nlohmann::ordered_json sample = nettest::SampleReplyJson(name);
    ASSERT_TRUE(sample.is_object()) << "no sample reply " << nettest::SampleReplyPath(name, ".json");
    ASSERT_TRUE(sample.contains("message"));
    const auto packed = nlohmann::ordered_json::to_msgpack(sample);
    if (rewrite) {
      std::ofstream(nettest::SampleReplyPath(name, ".mpac"), std::ios::binary)
          .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    }
    const auto committed = nettest::SampleReplyMsgPack(name);
    EXPECT_EQ(committed, packed) << "the .mpac file is not the .json reply";

    auto fromJson = ReadJson<M>(sample.dump());
    ASSERT_TRUE(fromJson && fromJson->message);
    EXPECT_EQ(nettest::WriteWire(*fromJson->message), sample["message"]) << "a field of the sample was not read";

    auto fromMsgPack = ReadMsgPack<M>(committed);
    ASSERT_TRUE(fromMsgPack && fromMsgPack->message);
    EXPECT_EQ(nettest::WriteWire(*fromMsgPack->message), sample["message"]);
  });
}

TEST_F(AccountReplyModelsTest, StorageExtractHandsItsNewWeaponsOverWithoutRemovingAny) {
  ResponseStorageExtract::SetCaching(true);
  auto reply = ReadMsgPack<ResponseStorageExtract>(nettest::SampleReplyMsgPack("ResponseStorageExtract"));
  ASSERT_TRUE(reply && reply->message && reply->message->new_weapons);
  ASSERT_TRUE(utility->overwrite.has_value()) << "the hook did not run";
  EXPECT_FALSE(*utility->overwrite) << "extracted weapons merge by id; the others stay";
  ASSERT_EQ(utility->handedWeapons.size(), reply->message->new_weapons->size());
  for (std::size_t i = 0; i < utility->handedWeapons.size(); ++i) {
    EXPECT_EQ(utility->handedWeapons[i], reply->message->new_weapons->at(i)) << "the records read are the ones handed over";
  }
}

TEST_F(AccountReplyModelsTest, StorageExtractHandsNothingOverWithoutCachingOrWithoutNewWeapons) {
  struct Case {
    const char* what;
    bool caching;
    const char* message;
  };
  const Case cases[] = {
      {"caching off", false, R"({"new_weapons": [{"id": "w1"}], "badge_number": 2})"},
      {"no new_weapons", true, R"({"delete_storage_weapons": [{"id": "s1"}], "badge_number": 2})"},
      {"null new_weapons", true, R"({"new_weapons": null, "badge_number": 2})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    utility->log.clear();
    utility->overwrite.reset();
    ResponseStorageExtract::SetCaching(c.caching);
    auto reply = ReadJson<ResponseStorageExtract>(std::string(R"({"error_code": 0, "message": )") + c.message + "}");
    ASSERT_TRUE(reply && reply->message);
    EXPECT_EQ(reply->message->badge_number, 2);
    EXPECT_FALSE(utility->overwrite.has_value());
    EXPECT_TRUE(std::find(utility->log.begin(), utility->log.end(), "weapons:1") == utility->log.end());
  }
}

TEST_F(AccountReplyModelsTest, StorageExtractWithAnEmptyListHandsOverAnEmptyList) {
  ResponseStorageExtract::SetCaching(true);
  auto reply = ReadJson<ResponseStorageExtract>(R"({"error_code": 0, "message": {"new_weapons": []}})");
  ASSERT_TRUE(reply && reply->message);
  ASSERT_TRUE(utility->overwrite.has_value());
  EXPECT_FALSE(*utility->overwrite);
  EXPECT_TRUE(utility->handedWeapons.empty());
}

TEST_F(AccountReplyModelsTest, LoginRecordsPushThemselvesOnlyWhileTheirKindIsCached) {
  // The login filter turns the list kinds off for its call and replaces the lists itself.
  EntityUser::SetCaching(true);
  EntityUserWeapon::SetCaching(false);
  EntityUserCharacter::SetCaching(false);
  ResponseStorageExtract::SetCaching(true);
  auto reply = ReadMsgPack<ResponseUserLogin>(nettest::SampleReplyMsgPack("ResponseUserLogin"));
  ASSERT_TRUE(reply && reply->message && reply->message->user && reply->message->weapons);
  EXPECT_EQ(utility->log, std::vector<std::string>{"user:" + reply->message->user->id});
  EXPECT_EQ(reply->message->weapons->size(), 2u) << "the lists are read all the same";

  utility->log.clear();
  EntityUserWeapon::SetCaching(true);
  reply = ReadMsgPack<ResponseUserLogin>(nettest::SampleReplyMsgPack("ResponseUserLogin"));
  ASSERT_TRUE(reply && reply->message && reply->message->weapons);
  // Weapons stand in the reply twice: equipped within characters, then in the weapon list.
  std::vector<std::string> expected{"user:" + reply->message->user->id};
  for (const auto& character : *reply->message->characters) {
    if (character->fixed_equip_weapon) expected.push_back("weapon:" + character->fixed_equip_weapon->id);
  }
  for (const auto& weapon : *reply->message->weapons) expected.push_back("weapon:" + weapon->id);
  ASSERT_GT(expected.size(), 3u);
  EXPECT_EQ(utility->log, expected) << "nested records run their hooks in reply order";
}

TEST_F(AccountReplyModelsTest, AbsentListsStayApartFromEmptyOnes) {
  auto absent = ReadJson<ResponseItemList>(R"({"error_code": 0, "message": {"item_grows": []}})");
  ASSERT_TRUE(absent && absent->message);
  ASSERT_TRUE(absent->message->item_grows.has_value()) << "an empty list is a list";
  EXPECT_TRUE(absent->message->item_grows->empty());
  EXPECT_FALSE(absent->message->item_materials.has_value()) << "an absent list is none";

  auto nulled = ReadJson<ResponseWeaponSell>(R"({"error_code": 0, "message": {"delete_weapons": null}})");
  ASSERT_TRUE(nulled && nulled->message);
  EXPECT_FALSE(nulled->message->delete_weapons.has_value());
  EXPECT_FALSE(nulled->message->currency);
}

TEST_F(AccountReplyModelsTest, ErrorMessageAndWrongValueKinds) {
  auto rejected = ReadJson<ResponseUserChangeName>(R"({"error_code": 0, "message": {"error_message": "ng", "ng_word_flg": true}})");
  ASSERT_TRUE(rejected && rejected->message);
  EXPECT_EQ(rejected->message->error_message, "ng");
  EXPECT_TRUE(rejected->message->ng_word_flg);
  EXPECT_FALSE(rejected->message->user);

  // A null where a plain number or flag stands cannot be read.
  EXPECT_ANY_THROW(ReadJson<ResponseStorageWeaponList>(R"({"error_code": 0, "message": {"total_count": null}})"));
  EXPECT_ANY_THROW(ReadJson<ResponseDeckCheckName>(R"({"error_code": 0, "message": {"ng_word_flg": null}})"));
}

}  // namespace
