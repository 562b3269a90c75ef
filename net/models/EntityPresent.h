/*
 * Describes one present by its own id, the item and amount it gives, its text and its times, with
 * the wire keys set in Fields().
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

// One present in the present box.
class EntityPresent : public WireModel<EntityPresent> {
 public:
  // Names the present itself, as text; item_id is a separate number, so two presents can give the
  // same item.
  std::string id;
  std::int32_t item_id = 0;
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t amount = 0;
  std::string title;
  std::int32_t reason = 0;
  // This time and created_at are optional each on its own; test the one you need before reading
  // it.
  std::optional<platform::DateTime> period_at;
  std::optional<platform::DateTime> created_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityPresent::id),
        platform::Field("item_id", &EntityPresent::item_id),
        platform::Field("item_type", &EntityPresent::item_type),
        platform::Field("amount", &EntityPresent::amount),
        platform::Field("title", &EntityPresent::title),
        platform::Field("reason", &EntityPresent::reason),
        platform::Field("period_at", &EntityPresent::period_at),
        platform::Field("created_at", &EntityPresent::created_at));
  }
};

}  // namespace Ostrel::Network::Models
