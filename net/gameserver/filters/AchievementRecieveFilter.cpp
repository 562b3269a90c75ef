/*
 * Passes the message of a successful receive reply on to the player state's achievement badge.
 */
#include "net/gameserver/filters/AchievementRecieveFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void AchievementRecieveFilter::Apply(const Models::ResponseReceivedAchievement& reply) { User::SetAchievementBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
