/*
 * Describes one lottery group as an id and two display switches, with Fields() pairing each with
 * its wire key.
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

// One lottery group of an event.
class EntityLotteryGroup : public WireModel<EntityLotteryGroup> {
 public:
  std::int32_t id = 0;
  // Both switches start false, so a group built without data has neither set.
  bool display_term = false;
  bool display_lineup = false;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityLotteryGroup::id),
        platform::Field("display_term", &EntityLotteryGroup::display_term),
        platform::Field("display_lineup", &EntityLotteryGroup::display_lineup));
  }
};

}  // namespace Ostrel::Network::Models
