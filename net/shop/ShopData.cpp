/*
 * Builds one shop's list of contents from three kinds of source: coin shop, item shop or exchange
 * shop. Each constructor sets the shop type and appends entries in the order given, without
 * filtering out null ones.
 */
#include "net/shop/ShopData.h"

#include <utility>

namespace OutGame {

namespace models = Ostrel::Network::Models;

ShopData::ShopData(const std::shared_ptr<models::EntityCoinShopObject>& shop,
                   const std::vector<std::shared_ptr<models::EntityCoinShopExtension>>& extensions,
                   const std::vector<std::shared_ptr<models::EntityCoinShopItemObject>>& items)
    : shopType_(ShopType::COIN) {
  if (shop) {
    shopId_ = shop->id;
    shopName_ = shop->name;
  }
  // Extensions are listed for shop id 1 alone, and ahead of the items. With 2 extensions and 3
  // items, shop 1 gets 5 entries with the items from index 2, while shop 2 gets just the 3 items.
  if (shopId_ == 1) {
    for (const auto& extension : extensions) contents_.emplace_back(extension);
  }
  for (const auto& item : items) contents_.emplace_back(item);
}

ShopData::ShopData(std::int32_t id, std::string name, ShopType type,
                   const std::vector<std::shared_ptr<models::EntityShopItem>>& items)
    : shopId_(id), shopName_(std::move(name)), shopType_(type) {
  for (const auto& item : items) contents_.emplace_back(item);
}

ShopData::ShopData(const std::shared_ptr<models::EntityExchangeShop>& shop,
                   const std::vector<std::shared_ptr<models::EntityExchangeShopShelf>>& shelves,
                   const std::shared_ptr<models::EntityItemUnit>& cost)
    : shopType_(ShopType::EXCHANGE_ALL) {
  if (shop) {
    shopId_ = shop->id;
    shopName_ = shop->name;
    beginAt_ = shop->begin_at;
    endAt_ = shop->end_at;
  }
  // Every shelf is paired with the same cost pointer, so all entries share one cost record.
  for (const auto& shelf : shelves) contents_.emplace_back(ExchangeShelf{shelf, cost});
}

}  // namespace OutGame
