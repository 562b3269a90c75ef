#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "net/lists/IShopPictures.h"

namespace QoUI {

// The shop lists' pictures as the lobby keeps them: product icons in the address cache,
// exchange-shop tabs in the common sprite holder. Each goes only to a holder that exists; none
// is made by asking.
class ShopPictures final : public Ostrel::Network::Lists::IShopPictures {
 public:
  // Puts one instance into the lists' service slot.
  static void Install();

  void UpdateCoinShopIcons(
      const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>& items) override;
  void UpdateShopIcons(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>& items) override;
  void UpdateExchangeShopTabs(const std::vector<std::int32_t>& shopIds) override;
};

}  // namespace QoUI
