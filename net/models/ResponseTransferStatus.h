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

// The reply of transfers/status. The account and its link.
class ResponseTransferStatus : public WireModel<ResponseTransferStatus> {
 public:
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserSocial> user_social;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user", &ResponseTransferStatus::user),
        platform::Field("user_social", &ResponseTransferStatus::user_social));
  }
};

}  // namespace Ostrel::Network::Models
