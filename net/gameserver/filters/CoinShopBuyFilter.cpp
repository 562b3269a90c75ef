/*
 * Adds a successful purchase reply to the present badge rather than setting it anew.
 */
#include "net/gameserver/filters/CoinShopBuyFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void CoinShopBuyFilter::Apply(const Models::ResponseCoinShopBuy& reply) { User::AddPresentBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
