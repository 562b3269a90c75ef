#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "net/models/EntityAnnounceBanner.h"
#include "net/models/EntityBanner.h"
#include "outgame/lobby/BannerContentData.h"
#include "outgame/lobby/Carousel.h"

namespace OutGame {

// Beside a carousel: holds the banners it pages through and fills its one banner picture with
// the page's banner whenever the page changes.
class BannerManager : public engine::Behaviour {
 public:
  using AnnounceBanners = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityAnnounceBanner>>;
  using Banners = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBanner>>;

  // Nothing for a missing array; else the list in order and the carousel rebuilt on page 0.
  void Construct(const std::optional<AnnounceBanners>& announceBanners);
  void Construct(const std::optional<Banners>& banners);
  // The carousel's item-changed handler.
  void OnChangeItem(int index, engine::SceneObject* content);

  Carousel* carousel() const { return _carousel.Get(); }
  void SetCarousel(Carousel* carousel);
  const std::vector<BannerContentData>& bannerContentDataList() const { return _bannerContentDataList; }

  static void DescribeFields(auto& f) { f.Field("carousel", &BannerManager::_carousel); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();
  void Rebuild();

  engine::Ref<Carousel> _carousel;
  engine::Ref<Carousel> _listened;
  Carousel::OnChangeItemEvent::Token _token = 0;
  std::vector<BannerContentData> _bannerContentDataList;
};

}  // namespace OutGame
