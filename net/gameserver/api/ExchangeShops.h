/*
 * Defines buying from an exchange shop, listing the shops' contents and replacing a shop's
 * shelves. Buy and ReplaceShelvesByCoin each take a record from Requests and move it into the Api
 * base, which also learns the response model from its last type argument; List has nothing to send
 * and is built empty.
 */
#pragma once
// The game server's exchange shops calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseExchangeShopBuy.h"
#include "net/models/ResponseExchangeShopList.h"
#include "net/models/ResponseExchangeShopReplaceShelvesByCoin.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::ExchangeShops {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Buy {
  // Names a shelf, where ReplaceShelvesByCoin names a shop. Both ids are plain int32_t, so the
  // compiler will not notice one used for the other.
  std::int32_t mst_exchange_shop_shelf_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("mst_exchange_shop_shelf_id", &Buy::mst_exchange_shop_shelf_id, {ParameterType::Form, "message[mst_exchange_shop_shelf_id]"}));
  }
};

struct ReplaceShelvesByCoin {
  std::int32_t mst_exchange_shop_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // Tagged Query, unlike the Form tag on Buy's shelf id; an entry copied from one record to the
    // other brings the wrong tag with it.
    return std::make_tuple(
        Parameter("mst_exchange_shop_id", &ReplaceShelvesByCoin::mst_exchange_shop_id, {ParameterType::Query, "message[mst_exchange_shop_id]"}));
  }
};

}  // namespace Requests

class Buy : public ApiCore::Api<Buy, Requests::Buy, Models::CommonResponse<Models::ResponseExchangeShopBuy>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/exchange_shops/buy.json"};
  // The other two calls here leave this empty, so Buy alone has a filter besides the common ones.
  static constexpr std::string_view OwnFilter = "ExchangeShopBuyFilter";
  using Request = Requests::Buy;
  explicit Buy(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseExchangeShopList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/exchange_shops/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class ReplaceShelvesByCoin : public ApiCore::Api<ReplaceShelvesByCoin, Requests::ReplaceShelvesByCoin, Models::CommonResponse<Models::ResponseExchangeShopReplaceShelvesByCoin>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/exchange_shops/replace_shelves_by_coin.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ReplaceShelvesByCoin;
  explicit ReplaceShelvesByCoin(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::ExchangeShops
