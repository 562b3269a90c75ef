#pragma once
#include <memory>

#include "net/apicore/ApiCallback.h"
#include "net/gameserver/api/Users.h"

namespace Ostrel::Network::Filters::Users {

// A new account: its id and secret become the device's stored account, and the battle
// confirmations and favourites start afresh.
class CreateCallback
    : public ApiCore::ApiCallback<Api::Users::Create, Models::CommonResponse<Models::ResponseUserCreate>> {
 public:
  bool OnResponse(ApiCore::IApi& api,
                  const std::shared_ptr<Models::CommonResponse<Models::ResponseUserCreate>>& response) override;
};

}  // namespace Ostrel::Network::Filters::Users
