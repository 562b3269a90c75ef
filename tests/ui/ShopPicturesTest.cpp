// The shop lists' pictures as the caches install them: each kind reaches the cache that holds
// it, and nothing is made for a cache that is not there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "net/lists/IShopPictures.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityShopItem.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/support/EngineTest.h"
#include "ui/BundleSpriteSource.h"
#include "ui/QoUICommonResources.h"
#include "ui/resources/HttpCacheResources.h"
#include "ui/resources/ShopPictures.h"

namespace {

using Ostrel::Network::Lists::IShopPictures;
using Ostrel::Network::Models::EntityCoinShopItemObject;
using Ostrel::Network::Models::EntityShopItem;
using QoUI::HttpCacheResources;
using QoUI::QoUICommonResources;

// Keeps every sprite request unanswered.
struct SilentSource : BaseSystem::UI::BundleSpriteSource {
  // Lists each asset asked for, in the order of the requests, so its size is the number of sprite
  // loads started.
  std::vector<std::string> assets;
  // The callback is dropped without being called, so a cache under test holds entries whose
  // sprites have not arrived, and the tests can look at the keys alone.
  void Load(const std::string&, const std::string& asset, std::function<void(engine::Sprite*)>) override {
    assets.push_back(asset);
  }
  void Release(const std::string&) override {}
};

// Builds one item per address with only icon_url set; the other fields keep their defaults. The
// list comes in by value, so its strings can be moved into the items.
template <class T>
std::vector<std::shared_ptr<T>> Items(std::vector<std::string> urls) {
  std::vector<std::shared_ptr<T>> items;
  for (auto& url : urls) {
    items.push_back(std::make_shared<T>());
    items.back()->icon_url = std::move(url);
  }
  return items;
}

// Gives the map's keys in its own iteration order. A null map reads as an empty list, so a caller
// cannot tell "no map yet" from "a map without entries".
std::vector<std::string> Keys(const std::shared_ptr<HttpCacheResources::TextureMap>& map) {
  std::vector<std::string> keys;
  if (map)
    for (const auto& entry : *map) keys.push_back(entry.first);
  return keys;
}

class ShopPicturesTest : public engine::testing::EngineTest {
 protected:
  // The source has to be in place before a test body makes a cache or feeds one, because the
  // sprite requests are counted through it.
  void SetUp() override {
    EngineTest::SetUp();
    source = std::make_shared<SilentSource>();
    BaseSystem::UI::BundleSpriteSource::Install(source);
  }
  // Addresses that are never fetched, so the entries stay without pictures.
  void Feed(IShopPictures& pictures) {
    // Two coin addresses and one gem address, all different, so a list that landed in the wrong
    // map would show up in the key comparison.
    pictures.UpdateCoinShopIcons(Items<EntityCoinShopItemObject>({"coin/a.png", "coin/b.png"}));
    pictures.UpdateShopIcons(Items<EntityShopItem>({"gem/c.png"}));
    pictures.UpdateExchangeShopTabs({9, 4});
  }
  std::shared_ptr<SilentSource> source;
};

TEST_F(ShopPicturesTest, TheLobbyHandsEachKindToTheCacheThatHoldsIt) {
  // The test makes no cache and installs no service itself: both caches and the IShopPictures slot
  // have to come out of this one call.
  OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
  IShopPictures* pictures = app::ServiceSlot<IShopPictures>::Get();
  ASSERT_NE(pictures, nullptr) << "installed with the caches";
  Feed(*pictures);

  const HttpCacheResources* images = HttpCacheResources::Find();
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(Keys(images->CoinShopIconSprites()), (std::vector<std::string>{"coin/a.png", "coin/b.png"}));
  EXPECT_EQ(Keys(images->GemShopIconSprites()), (std::vector<std::string>{"gem/c.png"}));
  // No banner was fed, so this catches shop icons that spill over into the banner map.
  EXPECT_TRUE(Keys(images->HomeBannerSprites()).empty());
  const QoUICommonResources* sprites = QoUICommonResources::Instance();
  EXPECT_EQ(sprites->ExchangeShopGroupButtonOnSprite.size(), 2u);
  EXPECT_TRUE(sprites->ExchangeShopGroupButtonOnSprite.contains(9));
  EXPECT_TRUE(sprites->ExchangeShopGroupButtonOffSprite.contains(4));
  // Feed names the shops 9 and 4, and each needs an on and an off sprite: 2 * 2 = 4 requests. The
  // icon addresses do not pass through this source.
  EXPECT_EQ(source->assets.size(), 4u) << "an on and an off tab per shop";
}

// Here only the HTTP image cache exists. Its own lists must arrive, while the tab ids have no
// holder and must not bring QoUICommonResources into being.
TEST_F(ShopPicturesTest, ACacheMadeWithoutTheLobbyIsFedToo) {
  engine::SceneObject::Create("Images")->AddComponent<HttpCacheResources>();
  IShopPictures* pictures = app::ServiceSlot<IShopPictures>::Get();
  ASSERT_NE(pictures, nullptr) << "installed by the cache itself";
  Feed(*pictures);
  EXPECT_EQ(Keys(HttpCacheResources::Find()->CoinShopIconSprites()), (std::vector<std::string>{"coin/a.png", "coin/b.png"}));
  EXPECT_FALSE(QoUICommonResources::IsExist());
}

TEST_F(ShopPicturesTest, WithoutTheCachesThePicturesAreDroppedAndNoCacheIsMade) {
  // Installs the service alone, so the slot is filled while neither cache exists.
  QoUI::ShopPictures::Install();
  IShopPictures* pictures = app::ServiceSlot<IShopPictures>::Get();
  ASSERT_NE(pictures, nullptr);
  Feed(*pictures);
  EXPECT_FALSE(HttpCacheResources::IsExist());
  EXPECT_FALSE(QoUICommonResources::IsExist());
  // Feed does ask for the tabs of two shops, so an empty list shows that the ids were dropped
  // before any sprite was requested.
  EXPECT_TRUE(source->assets.empty());
}

}  // namespace
