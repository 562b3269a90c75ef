/*
 * Adds a successful exchange reply to the present badge, on top of the number already there.
 */
#include "net/gameserver/filters/ExchangeShopBuyFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void ExchangeShopBuyFilter::Apply(const Models::ResponseExchangeShopBuy& reply) { User::AddPresentBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
