#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Network::Models {
class EntityCoinShopItemObject;
class EntityShopItem;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network::Lists {

// The lobby's picture caches that the shop lists feed as they refresh: product icons by their
// addresses, exchange-shop tabs by shop id. Installed through app::ServiceSlot where the caches
// are made; with none installed the lists refresh without pictures.
class IShopPictures {
 public:
  virtual ~IShopPictures() = default;
  // Each call stands for the whole list of its kind, in list order.
  virtual void UpdateCoinShopIcons(const std::vector<std::shared_ptr<Models::EntityCoinShopItemObject>>& items) = 0;
  virtual void UpdateShopIcons(const std::vector<std::shared_ptr<Models::EntityShopItem>>& items) = 0;
  virtual void UpdateExchangeShopTabs(const std::vector<std::int32_t>& shopIds) = 0;
};

}  // namespace Ostrel::Network::Lists
