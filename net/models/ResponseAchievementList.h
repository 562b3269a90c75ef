#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityAchievement.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// All achievements.
class ResponseAchievementList : public WireModel<ResponseAchievementList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityAchievement>>> achievements;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("achievements", &ResponseAchievementList::achievements));
  }
};

}  // namespace Ostrel::Network::Models
