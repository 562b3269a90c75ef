#pragma once
#include "net/gameserver/api/ExchangeShops.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// An exchange lands in the present box: its presents add to the badge.
class ExchangeShopBuyFilter : public SuccessFilter<Api::ExchangeShops::Buy, Api::ExchangeShops::Requests::Buy, Models::CommonResponse<Models::ResponseExchangeShopBuy>> {
 protected:
  void Apply(const Models::ResponseExchangeShopBuy& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
