/*
 * Pairs a ticket's master id with its amount, and refreshes the player state after a read.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Count of one ticket item.
class EntityUserItemTicket : public WireModel<EntityUserItemTicket> {
 public:
  std::int32_t mst_item_ticket_id = 0;
  std::int32_t amount = 0;

  // A new member must also be listed here, or it is left out of the field list that describes the
  // wire form.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_item_ticket_id", &EntityUserItemTicket::mst_item_ticket_id),
        platform::Field("amount", &EntityUserItemTicket::amount));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
