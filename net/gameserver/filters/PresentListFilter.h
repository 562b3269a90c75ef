#pragma once
#include "net/gameserver/api/Presents.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// The present list sets the present badge.
class PresentListFilter : public SuccessFilter<Api::Presents::List, ApiCore::Object, Models::CommonResponse<Models::ResponsePresentList>> {
 protected:
  void Apply(const Models::ResponsePresentList& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
