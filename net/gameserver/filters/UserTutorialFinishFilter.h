#pragma once
#include "net/gameserver/api/Users.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Users {

// The end of the tutorial: the reply's first real assets merge into the player state.
class UserTutorialFinishFilter
    : public SuspendingFilter<Api::Users::TutorialFinish, ApiCore::Object,
                              Models::CommonResponse<Models::ResponseUserTutorialFinish>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseUserTutorialFinish& reply) override;
};

}  // namespace Ostrel::Network::Filters::Users
