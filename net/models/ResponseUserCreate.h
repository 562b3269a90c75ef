#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of users/create. The credentials of a new account; on success the client stores both
// in its user record.
class ResponseUserCreate : public WireModel<ResponseUserCreate> {
 public:
  std::string user_id;  // user id of the new account
  std::string secret;  // the account's secret credential, stored by the client

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &ResponseUserCreate::user_id),
        platform::Field("secret", &ResponseUserCreate::secret));
  }
};

}  // namespace Ostrel::Network::Models
