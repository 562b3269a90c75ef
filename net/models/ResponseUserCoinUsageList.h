#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserCoinUsage.h"

namespace Ostrel::Network::Models {

// The reply of users/coin_usage_list. The paid-currency history.
class ResponseUserCoinUsageList : public WireModel<ResponseUserCoinUsageList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserCoinUsage>>> coin_usages;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("coin_usages", &ResponseUserCoinUsageList::coin_usages));
  }
};

}  // namespace Ostrel::Network::Models
