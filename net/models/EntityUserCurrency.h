/*
 * Groups three independent counts in one wire record, which refreshes the player state as a whole
 * after each read.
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

// The player's point currency and two counted goods.
class EntityUserCurrency : public WireModel<EntityUserCurrency> {
 public:
  // All three start at 0, so a 0 by itself does not show whether the record has been read yet.
  std::int32_t fc = 0;
  std::int32_t exp_buddy = 0;
  std::int32_t sp_recover = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("fc", &EntityUserCurrency::fc),
        platform::Field("exp_buddy", &EntityUserCurrency::exp_buddy),
        platform::Field("sp_recover", &EntityUserCurrency::sp_recover));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
