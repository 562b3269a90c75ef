#pragma once
#include "net/gameserver/api/Battles.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Battles {

// The supporters reply carries other players' characters: they must not reach the player's own.
class UserGetFilter : public SuspendingFilter<Api::Battles::Supporters, ApiCore::Object,
                                              Models::CommonResponse<Models::ResponseBattleSupporters>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
};

}  // namespace Ostrel::Network::Filters::Battles
