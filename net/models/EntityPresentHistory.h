/*
 * Mirrors EntityPresent with received_at in place of period_at; the other members and keys are the
 * same. The two are unrelated types, so a field that both need has to be added to each by hand.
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

// One received present of the present history.
class EntityPresentHistory : public WireModel<EntityPresentHistory> {
 public:
  std::string id;
  std::int32_t item_id = 0;
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t amount = 0;
  std::string title;
  std::int32_t reason = 0;  // reason code of the present
  // Stored under its own key, so an entry holding these keys has no period_at for an EntityPresent
  // to take.
  std::optional<platform::DateTime> received_at;
  std::optional<platform::DateTime> created_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityPresentHistory::id),
        platform::Field("item_id", &EntityPresentHistory::item_id),
        platform::Field("item_type", &EntityPresentHistory::item_type),
        platform::Field("amount", &EntityPresentHistory::amount),
        platform::Field("title", &EntityPresentHistory::title),
        platform::Field("reason", &EntityPresentHistory::reason),
        platform::Field("received_at", &EntityPresentHistory::received_at),
        platform::Field("created_at", &EntityPresentHistory::created_at));
  }
};

}  // namespace Ostrel::Network::Models
