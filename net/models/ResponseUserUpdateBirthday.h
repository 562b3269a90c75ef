#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserPrivate.h"

namespace Ostrel::Network::Models {

// The reply of users/update_birthday. The private flags after the birthday is recorded.
class ResponseUserUpdateBirthday : public WireModel<ResponseUserUpdateBirthday> {
 public:
  std::shared_ptr<EntityUserPrivate> user_private;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_private", &ResponseUserUpdateBirthday::user_private));
  }
};

}  // namespace Ostrel::Network::Models
