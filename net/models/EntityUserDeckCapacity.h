/*
 * Pairs a deck count with its limit and passes both to the player state after a read, while
 * caching is on.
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

// The player's deck capacity.
class EntityUserDeckCapacity : public WireModel<EntityUserDeckCapacity> {
 public:
  std::int32_t deck = 0;
  // Nothing here clamps deck to this limit; before a read both are 0.
  std::int32_t deck_limit = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("deck", &EntityUserDeckCapacity::deck),
        platform::Field("deck_limit", &EntityUserDeckCapacity::deck_limit));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
