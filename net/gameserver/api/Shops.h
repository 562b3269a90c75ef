#pragma once
// The game server's shops calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseShopList.h"
#include "net/models/ResponseShopOrder.h"
#include "net/models/ResponseShopPurchase.h"
#include "net/models/ResponseShopVerify.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Shops {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Order {
  std::optional<std::string> product_id;
  std::optional<std::string> device_name;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("product_id", &Order::product_id, {ParameterType::Form, "message[product_id]"}),
        Parameter("device_name", &Order::device_name, {ParameterType::Form, "message[device_name]"}));
  }
};

struct Preprocess {
  std::optional<std::string> product_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("product_id", &Preprocess::product_id, {ParameterType::Query, "message[product_id]"}));
  }
};

struct Purchase {
  std::optional<std::string> product_id;
  std::optional<std::string> verify_id;
  std::optional<std::string> verify_key;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("product_id", &Purchase::product_id, {ParameterType::Form, "message[product_id]"}),
        Parameter("verify_id", &Purchase::verify_id, {ParameterType::Form, "message[verify_id]"}),
        Parameter("verify_key", &Purchase::verify_key, {ParameterType::Form, "message[verify_key]"}));
  }
};

struct Verify {
  std::optional<std::string> product_id;
  std::optional<std::string> device_name;
  std::optional<std::string> order_token;
  std::optional<std::string> store;
  std::optional<std::string> transaction_id;
  std::optional<std::string> payload;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("product_id", &Verify::product_id, {ParameterType::Form, "message[product_id]"}),
        Parameter("device_name", &Verify::device_name, {ParameterType::Form, "message[device_name]"}),
        Parameter("order_token", &Verify::order_token, {ParameterType::Form, "message[order_token]"}),
        Parameter("store", &Verify::store, {ParameterType::Form, "message[store]"}),
        Parameter("transaction_id", &Verify::transaction_id, {ParameterType::Form, "message[transaction_id]"}),
        Parameter("payload", &Verify::payload, {ParameterType::Form, "message[payload]"}));
  }
};

}  // namespace Requests

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseShopList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/shops/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class Order : public ApiCore::Api<Order, Requests::Order, Models::CommonResponse<Models::ResponseShopOrder>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/shops/order.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Order;
  explicit Order(Request request) : Api(std::move(request)) {}
};

class Preprocess : public ApiCore::Api<Preprocess, Requests::Preprocess, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/shops/preprocess.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Preprocess;
  explicit Preprocess(Request request) : Api(std::move(request)) {}
};

class Purchase : public ApiCore::Api<Purchase, Requests::Purchase, Models::CommonResponse<Models::ResponseShopPurchase>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/shops/purchase.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Purchase;
  explicit Purchase(Request request) : Api(std::move(request)) {}
};

class Verify : public ApiCore::Api<Verify, Requests::Verify, Models::CommonResponse<Models::ResponseShopVerify>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/shops/verify.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Verify;
  explicit Verify(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Shops
