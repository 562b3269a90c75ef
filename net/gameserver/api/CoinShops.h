/*
 * Defines the coin shop calls in two shapes. Buy and UseSp carry a request record, so they give
 * Api three type arguments and are built from a filled record. The other four give it two, have no
 * Request alias and are built without arguments. In both shapes the class hands itself to Api as
 * the first argument and its response model, wrapped in CommonResponse, as the last.
 */
#pragma once
// The game server's coin shops calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseCoinShopAddDeckCapacity.h"
#include "net/models/ResponseCoinShopAddWeaponCapacity.h"
#include "net/models/ResponseCoinShopBuy.h"
#include "net/models/ResponseCoinShopList.h"
#include "net/models/ResponseCoinShopRecoverSp.h"
#include "net/models/ResponseCoinShopUseSp.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::CoinShops {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Buy {
  std::int32_t id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("id", &Buy::id, {ParameterType::Form, "message[id]"}));
  }
};

struct UseSp {
  std::int32_t num = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // num is tagged Query while Buy's id is tagged Form, so neither record can serve blindly as
    // the pattern for a new one: the tag is chosen field by field.
    return std::make_tuple(
        Parameter("num", &UseSp::num, {ParameterType::Query, "message[num]"}));
  }
};

}  // namespace Requests

class AddDeckCapacity : public ApiCore::Api<AddDeckCapacity, Models::CommonResponse<Models::ResponseCoinShopAddDeckCapacity>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/add_deck_capacity.json"};
  static constexpr std::string_view OwnFilter = "";
  AddDeckCapacity() = default;
};

class AddWeaponCapacity : public ApiCore::Api<AddWeaponCapacity, Models::CommonResponse<Models::ResponseCoinShopAddWeaponCapacity>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/add_weapon_capacity.json"};
  static constexpr std::string_view OwnFilter = "";
  AddWeaponCapacity() = default;
};

class Buy : public ApiCore::Api<Buy, Requests::Buy, Models::CommonResponse<Models::ResponseCoinShopBuy>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/buy.json"};
  // Held as text, so the compiler does not check it against any filter type; a filter renamed
  // elsewhere would leave this string behind without a build error.
  static constexpr std::string_view OwnFilter = "CoinShopBuyFilter";
  using Request = Requests::Buy;
  // Explicit, so a bare Request never turns into a call by itself. The record is taken by value
  // and moved on: a caller that passes a named record keeps its own copy, unaffected by the call.
  explicit Buy(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseCoinShopList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class RecoverSp : public ApiCore::Api<RecoverSp, Models::CommonResponse<Models::ResponseCoinShopRecoverSp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/recover_sp.json"};
  static constexpr std::string_view OwnFilter = "";
  RecoverSp() = default;
};

class UseSp : public ApiCore::Api<UseSp, Requests::UseSp, Models::CommonResponse<Models::ResponseCoinShopUseSp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/use_sp.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::UseSp;
  explicit UseSp(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::CoinShops
