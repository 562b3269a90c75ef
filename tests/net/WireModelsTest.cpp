/*
 * Checks how reply models are read from JSON and MessagePack, and what each model does once its
 * fields are filled. SetUp installs recording services in NetServices, and the models call them
 * after a read. The services write to one shared log through the pointer "order", so a test can
 * compare the exact sequence of calls across services. Passing a record to the player state
 * depends on a caching switch per model type, which is off until a test turns it on. The later
 * tests cover the converters, their errors and untyped messages.
 */
#include <gtest/gtest.h>

#include "net/apicore/SystemExceptions.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/apicore/converters/MsgPackConverter.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/gameserver/CustomMsgPackConverter.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityEmergencyMessage.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::Services::NetServices;

// Points at the running test's log and is null otherwise. The services and Grant check it before
// writing, because they can be called when no log exists.
std::vector<std::string>* order = nullptr;

struct RecordingUtility : Ostrel::Network::Services::IEntityUtility {
  // Keeps the pointers themselves, so a test can check that the very record it read was handed
  // over and not a copy.
  std::vector<std::shared_ptr<EntityUser>> users;
  void Refresh(const std::shared_ptr<EntityUser>& user) override {
    users.push_back(user);
    if (order) order->push_back("user:" + user->id);
  }
  void Refresh(const std::shared_ptr<EntityUserCost>&) override {
    // Writes a text unlike "header:", because the same cost record also reaches the header and the
    // two calls must be told apart in the log.
    if (order) order->push_back("refresh cost");
  }
  void Refresh(const std::shared_ptr<EntityUserCoin>& coin) override {
    if (order) order->push_back("coin:" + std::to_string(coin->pay_coin));
  }
  void Refresh(const std::shared_ptr<EntityUserWeapon>& weapon) override {
    if (order) order->push_back("weapon:" + weapon->id);
  }
  void Refresh(const std::shared_ptr<EntityUserCharacter>& character) override {
    if (order) order->push_back("character:" + std::to_string(character->mst_character_id));
  }
};

struct RecordingHeader : Ostrel::Network::Services::ICommonHeader {
  void NotifyStaminaRecovery(const EntityUserCost& cost) override {
    if (order) order->push_back("header:" + std::to_string(cost.amount));
  }
};

struct RecordingBanner : Ostrel::Network::Services::IEmergencyMessage {
  std::vector<std::vector<std::string>> shown;
  void Create(const std::vector<std::string>& messages) override { shown.push_back(messages); }
  void Destroy() override {}
  // Stays true after the first Create, since Destroy leaves the recorded messages in place.
  bool IsExist() const override { return !shown.empty(); }
};

// A grant-like reply that holds a player record.
class Grant : public WireModel<Grant> {
 public:
  std::shared_ptr<EntityUserCoin> coin;
  // Ties the reply's key to the member. Fields not listed here are not filled by the reader.
  static constexpr auto Fields() { return ModelFields(platform::Field("coin", &Grant::coin)); }
  // Runs once the fields are filled, so its log entry marks when the outer model is finished
  // relative to the coin inside it.
  void OnAfterRead() {
    if (order) order->push_back("grant");
  }
};

class WireModelsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    order = &log;
    utility = std::make_shared<RecordingUtility>();
    banner = std::make_shared<RecordingBanner>();
    NetServices::SetEntityUtility(utility);
    // No member keeps the header, because it records only into the shared log.
    NetServices::SetCommonHeader(std::make_shared<RecordingHeader>());
    NetServices::SetEmergencyMessage(banner);
  }
  void TearDown() override {
    // The log is a member and dies with the test object after TearDown. Clearing the pointer first
    // keeps a service that lives longer from writing to a destroyed vector.
    order = nullptr;
    EngineTest::TearDown();
  }

  // Parses the text and runs the model's after-read steps. A failure is reported with EXPECT,
  // since ASSERT cannot be used in a function that returns a value. The test therefore goes on,
  // and the model may be null.
  template <class T>
  std::shared_ptr<T> Read(const std::string& json) {
    std::shared_ptr<T> model;
    auto result = platform::ReadJson(json, model);
    EXPECT_TRUE(result.ok) << result.error;
    return model;
  }

  std::vector<std::string> log;
  std::shared_ptr<RecordingUtility> utility;
  std::shared_ptr<RecordingBanner> banner;
};

TEST_F(WireModelsTest, PlayerRecordGoesToThePlayerStateOnlyWhileItsCachingIsOn) {
  auto quiet = Read<EntityUser>(R"({"id": "u1", "error_message": ""})");
  // Caching is still off, so the read filled the model but left no trace in the player state or in
  // Current.
  EXPECT_TRUE(utility->users.empty());
  EXPECT_FALSE(EntityUser::Current());

  EntityUser::SetCaching(true);
  // The key "unknown" matches no field and is skipped with its nested object, without failing the
  // read.
  auto pushed = Read<EntityUser>(R"({"ID": "u2", "Name": "Ann", "unknown": {"x": 1}, "created_at": "2017-03-02T09:05:03Z"})");
  ASSERT_EQ(utility->users.size(), 1u);
  EXPECT_EQ(utility->users[0], pushed) << "the record itself is handed over";
  EXPECT_EQ(pushed->id, "u2") << "keys differing only in case fill their fields";
  EXPECT_EQ(pushed->name, "Ann");
  EXPECT_EQ(EntityUser::Current(), pushed) << "and it is its type's current model";
}

TEST_F(WireModelsTest, StaminaReachesTheHeaderEvenWhileItsCachingIsOff) {
  Read<EntityUserCost>(R"({"amount": 5, "fulled_at": "2017-03-02T10:00:00Z"})");
  EXPECT_EQ(log, (std::vector<std::string>{"header:5"}));
  // Drops the entry of the first read, so the next comparison covers only the read with caching
  // on.
  log.clear();
  EntityUserCost::SetCaching(true);
  auto cost = Read<EntityUserCost>(R"({"amount": 6, "rally_at": null})");
  // The player state is refreshed before the header is notified, so anything the header looks up
  // there is already new.
  EXPECT_EQ(log, (std::vector<std::string>{"refresh cost", "header:6"}));
  // An explicit null is accepted here because the field is optional, and it leaves the field
  // empty.
  EXPECT_FALSE(cost->rally_at);
}

TEST_F(WireModelsTest, EmergencyBannerOpensOnlyForAtLeastOneMessage) {
  // Three ways to have no messages: an empty list, a missing key and null. None of them may open a
  // banner.
  Read<EntityEmergencyMessage>(R"({"messages": []})");
  Read<EntityEmergencyMessage>(R"({})");
  Read<EntityEmergencyMessage>(R"({"messages": null})");
  EXPECT_TRUE(banner->shown.empty());
  Read<EntityEmergencyMessage>(R"({"messages": ["Server work at 3:00"]})");
  ASSERT_EQ(banner->shown.size(), 1u);
  EXPECT_EQ(banner->shown[0], (std::vector<std::string>{"Server work at 3:00"}));
}

TEST_F(WireModelsTest, NestedRecordsRunTheirStepsFirstInReplyOrder) {
  // Without these switches the nested records would not reach the player state, and the log would
  // show no order to check.
  EntityUserCoin::SetCaching(true);
  EntityUserWeapon::SetCaching(true);
  EntityUserCharacter::SetCaching(true);
  Read<Grant>(R"({"coin": {"pay_coin": 3}})");
  auto character = Read<EntityUserCharacter>(
      R"({"mst_character_id": 1, "fixed_equip_weapon": {"id": "w9", "mst_weapon_id": 4}, "costume_id": null})");
  // A nested record finishes before the one that holds it: the coin before the grant, and the
  // weapon before the character, although the character's own id stands first in its text.
  EXPECT_EQ(log, (std::vector<std::string>{"coin:3", "grant", "weapon:w9", "character:1"}));
  EXPECT_FALSE(character->costume_id);
}

TEST_F(WireModelsTest, WeaponKeepsItsMasterGroupWhenTheTableHasIt) {
  auto none = Read<EntityUserWeapon>(R"({"id": "a", "mst_weapon_id": 4})");
  EXPECT_FALSE(none->GroupId()) << "no master table loaded";
  // Knows only master id 4, which covers both a hit, giving group 40, and a miss.
  NetServices::SetWeaponGroup([](int32_t mst) -> std::optional<int32_t> {
    if (mst == 4) return 40;
    return std::nullopt;
  });
  EXPECT_EQ(Read<EntityUserWeapon>(R"({"id": "b", "mst_weapon_id": 4})")->GroupId(), 40);
  EXPECT_FALSE(Read<EntityUserWeapon>(R"({"id": "c", "mst_weapon_id": 5})")->GroupId());
}

TEST_F(WireModelsTest, DeckLeavesUnsetCharacterSlotsEmpty) {
  auto deck = Read<EntityUserDeck>(R"({"number": 2, "mst_character_id1": 1, "mst_character_id2": 7, "sub_user_weapon_id12": "s"})");
  EXPECT_EQ(deck->mst_character_id1, 1);
  EXPECT_EQ(deck->mst_character_id2, 7);
  // A slot the reply leaves out is absent, not 0, so an unset slot cannot pass for a character id.
  EXPECT_FALSE(deck->mst_character_id3);
  EXPECT_EQ(deck->sub_user_weapon_id12, "s");
}

TEST_F(WireModelsTest, LoginBonusHoldsItsStepsPresentsAndBadge) {
  auto bonus = Read<EntityLoginBonus>(R"({
    "login_bonuses": [{"login_bonus_id": 1, "count": 2, "item_type": 3, "delay_flg": true}],
    "user_presents": [{"id": "p1", "amount": 50, "period_at": null}],
    "badge": {"type": 3, "number": 1}})");
  // The presence check comes first, so the size is not taken from a list that was never read.
  ASSERT_TRUE(bonus->login_bonuses && bonus->login_bonuses->size() == 1);
  EXPECT_TRUE((*bonus->login_bonuses)[0]->delay_flg);
  ASSERT_TRUE(bonus->user_presents && bonus->user_presents->size() == 1);
  EXPECT_EQ((*bonus->user_presents)[0]->amount, 50);
  EXPECT_EQ(bonus->badge->number, 1);
}

TEST_F(WireModelsTest, ConvertersReadTheEnvelopeAndReportUnreadableReplies) {
  nettest::Status call;
  // Describes the target type at run time. The converters return a generic result, which As then
  // turns back into the typed model.
  const auto& type = ApiCore::ModelType::Of<CommonResponse<Grant>>();
  // The nested braces follow the JSON library's rule that a list of key and value pairs becomes an
  // object, while {"m"} becomes an array with one text.
  auto bytes = nlohmann::ordered_json::to_msgpack(
      {{"error_code", 0}, {"emergency_message", {{"messages", {"m"}}}}, {"message", {{"coin", {{"pay_coin", 1}}}}}});
  Ostrel::Network::Converters::CustomMsgPackConverter msgpack;
  auto model = msgpack.DeserializeObject(call, bytes, type).As<CommonResponse<Grant>>();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->message->coin->pay_coin, 1);
  EXPECT_EQ(banner->shown.size(), 1u) << "the envelope's own records act too";

  // pay_coin is a plain integer with no empty state, so null is an error here, unlike for the
  // optional fields above.
  auto bad = nlohmann::ordered_json::to_msgpack({{"message", {{"coin", {{"pay_coin", nullptr}}}}}});
  // A try block is used in place of EXPECT_THROW because the text and the call held by the
  // exception are checked too. The text names the full path down to the bad field.
  try {
    msgpack.DeserializeObject(call, bad, type);
    FAIL() << "a null into a plain number must fail";
  } catch (const ApiCore::Exceptions::SerializationException& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read null as int32 at 'message.coin.pay_coin'");
    EXPECT_EQ(e.GetApi(), &call);
  }
  EXPECT_THROW(msgpack.SerializeObject(call, ApiCore::Object::object()), ApiCore::NotImplementedException);
  ApiCore::Converters::MsgPackConverter unregistered;
  // The same bytes and type were read without error above, so the exception comes from this
  // converter and not from the input.
  EXPECT_THROW(unregistered.DeserializeObject(call, bytes, type), ApiCore::NotImplementedException);

  ApiCore::Converters::JsonConverter json;
  std::string text = R"({"error_code":5,"message":{"coin":{"pay_coin":2}}})";
  auto fromJson = json.DeserializeObject(call, ApiCore::Bytes(text.begin(), text.end()), type).As<CommonResponse<Grant>>();
  ASSERT_TRUE(fromJson);
  // The error code 5 marks the reply as failed, but the message is still read and can be used.
  EXPECT_FALSE(fromJson->IsSuccess());
  EXPECT_EQ(fromJson->message->coin->pay_coin, 2);

  // The byte 0xFF cannot occur in valid UTF-8, so the text has no JSON form. The failure must
  // surface as the API's own exception type, not the JSON library's.
  ApiCore::Object invalid = {{"name", std::string("\xff")}};
  EXPECT_THROW(json.SerializeObject(call, invalid), ApiCore::Exceptions::SerializationException) << "text that is no UTF-8";
}

TEST_F(WireModelsTest, UntypedMessageKeepsTheReplyValue) {
  auto reply = Read<CommonResponse<ApiCore::Object>>(R"({"error_code": 0, "message": {"b": [1, 2], "a": "x"}})");
  // "b" stays ahead of "a", so the untyped value keeps the reply's key order and does not sort it.
  EXPECT_EQ(reply->message.dump(), R"({"b":[1,2],"a":"x"})");
  // An untyped message need not be an object: a bare number is kept as it is.
  auto scalar = Read<CommonResponse<ApiCore::Object>>(R"({"message": 5})");
  EXPECT_EQ(scalar->message, 5);
}

}  // namespace
