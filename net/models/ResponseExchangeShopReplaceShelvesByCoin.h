#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityExchangeShop.h"
#include "net/models/EntityExchangeShopShelf.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// An exchange shop after its shelves were replaced for paid currency.
class ResponseExchangeShopReplaceShelvesByCoin : public WireModel<ResponseExchangeShopReplaceShelvesByCoin> {
 public:
  std::shared_ptr<EntityExchangeShop> shop;
  std::optional<std::vector<std::shared_ptr<EntityExchangeShopShelf>>> shelves;
  std::shared_ptr<EntityUserCoin> coin;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("shop", &ResponseExchangeShopReplaceShelvesByCoin::shop),
        platform::Field("shelves", &ResponseExchangeShopReplaceShelvesByCoin::shelves),
        platform::Field("coin", &ResponseExchangeShopReplaceShelvesByCoin::coin));
  }
};

}  // namespace Ostrel::Network::Models
