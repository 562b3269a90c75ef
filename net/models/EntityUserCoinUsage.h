/*
 * Maps one history line between named wire fields and members; with no OnAfterRead declared here,
 * nothing in this class passes the line on to the player state, unlike the balance record.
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

// One line of the paid-currency history.
class EntityUserCoinUsage : public WireModel<EntityUserCoinUsage> {
 public:
  // An empty optional keeps a missing date apart from a real one, so test it before use.
  std::optional<platform::DateTime> usage_date;
  std::string comment;
  std::int32_t pay_coin = 0;
  std::int32_t free_coin = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("usage_date", &EntityUserCoinUsage::usage_date),
        platform::Field("comment", &EntityUserCoinUsage::comment),
        platform::Field("pay_coin", &EntityUserCoinUsage::pay_coin),
        platform::Field("free_coin", &EntityUserCoinUsage::free_coin));
  }
};

}  // namespace Ostrel::Network::Models
