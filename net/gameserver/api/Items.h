/*
 * Defines fetching, listing and using items to recover sp. Get and RecoverSp are built from their
 * Requests record, while List needs none. The two records differ in how they are sent, Get's
 * fields as Query and RecoverSp's as Form, and in whether the amount may be left out.
 */
#pragma once
// The game server's items calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseItemGet.h"
#include "net/models/ResponseItemList.h"
#include "net/models/ResponseItemRecoverSp.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Items {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Get {
  // The ids are strings here, although ids with the same mst_ prefix in other records are
  // integers, so numeric ids have to be turned into text first.
  std::optional<std::vector<std::string>> mst_item_ids;
  // May be absent, in contrast to RecoverSp's amount. It is one number beside a list of ids, so
  // the record cannot give each id an amount of its own.
  std::optional<std::int32_t> amount;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("mst_item_ids", &Get::mst_item_ids, {ParameterType::Query, "message[mst_item_ids]"}),
        Parameter("amount", &Get::amount, {ParameterType::Query, "message[amount]"}));
  }
};

struct RecoverSp {
  // Stays 0 until set, and nothing in the record marks 0 as unset, so the caller has to fill it
  // in.
  std::int32_t amount = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("amount", &RecoverSp::amount, {ParameterType::Form, "message[amount]"}));
  }
};

}  // namespace Requests

class Get : public ApiCore::Api<Get, Requests::Get, Models::CommonResponse<Models::ResponseItemGet>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/items/get.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Get;
  explicit Get(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseItemList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/items/list.json"};
  static constexpr std::string_view OwnFilter = "ItemListFilter";
  List() = default;
};

class RecoverSp : public ApiCore::Api<RecoverSp, Requests::RecoverSp, Models::CommonResponse<Models::ResponseItemRecoverSp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/items/recover_sp.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::RecoverSp;
  explicit RecoverSp(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Items
