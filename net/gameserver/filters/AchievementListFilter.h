/*
 * Ties a badge update to the achievement list call: the base class's reply hook checks the reply
 * and passes its message to Apply.
 */
#pragma once
#include "net/gameserver/api/Achievements.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// The achievement list sets the achievement badge.
class AchievementListFilter : public SuccessFilter<Api::Achievements::List, Api::Achievements::Requests::List, Models::CommonResponse<Models::ResponseAchievementList>> {
 protected:
  void Apply(const Models::ResponseAchievementList& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
