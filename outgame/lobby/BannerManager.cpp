/*
 * Turns the server's banner lists into page data and feeds them to a carousel. Construct replaces
 * the list and rebuilds the carousel with one page per banner; each item-changed event then hands
 * the data at that index to the BannerContent on the page object.
 */
#include "outgame/lobby/BannerManager.h"

#include "outgame/lobby/BannerContent.h"
#include "engine/SceneObject.h"

namespace OutGame {

void BannerManager::Awake() { Listen(); }

void BannerManager::OnDestroy() {
  if (_listened) _listened->onChangeItem().Remove(_token);
  _listened = nullptr;
}

// Moves the subscription at once, but the new carousel gets its pages only with the next
// Construct.
void BannerManager::SetCarousel(Carousel* carousel) {
  _carousel = carousel;
  Listen();
}

// The template's binding of the carousel's item-changed event to this manager.
void BannerManager::Listen() {
  // Awake, SetCarousel and Rebuild all come through here; this test keeps a carousel from being
  // subscribed twice. For a different one, the old token must be removed before it is overwritten.
  if (_listened.Get() == _carousel.Get()) return;
  if (_listened) _listened->onChangeItem().Remove(_token);
  _listened = _carousel;
  if (!_listened) return;
  engine::Ref<BannerManager> self(this);
  _token = _listened->onChangeItem().Add([self](int index, engine::SceneObject* content) {
    if (self) self->OnChangeItem(index, content);
  });
}

void BannerManager::Construct(const std::optional<AnnounceBanners>& announceBanners) {
  // A missing list keeps the current banners, while an empty one clears them and rebuilds with 0
  // pages. Null entries are skipped, so the page index follows the filtered list.
  if (!announceBanners) return;
  _bannerContentDataList.clear();
  for (const auto& banner : *announceBanners)
    if (banner) _bannerContentDataList.push_back(BannerContentData::From(*banner));
  Rebuild();
}

void BannerManager::Construct(const std::optional<Banners>& banners) {
  if (!banners) return;
  _bannerContentDataList.clear();
  for (const auto& banner : *banners)
    if (banner) _bannerContentDataList.push_back(BannerContentData::From(*banner));
  Rebuild();
}

// Called after the list is filled, and it subscribes before building, so an item change raised
// during the build finds both the listener and the data.
void BannerManager::Rebuild() {
  Listen();
  if (Carousel* view = _carousel.Get()) view->Construct(static_cast<int>(_bannerContentDataList.size()), 0);
}

void BannerManager::OnChangeItem(int index, engine::SceneObject* content) {
  // With 3 banners the indices 0 to 2 pass; others are ignored.
  if (index < 0 || static_cast<size_t>(index) >= _bannerContentDataList.size() || !content) return;
  if (auto* banner = content->GetComponent<BannerContent>()) banner->SetParames(_bannerContentDataList[static_cast<size_t>(index)]);
}

ENGINE_REGISTER_TYPE(BannerManager);

}  // namespace OutGame
