/*
 * Holds paid and free coins as separate numbers and, once read, offers itself to the player state,
 * which takes it while caching is on.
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

// The player's paid-currency balance.
class EntityUserCoin : public WireModel<EntityUserCoin> {
 public:
  std::int32_t pay_coin = 0;
  std::int32_t free_coin = 0;

  // The quoted texts are the wire keys; a changed text no longer matches the data.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("pay_coin", &EntityUserCoin::pay_coin),
        platform::Field("free_coin", &EntityUserCoin::free_coin));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
