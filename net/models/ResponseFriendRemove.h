#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityFriendRemove.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The unfollow outcomes by user.
class ResponseFriendRemove : public WireModel<ResponseFriendRemove> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityFriendRemove>>> list;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("list", &ResponseFriendRemove::list));
  }
};

}  // namespace Ostrel::Network::Models
