#pragma once
// The game server's ranking calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/gameserver/api/DevelopmentOnly.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseRankingList.h"
#include "net/models/ResponseRankingPointReward.h"
#include "net/models/ResponseRankingResult.h"
#include "net/models/ResponseRankingUser.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Ranking {

// The request records; each call names its own as `Request`.
namespace Requests {

struct DebugAddPoint {
  std::int32_t ranking_id = 0;
  std::optional<std::string> user_id;
  std::int32_t point = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ranking_id", &DebugAddPoint::ranking_id, {ParameterType::Query, "message[ranking_id]"}),
        Parameter("user_id", &DebugAddPoint::user_id, {ParameterType::Query, "message[user_id]"}),
        Parameter("point", &DebugAddPoint::point, {ParameterType::Query, "message[point]"}));
  }
};

struct List {
  std::int32_t ranking_id = 0;
  std::int32_t ranking_type = 0;
  std::int32_t offset = 0;
  std::int32_t limit = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ranking_id", &List::ranking_id, {ParameterType::Form, "message[ranking_id]"}),
        Parameter("ranking_type", &List::ranking_type, {ParameterType::Form, "message[ranking_type]"}),
        Parameter("offset", &List::offset, {ParameterType::Form, "message[offset]"}),
        Parameter("limit", &List::limit, {ParameterType::Form, "message[limit]"}));
  }
};

struct PointReward {
  std::int32_t ranking_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ranking_id", &PointReward::ranking_id, {ParameterType::Form, "message[ranking_id]"}));
  }
};

struct Result {
  std::int32_t ranking_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ranking_id", &Result::ranking_id, {ParameterType::Form, "message[ranking_id]"}));
  }
};

struct User {
  std::int32_t ranking_id = 0;
  std::int32_t ranking_type = 0;
  std::optional<std::string> user_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ranking_id", &User::ranking_id, {ParameterType::Form, "message[ranking_id]"}),
        Parameter("ranking_type", &User::ranking_type, {ParameterType::Form, "message[ranking_type]"}),
        Parameter("user_id", &User::user_id, {ParameterType::Form, "message[user_id]"}));
  }
};

}  // namespace Requests

// A developer call: only development builds send it (DevelopmentOnly.h).
class DebugAddPoint : public ApiCore::Api<DebugAddPoint, Requests::DebugAddPoint, Models::CommonResponse<Models::ResponseRankingUser>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/ranking/debug_add_point.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::DebugAddPoint;
  explicit DebugAddPoint(Request request) : Api(std::move(request)) {}

 protected:
  void BeginRequest() override {
    if (!DevelopmentOnly::Allowed()) {
      CompleteWithError(DevelopmentOnly::Refusal(Attribute.Path()), true, false);
      return;
    }
    Api::BeginRequest();
  }
};

class List : public ApiCore::Api<List, Requests::List, Models::CommonResponse<Models::ResponseRankingList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/ranking/list.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::List;
  explicit List(Request request) : Api(std::move(request)) {}
};

class PointReward : public ApiCore::Api<PointReward, Requests::PointReward, Models::CommonResponse<Models::ResponseRankingPointReward>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/ranking/point_reward.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::PointReward;
  explicit PointReward(Request request) : Api(std::move(request)) {}
};

class Result : public ApiCore::Api<Result, Requests::Result, Models::CommonResponse<Models::ResponseRankingResult>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/ranking/result.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Result;
  explicit Result(Request request) : Api(std::move(request)) {}
};

class User : public ApiCore::Api<User, Requests::User, Models::CommonResponse<Models::ResponseRankingUser>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/ranking/user.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::User;
  explicit User(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Ranking
