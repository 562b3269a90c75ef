/*
 * Carries five nullable records with the same names and types as in the login reply, but no lists,
 * so it says nothing about the items, characters or weapons owned.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserRank.h"

namespace Ostrel::Network::Models {

// The reply of users/status. The player's current account, rank, stamina and balances.
class ResponseUserStatus : public WireModel<ResponseUserStatus> {
 public:
  // Starts null, as do the four pointers below; test each one on its own.
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserRank> rank;
  std::shared_ptr<EntityUserCost> battle_cost;  // stamina
  std::shared_ptr<EntityUserCoin> coin;
  std::shared_ptr<EntityUserCurrency> currency;

  static constexpr auto Fields() {
    // Yields a tuple of six: error_message, then these five in the order written.
    return ModelFields(
        platform::Field("user", &ResponseUserStatus::user),
        platform::Field("rank", &ResponseUserStatus::rank),
        platform::Field("battle_cost", &ResponseUserStatus::battle_cost),
        platform::Field("coin", &ResponseUserStatus::coin),
        platform::Field("currency", &ResponseUserStatus::currency));
  }
};

}  // namespace Ostrel::Network::Models
