#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserDetail.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The user found by public id.
class ResponseFriendSearchId : public WireModel<ResponseFriendSearchId> {
 public:
  std::shared_ptr<EntityUserDetail> detail;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("detail", &ResponseFriendSearchId::detail));
  }
};

}  // namespace Ostrel::Network::Models
