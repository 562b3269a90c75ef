/*
 * Passes the shop lists' picture requests on to the holders that own the pictures. Install fills
 * the service slot when HttpCacheResources initializes, and the object keeps no state of its own.
 * The holder is looked up on each call, so a request made while it does not exist is dropped.
 */
#include "ui/resources/ShopPictures.h"

#include "app/ServiceSlot.h"
#include "ui/QoUICommonResources.h"
#include "ui/resources/HttpCacheResources.h"

namespace QoUI {

void ShopPictures::Install() {
  app::ServiceSlot<Ostrel::Network::Lists::IShopPictures>::Set(std::make_shared<ShopPictures>());
}

void ShopPictures::UpdateCoinShopIcons(
    const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>& items) {
  if (HttpCacheResources* cache = HttpCacheResources::Find()) cache->UpdateCoinShopIcon(&items);
}

void ShopPictures::UpdateShopIcons(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>& items) {
  if (HttpCacheResources* cache = HttpCacheResources::Find()) cache->UpdateShopIcon(&items);
}

void ShopPictures::UpdateExchangeShopTabs(const std::vector<std::int32_t>& shopIds) {
  if (QoUICommonResources::IsExist()) QoUICommonResources::Instance()->UpdateExchangeShopGroupSprite(&shopIds);
}

}  // namespace QoUI
