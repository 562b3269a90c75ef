#pragma once
// Banner and shop pictures whose addresses come in server replies: each is downloaded once
// and kept in memory, one map per use, keyed by address, until the return to the title
// empties the maps. Nothing is written to storage.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/master/OrderedMap.h"
#include "engine/Routine.h"
#include "engine/ui/Texture.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace Ostrel::Network::Models {
class EntityBanner;
class EntityAnnounceBanner;
class EntityShopItem;
class EntityCoinShopItemObject;
}  // namespace Ostrel::Network::Models

namespace QoUI {

class HttpCacheResources : public foundation::ComponentSingleton<HttpCacheResources> {
 public:
  // Address to picture; an entry without one is downloading, failed or timed out.
  using TextureMap = Master::OrderedMap<std::string, std::shared_ptr<engine::Texture>>;

  // Seconds of real time before a download is given up.
  static constexpr float TIME_OUT = 15.0f;
  // Bodies above this are given up as they arrive.
  static constexpr std::size_t kMaxBytes = 4u << 20;

  // The registered instance, or null (no cache is made by asking).
  static HttpCacheResources* Find() { return IsExist() ? Instance() : nullptr; }

  // Each created by its first update.
  const std::shared_ptr<TextureMap>& HomeBannerSprites() const { return HomeBannerSprites_; }
  const std::shared_ptr<TextureMap>& InfoBannerSprites() const { return InfoBannerSprites_; }
  const std::shared_ptr<TextureMap>& GemShopIconSprites() const { return GemShopIconSprites_; }
  const std::shared_ptr<TextureMap>& CoinShopIconSprites() const { return CoinShopIconSprites_; }

  // Each refreshes its map with the entities' addresses in order; none changes nothing.
  void UpdateHomeBanner(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBanner>>* banners);
  void UpdateAnnounceBanner(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityAnnounceBanner>>* banners);
  void UpdateShopIcon(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>* items);
  void UpdateCoinShopIcon(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>* items);
  // Empties every map, releasing the pictures.
  void CacheClear();

  // Only http and https addresses are fetched.
  static bool IsFetchable(const std::string& url);

 protected:
  void OnInitialize() override;

 private:
  using MapField = std::shared_ptr<TextureMap> HttpCacheResources::*;
  void Refresh(MapField field, const std::vector<std::string>& urls);
  engine::Routine Download(MapField field, std::string url);
  void Store(MapField field, const std::string& url, std::shared_ptr<engine::Texture> texture);

  std::shared_ptr<TextureMap> HomeBannerSprites_;
  std::shared_ptr<TextureMap> InfoBannerSprites_;
  std::shared_ptr<TextureMap> GemShopIconSprites_;
  std::shared_ptr<TextureMap> CoinShopIconSprites_;
};

}  // namespace QoUI
