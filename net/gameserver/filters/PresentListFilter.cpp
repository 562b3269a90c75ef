/*
 * Sets the present badge from a successful list reply, replacing rather than adding.
 */
#include "net/gameserver/filters/PresentListFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void PresentListFilter::Apply(const Models::ResponsePresentList& reply) { User::SetPresentBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
