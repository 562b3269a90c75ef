/*
 * Covers checking a deck name, listing decks and registering a deck. Listing needs no input; the
 * other two start from a record in Requests, whose Parameters() lists the fields to send, and end
 * in a call object that owns the moved record. Register is the large one: it spells out a whole
 * deck as separate numbered fields, not as arrays, so its field list and its Parameters() list
 * have to be kept in step by hand.
 */
#pragma once
// The game server's decks calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseDeckCheckName.h"
#include "net/models/ResponseDeckList.h"
#include "net/models/ResponseDeckRegister.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Decks {

// The request records; each call names its own as `Request`.
namespace Requests {

struct CheckName {
  // Optional, so a record with no name set differs from one holding an empty string.
  std::optional<std::string> name;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("name", &CheckName::name, {ParameterType::Form, "message[name]"}));
  }
};

// One deck, slot by slot: the deck's number and name, one pc weapon, three characters, four
// buddies and twelve sub weapons, 22 fields in all. Apart from number, each may be left without a
// value.
struct Register {
  // The one field that always holds a value: a record that never sets it carries 0, which cannot
  // be told from a 0 set on purpose.
  std::int32_t number = 0;
  std::optional<std::string> name;
  std::optional<std::string> pc_user_weapon_id;
  // Character ids are integers, while the weapon and buddy ids around them are strings, so values
  // cannot be moved between the two kinds of slot without conversion.
  std::optional<std::int32_t> mst_character_id1;
  std::optional<std::int32_t> mst_character_id2;
  std::optional<std::int32_t> mst_character_id3;
  std::optional<std::string> user_buddy_id1;
  std::optional<std::string> user_buddy_id2;
  std::optional<std::string> user_buddy_id3;
  std::optional<std::string> user_buddy_id4;
  // Slots count from 1 to 12. A deck with two sub weapons sets id1 and id2 and leaves id3 to id12
  // without a value; code that fills the slots from a zero-based list has to map index 0 to id1.
  std::optional<std::string> sub_user_weapon_id1;
  std::optional<std::string> sub_user_weapon_id2;
  std::optional<std::string> sub_user_weapon_id3;
  std::optional<std::string> sub_user_weapon_id4;
  std::optional<std::string> sub_user_weapon_id5;
  std::optional<std::string> sub_user_weapon_id6;
  std::optional<std::string> sub_user_weapon_id7;
  std::optional<std::string> sub_user_weapon_id8;
  std::optional<std::string> sub_user_weapon_id9;
  std::optional<std::string> sub_user_weapon_id10;
  std::optional<std::string> sub_user_weapon_id11;
  std::optional<std::string> sub_user_weapon_id12;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // Each field needs its own entry here; one added to the struct alone still compiles but is not
    // described to the request code. The string slots share one member type, so a wrong pairing
    // compiles too: &Register::sub_user_weapon_id3 beside "message[sub_user_weapon_id4]" would put
    // slot 3's value under slot 4's key.
    return std::make_tuple(
        Parameter("number", &Register::number, {ParameterType::Form, "message[number]"}),
        Parameter("name", &Register::name, {ParameterType::Form, "message[name]"}),
        Parameter("pc_user_weapon_id", &Register::pc_user_weapon_id, {ParameterType::Form, "message[pc_user_weapon_id]"}),
        Parameter("mst_character_id1", &Register::mst_character_id1, {ParameterType::Form, "message[mst_character_id1]"}),
        Parameter("mst_character_id2", &Register::mst_character_id2, {ParameterType::Form, "message[mst_character_id2]"}),
        Parameter("mst_character_id3", &Register::mst_character_id3, {ParameterType::Form, "message[mst_character_id3]"}),
        Parameter("user_buddy_id1", &Register::user_buddy_id1, {ParameterType::Form, "message[user_buddy_id1]"}),
        Parameter("user_buddy_id2", &Register::user_buddy_id2, {ParameterType::Form, "message[user_buddy_id2]"}),
        Parameter("user_buddy_id3", &Register::user_buddy_id3, {ParameterType::Form, "message[user_buddy_id3]"}),
        Parameter("user_buddy_id4", &Register::user_buddy_id4, {ParameterType::Form, "message[user_buddy_id4]"}),
        Parameter("sub_user_weapon_id1", &Register::sub_user_weapon_id1, {ParameterType::Form, "message[sub_user_weapon_id1]"}),
        Parameter("sub_user_weapon_id2", &Register::sub_user_weapon_id2, {ParameterType::Form, "message[sub_user_weapon_id2]"}),
        Parameter("sub_user_weapon_id3", &Register::sub_user_weapon_id3, {ParameterType::Form, "message[sub_user_weapon_id3]"}),
        Parameter("sub_user_weapon_id4", &Register::sub_user_weapon_id4, {ParameterType::Form, "message[sub_user_weapon_id4]"}),
        Parameter("sub_user_weapon_id5", &Register::sub_user_weapon_id5, {ParameterType::Form, "message[sub_user_weapon_id5]"}),
        Parameter("sub_user_weapon_id6", &Register::sub_user_weapon_id6, {ParameterType::Form, "message[sub_user_weapon_id6]"}),
        Parameter("sub_user_weapon_id7", &Register::sub_user_weapon_id7, {ParameterType::Form, "message[sub_user_weapon_id7]"}),
        Parameter("sub_user_weapon_id8", &Register::sub_user_weapon_id8, {ParameterType::Form, "message[sub_user_weapon_id8]"}),
        Parameter("sub_user_weapon_id9", &Register::sub_user_weapon_id9, {ParameterType::Form, "message[sub_user_weapon_id9]"}),
        Parameter("sub_user_weapon_id10", &Register::sub_user_weapon_id10, {ParameterType::Form, "message[sub_user_weapon_id10]"}),
        Parameter("sub_user_weapon_id11", &Register::sub_user_weapon_id11, {ParameterType::Form, "message[sub_user_weapon_id11]"}),
        Parameter("sub_user_weapon_id12", &Register::sub_user_weapon_id12, {ParameterType::Form, "message[sub_user_weapon_id12]"}));
  }
};

}  // namespace Requests

class CheckName : public ApiCore::Api<CheckName, Requests::CheckName, Models::CommonResponse<Models::ResponseDeckCheckName>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/check_name.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::CheckName;
  explicit CheckName(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseDeckList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/list.json"};
  // The only call in this namespace that names a filter of its own; CheckName and Register leave
  // theirs empty.
  static constexpr std::string_view OwnFilter = "DeckListFilter";
  List() = default;
};

class Register : public ApiCore::Api<Register, Requests::Register, Models::CommonResponse<Models::ResponseDeckRegister>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/register.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Register;
  // Moving matters more here than in the small calls, since the record can hold up to twenty
  // strings; passing a temporary or a moved record avoids copying them.
  explicit Register(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Decks
