#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserBadge.h"

namespace Ostrel::Network::Models {

// The reply of users/badge_list. All notification badges; the badge filter replaces the player
// state's badges.
class ResponseUserBadgeList : public WireModel<ResponseUserBadgeList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserBadge>>> badges;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("badges", &ResponseUserBadgeList::badges));
  }
};

}  // namespace Ostrel::Network::Models
