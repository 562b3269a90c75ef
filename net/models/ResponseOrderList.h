#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// All order areas and the player's closed order missions.
class ResponseOrderList : public WireModel<ResponseOrderList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityOrderArea>>> list;
  std::optional<std::vector<std::shared_ptr<EntityOwnerOrderMission>>> closed_missions;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("list", &ResponseOrderList::list),
        platform::Field("closed_missions", &ResponseOrderList::closed_missions));
  }
};

}  // namespace Ostrel::Network::Models
