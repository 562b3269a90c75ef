/*
 * Defines the lottery calls: casting, showing a lineup, listing, resetting and reading the status.
 * Four of them move a record from Requests into the Api base, and each such record holds a single
 * integer id; List takes nothing. Because those ids are all int32_t but named differently, the
 * caller has to know which kind of id each call expects.
 */
#pragma once
// The game server's lotteries calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseLotteryCast.h"
#include "net/models/ResponseLotteryLineup.h"
#include "net/models/ResponseLotteryList.h"
#include "net/models/ResponseLotteryReset.h"
#include "net/models/ResponseLotteryStatus.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Lotteries {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Cast {
  // Called just id, with the key "message[id]", where the other records here say event_id or
  // group_id; the compiler would accept either of those in its place.
  std::int32_t id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("id", &Cast::id, {ParameterType::Form, "message[id]"}));
  }
};

struct Lineup {
  // 0 until set, like the other ids in this namespace, so a default-built record asks for the
  // lineup of event 0.
  std::int32_t event_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("event_id", &Lineup::event_id, {ParameterType::Form, "message[event_id]"}));
  }
};

struct Reset {
  std::int32_t event_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // Lineup holds the same field under the same key but tags it Form. Only this tag sets the two
    // descriptions apart, so sharing one record between the calls would change how one of them is
    // sent.
    return std::make_tuple(
        Parameter("event_id", &Reset::event_id, {ParameterType::Query, "message[event_id]"}));
  }
};

struct Status {
  // The status is asked for by group, not by event, so the event_id used for Lineup or Reset is
  // not the value to pass here.
  std::int32_t group_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("group_id", &Status::group_id, {ParameterType::Form, "message[group_id]"}));
  }
};

}  // namespace Requests

class Cast : public ApiCore::Api<Cast, Requests::Cast, Models::CommonResponse<Models::ResponseLotteryCast>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/lotteries/cast.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Cast;
  explicit Cast(Request request) : Api(std::move(request)) {}
};

class Lineup : public ApiCore::Api<Lineup, Requests::Lineup, Models::CommonResponse<Models::ResponseLotteryLineup>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/lotteries/lineup.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Lineup;
  explicit Lineup(Request request) : Api(std::move(request)) {}
};

// The only lottery call built without an id.
class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseLotteryList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/lotteries/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class Reset : public ApiCore::Api<Reset, Requests::Reset, Models::CommonResponse<Models::ResponseLotteryReset>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/lotteries/reset.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Reset;
  explicit Reset(Request request) : Api(std::move(request)) {}
};

// Keeps its own response model although it resembles Lineup in shape; the last type argument to
// Api is what ties each call to its model.
class Status : public ApiCore::Api<Status, Requests::Status, Models::CommonResponse<Models::ResponseLotteryStatus>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/lotteries/status.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Status;
  explicit Status(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Lotteries
