#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/models/EntityCoinShopExtension.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityCoinShopObject.h"
#include "net/models/EntityExchangeShop.h"
#include "net/models/EntityExchangeShopShelf.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityShopItem.h"
#include "net/shop/ShopType.h"
#include "platform/DateTime.h"

namespace OutGame {

// One shop row of the lobby's shop lists, made from the shop replies.
class ShopData {
 public:
  // One offer of an exchange shop with what it costs.
  struct ExchangeShelf {
    std::shared_ptr<Ostrel::Network::Models::EntityExchangeShopShelf> shelf;
    std::shared_ptr<Ostrel::Network::Models::EntityItemUnit> cost;
  };
  using Content = std::variant<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopExtension>,
                               std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>,
                               std::shared_ptr<Ostrel::Network::Models::EntityShopItem>, ExchangeShelf>;

  // A coin shop; shop 1 offers the extension purchases ahead of its products.
  ShopData(const std::shared_ptr<Ostrel::Network::Models::EntityCoinShopObject>& shop,
           const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopExtension>>& extensions,
           const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>& items);
  // A shop of store products.
  ShopData(std::int32_t id, std::string name, ShopType type,
           const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>& items);
  // An exchange shop; every shelf costs the shop's exchange currency.
  ShopData(const std::shared_ptr<Ostrel::Network::Models::EntityExchangeShop>& shop,
           const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityExchangeShopShelf>>& shelves,
           const std::shared_ptr<Ostrel::Network::Models::EntityItemUnit>& cost);

  std::int32_t shop_id() const { return shopId_; }
  const std::string& shop_name() const { return shopName_; }
  ShopType shop_type() const { return shopType_; }
  const std::optional<platform::DateTime>& begin_at() const { return beginAt_; }
  const std::optional<platform::DateTime>& end_at() const { return endAt_; }
  const std::vector<Content>& contents() const { return contents_; }

 private:
  std::int32_t shopId_ = 0;
  std::string shopName_;
  ShopType shopType_ = ShopType::COIN;
  std::optional<platform::DateTime> beginAt_;
  std::optional<platform::DateTime> endAt_;
  std::vector<Content> contents_;
};

}  // namespace OutGame
