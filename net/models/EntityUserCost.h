#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The player's stamina.
class EntityUserCost : public WireModel<EntityUserCost> {
 public:
  std::int32_t amount = 0;  // current stamina
  std::int32_t amount_limit = 0;
  std::optional<platform::DateTime> rally_at;  // when the next point is added; none when none is pending
  std::int32_t rally_time = 0;  // seconds per point
  std::optional<platform::DateTime> fulled_at;  // when stamina is full; none when none is pending

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("amount", &EntityUserCost::amount),
        platform::Field("amount_limit", &EntityUserCost::amount_limit),
        platform::Field("rally_at", &EntityUserCost::rally_at),
        platform::Field("rally_time", &EntityUserCost::rally_time),
        platform::Field("fulled_at", &EntityUserCost::fulled_at));
  }

  // Into the player state while caching is on; to the lobby header in every case, which
  // schedules the stamina-full notification.
  void OnAfterRead() {
    RefreshPlayerState();
    if (auto* header = Services::NetServices::CommonHeader()) header->NotifyStaminaRecovery(*this);
  }
};

}  // namespace Ostrel::Network::Models
