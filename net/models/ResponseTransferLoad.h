#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of transfers/load. The credentials of an account taken over by a transfer; the title
// scene stores both in the user record.
class ResponseTransferLoad : public WireModel<ResponseTransferLoad> {
 public:
  std::string user_id;  // user id of the account taken over
  std::string secret;  // its secret credential, stored by the client

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &ResponseTransferLoad::user_id),
        platform::Field("secret", &ResponseTransferLoad::secret));
  }
};

}  // namespace Ostrel::Network::Models
