/*
 * Ties the present badge to the receive call; a reply with an error code or no message never
 * reaches Apply, so the badge stays.
 */
#pragma once
#include "net/gameserver/api/Presents.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// Receiving presents sets the present badge.
class PresentRecieveFilter : public SuccessFilter<Api::Presents::Receive, Api::Presents::Requests::Receive, Models::CommonResponse<Models::ResponsePresentReceive>> {
 protected:
  void Apply(const Models::ResponsePresentReceive& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
