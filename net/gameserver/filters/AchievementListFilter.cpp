/*
 * Hands a successful reply's message to the player state, which updates the achievement badge from
 * it.
 */
#include "net/gameserver/filters/AchievementListFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void AchievementListFilter::Apply(const Models::ResponseAchievementList& reply) { User::SetAchievementBadgeNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
