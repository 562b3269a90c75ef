#pragma once
#include "net/gameserver/api/CoinShops.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// A coin-shop purchase lands in the present box: its presents add to the badge.
class CoinShopBuyFilter : public SuccessFilter<Api::CoinShops::Buy, Api::CoinShops::Requests::Buy, Models::CommonResponse<Models::ResponseCoinShopBuy>> {
 protected:
  void Apply(const Models::ResponseCoinShopBuy& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
