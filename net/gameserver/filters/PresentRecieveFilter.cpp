/*
 * Sets the present badge anew from a successful receive reply, where purchases add to it.
 */
#include "net/gameserver/filters/PresentRecieveFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void PresentRecieveFilter::Apply(const Models::ResponsePresentReceive& reply) { User::SetPresentBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
