#pragma once
#include "net/gameserver/api/Achievements.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// A received achievement reward sets the achievement badge.
class AchievementRecieveFilter : public SuccessFilter<Api::Achievements::Receive, Api::Achievements::Requests::Receive, Models::CommonResponse<Models::ResponseReceivedAchievement>> {
 protected:
  void Apply(const Models::ResponseReceivedAchievement& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
