/*
 * Defines the present calls: listing, history, receiving and a developer call that adds a present.
 * History and List take no input, while Receive and DebugAdd move a filled record into the Api
 * base. DebugAdd alone steps into the control flow: it overrides BeginRequest() and asks
 * DevelopmentOnly first, so a refused call ends with an error and never reaches the base's start
 * of the request.
 */
#pragma once
// The game server's presents calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/gameserver/api/DevelopmentOnly.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponsePresentDebugAdd.h"
#include "net/models/ResponsePresentHistory.h"
#include "net/models/ResponsePresentList.h"
#include "net/models/ResponsePresentReceive.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Presents {

// The request records; each call names its own as `Request`.
namespace Requests {

struct DebugAdd {
  // title and period_at can be left without a value; the four numbers between them always hold
  // one, 0 until set.
  std::optional<std::string> title;
  std::int32_t item_id = 0;
  std::int32_t item_type = 0;
  std::int32_t amount = 0;
  std::int32_t reason = 0;
  std::optional<std::string> period_at;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("title", &DebugAdd::title, {ParameterType::Query, "message[title]"}),
        Parameter("item_id", &DebugAdd::item_id, {ParameterType::Query, "message[item_id]"}),
        Parameter("item_type", &DebugAdd::item_type, {ParameterType::Query, "message[item_type]"}),
        Parameter("amount", &DebugAdd::amount, {ParameterType::Query, "message[amount]"}),
        Parameter("reason", &DebugAdd::reason, {ParameterType::Query, "message[reason]"}),
        Parameter("period_at", &DebugAdd::period_at, {ParameterType::Query, "message[period_at]"}));
  }
};

struct Receive {
  // Several presents can be received in one call. A missing list and an empty one are different
  // states of the record.
  std::optional<std::vector<std::string>> ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("ids", &Receive::ids, {ParameterType::Form, "message[ids]"}));
  }
};

}  // namespace Requests

// A developer call: only development builds send it (DevelopmentOnly.h).
class DebugAdd : public ApiCore::Api<DebugAdd, Requests::DebugAdd, Models::CommonResponse<Models::ResponsePresentDebugAdd>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/presents/debug_add.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::DebugAdd;
  explicit DebugAdd(Request request) : Api(std::move(request)) {}

 protected:
  // The check runs when the request begins, not when the object is built, so a DebugAdd can be
  // constructed in any build and is refused only once it is started.
  void BeginRequest() override {
    if (!DevelopmentOnly::Allowed()) {
      // The refusal text is the fixed prefix followed by the path, so the error shows which call
      // was refused.
      CompleteWithError(DevelopmentOnly::Refusal(Attribute.Path()), true, false);
      // Without this return a refused call would go on to Api::BeginRequest() after it had already
      // completed with an error.
      return;
    }
    // The Api:: prefix picks the base version; a plain BeginRequest() would call this override
    // again without end.
    Api::BeginRequest();
  }
};

class History : public ApiCore::Api<History, Models::CommonResponse<Models::ResponsePresentHistory>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/presents/history.json"};
  static constexpr std::string_view OwnFilter = "";
  History() = default;
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponsePresentList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/presents/list.json"};
  static constexpr std::string_view OwnFilter = "PresentListFilter";
  List() = default;
};

class Receive : public ApiCore::Api<Receive, Requests::Receive, Models::CommonResponse<Models::ResponsePresentReceive>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/presents/receive.json"};
  static constexpr std::string_view OwnFilter = "PresentRecieveFilter";
  using Request = Requests::Receive;
  explicit Receive(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Presents
