#pragma once
#include "net/gameserver/api/Users.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Users {

// Sign-in: the request names the player; a successful reply replaces every owned collection
// and, once the tutorial is done, refreshes the lobby lists.
class UserLoginFilter : public SuspendingFilter<Api::Users::Login, Api::Users::Requests::Login,
                                                Models::CommonResponse<Models::ResponseUserLogin>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Prepare(ApiCore::IApi& api, const std::shared_ptr<Api::Users::Requests::Login>& request) override;
  void Apply(const Models::ResponseUserLogin& reply) override;
};

}  // namespace Ostrel::Network::Filters::Users
