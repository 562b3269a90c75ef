/*
 * Replaces the held badges with a successful reply's list, without suspending their single-model
 * refresh during the call.
 */
#include "net/gameserver/filters/BadgeListFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void BadgeListFilter::Apply(const Models::ResponseUserBadgeList& reply) { RefreshList(&User::RefreshBadges, reply.badges, true); }

}  // namespace Ostrel::Network::Filters::Badges
