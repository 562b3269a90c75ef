#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One notification badge kept by the server.
class EntityUserBadge : public WireModel<EntityUserBadge> {
 public:
  std::int32_t type = 0;  // 1 followed, 2 follower, 3 present, 4 achievement, 5 storage
  std::int32_t number = 0;
  std::optional<platform::DateTime> checked_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("type", &EntityUserBadge::type),
        platform::Field("number", &EntityUserBadge::number),
        platform::Field("checked_at", &EntityUserBadge::checked_at));
  }
};

}  // namespace Ostrel::Network::Models
