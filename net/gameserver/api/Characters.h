/*
 * Describes two character calls as types: what each one sends, where it goes and which model it
 * gets back. A caller fills a record from Requests and passes it to the call of the same name,
 * which moves it into the Api base. The record's static Parameters() ties each field to its key
 * and to the way it is sent, while the call's Attribute holds the path.
 */
#pragma once
// The game server's characters calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseCharacterChangeGender.h"
#include "net/models/ResponseCharacterGrowUp.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Characters {

// The request records; each call names its own as `Request`.
namespace Requests {

struct ChangeGender {
  std::int32_t gender = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("gender", &ChangeGender::gender, {ParameterType::Form, "message[gender]"}));
  }
};

struct GrowUp {
  std::int32_t character_id = 0;
  // Left empty, it says that no material was named. A plain int such as character_id cannot say
  // that: its 0 looks the same whether it was set or forgotten.
  std::optional<std::int32_t> material_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("character_id", &GrowUp::character_id, {ParameterType::Form, "message[character_id]"}),
        Parameter("material_id", &GrowUp::material_id, {ParameterType::Form, "message[material_id]"}));
  }
};

}  // namespace Requests

class ChangeGender : public ApiCore::Api<ChangeGender, Requests::ChangeGender, Models::CommonResponse<Models::ResponseCharacterChangeGender>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/characters/change_gender.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ChangeGender;
  explicit ChangeGender(Request request) : Api(std::move(request)) {}
};

// The request type needs its Requests:: prefix here, because in this namespace plain GrowUp means
// the class being declared.
class GrowUp : public ApiCore::Api<GrowUp, Requests::GrowUp, Models::CommonResponse<Models::ResponseCharacterGrowUp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/characters/grow_up.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::GrowUp;
  explicit GrowUp(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Characters
