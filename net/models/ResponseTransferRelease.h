#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserSocial.h"

namespace Ostrel::Network::Models {

// The reply of transfers/release. The account and its link after a transfer is released.
class ResponseTransferRelease : public WireModel<ResponseTransferRelease> {
 public:
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserSocial> user_social;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user", &ResponseTransferRelease::user),
        platform::Field("user_social", &ResponseTransferRelease::user_social));
  }
};

}  // namespace Ostrel::Network::Models
