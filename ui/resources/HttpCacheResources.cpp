/*
 * Keeps one map of pictures per use, filled from the addresses that server entities carry. An
 * update collects the addresses and hands them to Refresh, which starts a Download routine for
 * those without a picture and drops the entries no longer listed. Each routine polls the shared
 * HTTP client frame by frame until its request is done, too large or too slow, then stores a
 * texture or null under the address. A null entry therefore means there is no picture to show at
 * present.
 */
#include "ui/resources/HttpCacheResources.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "engine/Time.h"
#include "engine/World.h"
#include "net/models/EntityAnnounceBanner.h"
#include "net/models/EntityBanner.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityShopItem.h"
#include "platform/http/HttpClient.h"
#include "ui/resources/ImageHeader.h"
#include "ui/resources/ShopPictures.h"

namespace QoUI {

// The shop lists feed whichever picture holders exist.
void HttpCacheResources::OnInitialize() { ShopPictures::Install(); }

namespace {

// The shared client moves its transfers on when polled; once a frame is enough.
void PollOncePerFrame() {
  // Shared by all running downloads: the first routine to get here in a frame polls and the others
  // return at once. The reset hook puts back -1, so a frame number from before a reset cannot
  // suppress a poll after it.
  static std::int64_t polledFrame = -1;
  static engine::ResetHookRegistration reset([] { polledFrame = -1; });
  const std::int64_t frame = engine::Time::FrameCount();
  if (frame == polledFrame) return;
  polledFrame = frame;
  platform::HttpClient::Shared().Poll();
}

// A picture only from a complete, successful reply whose header reads as one.
std::shared_ptr<engine::Texture> TextureOf(const platform::HttpRequest& request) {
  const platform::HttpResponse* response = request.Response();
  if (request.Failure() || !response) return nullptr;
  if (response->StatusCode() < 200 || response->StatusCode() >= 300) return nullptr;
  // Download tests IsDone before it tests the size, so a body that completes within a single poll
  // meets the limit only here.
  if (response->Body().size() > HttpCacheResources::kMaxBytes) return nullptr;
  const auto size = ImageHeader::Parse(response->Body());
  if (!size) return nullptr;
  return std::make_shared<engine::Texture>(request.Url(), size->width, size->height);
}

// Collects the addresses in list order and skips null entities; the list itself must not be null.
// Members call it as QoUI::Refresh because their own Refresh would hide the unqualified name.
template <class T, class F>
void Refresh(const std::vector<std::shared_ptr<T>>* entities, F&& url, std::vector<std::string>& out) {
  for (const auto& entity : *entities)
    if (entity) out.push_back(url(*entity));
}

}  // namespace

bool HttpCacheResources::IsFetchable(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos || colon + 3 >= url.size()) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

// A null list leaves the map as it was, while an empty list reaches Refresh and removes the
// entries. The three updates below follow the same rule.
void HttpCacheResources::UpdateHomeBanner(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBanner>>* banners) {
  if (!banners) return;
  std::vector<std::string> urls;
  QoUI::Refresh(banners, [](const auto& b) { return b.banner_url; }, urls);
  Refresh(&HttpCacheResources::HomeBannerSprites_, urls);
}

void HttpCacheResources::UpdateAnnounceBanner(
    const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityAnnounceBanner>>* banners) {
  if (!banners) return;
  std::vector<std::string> urls;
  QoUI::Refresh(banners, [](const auto& b) { return b.banner_url; }, urls);
  Refresh(&HttpCacheResources::InfoBannerSprites_, urls);
}

void HttpCacheResources::UpdateShopIcon(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>* items) {
  if (!items) return;
  std::vector<std::string> urls;
  QoUI::Refresh(items, [](const auto& i) { return i.icon_url; }, urls);
  Refresh(&HttpCacheResources::GemShopIconSprites_, urls);
}

void HttpCacheResources::UpdateCoinShopIcon(
    const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>* items) {
  if (!items) return;
  std::vector<std::string> urls;
  QoUI::Refresh(items, [](const auto& i) { return i.icon_url; }, urls);
  Refresh(&HttpCacheResources::CoinShopIconSprites_, urls);
}

// Empties the maps in place instead of replacing them, so whoever shares a map sees it empty too.
// A map that had no update yet is null and is skipped.
void HttpCacheResources::CacheClear() {
  for (MapField field : {&HttpCacheResources::HomeBannerSprites_, &HttpCacheResources::InfoBannerSprites_,
                         &HttpCacheResources::GemShopIconSprites_, &HttpCacheResources::CoinShopIconSprites_}) {
    if (auto& map = this->*field) {
      for (auto& entry : *map) entry.second.reset();
      map->clear();
    }
  }
}

// With A ready and B null in the map, the list B, C starts downloads for B and C and removes A. A
// picture that is ready and still listed is kept without a new request.
void HttpCacheResources::Refresh(MapField field, const std::vector<std::string>& urls) {
  auto& map = this->*field;
  if (!map) map = std::make_shared<TextureMap>();
  for (const std::string& url : urls) {
    auto it = map->find(url);
    if (it != map->end() && it->second) continue;  // ready
    // Entered before its download starts, so keys are added in list order and not in the order in
    // which replies arrive.
    if (it == map->end()) map->GetOrAdd(url) = nullptr;
    StartRoutine(Download(field, url));
  }
  const std::unordered_set<std::string> listed(urls.begin(), urls.end());
  // The keys are copied first so that nothing is erased from the map while it is being iterated.
  std::vector<std::string> keys;
  for (const auto& entry : *map) keys.push_back(entry.first);
  for (const std::string& key : keys) {
    if (listed.contains(key)) continue;
    map->GetOrAdd(key).reset();
    map->Erase(key);
  }
}

// The address is taken by value because the routine outlives the caller's list; a reference would
// dangle after the first wait.
engine::Routine HttpCacheResources::Download(MapField field, std::string url) {
  std::shared_ptr<engine::Texture> texture;
  auto request = std::make_shared<platform::HttpRequest>("GET", url);
  request->SetMaxRedirects(1);
  request->SetUseCookies(false);
  // An address that is not fetchable or a request that cannot be sent skips the loop and is stored
  // as null.
  if (IsFetchable(url) && platform::HttpClient::Shared().Send(request, nullptr)) {
    float waited = 0;
    for (;;) {
      PollOncePerFrame();
      if (request->IsDone()) {
        texture = TextureOf(*request);
        break;
      }
      // The announced length can end a download before the bytes arrive; the received count covers
      // replies that announce none.
      const auto expected = request->ExpectedBytes();
      if (request->BytesReceived() > kMaxBytes || (expected && *expected > kMaxBytes)) {
        platform::HttpClient::Shared().Cancel(*request);
        break;
      }
      // Unscaled time keeps the limit in real seconds even when game time is slowed or stopped.
      waited += engine::Time::UnscaledDeltaTime();
      if (waited > TIME_OUT) {
        platform::HttpClient::Shared().Cancel(*request);
        break;
      }
      co_await engine::WaitForNextFrame{};
    }
  }
  // Success, failure, cancellation and timeout all end here, so the entry is written in each case.
  Store(field, url, std::move(texture));
}

void HttpCacheResources::Store(MapField field, const std::string& url, std::shared_ptr<engine::Texture> texture) {
  auto& map = this->*field;
  if (!map) map = std::make_shared<TextureMap>();
  map->GetOrAdd(url) = std::move(texture);
}

}  // namespace QoUI
