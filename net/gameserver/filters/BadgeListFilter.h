#pragma once
#include "net/gameserver/api/Users.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// The badge list replaces the held badges.
class BadgeListFilter : public SuccessFilter<Api::Users::BadgeList, ApiCore::Object, Models::CommonResponse<Models::ResponseUserBadgeList>> {
 protected:
  void Apply(const Models::ResponseUserBadgeList& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
