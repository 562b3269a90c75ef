#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityFriendUser.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Users proposed to follow.
class ResponseFriendRandomUsers : public WireModel<ResponseFriendRandomUsers> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityFriendUser>>> list;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("list", &ResponseFriendRandomUsers::list));
  }
};

}  // namespace Ostrel::Network::Models
