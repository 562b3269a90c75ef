#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityFriendAdd.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The follow outcomes by user.
class ResponseFriendAdd : public WireModel<ResponseFriendAdd> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityFriendAdd>>> list;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("list", &ResponseFriendAdd::list));
  }
};

}  // namespace Ostrel::Network::Models
