/*
 * Describes three achievement calls as pairs of a request record and a call class. A caller fills
 * the record and moves it into the call, whose base receives the record and reply types as
 * template arguments. Parameters() links the record's members to their names on the wire. All
 * three take the same list of ids, but Get places it in the query while List and Receive send it
 * as form data.
 */
#pragma once
// The game server's achievements calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseAchievementList.h"
#include "net/models/ResponseReceivedAchievement.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Achievements {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Get {
  // Unset and an empty list are different states of this field.
  std::optional<std::vector<std::int32_t>> ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // Holds member pointers, not values, so one static description serves every request object.
    return std::make_tuple(
        Parameter("ids", &Get::ids, {ParameterType::Query, "message[ids]"}));
  }
};

struct List {
  std::optional<std::vector<std::int32_t>> ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ids", &List::ids, {ParameterType::Form, "message[ids]"}));
  }
};

// Same shape as List, yet a separate type, so a List request cannot be passed to Receive by
// mistake.
struct Receive {
  std::optional<std::vector<std::int32_t>> ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ids", &Receive::ids, {ParameterType::Form, "message[ids]"}));
  }
};

}  // namespace Requests

class Get : public ApiCore::Api<Get, Requests::Get, Models::CommonResponse<Models::ResponseReceivedAchievement>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/achievements/get.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Get;
  // Inside the class, Api means the ApiCore::Api base, not the enclosing namespace of the same
  // name. The constructor is explicit, so a request never turns into a call unnoticed.
  explicit Get(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Requests::List, Models::CommonResponse<Models::ResponseAchievementList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/achievements/list.json"};
  static constexpr std::string_view OwnFilter = "AchievementListFilter";
  using Request = Requests::List;
  explicit List(Request request) : Api(std::move(request)) {}
};

// Shares its reply type with Get; List has its own.
class Receive : public ApiCore::Api<Receive, Requests::Receive, Models::CommonResponse<Models::ResponseReceivedAchievement>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/achievements/receive.json"};
  static constexpr std::string_view OwnFilter = "AchievementRecieveFilter";
  using Request = Requests::Receive;
  explicit Receive(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Achievements
