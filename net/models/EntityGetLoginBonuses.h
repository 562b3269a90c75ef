/*
 * Data record for a granted bonus step: which bonus and step it belongs to, which item it gives
 * and in what amount, and the period of the bonus. EntityLoginBonus holds a list of these.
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

// One login-bonus step granted.
class EntityGetLoginBonuses : public WireModel<EntityGetLoginBonuses> {
 public:
  std::int32_t login_bonus_id = 0;
  std::int32_t count = 0;
  // Meaningful only with item_type, since the type code selects the kind of item this id refers
  // to.
  std::int32_t item_id = 0;
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t amount = 0;
  // Opening and closing times are separately optional, so one can be present without the other.
  std::optional<platform::DateTime> opened_at;
  std::optional<platform::DateTime> closed_at;
  // Stays false when no value is set.
  bool delay_flg = false;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("login_bonus_id", &EntityGetLoginBonuses::login_bonus_id),
        platform::Field("count", &EntityGetLoginBonuses::count),
        platform::Field("item_id", &EntityGetLoginBonuses::item_id),
        platform::Field("item_type", &EntityGetLoginBonuses::item_type),
        platform::Field("amount", &EntityGetLoginBonuses::amount),
        platform::Field("opened_at", &EntityGetLoginBonuses::opened_at),
        platform::Field("closed_at", &EntityGetLoginBonuses::closed_at),
        platform::Field("delay_flg", &EntityGetLoginBonuses::delay_flg));
  }
};

}  // namespace Ostrel::Network::Models
