// Reading a login-size reply into the wire models, beside parsing the same bytes into
// nlohmann-json's own tree (the floor); and every committed sample reply read into its model,
// beside parsing the same bytes alone: MessagePack against msgpack-cxx, JSON against nlohmann-json.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "net/models/CommonResponse.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityFooterMessage.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCostume.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "platform/WireReader.h"
#include "tests/net/ReplyModelList.h"

namespace {

using namespace Ostrel::Network::Models;
using platform::Field;

// The shape of the login reply.
class LoginReply : public WireModel<LoginReply> {
 public:
  // Single objects are held by shared pointer, which can be null, and lists by an optional vector,
  // so a list without a value can be told apart from an empty one.
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserPrivate> user_private;
  std::shared_ptr<EntityUserProfile> profile;
  std::shared_ptr<EntityUserRank> rank;
  std::shared_ptr<EntityUserCost> battle_cost;
  std::shared_ptr<EntityUserCoin> coin;
  std::shared_ptr<EntityUserCurrency> currency;
  std::shared_ptr<EntityUserFriendParam> friend_param;
  std::shared_ptr<EntityUserWeaponCapacity> weapon_capacity;
  std::shared_ptr<EntityUserDeckCapacity> deck_capacity;
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> characters;
  std::optional<std::vector<std::shared_ptr<EntityUserBuddy>>> buddies;
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> weapons;
  std::optional<std::vector<std::shared_ptr<EntityUserDeck>>> decks;
  std::optional<std::vector<std::shared_ptr<EntityUserBadge>>> badges;
  std::optional<std::vector<std::shared_ptr<EntityEfficacyPeriod>>> efficacy_periods;
  std::shared_ptr<EntityLoginBonus> login_bonus;
  std::optional<std::vector<std::shared_ptr<EntityFooterMessage>>> footer_messages;
  std::optional<std::vector<std::shared_ptr<EntityUserCostume>>> costumes;

  static constexpr auto Fields() {
    // Ties each wire name to the member that receives its value. A new member needs an entry here
    // as well, or the reader has no name to find it by, and the names must match the keys that
    // LoginReplyText writes.
    return ModelFields(Field("user", &LoginReply::user), Field("user_private", &LoginReply::user_private),
                       Field("profile", &LoginReply::profile), Field("rank", &LoginReply::rank),
                       Field("battle_cost", &LoginReply::battle_cost), Field("coin", &LoginReply::coin),
                       Field("currency", &LoginReply::currency), Field("friend_param", &LoginReply::friend_param),
                       Field("weapon_capacity", &LoginReply::weapon_capacity), Field("deck_capacity", &LoginReply::deck_capacity),
                       Field("item_grows", &LoginReply::item_grows), Field("item_materials", &LoginReply::item_materials),
                       Field("item_boosts", &LoginReply::item_boosts), Field("item_tickets", &LoginReply::item_tickets),
                       Field("item_medals", &LoginReply::item_medals), Field("characters", &LoginReply::characters),
                       Field("buddies", &LoginReply::buddies), Field("weapons", &LoginReply::weapons),
                       Field("decks", &LoginReply::decks), Field("badges", &LoginReply::badges),
                       Field("efficacy_periods", &LoginReply::efficacy_periods), Field("login_bonus", &LoginReply::login_bonus),
                       Field("footer_messages", &LoginReply::footer_messages), Field("costumes", &LoginReply::costumes));
  }
};

// One weapon whose values vary with the index: i = 7 gives id "w100007", master id 1007, level 7,
// exp 91, passive skill level 3, grow level 3 and a set lock flag, which comes up for one weapon
// in seven. Starting the ids at 100000 keeps them the same length.
nlohmann::ordered_json Weapon(int i) {
  return {{"error_message", ""},    {"id", "w" + std::to_string(100000 + i)},
          {"user_id", "u1"},        {"mst_weapon_id", 1000 + i % 300},
          {"level", i % 80},        {"level_limit", 80},
          {"exp", i * 13},          {"exp_limit", 99999},
          {"level_up_material_exp", 120},
          {"sell_fc", 300},         {"passive_skill_level", 1 + i % 5},
          {"grow_level", i % 4},    {"grow_level_limit", 4},
          {"vitality", 12000 + i},  {"attack", 8000 + i},
          {"defense", 6000 + i},    {"locked_flg", i % 7 == 0},
          {"created_at", "2017-03-02T09:05:03+09:00"},
          {"updated_at", "2017-04-12T21:15:44+09:00"}};
}

std::string LoginReplyText() {
  // nlohmann-json turns a braced list into an object when each element is a pair that starts with
  // a string, and into an array otherwise. The nesting of the braces therefore decides the shape
  // of the reply.
  nlohmann::ordered_json message = {
      {"error_message", ""},
      {"user", {{"id", "u1"}, {"public_id", "P123456"}, {"name", "Player"}, {"last_login_at", "2017-04-12T21:15:44+09:00"}}},
      {"user_private", {{"tutorial_done_flg", true}, {"record_birthday_flg", false}}},
      {"profile", {{"user_id", "u1"}, {"comment", "hello"}, {"support_user_buddy_id", "b1"}}},
      {"rank", {{"rank", 80}, {"rank_limit", 200}, {"exp", 12345}, {"exp_limit", 20000}, {"recovery_exp", 1}, {"recovery_limit", 2}}},
      {"battle_cost", {{"amount", 40}, {"amount_limit", 120}, {"rally_at", nullptr}, {"rally_time", 180}, {"fulled_at", nullptr}}},
      {"coin", {{"pay_coin", 100}, {"free_coin", 2500}}},
      {"currency", {{"fc", 999999}, {"exp_buddy", 30}, {"sp_recover", 4}}},
      {"friend_param", {{"followed_limit", 50}, {"follower_number", 20}}},
      {"weapon_capacity", {{"weapon", 2000}, {"weapon_limit", 3000}}},
      {"deck_capacity", {{"deck", 50}, {"deck_limit", 60}}},
  };
  // The lists differ in the name of their id key and in length. For 30 entries the ids run from
  // 100 to 129 and the amounts from 0 to 87 in steps of three.
  auto items = [](const char* key, int count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) list.push_back({{key, 100 + i}, {"amount", i * 3}});
    return list;
  };
  message["item_grows"] = items("mst_item_grow_id", 30);
  message["item_materials"] = items("mst_item_material_id", 60);
  message["item_boosts"] = items("mst_item_boost_id", 10);
  message["item_tickets"] = items("mst_item_ticket_id", 10);
  message["item_medals"] = items("mst_item_medal_id", 10);
  nlohmann::ordered_json characters = nlohmann::ordered_json::array();
  for (int i = 0; i < 200; ++i) {
    // Every fourth character carries a whole weapon inside it, 50 in all, and the others a null
    // there. Their ids start at "w105000", clear of the 2000 in the weapon list. Both arms of the
    // costume choice are wrapped because an int and a nullptr have no common type.
    characters.push_back({{"user_id", "u1"}, {"mst_character_id", i + 1}, {"gender", i % 3}, {"level", 50}, {"level_limit", 80},
                          {"exp", 1000}, {"exp_limit", 5000}, {"grow_rank", 2}, {"grow_rank_limit", 5}, {"vitality", 150000},
                          {"attack", 20000}, {"defense", 18000}, {"fixed_equip_weapon", i % 4 == 0 ? Weapon(5000 + i) : nullptr},
                          {"costume_id", i % 2 ? nlohmann::ordered_json(3) : nlohmann::ordered_json(nullptr)},
                          {"created_at", "2017-03-02T09:05:03+09:00"}, {"updated_at", "2017-04-12T21:15:44+09:00"}});
  }
  message["characters"] = characters;
  nlohmann::ordered_json buddies = nlohmann::ordered_json::array();
  for (int i = 0; i < 100; ++i) {
    buddies.push_back({{"id", "b" + std::to_string(i)}, {"user_id", "u1"}, {"mst_buddy_id", 200 + i}, {"level", 10}, {"level_limit", 40},
                       {"exp", 100}, {"exp_limit", 900}, {"skill_level", 1}, {"skill_level_limit", 10}, {"vitality", 300},
                       {"attack", 200}, {"defense", 100}, {"created_at", "2017-03-02T09:05:03+09:00"}});
  }
  message["buddies"] = buddies;
  nlohmann::ordered_json weapons = nlohmann::ordered_json::array();
  // The bulk of the reply. Both login benchmarks check for exactly 2000 weapons after reading, so
  // a change of this number must be made there too.
  for (int i = 0; i < 2000; ++i) weapons.push_back(Weapon(i));
  message["weapons"] = weapons;
  nlohmann::ordered_json decks = nlohmann::ordered_json::array();
  for (int i = 0; i < 50; ++i) {
    nlohmann::ordered_json deck = {{"user_id", "u1"}, {"number", i + 1}, {"name", "Deck " + std::to_string(i + 1)},
                                   {"pc_user_weapon_id", "w100001"}, {"mst_character_id1", 1}, {"mst_character_id2", 2},
                                   {"mst_character_id3", nullptr}};
    // Buddy ids "b1" to "b4" and weapon ids "w100007" to "w100084" in steps of seven, all of which
    // occur in the lists above. The decks differ in their number and name alone.
    for (int b = 1; b <= 4; ++b) deck["user_buddy_id" + std::to_string(b)] = "b" + std::to_string(b);
    for (int s = 1; s <= 12; ++s) deck["sub_user_weapon_id" + std::to_string(s)] = "w" + std::to_string(100000 + s * 7);
    deck["created_at"] = "2017-03-02T09:05:03+09:00";
    decks.push_back(deck);
  }
  message["decks"] = decks;
  // The first badge has a null check date and the second has no such key, so the reader meets both
  // forms of a value that isn't there.
  message["badges"] = {{{"type", 3}, {"number", 2}, {"checked_at", nullptr}}, {{"type", 4}, {"number", 0}}};
  // The outermost braces make the list and the next ones its single object. The same nesting is
  // used for the one-element lists below.
  message["efficacy_periods"] = {{{"id", 1}, {"name", "exp up"}, {"trigger_type", 1}, {"type", 2}, {"value", 0.5},
                                  {"begin_at", "2017-03-02T09:05:03+09:00"}, {"end_at", "2017-04-02T09:05:03+09:00"}}};
  message["login_bonus"] = {{"login_bonuses", {{{"login_bonus_id", 1}, {"count", 3}, {"item_id", 2}, {"item_type", 3}, {"amount", 100}}}},
                            {"user_presents", {{{"id", "p1"}, {"item_id", 2}, {"item_type", 3}, {"amount", 100}, {"title", "bonus"}}}},
                            {"badge", {{"type", 3}, {"number", 3}}}};
  message["footer_messages"] = {{{"scene_type", 1}, {"message", "Welcome"}}};
  message["costumes"] = {{{"user_id", "u1"}, {"mst_costume_id", 1}}};
  // The envelope that CommonResponse reads; the login data sits under "message". The dump has no
  // indentation, so the byte count holds no padding.
  nlohmann::ordered_json reply = {{"error_code", 0}, {"emergency_message", nullptr}, {"maintenance", nullptr}, {"message", message}};
  return reply.dump();
}

// Built once, on the first call, and kept for the rest of the process, so the benchmarks that use
// it work on identical bytes.
const std::string& Reply() {
  static const std::string text = LoginReplyText();
  return text;
}

void BM_ReadLoginReply(benchmark::State& state) {
  // Fetched before the loop, which keeps building the text out of the measured time.
  const std::string& text = Reply();
  for (auto _ : state) {
    // Declared inside the loop, so each pass fills a new model and also pays for freeing it.
    std::shared_ptr<CommonResponse<LoginReply>> reply;
    auto result = platform::ReadJson(text, reply);
    // The order of the tests matters: the result is looked at before the reply is dereferenced,
    // and the message before its weapons. The weapon count catches a read that reports success but
    // has lost rows.
    if (!result.ok || !reply->message || reply->message->weapons->size() != 2000) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(reply);
  }
  // Counts the same text as BM_ParseOnly does, so the two byte rates can be compared directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLoginReply)->Unit(benchmark::kMillisecond);

// The same reply as the server sends it by default.
void BM_ReadLoginReplyMsgPack(benchmark::State& state) {
  // Converted from the JSON text, so both encodings carry the same data, and the ordered type
  // keeps the keys in their written order. Being static, it is made once, even if the library
  // calls this function again.
  static const std::vector<std::uint8_t> bytes = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(Reply()));
  for (auto _ : state) {
    std::shared_ptr<CommonResponse<LoginReply>> reply;
    auto result = platform::ReadMsgPack(bytes, reply);
    if (!result.ok || !reply->message || reply->message->weapons->size() != 2000) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(reply);
  }
  // Uses the size of the MessagePack form, which differs from that of the text. To compare the two
  // encodings, look at the time per pass rather than the byte rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadLoginReplyMsgPack)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = Reply();
  for (auto _ : state) {
    // The plain json type, which keeps its objects sorted by key, unlike the ordered type used to
    // write the reply. The tree is freed at the end of each pass, within the timing.
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// The committed sample reply of a model ("mpac" or "json"); empty when it has none.
std::vector<std::uint8_t> SampleBytes(const std::string& model, const char* extension) {
  // The path starts from the source directory set at build time, so the working directory doesn't
  // matter. Binary mode keeps the MessagePack bytes from being translated on platforms that alter
  // line ends.
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/net/replies/" + model + "." + extension, std::ios::binary);
  // A file that can't be opened yields an iterator equal to the end one, so the result is an empty
  // vector and no error is raised.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One reader per reply model that has a sample, with the bytes of its sample reply in both
// encodings.
struct SampledReply {
  std::vector<std::uint8_t> bytes;
  std::string text;
  // Plain function pointers hide the model type, so readers for different models fit in one
  // vector. The lambdas stored here must not capture anything, or they would no longer convert to
  // a pointer.
  bool (*read)(const std::vector<std::uint8_t>&);
  bool (*readJson)(const std::string&);
};

const std::vector<SampledReply>& SampledReplies() {
  // Filled on the first call by a lambda that runs at once, so the sample files are read a single
  // time and later calls return the same list.
  static const std::vector<SampledReply> replies = [] {
    std::vector<SampledReply> all;
    // Called once per model type. The return inside leaves just the current model, so one without
    // both samples is skipped and the walk goes on with the next.
    nettest::AllReplyModels::ForEach([&]<class M>() {
      auto bytes = SampleBytes(nettest::ModelName<M>(), "mpac");
      auto json = SampleBytes(nettest::ModelName<M>(), "json");
      if (bytes.empty() || json.empty()) return;
      // The raw bytes are moved in, while the JSON bytes are copied into a string, the form that
      // ReadJson is given.
      all.push_back({std::move(bytes), std::string(json.begin(), json.end()),
                     [](const std::vector<std::uint8_t>& data) {
                       std::shared_ptr<CommonResponse<M>> reply;
                       auto result = platform::ReadMsgPack(data, reply);
                       benchmark::DoNotOptimize(reply);
                       // Success means more than parsing: the envelope must exist and its message
                       // must have been filled. A sample that decodes but carries no message
                       // counts as not read.
                       return result.ok && reply && reply->message;
                     },
                     [](const std::string& text) {
                       std::shared_ptr<CommonResponse<M>> reply;
                       auto result = platform::ReadJson(text, reply);
                       benchmark::DoNotOptimize(reply);
                       return result.ok && reply && reply->message;
                     }});
    });
    return all;
  }();
  return replies;
}

// The total for one pass over the MessagePack samples. It is called after the timed loops, so
// adding up the sizes doesn't affect the measurement.
std::int64_t SampledBytes() {
  std::int64_t total = 0;
  for (const auto& reply : SampledReplies()) total += static_cast<std::int64_t>(reply.bytes.size());
  return total;
}

// The same total for the JSON samples, kept apart because the two encodings of a reply differ in
// length.
std::int64_t SampledText() {
  std::int64_t total = 0;
  for (const auto& reply : SampledReplies()) total += static_cast<std::int64_t>(reply.text.size());
  return total;
}

void BM_ReadEveryReply(benchmark::State& state) {
  // Taking the list before the loop forces the files to be read outside the timing.
  const auto& replies = SampledReplies();
  for (auto _ : state) {
    for (const auto& reply : replies) {
      // An error marks the whole run as failed and ends the timed loop, so a time that leaves out
      // a reply isn't reported as a result. The remaining samples of the current pass are still
      // read.
      if (!reply.read(reply.bytes)) state.SkipWithError("a sample reply was not read");
    }
  }
  state.SetBytesProcessed(state.iterations() * SampledBytes());
}
BENCHMARK(BM_ReadEveryReply)->Unit(benchmark::kMicrosecond);

void BM_ParseEveryReplyOnly(benchmark::State& state) {
  const auto& replies = SampledReplies();
  for (auto _ : state) {
    for (const auto& reply : replies) {
      // Parses the same bytes as BM_ReadEveryReply but builds no model, so the gap between the two
      // is the cost of filling the models. The handle owns its objects and frees them before the
      // next sample.
      msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(reply.bytes.data()), reply.bytes.size());
      benchmark::DoNotOptimize(handle.get());
    }
  }
  state.SetBytesProcessed(state.iterations() * SampledBytes());
}
BENCHMARK(BM_ParseEveryReplyOnly)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryReplyJson(benchmark::State& state) {
  const auto& replies = SampledReplies();
  for (auto _ : state) {
    for (const auto& reply : replies) {
      // Goes through the second function pointer, so the models are the same as in the MessagePack
      // run and just the encoding differs.
      if (!reply.readJson(reply.text)) state.SkipWithError("a sample reply was not read");
    }
  }
  // Must use the text total, as the loop reads the JSON samples; the other total would give a
  // wrong byte rate.
  state.SetBytesProcessed(state.iterations() * SampledText());
}
BENCHMARK(BM_ReadEveryReplyJson)->Unit(benchmark::kMicrosecond);

void BM_ParseEveryReplyOnlyJson(benchmark::State& state) {
  const auto& replies = SampledReplies();
  for (auto _ : state) {
    for (const auto& reply : replies) {
      // The counterpart of BM_ReadEveryReplyJson: the same texts in the same order, parsed into a
      // tree that is dropped after each sample.
      auto tree = nlohmann::json::parse(reply.text);
      benchmark::DoNotOptimize(tree);
    }
  }
  state.SetBytesProcessed(state.iterations() * SampledText());
}
BENCHMARK(BM_ParseEveryReplyOnlyJson)->Unit(benchmark::kMicrosecond);

}  // namespace
